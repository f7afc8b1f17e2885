#pragma once
// StepsOf: every operation of the display as a step of a routine. Each returns an awaitable that
// first takes a step boundary and carries the operation out only when the routine runs on:
//
//   co_await ops.fillBox(29, 15, 607, 256, Colour::Black);
//   co_await ops.step([&] { state.weighArmed = 1; });           // a change of a field
//   if (co_await ops.step([&] { return state.puzzleReady != 0; }))  // a test of a field
//   co_await ops.pause(2500);                                     // 2500 counts, each a boundary
//   std::string key = co_await ops.keyWait();                     // pollKey until a key comes
//   co_await ops.call(pauseAndClear);                             // a subroutine call
//
// Arguments are taken by value when the awaitable is made, before its boundary, so a handler that
// runs at the boundary cannot leave a dangling argument behind; a lambda of `step` runs after it.
// When to pass a value and when a lambda, and the other rules of routines: docs/COROUTINES.md.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "display/display.h"
#include "display/rounding.h"
#include "display/screenColours.h"
#include "engine/engine.h"
#include "engine/waits.h"

// What a step's result adds to what its routine has seen (Engine::RoutineView::seen): numbers,
// flags and texts by their bytes, an image by its size and pixels; a value of any other type
// only by having come.
template <class T>
void noteSeen(Engine& engine, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    engine.noteSeen(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    engine.noteSeen(value);
  } else if constexpr (std::is_same_v<T, Image>) {
    noteSeen(engine, value.widthPx);
    noteSeen(engine, value.heightPx);
    engine.noteSeen(std::string_view(reinterpret_cast<const char*>(value.pixels.data()), value.pixels.size()));
  } else {
    engine.noteSeen({});
  }
}

template <class Action>
class [[nodiscard]] StepAwaiter {
 public:
  StepAwaiter(Engine& engine, Action action) : engine_(engine), action_(std::move(action)) {}
  bool await_ready() { return !engine_.boundary(); }
  void await_suspend(std::coroutine_handle<> leaf) { engine_.interruptAt(leaf); }
  auto await_resume() {
    if constexpr (std::is_void_v<decltype(action_())>) {
      action_();
    } else {
      auto result = action_();
      noteSeen(engine_, result);
      return result;
    }
  }

 private:
  Engine& engine_;
  Action action_;
};

template <class Context>
class [[nodiscard]] CallAwaiter {
 public:
  CallAwaiter(EngineOf<Context>& engine, RoutineFn<Context> callee) : engine_(engine), callee_(callee) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> leaf) { engine_.callAt(leaf, engine_.make(callee_)); }
  void await_resume() const noexcept {}

 private:
  EngineOf<Context>& engine_;
  RoutineFn<Context> callee_;
};

// The steps of the routines of one context (the program): a call or a key's handler names a
// routine of that context, and one of another context does not compile. The program names its
// own `Steps` (program/shell/program.h).
template <class Context>
class StepsOf {
 public:
  StepsOf(EngineOf<Context>& engine, Display& display) : engine_(engine), display_(display) {}

  template <class Action>
  StepAwaiter<Action> step(Action action) { return {engine_, std::move(action)}; }
  auto boundary() { return step([] {}); }

  // Text.
  auto clearScreen() { return step([this] { display_.clearScreen(); }); }
  auto setTextColour(Colour c) { return step([this, c] { display_.setTextColour(colourNumber(c)); }); }
  auto moveCursor(float row, float column) { return step([=, this] { display_.moveCursor(row, column); }); }
  auto writeText(std::string s) { return step([this, s = std::move(s)] { display_.writeText(s); }); }
  auto writeLine(std::string s) { return step([this, s = std::move(s)] { display_.writeLine(s); }); }
  auto writeNumber(float x) { return step([this, x] { display_.writeNumber(x); }); }
  auto tabTo(float column) { return step([this, column] { display_.tabTo(column); }); }

  // Graphics. Colours are named (screenColours.h); a colour kept as a number in the game state
  // is drawn through the display itself, inside a step.
  auto setPixel(float x, float y, Colour c) {
    return step([=, this] { display_.setPixel(x, y, colourNumber(c)); });
  }
  auto drawLine(float x1, float y1, float x2, float y2, Colour c) {
    return step([=, this] { display_.drawLine(x1, y1, x2, y2, colourNumber(c)); });
  }
  auto drawBox(float x1, float y1, float x2, float y2, Colour c) {
    return step([=, this] { display_.drawBox(x1, y1, x2, y2, colourNumber(c)); });
  }
  auto fillBox(float x1, float y1, float x2, float y2, Colour c) {
    return step([=, this] { display_.fillBox(x1, y1, x2, y2, colourNumber(c)); });
  }
  auto drawCircle(float x, float y, float r, Colour c) {
    return step([=, this] { display_.drawCircle(x, y, r, colourNumber(c)); });
  }
  auto floodFill(float x, float y, Colour c, Colour border) {
    return step([=, this] { display_.floodFill(x, y, colourNumber(c), colourNumber(border)); });
  }
  auto runDrawString(std::string s) { return step([this, s = std::move(s)] { display_.runDrawString(s); }); }
  auto captureImage(float x1, float y1, float x2, float y2) {
    return step([=, this] { return display_.captureImage(x1, y1, x2, y2); });
  }
  auto putImage(float x, float y, Image image) {
    return step([this, x, y, image = std::move(image)] { display_.putImage(x, y, image); });
  }

  // Keyboard and traps.
  auto pollKey() { return step([this] { return display_.pollKey(); }); }
  auto armKey(float n) { return step([this, n] { display_.armKey(n); }); }
  auto disarmKey(float n) { return step([this, n] { display_.disarmKey(n); }); }
  auto bindKey(float n, RoutineFn<Context> handler) {
    return step([=, this] { engine_.bindKey(roundHalfEven(n), handler); });
  }
  template <class Other>
  void bindKey(float, RoutineFn<Other>) {
    static_assert(detail::neverTrue<Other>, "a key's handler is a routine of the program's own context");
  }

  // Random.
  auto randomUnit() { return step([this] { return display_.randomUnit(); }); }
  auto reseedFromClock() { return step([this] { display_.reseedFromClock(); }); }

  // Waits and calls.
  PauseWait pause(int counts) { return PauseWait{engine_, counts}; }
  KeyWait keyWait() { return KeyWait{engine_}; }
  LineWait readLine(std::string prompt, Question question, LineEnd lineEnd) {
    return LineWait{engine_, display_, std::move(prompt), question, lineEnd};
  }
  CallAwaiter<Context> call(RoutineFn<Context> subroutine) { return {engine_, subroutine}; }
  template <class Other>
  void call(RoutineFn<Other>) {
    static_assert(detail::neverTrue<Other>, "a routine calls only routines of its own context");
  }

 private:
  EngineOf<Context>& engine_;
  Display& display_;
};
