#pragma once
// A function pointer kept with its type forgotten, for code that stores a function it never calls:
// the display keeps each key's handler as one, without knowing what a handler is; the engine above
// makes them from its routines and turns them back. It is made from any function pointer and gives
// the function back only as the very type it was made from, so nothing can call it through another.

#include <cstddef>

class OpaqueFunction {
 public:
  constexpr OpaqueFunction() = default;
  constexpr OpaqueFunction(std::nullptr_t) {}
  // Any function pointer converts; its type is remembered. A null pointer gives an empty value.
  template <class Result, class... Arguments>
  OpaqueFunction(Result (*function)(Arguments...))
      : function_(reinterpret_cast<Erased>(function)),
        type_(function ? &typeTag<Result(Arguments...)> : nullptr) {}

  // The function as a pointer to `Function` (a function type such as `int(float)`); null when this
  // is empty or was made from a function of another type.
  template <class Function>
  Function* as() const {
    return type_ == &typeTag<Function> ? reinterpret_cast<Function*>(function_) : nullptr;
  }
  explicit operator bool() const { return function_ != nullptr; }
  bool operator==(const OpaqueFunction&) const = default;

 private:
  // Every function pointer converts to this one and back unchanged.
  using Erased = void (*)();
  // One object per function type: its address names the type.
  template <class Function>
  static constexpr char typeTag = 0;

  Erased function_ = nullptr;
  const void* type_ = nullptr;
};
