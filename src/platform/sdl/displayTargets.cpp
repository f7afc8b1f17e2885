#include "platform/sdl/displayTargets.h"

#include <cstdlib>

namespace {
bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

DisplayEnvironment displayEnvironment() {
  return DisplayEnvironment{variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR")};
}

DisplayTargets displayTargets(const DisplayEnvironment& environment) {
  DisplayTargets targets;
  targets.x11Display = environment.display;
  const std::string& wayland = environment.waylandDisplay;
  if (isAbsolute(wayland)) {
    targets.waylandSocket = wayland;
  } else if (!wayland.empty() && isAbsolute(environment.xdgRuntimeDir)) {
    targets.waylandSocket = environment.xdgRuntimeDir + "/" + wayland;
  } else if (!wayland.empty()) {
    targets.waylandProblem = "WAYLAND_DISPLAY is " + wayland + " but XDG_RUNTIME_DIR is " +
                             (environment.xdgRuntimeDir.empty() ? "not set" : "not a path from /");
  }
  return targets;
}

const char* DisplayTargets::videoDriver() const {
  if (x11Display.empty() && !waylandSocket.empty()) return "wayland";
  if (!x11Display.empty() && waylandSocket.empty()) return "x11";
  return "";
}

std::string DisplayTargets::whyNoDisplay() const {
  std::string tried;
  if (!x11Display.empty()) tried = "X display " + x11Display;
  if (!waylandSocket.empty()) tried += (tried.empty() ? "" : " or ") + ("Wayland socket " + waylandSocket);
  std::string why = tried.empty() ? "" : "cannot reach " + tried;
  if (!waylandProblem.empty()) why += (why.empty() ? "" : "; ") + waylandProblem;
  if (why.empty()) why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return why;
}
