// Figures of the whole program: start-up on the headless backend, the engine's speed, and the
// window's CPU while the title loop runs.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "figures.h"
#include "platform/headless/headlessBackend.h"
#include "platform/loop/blockingLoop.h"
#include "platform/sdl/windowBackend.h"
#include "program/shell/program.h"

namespace {

// CPU time (user + system) this process has used, in seconds.
double processCpuSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // Fields 14 and 15 are utime and stime; the name (field 2) has no blanks here.
  for (int i = 1; i <= 13 && stat >> field; ++i) {
  }
  long user = 0, system = 0;
  stat >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

void programFigures() {
  printFigure("start-up drawing (headless, to the first pause)", medianMicroseconds(9, 30, [] {
                auto program = std::make_unique<Program>();
                HeadlessBackend backend;
                program->boot();
                program->engine.runUntilBlocked(backend);
              }),
              "us", "< 2000 us");

  // The title loop for 2000 s of virtual time: every count of its pauses is a boundary.
  auto program = std::make_unique<Program>();
  HeadlessBackend backend;
  backend.scriptQuit(2000u * 1000u * 1000u);
  program->boot();
  const double us = onceMicroseconds([&] { runBlockingLoop(program->engine, program->display, backend); });
  const double perSecond = static_cast<double>(program->engine.boundaryCount()) / (us / 1e6);
  printFigure("engine boundaries per second (title loop)", perSecond / 1e6, "million", "> 20 million");
}

void idleWindowFigure() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  auto backend = WindowBackend::open();
  if (!backend) return;
  auto program = std::make_unique<Program>();
  program->boot();
  static constexpr int seconds = 10;
  // The window ends as on SIGTERM once the measuring time is over.
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::raise(SIGTERM);
  });
  const double cpuBefore = processCpuSeconds();
  const double wallUs = onceMicroseconds([&] { runBlockingLoop(program->engine, program->display, *backend); });
  const double cpuSpent = processCpuSeconds() - cpuBefore;
  stopper.join();
  printFigure("window CPU while the title loop runs (10 s)", 100.0 * cpuSpent / (wallUs / 1e6),
              "% core", "< 2 %");
}
