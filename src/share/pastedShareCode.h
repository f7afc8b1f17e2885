#pragma once
// A share code as people pass it on: pasted from a chat or a mail, at the end of a sentence, in a
// link, typed with the prefix in capitals. What is taken away or changed here can never be part
// of a code, so no code is lost and none is made up:
//   - escapes (%20, %2E and the rest, as a link carries them) are decoded first;
//   - the code begins at its prefix ("g", figures, ".", in either case, "G1." read as "g1."),
//     the last that stands at the start or after a character other than a letter or a figure (a
//     link's "#", a blank, a quote); what comes before it is left out;
//   - blanks and line breaks inside are left out (a mail wraps a long code);
//   - punctuation after the code (a full stop, a comma, a closing bracket or quote) is left out.
// Text without a prefix is given back with only its surrounding blanks gone, so that it is
// refused as what it is.

#include <string>
#include <string_view>

#include "share/shareCode.h"

std::string shareCodeInText(std::string_view text);

// readShareCode of the code in `text`.
ShareReading readShareCodeInText(std::string_view text);
