#pragma once
// The three waits of the program, kept by the engine while their routine is suspended in them:
// a counted pause, a key wait (pollKey until a key comes) and a line of input (readLine).
// Each is an awaitable that lives in its routine's coroutine frame, so an interrupted wait is
// resumed exactly where it stopped (the rest of the same pause, the same unfinished wait).

#include <coroutine>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "display/display.h"

class Wait {
 public:
  enum class Outcome { Done, Interrupt, BlockTime, BlockInput };
  struct Result {
    Outcome outcome = Outcome::Done;
    std::uint64_t deadlineUs = 0;
  };
  virtual ~Wait() = default;
  // Goes on with the wait: Done (the routine runs on), Interrupt (a key starts at this boundary),
  // or Block until a deadline or a key.
  virtual Result advance(Engine& engine, std::uint64_t nowUs) = 0;
  // The routine's interruption entry was resumed: the wait goes on from where it stopped.
  virtual void resumed() {}
  virtual Engine::Waiting kind() const = 0;
  // For a pause: the counts still to come.
  virtual int countsLeft() const { return 0; }
};

// One count of a pause lasts this long in real time (a title letter every 50 ms, a scale pose 1.25 s).
inline constexpr std::uint64_t countPeriodUs = 500;

// `counts` counted steps, each a step boundary. Counts that fell due while the engine slept are
// credited on waking (no key was pending at them, or the engine would have woken then); time spent
// in an interrupting handler is not counted.
class PauseWait final : public Wait {
 public:
  PauseWait(Engine& engine, int counts) : engine_(engine), remaining_(counts > 0 ? counts : 0) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> leaf) { engine_.waitAt(leaf, *this); }
  void await_resume() const noexcept {}

  Result advance(Engine& engine, std::uint64_t nowUs) override;
  void resumed() override { started_ = false; }
  Engine::Waiting kind() const override { return Engine::Waiting::Pause; }
  int countsLeft() const override { return remaining_; }

 private:
  Engine& engine_;
  int remaining_;
  bool started_ = false;
  std::uint64_t countStartUs_ = 0;
};

// pollKey again and again, each poll after a step boundary, until a key comes; gives the key.
class KeyWait final : public Wait {
 public:
  explicit KeyWait(Engine& engine) : engine_(engine) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> leaf) { engine_.waitAt(leaf, *this); }
  std::string await_resume() {
    engine_.noteSeen(key_);
    return std::move(key_);
  }

  Result advance(Engine& engine, std::uint64_t nowUs) override;
  Engine::Waiting kind() const override { return Engine::Waiting::Key; }

 private:
  Engine& engine_;
  std::string key_;
};

// readLine as one step: one boundary before it, none while the line is typed. The line is read
// from the display, which shows its prompt and echo.
class LineWait final : public Wait {
 public:
  LineWait(Engine& engine, Display& display, std::string prompt, Question question, LineEnd lineEnd)
      : engine_(engine), display_(display), prompt_(std::move(prompt)), question_(question), lineEnd_(lineEnd) {}
  // A routine destroyed while its line is typed (the program ended) leaves no line being read.
  ~LineWait() override {
    if (reading_) display_.keyboard().line().abandon();
  }
  LineWait(const LineWait&) = delete;
  LineWait& operator=(const LineWait&) = delete;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> leaf) { engine_.waitAt(leaf, *this); }
  std::string await_resume() {
    engine_.noteSeen(line_);
    return std::move(line_);
  }

  Result advance(Engine& engine, std::uint64_t nowUs) override;
  Engine::Waiting kind() const override { return Engine::Waiting::Line; }

 private:
  Engine& engine_;
  Display& display_;
  std::string prompt_;
  Question question_;
  LineEnd lineEnd_;
  bool started_ = false;
  bool reading_ = false;  // begun and not yet accepted
  std::string line_;
};
