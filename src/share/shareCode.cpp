/*
 * Turns a played game into a share code and back. makeShareCode checks the game, writes answer,
 * weighing count, replies and weighings as bit fields and seals them into text; readShareCode
 * unseals the text and takes the same fields in the same order. No field carries a name, so a
 * change in a writer needs the same change in its reader. Writers give up on a game they can't
 * express, while readers go on through a FieldReader that remembers the first refusal. Spellings
 * the writers would not choose are refused, as are leftover bits.
 */
#include "share/shareCode.h"

#include <algorithm>

#include "share/shareArrangements.h"
#include "share/shareBits.h"
#include "share/shareText.h"

namespace {

// Writers and readers share these widths; changing one shifts every later field, so codes made
// before would no longer read back as the same game.
constexpr int ballBits = 4;
constexpr int weighingsBits = 4;
constexpr int countBits = 3;
constexpr int markBits = 2;
constexpr int caseBits = 2;
constexpr int loggedCountBits = 16;
constexpr int positionsBits = 3;
constexpr int characterBits = 7;
constexpr int lengthBits = 8;
constexpr std::size_t longestLine = 255;

enum class LetterCase : std::uint32_t { Upper = 0, Lower = 1, EachItsOwn = 2 };

bool typable(char c) { return c >= ' ' && c <= '~'; }
// The ball of a letter "A".."L" in either case, 0..11; none for anything else.
std::optional<int> ballOf(char c) {
  if (c >= 'A' && c < 'A' + ballCount) return c - 'A';
  if (c >= 'a' && c < 'a' + ballCount) return c - 'a';
  return std::nullopt;
}
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// --- Writing --------------------------------------------------------------------------------

bool writeTypedLine(BitWriter& out, const std::string& line) {
  // The length must fit its 8 bits, and each character is stored as its distance from the blank,
  // 0..94, which fits 7.
  if (line.size() > longestLine || !std::all_of(line.begin(), line.end(), typable)) return false;
  out.put(static_cast<std::uint32_t>(line.size()), lengthBits);
  for (const char c : line) out.put(static_cast<std::uint32_t>(c - ' '), characterBits);
  return true;
}

// The first bit tells the short form from the typed one: "C" takes 1 + 4 = 5 bits, while "c" goes
// as typed text in 1 + 8 + 7 = 16, which keeps its case.
bool writeBallReply(BitWriter& out, const std::string& reply) {
  if (reply.size() == 1 && reply[0] >= 'A' && reply[0] < 'A' + ballCount) {
    out.put(0, 1);
    out.put(static_cast<std::uint32_t>(reply[0] - 'A'), ballBits);
    return true;
  }
  out.put(1, 1);
  return writeTypedLine(out, reply);
}

// "H" and "L" take two bits; any other reply, an empty one too, goes as a typed line.
bool writeWeightReply(BitWriter& out, const std::string& reply) {
  if (reply == "H" || reply == "L") {
    out.put(0, 1);
    out.put(reply == "L" ? 1 : 0, 1);
    return true;
  }
  out.put(1, 1);
  return writeTypedLine(out, reply);
}

// The letters of a finished weighing, left pan first: `count` different balls, then nothing.
std::optional<std::string> finishedLetters(const SharedWeighing& weighing) {
  const int count = weighing.loggedCount;
  if (count < 1 || count > maxBallsPerSide) return std::nullopt;
  std::string letters;
  std::array<bool, ballCount> seen{};
  for (const auto* pan : {&weighing.left, &weighing.right}) {
    for (int position = 0; position < maxBallsPerSide; ++position) {
      const std::string& entry = (*pan)[static_cast<std::size_t>(position)];
      // An entry beyond the count has no place in the finished form, so the weighing is refused
      // rather than written without it.
      if (position >= count) {
        if (!entry.empty()) return std::nullopt;
        continue;
      }
      const auto ball = entry.size() == 1 ? ballOf(entry[0]) : std::nullopt;
      // One `seen` serves both pans and both cases, so "a" on the right after "A" on the left is a
      // repeat. Arrangements::numberOf relies on the balls being different.
      if (!ball || seen[static_cast<std::size_t>(*ball)]) return std::nullopt;
      seen[static_cast<std::size_t>(*ball)] = true;
      letters += entry;
    }
  }
  return letters;
}

bool writeFinished(BitWriter& out, const SharedWeighing& weighing) {
  const auto letters = finishedLetters(weighing);
  if (!letters) return false;
  out.put(0, 1);
  out.put(static_cast<std::uint32_t>(weighing.loggedCount), countBits);
  // SharedMark::None goes to writeUnfinished, so the mark is stored less one to fit 2 bits;
  // readFinished adds the one back.
  out.put(static_cast<std::uint32_t>(weighing.mark) - 1, markBits);
  const auto lowers = static_cast<std::size_t>(std::count_if(letters->begin(), letters->end(), isLower));
  const LetterCase letterCase = lowers == 0 ? LetterCase::Upper
                                : lowers == letters->size() ? LetterCase::Lower
                                                            : LetterCase::EachItsOwn;
  out.put(static_cast<std::uint32_t>(letterCase), caseBits);
  // Only mixed letters cost a bit each; when they are all of one case, the case field alone says
  // so.
  if (letterCase == LetterCase::EachItsOwn) {
    for (const char c : *letters) out.put(isLower(c) ? 1 : 0, 1);
  }
  std::vector<int> balls;
  for (const char c : *letters) balls.push_back(*ballOf(c));
  const Arrangements arrangements(letters->size());
  // One ball on each pan gives 132 arrangements, so the number takes 8 bits; "B" against "A" is
  // written as 11.
  out.put(arrangements.numberOf(balls), arrangements.bits());
  return true;
}

bool writeUnfinished(BitWriter& out, const SharedWeighing& weighing) {
  out.put(1, 1);
  // The count is kept here as it stands, without a range check: -1 is written as 65535, and the
  // casts in readUnfinished make it -1 again.
  out.put(static_cast<std::uint16_t>(weighing.loggedCount), loggedCountBits);
  for (const auto* pan : {&weighing.left, &weighing.right}) {
    int typed = 0;
    for (int position = 0; position < maxBallsPerSide; ++position) {
      const std::string& entry = (*pan)[static_cast<std::size_t>(position)];
      if (entry.size() > 1 || (entry.size() == 1 && !typable(entry[0]))) return false;
      // Ends as the last filled position plus one, so gaps before it are kept and the empty ones
      // after it cost nothing: "A", "", "C" gives 3.
      if (!entry.empty()) typed = position + 1;
    }
    out.put(static_cast<std::uint32_t>(typed), positionsBits);
    for (int position = 0; position < typed; ++position) {
      const std::string& entry = (*pan)[static_cast<std::size_t>(position)];
      // 0 stands for an empty entry, so characters start at 1: "A" is 65 - 32 + 1 = 34, and "~" is
      // 95.
      out.put(entry.empty() ? 0 : static_cast<std::uint32_t>(entry[0] - ' ' + 1), characterBits);
    }
  }
  return true;
}

// --- Reading --------------------------------------------------------------------------------

// Reads fields and keeps the first reason to refuse; once refused, every read gives 0.
class FieldReader {
 public:
  explicit FieldReader(const ShareBits& bits) : bits_(bits) {}
  std::uint32_t take(int width) {
    if (refusal_) return 0;
    const std::uint32_t value = bits_.take(width);
    // Missing bits are noticed at the read that ran out, so no caller needs to check for them.
    if (bits_.overran()) refuse(ShareRefusal::Malformed);
    return value;
  }
  void refuse(ShareRefusal refusal) {
    // Later refusals are often only a result of the first, which is why it is not replaced.
    if (!refusal_) refusal_ = refusal;
  }
  // The reason to refuse what was read: the first one found (bits missing among them), or bits
  // left over.
  std::optional<ShareRefusal> refusal() const {
    if (refusal_) return refusal_;
    if (!bits_.finished()) return ShareRefusal::Malformed;
    return std::nullopt;
  }
  bool refused() const { return refusal_.has_value(); }

