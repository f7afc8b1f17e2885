/*
 * Plays the program without real time or a real screen. Keys go into the display's queue and take
 * effect only when the engine next runs; settle does that and stores in `last` why the program
 * stopped. The pause helpers read `last`, move the virtual clock to its deadline and settle again,
 * so a test calls one of them after press or type before it looks at the result.
 */
#include "harness.h"

#include "rules/gameConstants.h"

std::vector<float> drawsFor(std::string_view answer) {
  const float ball = static_cast<float>(answer.at(0) - 'A');
  // Half a step in keeps the draw off the borders between balls: for "CH" it is 2.5 / ballCount.
  return {(ball + 0.5f) / ballCount, answer.at(1) == 'H' ? 0.75f : 0.25f};
}

void Harness::scriptAnswers(std::initializer_list<std::string_view> answers) {
  std::vector<float> draws;
  for (std::string_view answer : answers) {
    const std::vector<float> two = drawsFor(answer);
    draws.insert(draws.end(), two.begin(), two.end());
  }
  program.display.scriptRandom(draws);
}

Harness::Harness(bool boot) {
  if (boot) program.boot();
}

Engine::Blocked Harness::settle() {
  last = program.engine.runUntilBlocked(backend);
  return last;
}

bool Harness::runUntilInput(int maxPauses) {
  // Settles once more than maxPauses, so the run that follows the last allowed pause is still
  // checked for input.
  for (int i = 0; i <= maxPauses; ++i) {
    settle();
    if (last.reason != Engine::Blocked::Reason::Time) return true;
    backend.setNowUs(last.deadlineUs);
  }
  return false;
}

bool Harness::runPauses(int pauses) {
  settle();
  for (int i = 0; i < pauses; ++i) {
    if (last.reason != Engine::Blocked::Reason::Time) return false;
    backend.setNowUs(last.deadlineUs);
    settle();
  }
  return last.reason == Engine::Blocked::Reason::Time;
}

void Harness::advanceUs(std::uint64_t us) {
  const std::uint64_t until = backend.nowUs() + us;
  settle();
  // Stops at each deadline in turn instead of jumping to the end, so every pause resumes exactly
  // when due; one due at `until` itself still runs.
  while (last.reason == Engine::Blocked::Reason::Time && last.deadlineUs <= until) {
    backend.setNowUs(last.deadlineUs);
    settle();
  }
  backend.setNowUs(until);
  settle();
}

void Harness::type(const std::string& text) {
  for (char c : text) press(KeyPress::typed(c));
}

void Harness::answer(const std::string& line) {
  type(line + "\r");
  runUntilInput();
}

std::string beamsOnScreen(const Harness& h) {
  struct Beam {
    const char* name;
    int leftArmY;   // where the beam crosses x 200 ...
    int rightArmY;  // ... and x 430
  };
  static constexpr Beam beams[] = {{"level", 85, 85}, {"left-down", 114, 53}, {"right-down", 54, 115}};
  std::string found;
  for (const Beam& beam : beams) {
    // Both arms must match, as a single pixel could belong to something else drawn there.
    if (h.program.display.pixel(200, beam.leftArmY) == 12 && h.program.display.pixel(430, beam.rightArmY) == 12) {
      found += (found.empty() ? "" : "+") + std::string(beam.name);
    }
  }
  return found;
}

bool cellsBlank(const Harness& h, int row, int first, int last) {
  // Rows and columns count from 1 and `last` is included, hence the - 1 on the lower bounds only.
  for (int y = (row - 1) * cellHeightPx; y < row * cellHeightPx; ++y) {
    for (int x = (first - 1) * cellWidthPx; x < last * cellWidthPx; ++x) {
      if (h.program.display.pixel(x, y) != 0) return false;
    }
  }
  return true;
}
