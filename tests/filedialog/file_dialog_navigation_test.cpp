// Directories, drives and masks: what the dialog leaves changed behind it.
#include "tests/filedialog/file_dialog_fixture.h"
#include "ui/toolkit_state.h"

namespace filedialog_test {
namespace {

class Navigation : public FileDialogTest {};

// Tab order: file list, directory list, drive bar, mask bar, Cancel, name field.
TEST_F(Navigation, DirectoryAndMaskLastAfterTheDialog) {
  writeIsotherm("A.ISO");
  writeIsotherm("SUB/S.ISO");
  start(
      "wait 800\nkey Tab\nwait 100\nkey Enter\nwait 300\n"  // into SUB
      "key Tab\nwait 100\nkey Tab\nwait 100\nkey Right\nwait 100\nkey Enter\nwait 300\n"  // .TXT
      "key Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(dos().currentDirectory(), "D:\\SUB");
  EXPECT_EQ(dataDirectory, "D:\\SUB\\");
  EXPECT_EQ(mask, ".TXT");
  EXPECT_EQ(graph::session().currentPath, "D:\\SUB\\NO FILES")
      << "the placeholder row of no text files";
}

TEST_F(Navigation, ClickingADirectoryEntersItAndDotDotLeadsBack) {
  writeIsotherm("A.ISO");
  writeIsotherm("SUB/S.ISO");
  start("wait 800\nmove " + at::directoryRow(0) +
        "\nwait 300\nclick left\nwait 600\nmove 300 100\n"
        "wait 300\nmove " +
        at::directoryRow(0) +
        "\nwait 300\nclick left\nwait 600\n"
        "move 300 100\nwait 300\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(dos().currentDirectory(), "D:\\");
  EXPECT_EQ(graph::session().currentPath, "D:\\A.ISO");
}

TEST_F(Navigation, TheDriveBarGoesToTheRootOfTheChosenDrive) {
  test_support::TempFolder other;
  other.write("X.ISO", "");
  writeIsotherm("SUB/S.ISO");
  drives = ui::MenuDefinition{"c:\\", "d:\\", "e:\\"};
  // The bar starts on the drive in use, so Right reaches e:\.
  start(
      "wait 800\nkey Tab\nwait 100\nkey Tab\nwait 100\nkey Right\nwait 100\nkey Enter\n"
      "wait 500\nkey Esc\nwait 300\n");
  ASSERT_TRUE(dos().mapDrive('E', other.path()));
  ASSERT_EQ(dos().changeDirectory("D:\\SUB"), platform::DosError::none);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(dos().currentDirectory(), "E:\\");
  EXPECT_EQ(graph::session().currentPath, "E:\\X.ISO");
  EXPECT_EQ(dataDirectory, "E:\\");
}

// A click on a bar's item or on a button acts as Enter on it; on the name field it edits.
TEST_F(Navigation, ClicksActAsEnterOnWhatTheyPointAt) {
  writeIsotherm("A.ISO");
  writeIsotherm("C.DPS");
  std::string script = "wait 800\nmove 458 180\nwait 200\nclick left\nwait 500\n";  // .DPS
  script += std::string("move ") + at::kNameField + "\nwait 200\nclick left\nwait 500\n";
  script += "key Del\nwait 100\ntype D\nwait 200\nkey Enter\nwait 300\n";
  script += std::string("move ") + at::kCancel + "\nwait 200\nclick left\nwait 500\n";
  start(script);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(mask, ".DPS");
  EXPECT_EQ(ui::toolkit().editResult, "D.DPS") << "edited from the name of the one .DPS file";
  EXPECT_EQ(graph::session().currentPath, "D:\\D.DPS");
  EXPECT_EQ(ui::toolkit().lastKey, 13) << "a click on Cancel leaves the File pull-down open";
}

}  // namespace
}  // namespace filedialog_test
