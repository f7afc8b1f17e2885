#include "platform/web/browser/pageShare.h"

#include "platform/web/browser/pageBridge.h"
#include "review/opening/shareOffer.h"
#include "review/share/shareText.h"

void PageShare::codeArrived(Program& program) {
  const std::string code = pageTakeCode(longestShareCode);
  if (code.empty()) return;
  ShareReading read = readShareCode(code);
  if (!read.game) {
    pageShowNotice(refusalSentence(read.refusal));
    return;
  }
  pageShowNotice("");
  if (gameInProgress(program)) {
    asked_ = std::move(read.game);
    pageAskToOpen();
    return;
  }
  opening_.emplace(std::move(*read.game));
}

void PageShare::openAgreed() {
  if (!asked_) return;
  opening_.emplace(std::move(*asked_));
  asked_.reset();
}

bool PageShare::advance(Program& program) {
  if (!opening_) return false;
  const SharedGameOpening::Step step = opening_->advance(program);
  if (step == SharedGameOpening::Step::Done) opening_.reset();
  return step == SharedGameOpening::Step::KeysPressed;
}

void PageShare::showOffer(const Program& program) {
  std::string offer = shareOffer(program);
  if (offer == offered_) return;
  offered_ = std::move(offer);
  pageShowOffer(offered_);
}

void PageShare::forget() {
  asked_.reset();
  opening_.reset();
  offered_.clear();
  pageShowOffer("");
}
