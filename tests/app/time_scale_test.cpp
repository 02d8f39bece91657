/*
 * Loads a sample record into a graph window, narrows its time range, switches the unit to minutes
 * and checks the axis step, the ranges and one menu pixel. Fixture and test reach the code through
 * the shared session, shell and machine. SetUp swaps in its own file store and notices, which
 * TearDown replaces with the earlier ones.
 */
#include "app/time_scale.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include "app/shell_state.h"
#include "documents/curve_loading.h"
#include "files/curve_reader.h"
#include "files/dos_file_store.h"
#include "files/file_notices.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"
#include "tests/support/program_run.h"
#include "tests/support/recording_notices.h"
#include "tests/support/script_machine.h"

namespace app {
namespace {

// A pressure–time record of about 1700 s in its window, opened as File Open does, with the
// main bar, the Calibrate pull-down and the unit bar open above it.
class TimeScale : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    test_support::installScript("wait 60000");
    std::filesystem::copy_file(std::filesystem::path(LBTROUGH_SAMPLES) / "RELAX.P_T",
                               folder / "RELAX.P_T");
    // Drive D stands for the temporary folder, so the path set below names the copy just made
    // there.
    ASSERT_TRUE(platform::machine().files.mapDrive('D', folder.path()));
    oldStore_ = files::installFileStore(std::make_unique<files::DosFileStore>(
        []() -> platform::DosFileSystem& { return platform::machine().files; }));
    oldNotices_ = files::installFileNotices(std::make_unique<test_support::RecordingNotices>());
    graph::session().currentPath = "D:\\RELAX.P_T";
    graph::newWindowWithCurve();
    ASSERT_TRUE(documents::loadCurve());

    shell().mainMenu = ui::initBar(ui::MenuDefinition{"File", "Calibrate", "Exit"}, 2, 459);
    shell().mainMenu->draw();
    calibrate_ = ui::initPullDown(ui::MenuDefinition{"Time Scale"}, 47, 459);
    ui::openSubmenu(*shell().mainMenu, *calibrate_);
    units_ = ui::initBar(ui::MenuDefinition{"second", "minute", "hour", "hh:mm:ss"}, 140, 437);
    ui::openSubmenu(*calibrate_, *units_);
  }
  void TearDown() override {
    // The menus go in the reverse of their opening order, each before the one it was opened from.
    units_.reset();
    calibrate_.reset();
    shell().mainMenu.reset();
    graph::disposeWindowList();
    files::installFileStore(std::move(oldStore_));
    files::installFileNotices(std::move(oldNotices_));
  }

  test_support::TempFolder folder;
  std::unique_ptr<ui::Menu> calibrate_;
  std::unique_ptr<ui::Menu> units_;

 private:
  std::unique_ptr<files::FileStore> oldStore_;
  std::unique_ptr<files::FileNotices> oldNotices_;
};

TEST_F(TimeScale, MinutesStepTheTimeAxisInMinutesOverTheWholeAutomaticRange) {
  graph::GraphWindow& window = *graph::currentWindow();
  ASSERT_TRUE(currentWindowShowsTime());
  EXPECT_EQ(window.xStep, 200) << "seconds";
  // A zoom into the middle of the record.
  graph::session().viewRange.xMin = 500;
  graph::session().viewRange.xMax = 700;
  window.shownRange = graph::session().viewRange;

  // The second call is given only the menu, so the unit has to be set before it.
  setTimeUnit(TimeUnitCommand::minute);
  applyTimeUnit(*units_);

  EXPECT_EQ(graph::session().timeUnit, 'm');
  // The axis still counts seconds: 300 / 60 = 5 minutes.
  EXPECT_EQ(window.xStep, 300) << "five minutes";
  EXPECT_LE(graph::session().viewRange.xMin, window.autoRange.xMin);
  EXPECT_GE(graph::session().viewRange.xMax, window.autoRange.xMax);
  // In minutes the record's end would be only about 28, so this also shows that the range stays in
  // seconds.
  EXPECT_GT(window.autoRange.xMax, 1500);
  // Both ranges were equal while zoomed too; only with the bounds checked above does this show
  // that both were widened.
  EXPECT_EQ(window.shownRange, graph::session().viewRange) << "the zoom is undone";
  EXPECT_EQ(test_support::screen().getPixel(145, 445), platform::kBlue)
      << "the menu chain is drawn again, its first unit highlighted";
}

}  // namespace
}  // namespace app
