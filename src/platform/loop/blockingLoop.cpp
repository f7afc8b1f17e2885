#include "platform/loop/blockingLoop.h"

#include "engine/engine.h"
#include "display/backend.h"
#include "display/display.h"

void runBlockingLoop(Engine& engine, Display& display, BlockingBackend& backend) {
  while (true) {
    const Engine::Blocked blocked = engine.runUntilBlocked(backend);
    if (blocked.reason == Engine::Blocked::Reason::Quit) return;
    backend.present(display);
    if (blocked.reason == Engine::Blocked::Reason::Time) {
      backend.waitForEvents(display.keyboard(), blocked.deadlineUs);
    } else {
      backend.waitForEvents(display.keyboard(), std::nullopt);
    }
    if (backend.quitRequested()) {
      engine.stop();
      return;
    }
  }
}