 private:
  // Holds a reference to the bits given to the constructor, so they must outlive this reader.
  BitReader bits_;
  std::optional<ShareRefusal> refusal_;
};

char readBall(FieldReader& in, bool lower) {
  const std::uint32_t ball = in.take(ballBits);
  if (ball >= ballCount) in.refuse(ShareRefusal::NoSuchBall);
  // Four bits can hold 12..15, which are refused above; the remainder still yields a letter A..L,
  // so the caller can carry on until it looks at the refusal.
  return static_cast<char>((lower ? 'a' : 'A') + static_cast<int>(ball % ballCount));
}

std::string readTypedLine(FieldReader& in) {
  // After a refusal the length reads as 0, so the line comes out empty.
  std::string line(in.take(lengthBits), ' ');
  for (char& c : line) {
    const std::uint32_t value = in.take(characterBits);
    // Seven bits reach 127 but the typable characters end at 94, so 95..127 are refused.
    if (value > '~' - ' ') in.refuse(ShareRefusal::UntypableText);
    c = static_cast<char>(' ' + value);
  }
  return line;
}

// The replies are read into their place (GCC 12 warns falsely of overlaps when they are returned).
void readBallReply(FieldReader& in, std::string& reply) {
  if (in.take(1) == 0) {
    reply.assign(1, readBall(in, false));
    return;
  }
  reply = readTypedLine(in);
  // writeBallReply gives a single capital A..L the short form, so the long form of it is refused;
  // otherwise one game could have two codes.
  if (reply.size() == 1 && reply[0] >= 'A' && reply[0] < 'A' + ballCount) in.refuse(ShareRefusal::Malformed);
}

void readWeightReply(FieldReader& in, std::string& reply) {
  if (in.take(1) == 0) {
    reply.assign(1, in.take(1) ? 'L' : 'H');
    return;
  }
  reply = readTypedLine(in);
  // As with the ball reply, "H" and "L" are accepted in their short form alone.
  if (reply == "H" || reply == "L") in.refuse(ShareRefusal::Malformed);
}

SharedWeighing readFinished(FieldReader& in) {
  SharedWeighing weighing;
  const std::uint32_t count = in.take(countBits);
  if (count < 1 || count > maxBallsPerSide) in.refuse(ShareRefusal::BadCount);
  weighing.loggedCount = static_cast<std::int16_t>(count);
  const std::uint32_t mark = in.take(markBits);
  if (mark > 2) in.refuse(ShareRefusal::UnknownMark);
  weighing.mark = static_cast<SharedMark>(mark + 1);
  const std::uint32_t letterCase = in.take(caseBits);
  if (letterCase > static_cast<std::uint32_t>(LetterCase::EachItsOwn)) in.refuse(ShareRefusal::Malformed);
  // The count sizes everything below and is used as a divisor, so a bad one must stop here.
  if (in.refused()) return weighing;

  const std::size_t letters = 2 * count;
  std::vector<bool> lower(letters, letterCase == static_cast<std::uint32_t>(LetterCase::Lower));
  if (letterCase == static_cast<std::uint32_t>(LetterCase::EachItsOwn)) {
    for (std::size_t i = 0; i < letters; ++i) lower[i] = in.take(1) != 0;
    // Letters all of one case are written as such.
    if (std::all_of(lower.begin(), lower.end(), [&](bool l) { return l == lower[0]; })) in.refuse(ShareRefusal::Malformed);
  }
  const Arrangements arrangements(letters);
  const std::uint32_t number = in.take(arrangements.bits());
  // The bits can hold more than there are arrangements: with two letters, 132..255 name none.
  if (number >= arrangements.count()) in.refuse(ShareRefusal::NoSuchBall);
  // ballsOf needs a number below count(), so a refused one must not reach it.
  if (in.refused()) return weighing;
  const std::vector<int> balls = arrangements.ballsOf(number);
  for (std::size_t i = 0; i < letters; ++i) {
    const char letter = static_cast<char>((lower[i] ? 'a' : 'A') + balls[i]);
    // The first `count` letters are the left pan's: with a count of 2, letters 0 and 1 go left, 2
    // and 3 go right to positions 0 and 1.
    auto& pan = i < count ? weighing.left : weighing.right;
    pan[i % count] = std::string(1, letter);
  }
  return weighing;
}

SharedWeighing readUnfinished(FieldReader& in) {
  SharedWeighing weighing;
  weighing.loggedCount = static_cast<std::int16_t>(static_cast<std::uint16_t>(in.take(loggedCountBits)));
  for (auto* pan : {&weighing.left, &weighing.right}) {
    const std::uint32_t typed = in.take(positionsBits);
    if (typed > maxBallsPerSide) in.refuse(ShareRefusal::Malformed);
    // The refusal test also keeps `position` inside the pan when `typed` was too large.
    for (std::uint32_t position = 0; position < typed && !in.refused(); ++position) {
      const std::uint32_t value = in.take(characterBits);
      if (value > '~' - ' ' + 1) in.refuse(ShareRefusal::UntypableText);
      if (value != 0) (*pan)[position] = std::string(1, static_cast<char>(' ' + value - 1));
      // The last position written holds an entry.
      if (value == 0 && position + 1 == typed) in.refuse(ShareRefusal::Malformed);
    }
  }
  return weighing;
}

}  // namespace

