#pragma once

#include <gtest/gtest.h>

#include "app/program.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/file_dialog_command.h"
#include "documents/curve_loading.h"
#include "documents/curve_saving.h"
#include "documents/document_state.h"
#include "documents/text_import.h"
#include "filedialog/dialog_configuration.h"
#include "filedialog/file_dialog.h"
#include "files/curve_reader.h"
#include "files/curve_writer.h"
#include "files/dos_file_store.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"
#include "platform/machine.h"
#include "platform/script_backend.h"
#include "tests/support/curve_files.h"
#include "tests/support/recording_notices.h"
#include "tests/support/script_machine.h"
#include "ui/edit_line.h"
#include "ui/toolkit_state.h"

namespace filedialog_test {

// Where the dialog's controls are on the screen in the modes with the origin (129, 129).
namespace at {
// A point inside row n (0 … 9) of the first page of the file list and of the directory list.
inline std::string fileRow(int n) {
  return std::to_string(150) + " " + std::to_string(n == 0 ? 214 : 226 + 10 * (n - 1));
}
inline std::string directoryRow(int n) {
  return std::to_string(290) + " " + std::to_string(n == 0 ? 214 : 226 + 10 * (n - 1));
}
inline constexpr const char* kFileScrollDown = "246 305";
inline constexpr const char* kFileScrollUp = "246 203";
inline constexpr const char* kCancel = "470 137";
inline constexpr const char* kSave = "438 254";
inline constexpr const char* kNameField = "250 178";
}  // namespace at

// A script machine with the test's folder as drive D:, which is current, files reached
// through their DOS paths, notices that are only recorded, and the dialog configured with the
// test's own data directory, mask and drives.
class FileDialogTest : public testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    oldConfiguration_ = filedialog::dialogConfiguration();
    filedialog::configureFileDialog({&dataDirectory, &mask, &drives});
    oldStore_ = files::installFileStore(std::make_unique<files::DosFileStore>(
        []() -> platform::DosFileSystem& { return platform::machine().files; }));
    auto notices = std::make_unique<test_support::RecordingNotices>();
    notices_ = notices.get();
    oldNotices_ = files::installFileNotices(std::move(notices));
    graph::session().currentPath.clear();
    graph::session().chosenFileDate.clear();
    ui::toolkit().editResult.clear();
    documents::documentState().keepFileDate = false;
  }

  void TearDown() override {
    graph::disposeWindowList();
    filedialog::configureFileDialog(oldConfiguration_);
    files::installFileStore(std::move(oldStore_));
    files::installFileNotices(std::move(oldNotices_));
  }

  platform::ScriptBackend& start(const std::string& script) {
    backend_ = &test_support::installScript(script);
    EXPECT_TRUE(dos().mapDrive('D', folder.path()));
    EXPECT_EQ(dos().changeDirectory("D:\\"), platform::DosError::none);
    graph::disposeWindowList();
    return *backend_;
  }

  // Runs the dialog to its end. A script that runs out first, or a failed pixel check,
  // fails the test.
  void runDialog(filedialog::DialogMode mode) {
    try {
      app::runFileDialogCommand(mode);
    } catch (const platform::ScriptEnded& end) {
      ADD_FAILURE() << "the dialog was still open when the script ended (" << end.status << ") "
                    << end.message;
    }
  }

  // The curve file opened the way File Open does it, as the current curve of a new window.
  curve::Curve* openCurve(const std::string& path) {
    graph::session().currentPath = path;
    if (curve::isImportPath(path)) documents::prepareTextSetUp();
    graph::newWindowWithCurve();
    graph::session().newWindowNeeded = false;
    documents::restoreTextExtension();
    return documents::loadCurve() ? graph::currentCurve() : nullptr;
  }

  static platform::DosFileSystem& dos() { return platform::machine().files; }
  static platform::Graphics& screen() { return test_support::screen(); }

  void writeIsotherm(const std::string& name) {
    test_support::writeCurveFile(folder, name, curve::CurveKind::ISO,
                                 test_support::isothermPoints(20));
  }
  void writeText(const std::string& name) {
    folder.write(name, "0\t300\t100\t0\t20\r\n10\t250\t80\t5\t20\r\n20\t200\t60\t15\t20\r\n");
  }

  // Gives a file of the folder a date stamp (after start, through the drive).
  void stamp(const std::string& name, int year, int month, int day) {
    EXPECT_EQ(dos().setFileTime("D:\\" + name, platform::DosDateTime::pack(year, month, day, 12)),
              platform::DosError::none);
  }
  std::filesystem::file_time_type modified(const std::string& name) const {
    return std::filesystem::last_write_time(folder / name);
  }

  int countColour(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += screen().getPixel(x, y) == colour;
    }
    return n;
  }

  int toneCount(int hz) const {
    int n = 0;
    for (const auto& [toneHz, ms] : backend_->tones()) n += toneHz == hz;
    return n;
  }

  test_support::TempFolder folder;
  std::string dataDirectory = "D:\\";
  std::string mask = ".*";
  ui::MenuDefinition drives{"c:\\", "d:\\"};
  test_support::RecordingNotices* notices_ = nullptr;
  platform::ScriptBackend* backend_ = nullptr;

 private:
  filedialog::DialogConfiguration oldConfiguration_;
  std::unique_ptr<files::FileStore> oldStore_;
  std::unique_ptr<files::FileNotices> oldNotices_;
};

}  // namespace filedialog_test
