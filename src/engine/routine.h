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
// A routine's first parameter is the context it runs in (the program), and its only one. Its
// promise knows that type, so a routine that continues into, or restarts at, a routine of another
// context does not compile; Steps refuses a call or a key binding of one the same way (steps.h),
// and the engine keeps its routines as routines of its context (EngineOf in engine.h). A sequence
// takes values and a reference to its context only, and no other reference: it would dangle once
// the sequence is suspended.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

class Routine;

// A routine as a function: it takes the context the engine runs (the program) and nothing else.
// Every place that names a routine to start (a continuation, a restart point, a call, a key's
// handler) takes one of these.
template <class Context>
using RoutineFn = Routine (*)(Context&);

// Which routine function made a routine, whatever its context: for those who look at the stack of
// pending calls from outside (Engine::pendingCalls).
using RoutineId = void (*)();
template <class Context>
RoutineId routineId(RoutineFn<Context> routine) {
  return reinterpret_cast<RoutineId>(routine);
}

// How a routine ends: `co_return Next::ret();` and the rest. A continuation or a restart point
// names a routine of the context that the ending routine takes (NextOf): a routine of another
// context does not compile (Routine's promise below).
template <class Context>
struct NextOf;

struct Next {
  enum class Kind { Return, RestartAt, Into, Quit };
  Kind kind = Kind::Return;

  // Remove the most recent pending call and resume it.
  static Next ret() { return {Kind::Return}; }
  // Remove the most recent pending call (destroying what it held) and continue at `point`.
  template <class Context>
  static NextOf<Context> restartAt(RoutineFn<Context> point) { return {Kind::RestartAt, point}; }
  // Continue into `step`, leaving every pending call as it is.
  template <class Context>
  static NextOf<Context> into(RoutineFn<Context> step) { return {Kind::Into, step}; }
  // End the program at once.
  static Next quit() { return {Kind::Quit}; }
};

// An end that names a routine of `Context` to start.
template <class Context>
struct NextOf {
  Next::Kind kind = Next::Kind::Into;
  RoutineFn<Context> target = nullptr;
};

namespace detail {
template <class>
inline constexpr bool neverTrue = false;
}  // namespace detail

class Routine {
 public:
  class Handle;
  // How a finished routine ended, with the routine it named already made for its context (not
  // yet run), for RestartAt and Into.
  struct Ending;
  // What the engine needs of every routine's promise, whatever its context.
  struct PromiseBase;
  // The promise of a routine whose first parameter is `Context&` (chosen by the
  // std::coroutine_traits below). It takes only ends that stay within that context, and makes the
  // routine an end names for the same context.
  template <class Context>
  struct Promise;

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

struct Routine::Ending {
  Next::Kind kind = Next::Kind::Return;
  Handle target{};  // for RestartAt and Into: the routine to start, made and not yet run
};

struct Routine::PromiseBase {
  Ending ending{};
  RoutineId madeBy = nullptr;  // set by whoever makes it from its function (none: unknown)
  PromiseBase() { ++alive_; }
  // An ending the engine did not take (the routine was destroyed once finished) takes its
  // routine along.
  ~PromiseBase() {
    if (ending.target) ending.target.destroy();
    --alive_;
  }
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { std::terminate(); }
};

template <class Context>
struct Routine::Promise : PromiseBase {
  // Made with the routine's own parameter, the context it runs in.
  explicit Promise(Context& context) : context_(context) {}
  Routine get_return_object() { return Routine{Handle::of(*this)}; }
  void return_value(Next end) { ending = {end.kind, {}}; }
  void return_value(NextOf<Context> end) {
    ending = {end.kind, end.target(context_).release()};
    ending.target.promise().madeBy = routineId(end.target);
  }
  template <class Other>
  void return_value(NextOf<Other>) {
    static_assert(detail::neverTrue<Other>, "a routine continues only into routines of its own context");
  }

 private:
  Context& context_;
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
  static_assert(sizeof...(Arguments) == 0, "a routine takes its context only: sequences take arguments");
  using promise_type = Routine::Promise<Context>;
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

namespace detail {
// A sequence's parameters live in its frame while it runs: its first may be a reference to the
// context it runs in, every other is a value.
template <class... Parameters>
inline constexpr bool valueParameters = (!std::is_reference_v<Parameters> && ...);
template <class... Parameters>
inline constexpr bool sequenceParameters = true;
template <class First, class... Rest>
inline constexpr bool sequenceParameters<First, Rest...> =
    (!std::is_reference_v<First> ||
     (std::is_lvalue_reference_v<First> && !std::is_const_v<std::remove_reference_t<First>>)) &&
    valueParameters<Rest...>;
}  // namespace detail

template <class T, class... Parameters>
struct ROUTINE_TRAITS_NAMESPACE::coroutine_traits<Sequence<T>, Parameters...> {
  static_assert(detail::sequenceParameters<Parameters...>,
                "a sequence takes its context by reference and everything else by value");
  using promise_type = typename Sequence<T>::promise_type;
};
#undef ROUTINE_TRAITS_NAMESPACE
