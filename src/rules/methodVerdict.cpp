/*
 * Words the results of a judgement that is already complete: the counts and the still possible
 * answers are read, not worked out again. Each function picks its wording by how many items there
 * are, and the texts carry their own blanks and full stops so that a caller can write them one
 * after another.
 */
#include "rules/methodVerdict.h"

#include <algorithm>

namespace {

std::string counted(int count, const std::string& singular, const std::string& plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace

std::string answerName(OddBall answer) {
  // Ball 2 gives 'A' + 2, the letter C.
  return std::string(1, static_cast<char>('A' + answer.ball)) + (answer.heavier ? " heavier" : " lighter");
}

std::string numberList(const std::vector<int>& numbers) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // For 1, 3, 5 the number at i = 1 gets a comma, and the one at i = 2 gets " and " because 2 +
    // 1 equals the size.
    if (i > 0) list += i + 1 == numbers.size() ? " and " : ", ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

std::vector<std::string> verdictLines(const MethodJudgement& judgement) {
  if (judgement.weighings.empty()) return {};
  std::vector<int> shortfalls;
  for (const WeighingJudgement& weighing : judgement.weighings) {
    if (weighing.fellShort()) shortfalls.push_back(weighing.number);
  }
  if (shortfalls.empty()) return {"Every weighing was as good as any could be."};
  // The search is sure to find a weighing, since the case without shortfalls has returned above;
  // `first` can therefore be dereferenced.
  const auto first = std::find_if(judgement.weighings.begin(), judgement.weighings.end(),
                                  [](const WeighingJudgement& weighing) { return weighing.fellShort(); });
  std::vector<std::string> lines;
  if (shortfalls.size() > 1) lines.push_back("Weighings " + numberList(shortfalls) + " fell short of the best.");
  lines.push_back("Weighing " + std::to_string(first->number) + " left up to " +
                  counted(first->worstCase, "answer", "answers") + "; the best would have left " +
                  std::to_string(first->bestGuarantee) + ".");
  return lines;
}

std::vector<SentencePart> stillPossibleSentence(const MethodJudgement& judgement) {
  const AnswerSet& possible = judgement.stillPossible;
  if (const auto only = possible.onlyAnswer()) return {{"Only "}, {answerName(*only), true}, {" is left."}};
  // onlyAnswer gives nothing for an empty set as well, so zero needs its own test before the
  // counted wording.
  if (possible.size() == 0) return {{"No answer fits all these weighings."}};
  const bool started = !judgement.weighings.empty();
  const std::string needed = counted(judgement.weighingsStillNeeded, started ? "more weighing" : "weighing",
                                     started ? "more weighings" : "weighings");
  return {{counted(possible.size(), "answer", "answers") + (started ? " are left" : " are possible") +
           "; the best method needs "},
          {needed, true},
          {"."}};
}

std::string unfinishedLine(const std::vector<int>& numbers) {
  // The empty text is what tells appendMethodSection to add no line.
  if (numbers.empty()) return "";
  if (numbers.size() == 1) return "Weighing " + numberList(numbers) + " was not finished and is left out.";
  return "Weighings " + numberList(numbers) + " were not finished and are left out.";
}
