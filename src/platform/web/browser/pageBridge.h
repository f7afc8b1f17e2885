#pragma once
// The one bridge between the game and the page's scripts (page/bridge.js, then page.js, speech.js,
// touch.js and share.js, all put ahead of the generated script).
//
// The game calls the page by the functions below, each one EM_JS in pageBridge.cpp; strings go as
// UTF-8, lists as one text with a line each. The page calls the game by the exports of
// pageBridge.cpp, all named game..., all through gameBridge.call (ccall: a string stays a string,
// anything else is a number, and every export gives a number); each is handed to the
// PageRequests connected by pageConnect. The numbers both sides need (the screen's size, the
// values of the input modes and of the storage's answers) are the C++'s, handed to the page by
// pageConnect before anything else (gameBridge.numbers).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/frame/viewport.h"
#include "platform/web/browserKeys.h"
#include "platform/web/inputMode.h"

// What the page's scripts ask of the game.
class PageRequests {
 public:
  // A key going down by its DOM name (touch.js): whether the browser's own action is prevented.
  virtual bool keyDown(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat) = 0;
  // A tap at (x, y) in screen pixels: the key-bar key it pressed, 0 for none.
  virtual int tap(int xPx, int yPx) = 0;
  virtual InputMode inputMode() const = 0;
  // share.js: a code has come (in the page's fragment or pasted), or the one kept for the tab,
  // read once the first frame was out; the player agreed to open the one asked about, or declined.
  virtual void shareCodeArrived() = 0;
  virtual void shareKeptCodeArrived() = 0;
  virtual void shareOpenAgreed() = 0;
  virtual void shareOpenDeclined() = 0;
  // keep.js: the page is being hidden or left: what is not kept yet of the run is kept now.
  virtual void keepRun() = 0;
  // keep.js: the player asked for a new program after the end (the kept run is the ended one
  // when they asked to go back to it).
  virtual void startAgain() = 0;

 protected:
  ~PageRequests() = default;
};

// Hands the page the shared numbers, and the page's requests from now on to `game`.
void pageConnect(PageRequests& game);

// page.js: `rgba` (four bytes a pixel, row by row) at the rectangle of the screen canvas, shown
// on the visible canvas; full screen on or off (Alt+Enter); the program has ended (the page
// offers to start again); a new program has started (the canvas cleared to black, with the focus).
void pageShowRect(const std::uint8_t* rgba, PixelRect rect);
void pageToggleFullScreen();
void pageShowEnded();
void pageShowStarted();

// speech.js: one message for the live region, and the one that says a kept run came back; the
// record's lines; the help page's lines.
void pageSay(const std::string& text);
void pageSayBack(const std::string& text);
void pageShowRecord(const std::string& lines);
void pageShowHelp(const std::string& lines);

// touch.js: what the answer keys offer now.
void pageShowInputMode(InputMode mode);

// share.js: the code the page holds, once (at most `longest` characters and one more, so that a
// longer one is still refused as too long); the code to offer, '' for none; the sentence of a
// code refused, '' for none; ask before opening the code that arrived.
struct TakenCode {
  std::string code;
  bool keptForTheTab = false;  // still to deal with when the tab was loaded again (share.js)
};
TakenCode pageTakeCode(std::size_t longest);
void pageShowOffer(const std::string& code);
void pageShowNotice(std::string_view sentence);
void pageAskToOpen();
// share.js: the question asked no longer applies.
void pageWithdrawQuestion();
// share.js: the code still to deal with ('' for none), which the page keeps for its tab, and
// whether it is being opened (a reload then opens it without asking).
void pageKeepShareCode(const std::string& code, bool agreed);

// keep.js: the run the browser keeps for the page (runLog.h's text), the browser's answer to
// keeping one, and the sentence beside the screen that says why no run is kept ('' for none).
enum class KeptRunRead { Nothing, Refused, Text };
struct KeptRun {
  KeptRunRead read = KeptRunRead::Nothing;
  std::string text;
};
KeptRun pageReadKeptRun();
enum class KeepAnswer { Kept = 0, Full = 1, Refused = 2 };
KeepAnswer pageKeepRun(const std::string& text);
// The run has ended: no run is kept, and `text` is kept apart as the ended run, which comes back
// only when the player asks.
void pageEndKeptRun(const std::string& text);
void pageShowKeepNotice(std::string_view sentence);
