#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "tests/platform/dos_temp_folder.h"
#include "tests/support/script_machine.h"
#include "ui/list_box.h"
#include "ui/toolkit_state.h"

namespace ui {

// A script machine with a fresh host folder as drive D:, which is current, and the two
// settings a list box works with.
class ListBoxTest : public ::testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  static constexpr int kBoxX = 129;
  static constexpr int kBoxY = 194;

  void SetUp() override {
    backend = &test_support::installScript("wait 600000");
    ASSERT_TRUE(files().mapDrive('D', folder.path()));
    ASSERT_EQ(files().changeDirectory("D:\\"), platform::DosError::none);
  }

  static platform::DosFileSystem& files() { return platform::machine().files; }
  static platform::Graphics& screen() { return test_support::screen(); }

  std::unique_ptr<ListBox> makeList(bool isDirectoryList) {
    return initListBox(isDirectoryList ? "Directory" : "File Name", kBoxX, kBoxY, isDirectoryList,
                       {mask, currentPath});
  }

  // The names of the rows, first to last.
  static std::vector<std::string> rowNames(const ListBox& list) {
    std::vector<std::string> names;
    for (const ListItem* item = list.firstItem(); item != nullptr; item = item->next) {
      names.push_back(item->name);
    }
    return names;
  }

  static int countColour(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += screen().getPixel(x, y) == colour;
    }
    return n;
  }

  // The highlight bar's right end lies past any short name, so it tells the bar's colour.
  static int barColourAt(const ListItem& item) {
    return screen().getPixel(item.x + 100, item.y + 8);
  }

  // Blue anywhere in the box means some row is highlighted.
  static int bluePixelsInBox() {
    return countColour(platform::kBlue, kBoxX, kBoxY, kBoxX + 106, kBoxY + 120);
  }

  platform::TempFolder folder;
  platform::ScriptBackend* backend = nullptr;
  std::string mask = ".*";
  std::string currentPath;
};

}  // namespace ui
