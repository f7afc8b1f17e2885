#pragma once
// Routines and sequences: the two kinds of coroutine the program is written in.
//
// A Routine is one step of the program in the sense of the pending-call model: it is started by
// the engine (as a key's handler, a subroutine, a continuation or a restart point) and ends by
// saying what comes next: `co_return Next::ret()`, `Next::restartAt(fn)`, `Next::into(fn)` or
// `Next::quit()`. Creating a routine runs nothing; the engine's loop runs it, so chains of
// continuations never grow the native stack.
//
// A Sequence is a piece of a routine written elsewhere (the screen furniture, for example): the
// routine runs it with `co_await`, it takes no entry on the stack of pending calls, and its steps
// are steps of the routine that awaits it. It may give a value. When the routine is destroyed, a
// sequence it is running is destroyed with it. The rules routines are written by: docs/COROUTINES.md.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "screen/display/opaqueFunction.h"

class Routine;

// A routine as a function: it takes the context the engine runs (the program) and nothing else.
// Every place that names a routine to start (a continuation, a restart point, a call, a key's
// handler) takes one of these.
template <class Context>
using RoutineFn = Routine (*)(Context&);

// How a routine ends.
struct Next {
  enum class Kind { Return, RestartAt, Into, Quit };
  Kind kind = Kind::Return;
  OpaqueFunction target{};  // the RoutineFn to start, for RestartAt and Into

  // Remove the most recent pending call and resume it.
  static Next ret() { return {Kind::Return, {}}; }
  // Remove the most recent pending call (destroying what it held) and continue at `point`.
  template <class Context>
  static Next restartAt(RoutineFn<Context> point) { return {Kind::RestartAt, point}; }
  // Continue into `step`, leaving every pending call as it is.
  template <class Context>
  static Next into(RoutineFn<Context> step) { return {Kind::Into, step}; }
  // End the program at once.
  static Next quit() { return {Kind::Quit, {}}; }
};

class Routine {
 public:
  struct promise_type {
    Next next{};
    promise_type() { ++alive_; }
    ~promise_type() { --alive_; }
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(Next value) { next = value; }
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Hands the coroutine over to the engine, which destroys it when done.
  Handle release() { return std::exchange(handle_, {}); }

  // How many routines exist (made and not yet destroyed) in the whole process, for tests and
  // the benchmark: under one engine, the running routine and one per pending call.
  static std::size_t alive() { return alive_; }

 private:
  static inline std::size_t alive_ = 0;
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class T>
struct SequenceResult {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
  T take() { return std::move(*value); }
};
template <>
struct SequenceResult<void> {
  void return_void() {}
  void take() {}
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Sequence {
 public:
  struct promise_type : detail::SequenceResult<T> {
    std::coroutine_handle<> parent;
    Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct BackToParent {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().parent;
      }
      void await_resume() noexcept {}
    };
    BackToParent final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().parent = parent;
    return handle_;
  }
  T await_resume() { return handle_.promise().take(); }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};
