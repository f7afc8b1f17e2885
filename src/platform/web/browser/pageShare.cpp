#include "platform/web/browser/pageShare.h"

#include "platform/web/browser/pageBridge.h"
#include "share/pastedShareCode.h"
#include "share/shareText.h"
#include "sharing/shareOffer.h"
#include "state/sharedGameState.h"

namespace {

std::string codeOf(const SharedGame& game) { return makeShareCode(game).value_or(""); }

}  // namespace

void PageShare::codeArrived(Program& program, std::string_view alreadyOpened) {
  // A text longer than what is taken (room for a code with a link's address and a sentence
  // around it) is cut, and still refused as too long.
  const TakenCode taken = pageTakeCode(4 * longestShareCode - 2);
  if (taken.code.empty()) return;
  // A code the tab kept was still to deal with (asked about, or agreed to and not yet opened)
  // when the page was loaded again: the run's own shared game, the same game opened before,
  // does not answer it.
  take(program, taken.code, taken.keptForTheTab ? std::string_view{} : alreadyOpened);
  keptPending_.reset();  // whatever came of it, the page is told what is still to deal with
  keepPending();
}

void PageShare::take(Program& program, std::string_view code, std::string_view alreadyOpened) {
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
  open(program, std::move(*read.game));
}

void PageShare::open(Program& program, SharedGame game) {
  openingCode_ = codeOf(game);
  opening_.emplace(program, std::move(game));
  storedTaken_ = false;
}

std::string PageShare::takeStored(const Program& program) {
  if (!opening_ || !opening_->stored() || storedTaken_) return {};
  storedTaken_ = true;
  return shareCodeOf(program.state, program.state.gameNo - 1).value_or("");
}

void PageShare::openAgreed(Program& program) {
  if (!asked_) return;
  open(program, std::move(*asked_));
  asked_.reset();
  keepPending();
}

void PageShare::openDeclined() {
  asked_.reset();
  keepPending();
}

void PageShare::showOffer(const Program& program) {
  std::string offer = shareOffer(program);
  if (offer == offered_) return;
  offered_ = std::move(offer);
  pageShowOffer(offered_);
}

void PageShare::keepPending() {
  Pending pending;
  if (asked_) pending.code = codeOf(*asked_);
  else if (waiting_) pending.code = codeOf(*waiting_);
  else if (opening_ && !opening_->done()) pending = {openingCode_, true};
  if (pending == keptPending_) return;
  pageKeepShareCode(pending.code, pending.agreed);
  keptPending_ = std::move(pending);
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
  keepPending();
}

void PageShare::started(Program& program, std::string_view alreadyOpened) {
  if (waiting_) {
    open(program, std::move(*waiting_));
    waiting_.reset();
  }
  codeArrived(program, alreadyOpened);
  keepPending();
}
