#pragma once
// The browser backend: the clock is performance.now(), and a present puts the rectangle of the
// screen that changed on the page's canvas. It never blocks: the page (webMain.cpp) runs the
// engine until it blocks on each animation frame that a key or a due count asked for, and
// delivers keys to the display from the key callback as they come.

#include "platform/web/screenImage.h"
#include "screen/display/backend.h"

class BrowserBackend final : public Backend {
 public:
  std::uint64_t nowUs() override;
  void present(Display& display) override;
  // Returns at once: a page must never block, and keys reach the display from the page's key
  // callback, not from here. The page does not use Engine::run, which would call this.
  void waitForEvents(Display& display, std::optional<std::uint64_t> deadlineUs) override;
  // A page cannot be asked to stop: closing its tab ends everything at once.
  bool quitRequested() const override { return false; }

  // The canvas was cleared to black: the next present shows the whole screen.
  void forgetShown() { image_.reset(); }

 private:
  ScreenImage image_;
};
