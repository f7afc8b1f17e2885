/*
 * Carries calls both ways between the compiled game and the page's JavaScript. Outward, the C++
 * functions turn their arguments into numbers and C strings for an EM_JS body, which decodes them
 * and calls one of the page's objects; text coming back is written by the script into a buffer
 * that the C++ side owns. Inward, the exported functions pass the page's requests to the one
 * object that pageConnect stored, so pageConnect has to run first.
 */
#include "platform/web/browser/pageBridge.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "display/screen.h"

namespace {

// Not owned: the object must live as long as the page may call. A second pageConnect replaces it.
PageRequests* connected = nullptr;

// Every call into the page goes to one of the objects that its scripts define (gameBridge,
// gamePage, gameSpeech, gameTouch, gameShare, gameKeep).
// The numbers the page's scripts share with the game (gameBridge.numbers), as numbers: no text to
// build and read at start-up.
EM_JS(void, connectOnPage,
      (int screenWidth, int screenHeight, int modeNone, int modeLine, int modeKey, int readNothing, int readRefused,
       int readText, int answerKept, int answerFull, int answerRefused),
      {
        gameBridge.start({
          screenWidth, screenHeight,
          inputMode: {none: modeNone, line: modeLine, key: modeKey},
          keptRunRead: {nothing: readNothing, refused: readRefused, text: readText},
          keepAnswer: {kept: answerKept, full: answerFull, refused: answerRefused},
        });
      });
// The pixels go as a view of the program's memory, not a copy: the page puts them on its canvas
// before it returns (a copy of the whole screen took half a millisecond at the first frame).
EM_JS(void, showRectOnPage, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  gamePage.showRect(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), x, y, width, height);
});
EM_JS(void, toggleFullScreenOnPage, (), { gamePage.toggleFullScreen(); });
EM_JS(void, showEndedOnPage, (), { gamePage.showEnded(); });
EM_JS(void, showStartedOnPage, (), { gamePage.showStarted(); });
// The scripts get a JavaScript string made from the C string during the call, so the caller's text
// need not outlive it. The other calls that send text do the same.
EM_JS(void, sayOnPage, (const char* text), { gameSpeech.say(UTF8ToString(text)); });
EM_JS(void, sayBackOnPage, (const char* text), { gameSpeech.sayBack(UTF8ToString(text)); });
EM_JS(void, showRecordOnPage, (const char* lines), { gameSpeech.showRecord(UTF8ToString(lines)); });
EM_JS(void, showHelpOnPage, (const char* lines), { gameSpeech.showHelp(UTF8ToString(lines)); });
EM_JS(void, showInputModeOnPage, (int mode), { gameTouch.showInputMode(mode); });
// stringToUTF8 writes at most `size` bytes, the closing zero included, and cuts what does not fit.
// The text goes back through the buffer, which leaves the return value free for the flag.
EM_JS(int, takeCodeFromPage, (char* buffer, int size), {
  const taken = gameShare.takeCode();
  stringToUTF8(taken.code, buffer, size);
  return taken.keptForTheTab ? 1 : 0;
});
EM_JS(void, showOfferOnPage, (const char* code), { gameShare.showOffer(UTF8ToString(code)); });
EM_JS(void, showNoticeOnPage, (const char* sentence), { gameShare.showNotice(UTF8ToString(sentence)); });
EM_JS(void, askToOpenOnPage, (), { gameShare.askToOpen(); });
EM_JS(void, withdrawQuestionOnPage, (), { gameShare.withdrawQuestion(); });
EM_JS(void, keepShareCodeOnPage, (const char* code, int agreed), { gameShare.keepCode(UTF8ToString(code), agreed !== 0); });
// Must come before the two calls below: they measure and copy what lastRead() holds, without
// reading the storage again.
EM_JS(int, readKeptRunOnPage, (), { return gameKeep.read(); });
// Counts UTF-8 bytes without the closing zero, not JavaScript's string length: "é" has length 1
// there but takes 2 bytes here.
EM_JS(int, keptRunLengthOnPage, (), { return lengthBytesUTF8(gameKeep.lastRead()); });
EM_JS(void, copyKeptRunFromPage, (char* buffer, int size), { stringToUTF8(gameKeep.lastRead(), buffer, size); });
EM_JS(int, keepRunOnPage, (const char* text), { return gameKeep.write(UTF8ToString(text)); });
EM_JS(void, endKeptRunOnPage, (const char* text), { gameKeep.end(UTF8ToString(text)); });
EM_JS(void, showKeepNoticeOnPage, (const char* sentence), { gameKeep.showNotice(UTF8ToString(sentence)); });

// Scoped enums do not turn into int by themselves, and the scripts are given plain numbers.
template <typename Enum>
int number(Enum value) {
  return static_cast<int>(value);
}

}  // namespace

void pageConnect(PageRequests& game) {
  // Stored before the page is started, so that a request made during the start would already find
  // its object.
  connected = &game;
  connectOnPage(screenWidthPx, screenHeightPx, number(InputMode::None), number(InputMode::Line), number(InputMode::Key),
                number(KeptRunRead::Nothing), number(KeptRunRead::Refused), number(KeptRunRead::Text),
                number(KeepAnswer::Kept), number(KeepAnswer::Full), number(KeepAnswer::Refused));
}

