#include "platform/web/browser/pageShare.h"

#include "platform/web/browser/pageBridge.h"
#include "share/pastedShareCode.h"
#include "share/shareText.h"
#include "sharing/shareOffer.h"
#include "state/sharedGameState.h"

void PageShare::codeArrived(Program& program, std::string_view alreadyOpened) {
  // A text longer than what is taken (room for a code with a link's address and a sentence
  // around it) is cut, and still refused as too long.
  const std::string code = pageTakeCode(4 * longestShareCode - 2);
  if (code.empty()) return;
  ShareReading read = readShareCodeInText(code);
  if (!read.game) {
    pageShowNotice(read.refusalSentence());
    return;
  }
  if (!alreadyOpened.empty() && makeShareCode(*read.game) == alreadyOpened) return;
  pageShowNotice("");
  if (gameInProgress(program)) {
    asked_ = std::move(read.game);
    pageAskToOpen();
    return;
  }
  opening_.emplace(program, std::move(*read.game));
  storedTaken_ = false;
}

std::string PageShare::takeStored(const Program& program) {
  if (!opening_ || !opening_->stored() || storedTaken_) return {};
  storedTaken_ = true;
  return shareCodeOf(program.state, program.state.gameNo - 1).value_or("");
}

void PageShare::openAgreed(Program& program) {
  if (!asked_) return;
  opening_.emplace(program, std::move(*asked_));
  storedTaken_ = false;
  asked_.reset();
}

void PageShare::showOffer(const Program& program) {
  std::string offer = shareOffer(program);
  if (offer == offered_) return;
  offered_ = std::move(offer);
  pageShowOffer(offered_);
}

void PageShare::ended() {
  if (asked_) {
    waiting_ = std::move(asked_);
    asked_.reset();
    pageWithdrawQuestion();
  }
  opening_.reset();
  offered_.clear();
  pageShowOffer("");
}

void PageShare::started(Program& program, std::string_view alreadyOpened) {
  if (waiting_) {
    opening_.emplace(program, std::move(*waiting_));
    storedTaken_ = false;
    waiting_.reset();
  }
  codeArrived(program, alreadyOpened);
}
