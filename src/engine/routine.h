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
//
// A routine's first parameter is the context it runs in (the program). Its promise knows that
// type, so a routine that continues into, or restarts at, a routine of another context does not
// compile; Steps refuses a call or a key binding of one the same way (steps.h).

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "keyboard/opaqueFunction.h"

class Routine;

// A routine as a function: it takes the context the engine runs (the program) and nothing else.
// Every place that names a routine to start (a continuation, a restart point, a call, a key's
// handler) takes one of these.
template <class Context>
using RoutineFn = Routine (*)(Context&);

template <class Context>
struct NextOf;

// How a routine ends. A continuation or a restart point names a routine of the context that the
// ending routine takes: a routine of another context does not compile (Routine's promise below).
struct Next {
  enum class Kind { Return, RestartAt, Into, Quit };
  Kind kind = Kind::Return;
  OpaqueFunction target{};  // the RoutineFn to start, for RestartAt and Into

  // Remove the most recent pending call and resume it.
  static Next ret() { return {Kind::Return, {}}; }
  // Remove the most recent pending call (destroying what it held) and continue at `point`.
  template <class Context>
  static NextOf<Context> restartAt(RoutineFn<Context> point) { return {{Kind::RestartAt, point}}; }
  // Continue into `step`, leaving every pending call as it is.
  template <class Context>
  static NextOf<Context> into(RoutineFn<Context> step) { return {{Kind::Into, step}}; }
  // End the program at once.
  static Next quit() { return {Kind::Quit, {}}; }
};

// An end that names a routine of `Context`.
template <class Context>
struct NextOf {
  Next next;
};

namespace detail {
template <class>
inline constexpr bool neverTrue = false;
}  // namespace detail

class Routine {
 public:
  // What the engine needs of every routine's promise, whatever its context.
  struct PromiseBase {
    Next next{};
    PromiseBase() { ++alive_; }
    ~PromiseBase() { --alive_; }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
  };
  // The promise of a routine whose first parameter is `Context&` (chosen by the
  // std::coroutine_traits below). It takes only ends that stay within that context.
  template <class Context>
  struct Promise : PromiseBase {
    Routine get_return_object() { return Routine{Handle::of(*this)}; }
    void return_value(Next end) { next = end; }
    void return_value(NextOf<Context> end) { next = end.next; }
    template <class Other>
    void return_value(NextOf<Other>) {
      static_assert(detail::neverTrue<Other>, "a routine continues only into routines of its own context");
    }
  };

  // A routine's coroutine with its promise, whatever its context: what the engine holds.
  class Handle {
   public:
    Handle() = default;
    template <class Context>
    static Handle of(Promise<Context>& promise) {
      return Handle{std::coroutine_handle<Promise<Context>>::from_promise(promise), &promise};
    }
    explicit operator bool() const { return static_cast<bool>(frame_); }
    operator std::coroutine_handle<>() const { return frame_; }
    bool done() const { return frame_.done(); }
    void destroy() { frame_.destroy(); }
    PromiseBase& promise() const { return *promise_; }

   private:
    Handle(std::coroutine_handle<> frame, PromiseBase* promise) : frame_(frame), promise_(promise) {}
    std::coroutine_handle<> frame_{};
    PromiseBase* promise_ = nullptr;
  };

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

// A routine's first parameter names its context: `Routine f(Program&)` has Routine::Promise<Program>.
// The browser build's library has coroutine_traits in std::experimental only (platform/web/compat).
#if defined(__cpp_lib_coroutine)
#define ROUTINE_TRAITS_NAMESPACE std
#else
#define ROUTINE_TRAITS_NAMESPACE std::experimental
#endif
template <class Context, class... Arguments>
struct ROUTINE_TRAITS_NAMESPACE::coroutine_traits<Routine, Context&, Arguments...> {
  using promise_type = Routine::Promise<std::remove_const_t<Context>>;
};
#undef ROUTINE_TRAITS_NAMESPACE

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
