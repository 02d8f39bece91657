#pragma once

#include <gtest/gtest.h>

#include "app/program.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/curve_loading.h"
#include "documents/curve_saving.h"
#include "documents/document_state.h"
#include "documents/text_import.h"
#include "files/curve_reader.h"
#include "files/curve_record.h"
#include "files/curve_writer.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"
#include "tests/support/memory_file_store.h"
#include "tests/support/recording_notices.h"
#include "tests/support/sample_record.h"

namespace files_test {

// Every test starts without windows, with files in memory and notices that are only
// recorded.
class FilesTest : public testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    auto store = std::make_unique<test_support::MemoryFileStore>();
    // The files layer takes ownership on install, so this plain pointer is valid only until
    // TearDown installs the old store again.
    store_ = store.get();
    oldStore_ = files::installFileStore(std::move(store));
    auto notices = std::make_unique<test_support::RecordingNotices>();
    notices_ = notices.get();
    oldNotices_ = files::installFileNotices(std::move(notices));
    documents::documentState().keepFileDate = false;
    documents::documentState().textTypeIsIsotherm = true;
    documents::documentState().textExtensionSwapped = false;
    graph::session().chosenFileDate = "22-12-26";
  }
  void TearDown() override {
    // The windows go first, while the program and the installed store and notices still exist.
    graph::disposeWindowList();
    files::installFileStore(std::move(oldStore_));
    files::installFileNotices(std::move(oldNotices_));
  }

  // Opens path as File Open does: a new window (list) and loadCurve. Returns the curve or none.
  curve::Curve* open(const std::string& path) {
    graph::session().currentPath = path;
    // Text paths are prepared before the window is made, and restoreTextExtension follows before
    // loadCurve runs.
    if (curve::isImportPath(path)) documents::prepareTextSetUp();
    if (graph::session().windowList == nullptr) {
      graph::newWindowWithCurve();
    } else {
      graph::appendWindowWithCurve(*graph::session().windowList);
    }
    documents::restoreTextExtension();
    return documents::loadCurve() ? graph::currentCurve() : nullptr;
  }

  // Indexing adds a missing entry, so asking for an unknown path creates an empty file.
  std::vector<std::uint8_t>& file(const std::string& path) { return store_->files[path]; }
  void putFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    store_->files[path] = std::move(bytes);
  }
  void putText(const std::string& path, const std::string& text) {
    store_->files[path].assign(text.begin(), text.end());
  }

  test_support::MemoryFileStore* store_ = nullptr;
  test_support::RecordingNotices* notices_ = nullptr;

 private:
  std::unique_ptr<files::FileStore> oldStore_;
  std::unique_ptr<files::FileNotices> oldNotices_;
};

using test_support::sampleRecord;

}  // namespace files_test
