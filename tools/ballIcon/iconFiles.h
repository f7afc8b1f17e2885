#pragma once
// The committed files made from the icon ball, relative to the repository's root: a PNG of each
// hicolor size, the scalable SVG, the page's icons, and the window's compiled-in pixels.

#include <iosfwd>
#include <string>

// Writes every file under `root`; false (with a line on `log`) when one cannot be written.
bool writeIconFiles(const std::string& root, std::ostream& log);

// Makes every file again in memory and compares it with the one under `root`: PNGs by their
// pixels (so another libpng's compression does not matter), text files byte for byte. Names each
// file that differs or is missing on `log`; true when none does.
bool checkIconFiles(const std::string& root, std::ostream& log);
