#include "engine/engine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/afterRun.h"
#include "engine/waits.h"
#include "display/backend.h"

Engine::~Engine() {
  stop();
  for (AfterRun* hook : afterRuns_) hook->engine_ = nullptr;
}

void Engine::startAt(Routine::Handle entry) {
  stop();
  launch(entry);
}

void Engine::launch(Routine::Handle routine) { current_ = Suspended{routine, routine, nullptr}; }

void Engine::destroy(Suspended& routine) {
  if (routine.root) routine.root.destroy();
  routine = {};
}

void Engine::stop() {
  destroy(current_);
  while (!stack_.empty()) {
    destroy(stack_.back().routine);
    stack_.pop_back();
  }
}

Engine::Waiting Engine::waiting() const {
  return current_.wait ? current_.wait->kind() : Waiting::Nothing;
}

Engine::RoutineView Engine::viewOf(const Suspended& routine, Held held, int key) {
  return {held,
          key,
          routine.root ? routine.root.promise().madeBy : nullptr,
          routine.steps,
          routine.wait ? routine.wait->kind() : Waiting::Nothing,
          routine.wait ? routine.wait->countsLeft() : 0,
          routine.seen};
}

bool Engine::catchUpBoundaries(std::uint64_t total) {
  if (total < boundaries_) return false;
  traps_.passBoundaries(total - boundaries_);
  boundaries_ = total;
  return true;
}

bool Engine::roomForRebuilding(bool oneMore) {
  if (!oneMore && stack_.size() > stackRoom) return false;
  room_ = oneMore ? stackRoom + 1 : stackRoom;
  return true;
}

void Engine::noteSeen(std::string_view bytes) {
  std::uint64_t hash = current_.seen;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The end of each value, so that "ab" then "c" is not "a" then "bc".
  current_.seen = (hash ^ 0xffu) * 1099511628211ull;
}

std::vector<Engine::RoutineView> Engine::pendingCalls() const {
  std::vector<RoutineView> calls;
  calls.reserve(stack_.size());
  for (const PendingCall& call : stack_) {
    calls.push_back(viewOf(call.routine, call.kind == Kind::Interruption ? Held::Interruption : Held::Subroutine,
                           call.key));
  }
  return calls;
}

Engine::RoutineView Engine::running() const { return viewOf(current_, Held::Running, 0); }

bool Engine::boundary() {
  ++boundaries_;
  ++current_.steps;
  traps_.passBoundaries();
  return traps_.startable().has_value();
}

void Engine::countBoundaries(std::uint64_t counts) {
  boundaries_ += counts;
  current_.steps += counts;
  traps_.passBoundaries(counts);
}

void Engine::interruptAt(std::coroutine_handle<> leaf) {
  current_.leaf = leaf;
  event_ = Event::Interrupt;
}

void Engine::callAt(std::coroutine_handle<> leaf, Routine::Handle callee) {
  current_.leaf = leaf;
  callee_ = callee;
  event_ = Event::Call;
}

void Engine::waitAt(std::coroutine_handle<> leaf, Wait& wait) {
  current_.leaf = leaf;
  current_.wait = &wait;
  event_ = Event::Wait;
}

void Engine::makeRoom() {
  if (stack_.size() < room_) return;
  // The oldest entry is dropped so that memory stays flat over any run.
  PendingCall& oldest = stack_.front();
  if (oldest.kind == Kind::Interruption) traps_.liftHold(oldest.key);
  destroy(oldest.routine);
  stack_.pop_front();
  ++dropped_;
}

void Engine::push(PendingCall call) {
  makeRoom();
  stack_.push_back(call);
}

void Engine::dropTop() {
  PendingCall top = stack_.back();
  stack_.pop_back();
  if (top.kind == Kind::Interruption) traps_.liftHold(top.key);
  destroy(top.routine);
}

void Engine::startPendingKey() {
  // Room is made before the key is chosen. Dropping the oldest entry can lift the hold of a key
  // pressed long ago; chosen afterwards, that key starts first (it became pending first) and the
  // key that brought us here starts at its first step. Chosen before, it would have started at
  // the first step of the key being started and buried that handler before its first step, where
  // it re-arms its key: the key stayed dead for as long as the entry stayed beneath it.
  makeRoom();
  const auto key = traps_.startable();
  if (!key) return;
  traps_.start(*key);
  const Routine::Handle handler = makeHandler(*key);
  if (!handler) {
    // A key armed but not bound has nothing to run: it stays armed and changes nothing.
    traps_.liftHold(*key);
    return;
  }
  push(PendingCall{current_, Kind::Interruption, *key});
  launch(handler);
}

void Engine::finish(Routine::Ending ending) {
  destroy(current_);
  switch (ending.kind) {
    case Next::Kind::Return:
      if (stack_.empty()) {
        if (const Routine::Handle idle = makeIdleRoutine()) launch(idle);
        return;
      }
      {
        PendingCall top = stack_.back();
        stack_.pop_back();
        if (top.kind == Kind::Interruption) traps_.liftHold(top.key);
        current_ = top.routine;
        if (current_.wait) current_.wait->resumed();
      }
      return;
    case Next::Kind::RestartAt:
      if (!stack_.empty()) dropTop();
      launch(ending.target);
      return;
    case Next::Kind::Into:
      launch(ending.target);
      return;
    case Next::Kind::Quit:
      stop();
      return;
  }
}

Engine::Blocked Engine::runUntilBlocked(Clock& clock) {
  while (true) {
    const Blocked blocked = runOnce(clock);
    if (blocked.reason == Blocked::Reason::Quit) return blocked;
    bool delivered = false;
    for (AfterRun* hook : afterRuns_) delivered = hook->ranUntilBlocked(blocked) || delivered;
    if (!delivered) return blocked;
  }
}

Engine::Blocked Engine::runOnce(Clock& clock) {
  while (current_.root) {
    if (current_.wait) {
      const Wait::Result result = current_.wait->advance(*this, clock.nowUs());
      switch (result.outcome) {
        case Wait::Outcome::Done:
          current_.wait = nullptr;
          break;
        case Wait::Outcome::Interrupt:
          startPendingKey();
          continue;
        case Wait::Outcome::BlockTime:
          return {Blocked::Reason::Time, result.deadlineUs};
        case Wait::Outcome::BlockInput:
          return {Blocked::Reason::Input, 0};
      }
    }
    event_ = Event::None;
    current_.leaf.resume();
    if (current_.root.done()) {
      finish(std::exchange(current_.root.promise().ending, {}));
      continue;
    }
    switch (event_) {
      case Event::Interrupt:
        startPendingKey();
        break;
      case Event::Call:
        push(PendingCall{current_, Kind::Subroutine, 0});
        launch(callee_);
        break;
      case Event::Wait:
        break;
      case Event::None:
        // A routine suspended on an awaitable that is not the engine's: a programming error.
        std::terminate();
    }
  }
  return {Blocked::Reason::Quit, 0};
}

AfterRun::AfterRun(Engine& engine) : engine_(&engine) { engine.afterRuns_.push_back(this); }

AfterRun::~AfterRun() {
  if (!engine_) return;
  auto& hooks = engine_->afterRuns_;
  hooks.erase(std::find(hooks.begin(), hooks.end(), this));
}
