/*
 * Maps drive letters to folders in a temporary directory, builds the drive list from them and
 * checks its captions, their order and where the list stops.
 */
#include <gtest/gtest.h>

#include "app/program.h"

#include "app/shell_state.h"
#include "app/start_up.h"
#include "platform/machine.h"
#include "tests/support/program_run.h"

namespace app {
namespace {

TEST(DriveList, FloppiesFirstThenEveryDriveThatAnswersAtMostFifteen) {
  test_support::TempFolder folder;
  auto& machine = platform::installMachine(std::make_unique<platform::NullBackend>());
  app::Program program;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == 'C') continue;  // the host root
    const std::string name(1, letter);
    // F: stands for a drive whose medium is missing: it does not answer.
    if (letter != 'F') std::filesystem::create_directories(folder / name);
    // Mapping succeeds for F: too, though its folder was never created.
    ASSERT_TRUE(machine.files.mapDrive(letter, folder / name));
  }
  buildDriveList();
  const auto& captions = shell().driveList.captions;
  // Fifteen letters without f: q to z answer as well but no longer fit.
  const std::string expected = "abcdeghijklmnop";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(captions[i], std::string(1, expected[i]) + ":\\") << "slot " << i;
  }
  EXPECT_EQ(captions[15], "") << "the list ends with an empty caption";
  EXPECT_EQ(shell().driveList.inUse().size(), 15u);
}

}  // namespace
}  // namespace app
