#include "platform/web/browser/pageShare.h"

#include <emscripten/emscripten.h>

#include "share/pastedShareCode.h"
#include "share/shareText.h"
#include "sharing/shareOffer.h"

namespace {

// gameShare is defined by share.js, which is put ahead of the generated script. A text longer
// than the buffer (room for a code with a link's address and a sentence around it) is cut, and
// still refused as too long.
EM_JS(void, takeCodeFromPage, (char* buffer, int size), { stringToUTF8(gameShare.takeCode(), buffer, size); });
EM_JS(void, showOfferOnPage, (const char* code), { gameShare.showOffer(UTF8ToString(code)); });
EM_JS(void, showNoticeOnPage, (const char* sentence), { gameShare.showNotice(UTF8ToString(sentence)); });
EM_JS(void, askOnPage, (), { gameShare.askToOpen(); });
EM_JS(void, withdrawQuestionOnPage, (), { gameShare.withdrawQuestion(); });

std::string codeFromPage() {
  char buffer[4 * longestShareCode] = {};
  takeCodeFromPage(buffer, static_cast<int>(sizeof buffer));
  return buffer;
}

}  // namespace

void PageShare::codeArrived(Program& program) {
  const std::string code = codeFromPage();
  if (code.empty()) return;
  ShareReading read = readShareCodeInText(code);
  if (!read.game) {
    showNoticeOnPage(read.refusalSentence().c_str());
    return;
  }
  showNoticeOnPage("");
  if (gameInProgress(program)) {
    asked_ = std::move(read.game);
    askOnPage();
    return;
  }
  opening_.emplace(program, std::move(*read.game));
}

void PageShare::openAgreed(Program& program) {
  if (!asked_) return;
  opening_.emplace(program, std::move(*asked_));
  asked_.reset();
}

void PageShare::showOffer(const Program& program) {
  std::string offer = shareOffer(program);
  if (offer == offered_) return;
  offered_ = std::move(offer);
  showOfferOnPage(offered_.c_str());
}

void PageShare::ended() {
  if (asked_) {
    waiting_ = std::move(asked_);
    asked_.reset();
    withdrawQuestionOnPage();
  }
  opening_.reset();
  offered_.clear();
  showOfferOnPage("");
}

void PageShare::started(Program& program) {
  if (waiting_) {
    opening_.emplace(program, std::move(*waiting_));
    waiting_.reset();
  }
  codeArrived(program);
}
