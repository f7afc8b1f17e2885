#pragma once
// Rules that the source tree itself must keep, checked by reading the files: the layers and the
// direction of their includes, and the shape of coroutine code (docs/LAYOUT.md,
// docs/COROUTINES.md). Paths are relative to the repository root and use '/'.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A layer: a target of the build (a library, the game's executable, a test program held to what
// it links), the folders or single files of the repository that hold it, and what it links (other
// layers, and targets and packages that are none). A file belongs to the layer of the longest
// path that holds it.
struct Layer {
  std::string name;
  std::vector<std::string> paths;
  std::vector<std::string> links;
};

// The table of layers as the build writes it: a line a layer, its name, a tab, its paths, a tab,
// its links (each list separated by spaces).
std::vector<Layer> readLayerTable(std::string_view text);
// The layers of this build, read from the table its configuration wrote (SOURCE_LAYERS).
const std::vector<Layer>& sourceLayers();
// The layer of `layers` that holds `path`, or null.
const Layer* layerOf(const std::vector<Layer>& layers, std::string_view path);
const Layer* layerOf(std::string_view path);
// Whether the file at `from` may include the file at `header`: both in one layer, or the header's
// layer one that `from`'s layer links, itself or through the layers it links. A file in no layer
// may include anything; a header in no layer may be included only from files in no layer.
bool mayInclude(const std::vector<Layer>& layers, std::string_view from, std::string_view header);
bool mayInclude(std::string_view from, std::string_view header);
// The layers of `layers` that link themselves through the layers they link (two folders that may
// include each other), by name.
std::vector<std::string> layersInACycle(const std::vector<Layer>& layers);

// The quoted includes of a source text (`#include "x/y.h"` gives "x/y.h"), in order.
std::vector<std::string> quotedIncludes(std::string_view text);
// The repository path of the file that `#include "include"` in `from` names, searched as the build
// does: beside `from`, then under src/, tools/ and tests/support/. Empty when none exists.
std::string resolveInclude(const std::filesystem::path& root, std::string_view from, std::string_view include);

// Where a text of coroutine code (one that holds `co_await` outside comments) keeps a reference
// into a container that may live across a co_await: a range-for over references, or a local
// reference bound to an element (`x[i]`, `.at()`, `.front()`, `.back()`). The 1-based line
// numbers; none for a text without co_await.
std::vector<int> referencesIntoContainers(std::string_view text);

// Where a text of coroutine code keeps a value of the game state in a local outside a step: a
// declaration of a local, or an assignment to one, whose value reads `state` (a field, or a table
// through its accessor) with no co_await and no lambda in it; a statement broken after its `=` is
// read with its next line, and the lines of a lambda's body (a step's) are left alone. Such
// a read runs with the step before it, and the local then stands for the field at every later
// step; docs/COROUTINES.md has it taken by a step instead. The 1-based line numbers; none for a
// text without co_await.
std::vector<int> stateKeptOutsideSteps(std::string_view text);
