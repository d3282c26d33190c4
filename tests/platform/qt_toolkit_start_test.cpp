#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/toolkit_start.h"

namespace vorta {
namespace {

// Whether the window needs a display that is not there, for what the
// arguments and the environment ask of Qt.
TEST(ToolkitStartTest, ADisplayIsMissingOnlyWhereEveryPlugInAskedForNeedsOne) {
  struct Case {
    std::vector<std::string> args;
    DisplayEnvironment env;
    bool missing;
  };
  const Case cases[] = {
      {{}, {}, true},  // Qt's default shows on a display
      {{}, {.display = ":0"}, false},
      {{}, {.wayland_display = "wayland-0"}, false},
      {{"-display", ":1"}, {}, false},
      {{"--dict", "VORTAD.TXT"}, {}, true},
      {{}, {.qpa_platform = "offscreen"}, false},
      {{}, {.qpa_platform = "vnc:size=800x600"}, false},
      {{}, {.qpa_platform = "xcb"}, true},
      {{}, {.qpa_platform = "wayland-egl"}, true},
      {{}, {.qpa_platform = "wayland;xcb"}, true},
      {{}, {.qpa_platform = "wayland;offscreen"}, false},
      // -platform before the environment, the last one given.
      {{"-platform", "offscreen"}, {.qpa_platform = "xcb"}, false},
      {{"--platform", "offscreen"}, {}, false},
      {{"-platform", "xcb"}, {.qpa_platform = "offscreen"}, true},
      {{"-platform", "offscreen", "-platform", "xcb"}, {}, true},
      // A plug-in that is not there is for Qt to refuse.
      {{"-platform", "nosuch"}, {}, false},
  };
  for (const Case& c : cases) {
    std::string asked;
    for (const std::string& arg : c.args) asked += arg + " ";
    asked += "QT_QPA_PLATFORM=" + c.env.qpa_platform;
    EXPECT_EQ(!MissingDisplay(c.args, c.env).empty(), c.missing) << asked;
  }
  EXPECT_EQ(MissingDisplay({}, {}),
            "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
            "(--help, --list-words and --remove-word need none)");
  EXPECT_EQ(AskedPlatform({"-platform", "offscreen"}, {.qpa_platform = "xcb"}), "offscreen");
  EXPECT_EQ(AskedPlatform({}, {.qpa_platform = "xcb"}), "xcb");
}

}  // namespace
}  // namespace vorta
