#pragma once
// Golden images: the whole screen compared, colour index for colour index, with a palette PNG kept
// under tests/data. TWELVEBALLS_REGENERATE=1 in the environment writes the screen to the file
// instead; look at every regenerated image before committing it (tools/README.md).

#include <gtest/gtest.h>

#include <string>

#include "display/display.h"

// Compares `screen` with tests/data/<name>.png (name as "game/outcomeLevel"). On a mismatch the
// screen is written to <build>/<last part of name>.actual.png and the failure says how many pixels
// differ and where the first one is. Regenerating, it writes the file and succeeds.
::testing::AssertionResult matchesGoldenImage(const Framebuffer& screen, const std::string& name);

// Whether TWELVEBALLS_REGENERATE=1 is set: the tests of the comparison itself then skip, since
// regenerating would write their deliberately wrong screens over real golden images.
bool regeneratingGoldenImages();
