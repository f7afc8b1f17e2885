#pragma once
// The sentences that sum up a judged method. Pure text, no screen. None of them names the answer
// until only one answer is left.

#include <string>
#include <vector>

#include "rules/methodJudgement.h"

// "C heavier" or "C lighter".
std::string answerName(OddBall answer);
// "3", "3 and 5", "1, 3 and 5".
std::string numberList(const std::vector<int>& numbers);

// The verdict on the weighings: none before any weighing; "Every weighing was as good as any
// could be." or, for the first that fell short, "Weighing 2 left up to 6 answers; the best would
// have left 3.", preceded by a line naming them all when more than one fell short.
std::vector<std::string> verdictLines(const MethodJudgement& judgement);

// What is still possible, in parts written in turn; `emphasis` marks the part to stand out.
struct SentencePart {
  std::string text;
  bool emphasis = false;
};
// "Only C heavier is left." once one answer is left; before that how many are left and how many
// more weighings the best method needs; "No answer fits all these weighings." when none is.
std::vector<SentencePart> stillPossibleSentence(const MethodJudgement& judgement);

// "Weighing 3 was not finished and is left out." (or the same of several); empty when none was.
std::string unfinishedLine(const std::vector<int>& numbers);
