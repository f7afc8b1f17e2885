// What the window tries to reach, from DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and the line
// that says so when nothing answers.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/displayTargets.h"

namespace {

struct TargetsCase {
  DisplayEnvironment environment;
  std::string videoDriver;
  std::string whyNoDisplay;
};

TEST(DisplayTargets, TryOnlyWhatTheEnvironmentNamesAndSayWhatWasTried) {
  const TargetsCase cases[] = {
      {{"", "", ""}, "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{"", "", "/run/user/0"}, "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {{":0", "", ""}, "x11", "cannot reach X display :0"},
      // Wayland's library would find its default socket here, but DISPLAY alone is asked for.
      {{":0", "", "/run/user/0"}, "x11", "cannot reach X display :0"},
      {{"", "wayland-0", "/run/user/1000"}, "wayland", "cannot reach Wayland socket /run/user/1000/wayland-0"},
      {{"", "/tmp/w/wayland-1", ""}, "wayland", "cannot reach Wayland socket /tmp/w/wayland-1"},
      {{"host:1.0", "wayland-0", "/run/user/0"}, "",
       "cannot reach X display host:1.0 or Wayland socket /run/user/0/wayland-0"},
      // A Wayland name with no runtime directory to find it in is not tried, and the line says why.
      {{"", "wayland-0", ""}, "", "WAYLAND_DISPLAY is wayland-0 but XDG_RUNTIME_DIR is not set"},
      {{":1", "wayland-0", "relative/dir"}, "x11",
       "cannot reach X display :1; WAYLAND_DISPLAY is wayland-0 but XDG_RUNTIME_DIR is not a path from /"},
  };
  for (const TargetsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "DISPLAY='" << c.environment.display << "' WAYLAND_DISPLAY='"
                                    << c.environment.waylandDisplay << "' XDG_RUNTIME_DIR='"
                                    << c.environment.xdgRuntimeDir << "'");
    const DisplayTargets targets = displayTargets(c.environment);
    EXPECT_EQ(targets.videoDriver(), c.videoDriver);
    EXPECT_EQ(targets.whyNoDisplay(), c.whyNoDisplay);
    EXPECT_EQ(targets.anything(), c.whyNoDisplay.starts_with("cannot reach"));
  }
}

}  // namespace
