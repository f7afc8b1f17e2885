// A share code as a chat, a mail or a link passes it on: what can never be part of a code is left
// out and the game reads back; what is damaged is refused with a sentence that names the fault,
// the same for every character that no code uses.
#include <gtest/gtest.h>

#include "share/pastedShareCode.h"
#include "share/shareCode.h"

namespace {

std::string classicCode() {
  SharedWeighing weighing;
  weighing.loggedCount = 2;
  weighing.left = {"A", "B", "", "", "", ""};
  weighing.right = {"C", "D", "", "", "", ""};
  weighing.mark = SharedMark::Level;
  return *makeShareCode({"KH", {weighing}, false, "K", "H"});
}

TEST(PastedShareCode, WhatNoCodeHoldsIsLeftOutAndTheGameReadsBack) {
  const std::string code = classicCode();
  const std::string body = code.substr(3);
  const std::size_t half = code.size() / 2;
  const std::string cases[] = {
      code,
      code + ".",                                   // a link at the end of a sentence
      code + " ",
      "  " + code + "\r\n",
      "G1." + body,                                 // the prefix in capitals
      "%20" + code + "%20",
      "g1%2E" + body,                               // any escape, not only a blank's
      "(" + code + ")",
      "\"" + code + "\",",
      "<" + code + ">.",
      "My game: " + code + ".",                     // pasted with the sentence around it
      "... " + code + "...",
      "https://example.org/twelve/#" + code,        // a link
      "https://g1.example.org/#" + code,            // the last prefix is the code's
      "https://example.org/twelve/%23" + code + ".",
      code.substr(0, half) + "\n  " + code.substr(half),  // wrapped by a mail
      code.substr(0, half) + "%20" + code.substr(half),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(shareCodeInText(text), code);
    const ShareReading read = readShareCodeInText(text);
    ASSERT_TRUE(read.game.has_value()) << read.refusalSentence();
    EXPECT_EQ(read.game->answer, "KH");
  }
}

TEST(PastedShareCode, ADamagedCodeIsRefusedWithItsFault) {
  const std::string code = classicCode();
  std::string zero = code;
  zero[6] = '0';
  struct Case {
    const char* name;
    std::string text;
    ShareRefusal refusal;
  };
  const Case cases[] = {
      {"a word", " hello. ", ShareRefusal::NotACode},
      {"a prefix inside a word", "xg1." + code.substr(3), ShareRefusal::NotACode},
      {"a link to a host named like a code", "https://g1.example.org/", ShareRefusal::UnknownCharacter},
      {"another version", "g2." + code.substr(3) + ".", ShareRefusal::OtherVersion},
      {"the prefix alone, in capitals", "G1.", ShareRefusal::TooShort},
      {"cut short in a sentence", "Play " + code.substr(0, code.size() - 2) + ".", ShareRefusal::FailedCheck},
      {"a figure zero", zero + ".", ShareRefusal::UnknownCharacter},
      {"punctuation inside", code.substr(0, 6) + "," + code.substr(6), ShareRefusal::UnknownCharacter},
      {"an escape of no UTF-8", code.substr(0, 6) + "%FF" + code.substr(6), ShareRefusal::UnknownCharacter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShareReading read = readShareCodeInText(c.text);
    EXPECT_FALSE(read.game.has_value());
    EXPECT_EQ(read.refusal, c.refusal) << read.refusalSentence();
  }
}

TEST(PastedShareCode, EveryBadCharacterGetsTheSameSentenceNamingWhereItIs) {
  const std::string code = classicCode();
  const std::string said = "This game code holds a character that game codes do not use: character 7 of the code";
  struct Case {
    const char* name;
    std::string bad;
    std::string sentence;
  };
  const Case cases[] = {
      {"a figure zero", "0", said + ", \"0\"."},
      {"a capital O", "O", said + ", \"O\"."},
      {"a comma", ",", said + ", \",\"."},
      {"a byte that is no UTF-8", "\xFF", said + "."},
      {"a control character", "\x01", said + "."},
      {"a letter of two bytes", "\xC3\xA9", said + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put in as the seventh character, and a zero after it that is not the first fault.
    const ShareReading read = readShareCode(code.substr(0, 6) + c.bad + code.substr(6) + "0");
    EXPECT_EQ(read.refusal, ShareRefusal::UnknownCharacter);
    EXPECT_EQ(read.refusalSentence(), c.sentence);
  }
  // The first fault is named, at its place, however short the code.
  EXPECT_EQ(readShareCode("g1.\xC3\xA9").badCharacter.place, 4u);
  EXPECT_EQ(readShareCode("g1.ab\xFF" "0").badCharacter.place, 6u);
}

TEST(PastedShareCode, OtherRefusalsKeepTheirOwnSentence) {
  const ShareReading read = readShareCodeInText("g2.abcd");
  EXPECT_EQ(read.refusalSentence(), refusalSentence(ShareRefusal::OtherVersion));
}

}  // namespace
