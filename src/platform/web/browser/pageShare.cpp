#include "platform/web/browser/pageShare.h"

#include "platform/web/browser/pageBridge.h"
#include "review/opening/shareOffer.h"
#include "review/share/shareText.h"

void PageShare::codeArrived(Program& program, std::string_view alreadyOpened) {
  const std::string code = pageTakeCode(longestShareCode);
  if (code.empty() || code == alreadyOpened) return;
  ShareReading read = readShareCode(code);
  if (!read.game) {
    pageShowNotice(refusalSentence(read.refusal));
    return;
  }
  pageShowNotice("");
  if (gameInProgress(program)) {
    asked_ = std::move(read.game);
    askedCode_ = code;
    pageAskToOpen();
    return;
  }
  opening_.emplace(std::move(*read.game));
  openingCode_ = code;
}

void PageShare::openAgreed() {
  if (!asked_) return;
  opening_.emplace(std::move(*asked_));
  openingCode_ = std::move(askedCode_);
  asked_.reset();
}

bool PageShare::advance(Program& program, std::string& stored) {
  if (!opening_) return false;
  const bool storedBefore = opening_->stored();
  const SharedGameOpening::Step step = opening_->advance(program);
  if (!storedBefore && opening_->stored()) stored = openingCode_;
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