std::optional<std::string> makeShareCode(const SharedGame& game) {
  const std::string& answer = game.answer;
  // The answer is a capital ball letter and then "H" or "L", such as "CL", written as 2 and a 1
  // bit.
  if (answer.size() != 2 || answer[0] < 'A' || answer[0] >= 'A' + ballCount || (answer[1] != 'H' && answer[1] != 'L')) {
    return std::nullopt;
  }
  const auto weighings = game.weighings.size();
  // The eighth weighing can have gone to solving only when the record is full; readShareCode holds
  // codes to the same rule.
  if (weighings > maxRecordedWeighings || (game.eighthWentToSolving && weighings != maxRecordedWeighings)) return std::nullopt;

  BitWriter out;
  out.put(static_cast<std::uint32_t>(answer[0] - 'A'), ballBits);
  out.put(answer[1] == 'L' ? 1 : 0, 1);
  out.put(static_cast<std::uint32_t>(weighings), weighingsBits);
  out.put(game.eighthWentToSolving ? 1 : 0, 1);
  if (!writeBallReply(out, game.playerBall) || !writeWeightReply(out, game.playerHeavyLight)) return std::nullopt;
  for (const SharedWeighing& weighing : game.weighings) {
    // The mark alone picks the form, and each form's first bit, 1 for unfinished and 0 for
    // finished, tells the reader which follows.
    const bool written = weighing.mark == SharedMark::None ? writeUnfinished(out, weighing) : writeFinished(out, weighing);
    if (!written) return std::nullopt;
  }
  return sealShareBits(out.bits());
}

