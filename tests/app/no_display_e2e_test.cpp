// Started for a window where there is no display to show it, the program says so and how to
// run without one, instead of running where nobody sees it.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/program_run.h"

namespace {

TEST(NoDisplay, TheProgramSaysSoAndEnds) {
  test_support::TempFolder folder;
  const struct {
    const char* label;
    const char* environment;
    const char* says;
  } cases[] = {
      {"no display named", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
       "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"a display nobody serves", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:6543",
       "the display cannot be reached (DISPLAY :6543, WAYLAND_DISPLAY not set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string command = "cd '" + folder.path().string() + "' && env " + c.environment +
                                " timeout 20 '" LBTROUGH_BINARY "' 2> err.txt < /dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << "124 is a program still running when it was ended";
    const std::string errors = folder.read("err.txt");
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    EXPECT_NE(errors.find("lbtrough --headless --script FILE"), std::string::npos) << errors;
  }
}

}  // namespace
