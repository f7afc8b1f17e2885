#include "randomPlay.h"

void RandomPlayer::act(Harness& h) {
  const int dice = pick(100);
  const Engine::Waiting waiting = h.waiting();
  if (dice < 15) {
    // A storm presses several keys between two boundaries.
    const int keys = mix_ == KeyMix::CommandKeys ? 1 + pick(8) : 1;
    for (int i = 0; i < keys; ++i) pressCommandKey(h);
  } else if (mix_ == KeyMix::EveryKind && dice < 20) {
    h.press(anyKey());
    mayEnd_ = true;
  } else if (waiting == Engine::Waiting::Line && dice < 75) {
    h.type(line() + "\r");
  } else if (waiting == Engine::Waiting::Key && dice < 75) {
    h.press(KeyPress::typed(static_cast<char>(' ' + pick(95))));
  } else {
    // Mostly short waits (a title letter takes 50 ms); with every kind of key now and then a
    // long one (the rocking scale takes 1.25 s a pose).
    const bool everyKind = mix_ == KeyMix::EveryKind;
    const int mostUs = everyKind && pick(100) == 0 ? 20'000'000 : (everyKind ? 100'000 : 400'000);
    h.advanceUs(static_cast<std::uint64_t>(pick(mostUs)));
    return;
  }
  h.settle();
}

void RandomPlayer::pressCommandKey(Harness& h) {
  static constexpr int everyKey[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  static constexpr int commands[] = {1, 2, 3, 5, 8, 9};
  const int n = mix_ == KeyMix::EveryKind ? everyKey[pick(12)] : commands[pick(6)];
  // F10 ends the program; a function key whose trap is not armed is an ordinary key, which the
  // title loop would take as the key that ends it.
  const bool ordinary = !KeyTraps::valid(n) || !h.program.display.traps().trap(n).armed;
  if (mix_ == KeyMix::CommandKeys && ordinary) return;
  if (n == 10 || ordinary) mayEnd_ = true;
  if (n != 4 && n != 6 && n != 7 && n <= 10) ++commandKeys_;
  h.pressF(n);
}

KeyPress RandomPlayer::anyKey() {
  static constexpr std::uint8_t cursorKeys[] = {ScanCode::up, ScanCode::down, ScanCode::left, ScanCode::right};
  switch (pick(4)) {
    case 0: return KeyPress::scan(cursorKeys[pick(4)]);
    case 1: return KeyPress::typed(pick(2) ? '\r' : '\b');
    default: return KeyPress::typed(static_cast<char>(pick(128)));
  }
}

std::string RandomPlayer::line() {
  static const std::string alphabet = "ABCDEFGHIJKLMabcdefghijklm0123456789 .-+&HhOoEeDd\",\t\b";
  std::string text;
  const int length = pick(5) == 0 ? pick(300) : pick(4);
  for (int i = 0; i < length; ++i) text += alphabet[static_cast<std::size_t>(pick(static_cast<int>(alphabet.size())))];
  return text;
}

void DeadKeyWatch::look(const Harness& h) {
  ++actions_;
  const KeyTraps& traps = h.program.display.traps();
  for (int n = 1; n <= KeyTraps::count; ++n) {
    const KeyTrap& trap = traps.trap(n);
    const bool stuck = trap.pending && trap.held;
    if (stuck && !waiting_[n]) waitingSince_[n] = actions_;
    waiting_[n] = stuck;
    if (stuck) longestWait_ = std::max(longestWait_, actions_ - waitingSince_[n]);
  }
}

void DeadKeyWatch::endRun(int minActions) {
  for (int n = 1; n <= KeyTraps::count; ++n) {
    if (waiting_[n] && actions_ - waitingSince_[n] >= static_cast<std::uint64_t>(minActions)) {
      ++deadAtEnd_;
      deadKeys_ += (deadKeys_.empty() ? "F" : " F") + std::to_string(n);
    }
    waiting_[n] = false;
  }
}