ShareReading readShareCode(std::string_view code) {
  const UnsealedCode unsealed = unsealShareCode(code);
  // A text that can't be unsealed is refused with the reason and character found there, before any
  // field is read.
  if (unsealed.refusal) return {std::nullopt, *unsealed.refusal, unsealed.badCharacter};

  FieldReader in(unsealed.bits);
  SharedGame game;
  game.answer = std::string(1, readBall(in, false));
  game.answer += in.take(1) ? "L" : "H";
  const std::uint32_t weighings = in.take(weighingsBits);
  if (weighings > maxRecordedWeighings) in.refuse(ShareRefusal::TooManyWeighings);
  game.eighthWentToSolving = in.take(1) != 0;
  if (game.eighthWentToSolving && weighings != maxRecordedWeighings) in.refuse(ShareRefusal::Malformed);
  readBallReply(in, game.playerBall);
  readWeightReply(in, game.playerHeavyLight);
  // Stops at the first refusal, so a weighing count that is too large adds no weighings.
  for (std::uint32_t w = 0; w < weighings && !in.refused(); ++w) {
    game.weighings.push_back(in.take(1) == 0 ? readFinished(in) : readUnfinished(in));
  }
  // The game is given out only if no field was refused and no bit is left over; a partly read game
  // is dropped.
  if (const auto refusal = in.refusal()) return {std::nullopt, *refusal, {}};
  // The refusal field is filled here too, so it is the presence of the game that marks success.
  return {std::move(game), ShareRefusal::NotACode, {}};
}
