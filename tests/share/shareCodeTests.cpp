// The share code: every game a code can hold reads back equal, over a table and over random
// games; bad codes are refused with their reason, never read in part; the check catches every
// single character changed and every code cut short.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "share/shareArrangements.h"
#include "share/shareBits.h"
#include "share/shareCode.h"
#include "share/shareText.h"

namespace {

// Builds a weighing that ran to its mark. The count is taken from the left letters alone, so the
// right side must have as many, each side at most six, and no ball may appear twice; a game that
// breaks one of these gets no code. Each letter becomes a one-character string in its own
// position, and the positions after the last letter stay empty: "IJK" gives a count of 3 and fills
// positions 0 to 2.
SharedWeighing finished(std::string left, std::string right, SharedMark mark) {
  SharedWeighing weighing;
  weighing.loggedCount = static_cast<std::int16_t>(left.size());
  for (std::size_t i = 0; i < left.size(); ++i) weighing.left[i] = std::string(1, left[i]);
  for (std::size_t i = 0; i < right.size(); ++i) weighing.right[i] = std::string(1, right[i]);
  weighing.mark = mark;
  return weighing;
}

// A weighing broken off: the count as logged and the entries typed so far ("" for none).
SharedWeighing brokenOff(std::int16_t loggedCount, std::vector<std::string> left = {},
                         std::vector<std::string> right = {}) {
  SharedWeighing weighing;
  // The count is stored apart from the entries and is not checked against them, since a player may
  // type a count that is refused: 9 or -3 with nothing on either side is a valid weighing of this
  // kind. The mark keeps the default it has in SharedWeighing, which is how these weighings differ
  // from those of finished().
  weighing.loggedCount = loggedCount;
  for (std::size_t i = 0; i < left.size(); ++i) weighing.left[i] = left[i];
  for (std::size_t i = 0; i < right.size(); ++i) weighing.right[i] = right[i];
  return weighing;
}

// The game most tests here start from: weighings of four, three and one ball a side, and replies
// that match the answer KH. The fixed code in ACodeOfThisVersionKeepsReadingAsItsGame stands for
// exactly this game, so a change to any field here makes that test fail.
SharedGame classicGame() {
  return {"KH",
          {finished("ABCD", "EFGH", SharedMark::Level), finished("IJK", "ABC", SharedMark::LeftDown),
           finished("I", "J", SharedMark::Level)},
          false, "K", "H"};
}

// Repeats one weighing until the game holds as many as it can record, and sets the flag for an
// eighth start, which is accepted only after seven weighings. Both replies are single letters and
// so take their short form, which keeps the measured code lengths down to what the weighings need.
SharedGame sevenWeighings(const std::string& left, const std::string& right) {
  SharedGame game{"AL", {}, true, "B", "L"};
  for (int w = 0; w < maxRecordedWeighings; ++w) game.weighings.push_back(finished(left, right, SharedMark::Level));
  return game;
}

// The name is only for the failure trace; the game is what must come back unchanged.
struct RoundTrip {
  const char* name;
  SharedGame game;
};

TEST(ShareCode, EveryGameOfTheTableReadsBackEqual) {
  // The rows sit on the limits of the fields: counts of 32767 and -32768 are the ends of 16 bits,
  // 255 characters is the longest reply its 8-bit length can tell, and L is the last ball. Other
  // rows mix upper and lower case, leave gaps between typed entries, or leave out weighings and
  // replies altogether.
  const RoundTrip cases[] = {
      {"one weighing", {"CH", {finished("C", "D", SharedMark::LeftDown)}, false, "C", "H"}},
      {"three weighings solved", classicGame()},
      {"seven weighings and an eighth start", sevenWeighings("ABCDEF", "GHIJKL")},
      {"seven weighings of one ball", {"LL", std::vector(7, finished("L", "A", SharedMark::RightDown)), false, "L", "L"}},
      {"refused counts kept as typed",
       {"DL",
        {brokenOff(9), brokenOff(-3), brokenOff(2), brokenOff(32767), brokenOff(-32768), brokenOff(0),
         brokenOff(3, {"a", "z"})},
        true, "D", "L"}},
      {"entries broken off", {"EH", {brokenOff(2, {"A", "B"}, {"C"}), brokenOff(2, {"A", "B"}, {"C", "c"}),
                                     brokenOff(4, {"A", "", "?"}), brokenOff(1, {""}, {"~"})}, false, "", ""}},
      {"replies in lower case", {"FL", {finished("abc", "def", SharedMark::Level)}, false, "mango", "xyz"}},
      {"letters of both cases", {"GH", {finished("aBc", "DeF", SharedMark::RightDown)}, false, "Cat", "h"}},
      {"replies typed oddly", {"HH", {}, false, "c", " ~!\"\\/ 12.5"}},
      {"a reply of 255 characters", {"IL", {}, false, std::string(255, 'z'), "HL"}},
      {"a game stopped before F8", {"JH", {finished("AB", "CD", SharedMark::Level)}, false, "", ""}},
      {"a game without weighings", {"AH", {}, false, "", ""}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    const auto code = makeShareCode(c.game);
    // An assertion and not an expectation, because the code is dereferenced next. A failure here
    // ends the whole test, so the rows after it are not tried.
    ASSERT_TRUE(code.has_value());
    EXPECT_TRUE(code->starts_with("g1."));
    const ShareReading read = readShareCode(*code);
    ASSERT_TRUE(read.game.has_value()) << refusalSentence(read.refusal);
    EXPECT_EQ(*read.game, c.game);
  }
}

// A random game of every shape a code can hold.
SharedGame randomGame(std::mt19937& random) {
  // Gives 0 to n - 1. Taking the remainder directly avoids the standard distributions, whose
  // results may differ between libraries.
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // A reply of 0 to 5 characters, or one time in twenty of 0 to 255, so that the full range of the
  // length field is reached without making most codes long. The characters run from the blank to
  // "~", the 95 printable ones of ASCII.
  auto typedLine = [&] {
    std::string line(static_cast<std::size_t>(below(20) == 0 ? below(256) : below(6)), ' ');
    for (char& c : line) c = static_cast<char>(' ' + below(95));
    return line;
  };
  SharedGame game;
  game.answer = std::string(1, static_cast<char>('A' + below(12))) + (below(2) ? "H" : "L");
  const int weighings = below(8);
  // The flag may be set only when all seven weighings are there; with fewer, makeShareCode would
  // refuse the game and the test would fail.
  game.eighthWentToSolving = weighings == 7 && below(2);
  for (int w = 0; w < weighings; ++w) {
    // About a third of the weighings are broken off. They keep the default mark and take any count
    // of 16 bits, negative ones included.
    if (below(3) == 0) {
      SharedWeighing weighing;
      weighing.loggedCount = static_cast<std::int16_t>(random());
      for (auto* pan : {&weighing.left, &weighing.right}) {
        for (std::string& entry : *pan) {
          // Half of the positions stay empty, also between filled ones. A typed blank is an entry
          // of its own and must not read back as an empty position.
          if (below(2)) entry = std::string(1, static_cast<char>(' ' + below(95)));
        }
      }
      game.weighings.push_back(weighing);
      continue;
    }
    std::string balls = "ABCDEFGHIJKL";
    // Both pans are cut from one shuffled row of the twelve balls, so no ball can appear twice.
    // With a count of 6 the left side takes letters 0 to 5 and the right side 6 to 11, which uses
    // up the row.
    std::shuffle(balls.begin(), balls.end(), random);
    const int count = 1 + below(6);
    // 0 leaves all letters upper case, 1 makes all lower case, and 2 tosses for each letter. A
    // toss can still come out all in one case, so the mixed choice also gives games that the
    // single-case forms must hold.
    const int caseChoice = below(3);
    for (char& c : balls) {
      if (caseChoice == 1 || (caseChoice == 2 && below(2))) c = static_cast<char>(c - 'A' + 'a');
    }
    // The cast skips the value 0, which is not the mark of a finished weighing; 1 to 3 are the
    // three outcomes.
    game.weighings.push_back(finished(balls.substr(0, static_cast<std::size_t>(count)),
                                      balls.substr(static_cast<std::size_t>(count), static_cast<std::size_t>(count)),
                                      static_cast<SharedMark>(1 + below(3))));
  }
  game.playerBall = below(2) ? std::string(1, static_cast<char>('A' + below(12))) : typedLine();
  game.playerHeavyLight = below(2) ? (below(2) ? "H" : "L") : typedLine();
  return game;
}

TEST(ShareCode, RandomGamesReadBackEqual) {
  // The fixed seed repeats the same games on each run with the same standard library, so the
  // number in a failure message is enough to find the game again. std::shuffle may draw
  // differently in another library.
  std::mt19937 random(19);
  for (int i = 0; i < 3000; ++i) {
    const SharedGame game = randomGame(random);
    const auto code = makeShareCode(game);
    ASSERT_TRUE(code.has_value()) << "game " << i;
    const ShareReading read = readShareCode(*code);
    ASSERT_TRUE(read.game.has_value()) << "game " << i << ": " << *code << ": " << refusalSentence(read.refusal);
    ASSERT_EQ(*read.game, game) << "game " << i << ": " << *code;
    // Writing the game again must give the same text. Equality of the games alone would not show a
    // game that has two codes.
    ASSERT_EQ(makeShareCode(*read.game), code);
  }
}

// Each game breaks a single rule and is otherwise valid, so a missing refusal points to its rule:
// no answer, a ball after L, an eighth weighing, an eighth start after three, ball A on both
// sides, a count of 3 for two letters, two characters in one position, a reply one character past
// 255, and a tab in a reply.
TEST(ShareCode, GamesThatNoGameCanHoldHaveNoCode) {
  SharedGame noAnswer = classicGame();
  noAnswer.answer = "";
  SharedGame ballM = classicGame();
  ballM.answer = "MH";
  SharedGame eightWeighings = sevenWeighings("A", "B");
  eightWeighings.weighings.push_back(finished("A", "B", SharedMark::Level));
  SharedGame eighthWithoutSeven = classicGame();
  eighthWithoutSeven.eighthWentToSolving = true;
  SharedGame ballTwice{"AH", {finished("AB", "CA", SharedMark::Level)}, false, "", ""};
  SharedGame countAndLetters{"AH", {finished("AB", "CD", SharedMark::Level)}, false, "", ""};
  countAndLetters.weighings[0].loggedCount = 3;
  SharedGame longEntry{"AH", {brokenOff(2, {"AB"})}, false, "", ""};
  SharedGame longReply{"AH", {}, false, std::string(256, 'x'), ""};
  SharedGame untypableReply{"AH", {}, false, "a\tb", ""};
  for (const SharedGame* game : {&noAnswer, &ballM, &eightWeighings, &eighthWithoutSeven, &ballTwice,
                                 &countAndLetters, &longEntry, &longReply, &untypableReply}) {
    EXPECT_FALSE(makeShareCode(*game).has_value());
  }
}

// Fields written one after another, for codes that hold what no game can: {value, width}.
std::string sealedFields(std::initializer_list<std::pair<std::uint32_t, int>> fields) {
  // The values go in unchecked, in the order the reader takes them, and sealing adds a check that
  // matches. A code made this way therefore gets past the check, and is refused for what its
  // fields say.
  BitWriter out;
  for (const auto& [value, width] : fields) out.put(value, width);
  return sealShareBits(out.bits());
}

// The answer (A unless told) heavier, how many weighings, no eighth start, the replies A and H,
// then the fields of the weighings.
std::string sealedGame(std::uint32_t weighings, std::initializer_list<std::pair<std::uint32_t, int>> weighingFields,
                       std::uint32_t answerBall = 0) {
  // These fields take 17 bits before the first weighing. The answer ball has 4 bits, which hold 0
  // to 15 while the balls are 0 to 11, so 12 stands for a letter M.
  BitWriter out;
  out.put(answerBall, 4);
  out.put(0, 1);
  // Not compared with the fields that follow, so a test can announce eight weighings and give
  // none.
  out.put(weighings, 4);
  out.put(0, 1);
  // A 0 says that the reply is in its short form, here a ball in 4 bits. A 1 would bring typed
  // text instead: a length in 8 bits, then 7 bits for each character.
  out.put(0, 1);
  out.put(0, 4);  // the ball reply A
  out.put(0, 1);
  out.put(0, 1);  // the weight reply H
  for (const auto& [value, width] : weighingFields) out.put(value, width);
  return sealShareBits(out.bits());
}

TEST(ShareCode, BadCodesAreRefusedWithTheirReason) {
  const std::string good = *makeShareCode(classicGame());
  std::string changed = good;
  // Puts an "x" in the middle, or a "y" where an "x" already stands, so the code is sure to
  // differ. For the code of this game, 23 characters long, place 11 holds "b" and becomes "x".
  changed[good.size() / 2] = changed[good.size() / 2] == 'x' ? 'y' : 'x';

  struct Case {
    const char* name;
    std::string code;
    ShareRefusal refusal;
  };
  // A finished weighing is {0, 1}, the count in 3 bits, the mark in 2, the case in 2 and the
  // number of the arrangement. A broken-off one is {1, 1}, the count in 16 bits, then for each pan
  // the positions typed in 3 bits and 7 bits for each entry. An entry of 0 is empty and 1 to 95
  // are the blank to "~", so "A" is 65 - 32 + 1 = 34 and 96 is the first value with no character.
  // Typed replies have no empty character and leave out the + 1.
  const Case cases[] = {
      {"nothing", "", ShareRefusal::NotACode},
      {"a word", "hello", ShareRefusal::NotACode},
      {"upper case", "G1." + good.substr(3), ShareRefusal::NotACode},
      {"a version with no figure", "g." + good.substr(3), ShareRefusal::NotACode},
      {"g and a point alone", "g.", ShareRefusal::NotACode},
      {"wrong version", "g2." + good.substr(3), ShareRefusal::OtherVersion},
      {"a later version", "g12." + good.substr(3), ShareRefusal::OtherVersion},
      {"the prefix alone", "g1.", ShareRefusal::TooShort},
      {"truncated to its check", "g1.xyz", ShareRefusal::TooShort},
      {"truncated", good.substr(0, good.size() - 1), ShareRefusal::FailedCheck},
      {"one character changed", changed, ShareRefusal::FailedCheck},
      {"a character no code has", good.substr(0, 5) + "0" + good.substr(6), ShareRefusal::UnknownCharacter},
      {"a blank at the end", good + " ", ShareRefusal::UnknownCharacter},
      // Judged before the length: a bad character is refused as one whatever the code's length.
      {"a byte that is no UTF-8", "g1.\xFF", ShareRefusal::UnknownCharacter},
      {"a blank after the prefix", "g1. ", ShareRefusal::UnknownCharacter},
      {"too long", "g1." + std::string(longestShareCode, '2'), ShareRefusal::TooLong},
      {"a count of 7", sealedGame(1, {{0, 1}, {7, 3}, {2, 2}, {0, 2}}), ShareRefusal::BadCount},
      {"a count of 0", sealedGame(1, {{0, 1}, {0, 3}, {2, 2}, {0, 2}}), ShareRefusal::BadCount},
      {"a letter M in the answer", sealedGame(0, {}, 12), ShareRefusal::NoSuchBall},
      // One ball a side has 12 x 11 = 132 arrangements, numbered 0..131.
      {"balls beyond the last arrangement", sealedGame(1, {{0, 1}, {1, 3}, {2, 2}, {0, 2}, {132, 8}}), ShareRefusal::NoSuchBall},
      {"eight weighings", sealedGame(8, {}), ShareRefusal::TooManyWeighings},
      {"a mark of no known kind", sealedGame(1, {{0, 1}, {1, 3}, {3, 2}, {0, 2}, {0, 8}}), ShareRefusal::UnknownMark},
      {"a case of no known kind", sealedGame(1, {{0, 1}, {1, 3}, {2, 2}, {3, 2}, {0, 8}}), ShareRefusal::Malformed},
      {"an untypable entry", sealedGame(1, {{1, 1}, {9, 16}, {1, 3}, {96, 7}, {0, 3}}), ShareRefusal::UntypableText},
      {"seven positions typed", sealedGame(1, {{1, 1}, {9, 16}, {7, 3}}), ShareRefusal::Malformed},
      // Unfinished, count 2, the left pan "A" and an empty second position, the right pan none: the
      // same weighing as one position typed, so the one game would have two codes.
      {"an unfinished pan ending in an empty position",
       sealedGame(1, {{1, 1}, {2, 16}, {2, 3}, {'A' - ' ' + 1, 7}, {0, 7}, {0, 3}}), ShareRefusal::Malformed},
      {"an unfinished pan of one empty position", sealedGame(1, {{1, 1}, {2, 16}, {1, 3}, {0, 7}, {0, 3}}),
       ShareRefusal::Malformed},
      // A weighing of one ball a side (finished, count 1, level, upper case, A against B), then one bit more.
      {"bits left over", sealedGame(1, {{0, 1}, {1, 3}, {2, 2}, {0, 2}, {0, 8}, {0, 1}}), ShareRefusal::Malformed},
      {"bits missing", sealedGame(1, {{0, 1}, {1, 3}, {2, 2}, {0, 2}, {0, 4}}), ShareRefusal::Malformed},
      {"an eighth start after one weighing", sealedFields({{0, 4}, {0, 1}, {1, 4}, {1, 1}}), ShareRefusal::Malformed},
      {"a typed reply that has a short form", sealedFields({{0, 4}, {0, 1}, {0, 4}, {0, 1}, {1, 1}, {1, 8}, {'A' - ' ', 7}}),
       ShareRefusal::Malformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShareReading read = readShareCode(c.code);
    EXPECT_FALSE(read.game.has_value());
    EXPECT_EQ(read.refusal, c.refusal) << refusalSentence(read.refusal);
  }
}

TEST(ShareCode, EveryRefusalHasASentenceOfItsOwn) {
  std::set<std::string_view> sentences;
  // Malformed has to stay the last value of ShareRefusal: one added after it would not be looked
  // at here.
  for (int r = 0; r <= static_cast<int>(ShareRefusal::Malformed); ++r) {
    const std::string_view sentence = refusalSentence(static_cast<ShareRefusal>(r));
    EXPECT_TRUE(sentence.starts_with("This ")) << sentence;
    EXPECT_TRUE(sentence.ends_with(".")) << sentence;
    sentences.insert(sentence);
  }
  // The set compares the text of the sentences, so two refusals that share one would leave it an
  // entry short.
  EXPECT_EQ(sentences.size(), static_cast<std::size_t>(ShareRefusal::Malformed) + 1);
}

// Only the missing game is checked and not the reason, which depends on the place: a change in the
// first three characters spoils the prefix or names another version, while one further on is a
// foreign character or fails the check.
TEST(ShareCode, TheCheckCatchesEveryCharacterChangedEveryNeighboursSwappedAndEveryCut) {
  const std::string code = *makeShareCode(classicGame());
  const std::string digits = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
  for (std::size_t at = 0; at < code.size(); ++at) {
    // Adds the point of the prefix and three characters that look like others and are in no code,
    // so that foreign characters are tried at each place too.
    for (const char c : digits + "g.0Il") {
      if (c == code[at]) continue;
      std::string changed = code;
      changed[at] = c;
      EXPECT_FALSE(readShareCode(changed).game.has_value()) << changed;
    }
    // Two equal neighbours swapped give the same code again, which reads back, so such pairs are
    // passed over.
    if (at + 1 < code.size() && code[at] != code[at + 1]) {
      std::string swapped = code;
      std::swap(swapped[at], swapped[at + 1]);
      EXPECT_FALSE(readShareCode(swapped).game.has_value()) << swapped;
    }
    // The cuts run from the empty text to the code without its last character.
    EXPECT_FALSE(readShareCode(code.substr(0, at)).game.has_value()) << code.substr(0, at);
  }
}

TEST(ShareCode, ACodeUsesOnlyLettersAndFiguresAfterItsVersion) {
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    const std::string code = *makeShareCode(randomGame(random));
    // Starts after "g1.", whose point is neither a letter nor a figure.
    for (const char c : code.substr(3)) {
      EXPECT_TRUE((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << code;
      // These three lie inside the letter ranges just tested and have to be excluded by name; the
      // figure 0 is already outside '1' to '9'.
      EXPECT_TRUE(c != 'O' && c != 'I' && c != 'l') << code;
    }
  }
}

// Codes of seven weighings: one ball a side, and six a side (all in one case, and each weighing
// mixing cases, the longest a game of typed letters can give). With replies of one letter each,
// every code fits a row of the help page inside the border frame (72 columns).
TEST(ShareCode, ASevenWeighingGameTakesFewerThan80Characters) {
  const std::size_t oneBall = makeShareCode(sevenWeighings("A", "B"))->size();
  const std::size_t sixBalls = makeShareCode(sevenWeighings("ABCDEF", "GHIJKL"))->size();
  // A single small letter among capitals is enough to need the mixed form, which has to tell the
  // case of each letter and so gives the longest of the three codes.
  const std::size_t sixBallsMixedCase = makeShareCode(sevenWeighings("aBCDEF", "GHIJKL"))->size();
  // Prints the lengths in passing runs too, so that a code growing towards its limit can be seen
  // before a test fails.
  std::printf("seven weighings: one ball a side %zu characters, six %zu, six in mixed case %zu\n", oneBall, sixBalls,
              sixBallsMixedCase);
  EXPECT_LT(oneBall, 80u);
  EXPECT_LT(sixBalls, 80u);
  EXPECT_LE(sixBallsMixedCase, 72u);
}

}  // namespace

namespace {

// A code written by this version: later versions of the game read it as the same game.
TEST(ShareCode, ACodeOfThisVersionKeepsReadingAsItsGame) {
  // Kept as literal text, because a round trip alone still passes when writer and reader change
  // together. If a change to the order or width of a field, the alphabet or the check makes this
  // test fail, codes already passed on no longer read as their games.
  const std::string code = "g1.2yG91xoHbaLzJYFH158j";
  const ShareReading read = readShareCode(code);
  ASSERT_TRUE(read.game.has_value()) << refusalSentence(read.refusal);
  EXPECT_EQ(*read.game, classicGame());
  // The other direction: the writer must still produce this very text, even if the reader would
  // accept a different one as well.
  EXPECT_EQ(makeShareCode(classicGame()), code);
}

}  // namespace

namespace {

TEST(ShareArrangements, EveryNumberBelowTheCountIsOneRowOfDifferentBalls) {
  // These lengths are small enough to try in full: 12, 132 and 1320 arrangements. With twelve
  // balls there are 479001600, so there only the two ends are looked at.
  for (const std::size_t length : {1u, 2u, 3u}) {
    const Arrangements arrangements(length);
    std::set<std::vector<int>> rows;
    for (std::uint32_t number = 0; number < arrangements.count(); ++number) {
      const std::vector<int> balls = arrangements.ballsOf(number);
      ASSERT_EQ(balls.size(), length);
      ASSERT_EQ(std::set<int>(balls.begin(), balls.end()).size(), length) << number;
      // numberOf must undo ballsOf, since the writer needs one direction and the reader the other.
      ASSERT_EQ(arrangements.numberOf(balls), number);
      rows.insert(balls);
    }
    // As many different rows as numbers means that no two numbers share a row.
    EXPECT_EQ(rows.size(), arrangements.count());
    // Together the two lines say that bits() is the smallest width that holds the highest number.
    // For two balls that number is 131, which fits 8 bits (below 256), while 7 bits would end at
    // 127.
    EXPECT_LT(arrangements.count() - 1, 1u << arrangements.bits());
    EXPECT_GE(arrangements.count(), 1u << (arrangements.bits() - 1));
  }
  const Arrangements twelve(12);
  EXPECT_EQ(twelve.count(), 479001600u);
  // 479001600 lies between 2^28 = 268435456 and 2^29 = 536870912, hence 29 bits.
  EXPECT_EQ(twelve.bits(), 29);
  // The first number is the balls in rising order and the last in falling order. An ordering with
  // other ends would give codes already written different balls.
  EXPECT_EQ(twelve.ballsOf(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(twelve.ballsOf(twelve.count() - 1), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

}  // namespace
