// The survey's File List and column panel on their own, on a script machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filedialog/column_panel.h"
#include "filedialog/survey_file_list.h"
#include "tests/support/script_machine.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace {

using filedialog::SurveyFileList;

class SurveyControlsTest : public testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  void start(const std::string& script = "") {
    test_support::installScript(script);
    list_ = filedialog::initSurveyList("File List", 149, 5, {mask_, path_});
  }
  void add(const std::string& path, const std::string& date = "05-03-97") {
    path_ = path;
    filedialog::addToSurveyList(*list_, date);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    for (const ui::ListItem* item = list_->firstItem(); item != nullptr; item = item->next) {
      shown.push_back(item->name);
    }
    return shown;
  }
  const ui::ListItem& lastItem() const {
    const ui::ListItem* item = list_->firstItem();
    while (item->next != nullptr) item = item->next;
    return *item;
  }
  static std::string numbered(int i) { return "D:\\F" + std::to_string(10 + i) + ".ISO"; }

  std::string mask_ = ".*";
  std::string path_;
  std::unique_ptr<SurveyFileList> list_;
};

TEST_F(SurveyControlsTest, FilesAreAddedInOrderAndTheSameFileOnlyOnce) {
  start("wait 300\nkey Enter\nwait 300\n");
  EXPECT_TRUE(list_->listEmpty);
  EXPECT_EQ(names(), std::vector<std::string>{"No files"});
  add("D:\\DATA\\S1.ISO");
  add("C:\\OTHER\\S2.DPS", "01-02-03");
  add("D:\\DATA\\S1.ISO");  // "File already in List", answered with Enter
  EXPECT_EQ(names(), (std::vector<std::string>{"S1.ISO", "S2.DPS"}));
  const std::vector<survey::SurveyFile> files = list_->surveyFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].fullPath, "C:\\OTHER\\S2.DPS");
  EXPECT_EQ(files[1].name, "S2.DPS");
  EXPECT_EQ(files[1].dateText, "01-02-03");
  EXPECT_EQ(path_, "D:\\DATA\\S1.ISO") << "adding leaves currentPath alone";
}

TEST_F(SurveyControlsTest, RemovingTheOnlyRowOfTheLastPageShowsThePageBefore) {
  start();
  for (int i = 0; i < 11; ++i) add(numbered(i));
  EXPECT_EQ(lastItem().row, 0);
  // Onto the second page, whose only row is the eleventh file.
  for (int i = 0; i < 10; ++i) {
    ui::toolkit().lastKey = 80;
    list_->handleKey();
  }
  EXPECT_EQ(list_->cursor->name, "F20.ISO");
  filedialog::removeFromSurveyList(*list_);
  EXPECT_EQ(list_->pageTop, list_->firstItem());
  EXPECT_EQ(lastItem().name, "F19.ISO");
  EXPECT_EQ(lastItem().row, 9);

  // The first row goes: the others move up a row.
  list_->cursor = list_->firstItem();
  filedialog::removeFromSurveyList(*list_);
  EXPECT_EQ(list_->firstItem()->name, "F11.ISO");
  EXPECT_EQ(list_->firstItem()->row, 0);
  EXPECT_EQ(list_->firstItem()->y, 5 + 19);
}

TEST_F(SurveyControlsTest, RemovingTheOnlyFileLeavesThePlaceholder) {
  start();
  add("D:\\S1.ISO");
  filedialog::removeFromSurveyList(*list_);
  EXPECT_TRUE(list_->listEmpty);
  EXPECT_EQ(names(), std::vector<std::string>{"No files"});
  EXPECT_TRUE(list_->surveyFiles().empty());
  filedialog::removeFromSurveyList(*list_);
  EXPECT_TRUE(list_->listEmpty);
}

// The only row left, once moved to the rows' pitch by a removal before it, becomes the
// placeholder where it stands; the next file added takes that place too. Only emptying the
// list (a mask change) puts the placeholder back 17 pixels below the top.
TEST_F(SurveyControlsTest, TheLastRowTakenOffBecomesThePlaceholderWhereItStands) {
  start();
  add("D:\\S1.ISO");
  EXPECT_EQ(list_->firstItem()->y, 5 + 17);
  add("D:\\S2.ISO");
  list_->cursor = list_->firstItem();
  filedialog::removeFromSurveyList(*list_);
  EXPECT_EQ(list_->firstItem()->y, 5 + 19);
  filedialog::removeFromSurveyList(*list_);
  ASSERT_TRUE(list_->listEmpty);
  EXPECT_EQ(list_->firstItem()->name, "No files");
  EXPECT_EQ(list_->firstItem()->y, 5 + 19);
  add("D:\\S3.ISO");
  EXPECT_EQ(list_->firstItem()->y, 5 + 19);
  filedialog::clearSurveyList(*list_);
  EXPECT_EQ(list_->firstItem()->y, 5 + 17);
}

TEST_F(SurveyControlsTest, AColumnKeepsItsTickWhileTheMaskGreysIt) {
  // A left click on the strip of "Trelax, sec" (entry 14) ticks it.
  start("move 60 200\nwait 100\npress left\nwait 100\nrelease left\nwait 100\n");
  filedialog::ColumnPanel panel(1, 5, 140, 474, 7, "List of Param", ".*", *list_);
  add("D:\\S1.ISO");
  while (!panel.isColumnSelected("Trelax")) panel.pollEntries(60, 200);
  EXPECT_TRUE(panel.selectedColumns()[14]);

  panel.updateColumnPanel(".ISO");
  EXPECT_FALSE(panel.isColumnSelected("Trelax"));
  EXPECT_TRUE(panel.entry(14).box.checked);
  EXPECT_FALSE(panel.selectedColumns()[14]);
  EXPECT_TRUE(list_->listEmpty) << "a mask change empties the File List";
  panel.updateColumnPanel(".*");
  EXPECT_TRUE(panel.isColumnSelected("Trelax"));
  // The first title that holds the text decides; no title holds "Colour".
  EXPECT_FALSE(panel.isColumnSelected("dep"));
  EXPECT_FALSE(panel.isColumnSelected("Colour"));
}

}  // namespace
