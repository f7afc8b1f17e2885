#pragma once
// The browser backend: the clock is performance.now(), and a present puts the rectangle of the
// screen that changed on the page's canvas. That is all it does: the page (webMain.cpp) runs the
// engine until every routine waits on each animation frame that a key or a due count asked for,
// and delivers keys to the display from the key callback as they come.

#include "platform/web/screenImage.h"
#include "display/backend.h"

class BrowserBackend final : public Backend {
 public:
  std::uint64_t nowUs() override;
  void present(Screen& screen) override;

 private:
  ScreenImage image_;
};