// `rgba` must hold the rectangle's rows packed with no gap between them, since the page views
// width * height * 4 bytes from it: 10 by 2 pixels are 80 bytes.
void pageShowRect(const std::uint8_t* rgba, PixelRect rect) {
  showRectOnPage(rgba, rect.xPx, rect.yPx, rect.widthPx, rect.heightPx);
}
void pageToggleFullScreen() { toggleFullScreenOnPage(); }
void pageShowEnded() { showEndedOnPage(); }
void pageShowStarted() { showStartedOnPage(); }
void pageSay(const std::string& text) { sayOnPage(text.c_str()); }
void pageSayBack(const std::string& text) { sayBackOnPage(text.c_str()); }
void pageShowRecord(const std::string& lines) { showRecordOnPage(lines.c_str()); }
void pageShowHelp(const std::string& lines) { showHelpOnPage(lines.c_str()); }
void pageShowInputMode(InputMode mode) { showInputModeOnPage(static_cast<int>(mode)); }

TakenCode pageTakeCode(std::size_t longest) {
  // One byte beyond `longest` shows that a code is too long, and one more holds the closing zero.
  // With `longest` 100 the buffer has 102 bytes, and a code of 150 ASCII characters comes back cut
  // to 101.
  std::vector<char> buffer(longest + 2, '\0');
  const bool kept = takeCodeFromPage(buffer.data(), static_cast<int>(buffer.size())) != 0;
  return {buffer.data(), kept};
}
void pageShowOffer(const std::string& code) { showOfferOnPage(code.c_str()); }
// A string_view need not end in a zero, so it is copied into a string, which lives until the call
// has returned.
void pageShowNotice(std::string_view sentence) { showNoticeOnPage(std::string(sentence).c_str()); }
void pageAskToOpen() { askToOpenOnPage(); }
void pageWithdrawQuestion() { withdrawQuestionOnPage(); }
void pageKeepShareCode(const std::string& code, bool agreed) { keepShareCodeOnPage(code.c_str(), agreed ? 1 : 0); }

KeptRun pageReadKeptRun() {
  const auto read = static_cast<KeptRunRead>(readKeptRunOnPage());
  // Nothing to fetch in the other two cases: the text stays empty and the page is not asked for a
  // length.
  if (read != KeptRunRead::Text) return {read, {}};
  // One byte more than the text for the closing zero: 300 bytes of text need 301, or the last
  // character would be cut.
  std::vector<char> buffer(static_cast<std::size_t>(keptRunLengthOnPage()) + 1, '\0');
  copyKeptRunFromPage(buffer.data(), static_cast<int>(buffer.size()));
  return {read, buffer.data()};
}
// The cast relies on the page answering with one of the numbers that pageConnect gave it.
KeepAnswer pageKeepRun(const std::string& text) { return static_cast<KeepAnswer>(keepRunOnPage(text.c_str())); }
void pageEndKeptRun(const std::string& text) { endKeptRunOnPage(text.c_str()); }
void pageShowKeepNotice(std::string_view sentence) { showKeepNoticeOnPage(std::string(sentence).c_str()); }

// The page's requests (gameBridge.call in bridge.js). Before pageConnect none can come: the page
// sends nothing until the game has started it.
extern "C" {
// ccall keeps the key's text only for the length of this call, and keyDown receives it as a view,
// so an implementation that wants it later must copy it.
EMSCRIPTEN_KEEPALIVE int gameKeyDown(const char* key, int ctrl, int alt, int meta, int repeat) {
  return connected->keyDown(key, {ctrl != 0, alt != 0, meta != 0}, repeat != 0 ? KeyRepeat::Yes : KeyRepeat::No) ? 1
                                                                                                                   : 0;
}
EMSCRIPTEN_KEEPALIVE int gameTapScreen(int xPx, int yPx) { return connected->tap(xPx, yPx); }
EMSCRIPTEN_KEEPALIVE int gameInputMode() { return static_cast<int>(connected->inputMode()); }
// Only announces the code; the text itself is fetched through pageTakeCode.
EMSCRIPTEN_KEEPALIVE int gameShareCodeArrived() {
  connected->shareCodeArrived();
  return 0;
}
EMSCRIPTEN_KEEPALIVE int gameShareKeptCodeArrived() {
  connected->shareKeptCodeArrived();
  return 0;
}
EMSCRIPTEN_KEEPALIVE int gameShareOpenAgreed() {
  connected->shareOpenAgreed();
  return 0;
}
EMSCRIPTEN_KEEPALIVE int gameShareOpenDeclined() {
  connected->shareOpenDeclined();
  return 0;
}
// The 0 does not tell whether the run was kept: the storage's answer goes to the caller of
// pageKeepRun.
EMSCRIPTEN_KEEPALIVE int gameKeepRun() {
  connected->keepRun();
  return 0;
}
EMSCRIPTEN_KEEPALIVE int gameStartAgain() {
  connected->startAgain();
  return 0;
}
}
