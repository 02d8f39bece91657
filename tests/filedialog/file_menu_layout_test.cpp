// Where the lists' right-button menus open, and the texts of the file manager.
#include <gtest/gtest.h>

#include "filedialog/file_manager_texts.h"
#include "filedialog/file_menu_layout.h"
#include "tests/support/print_case.h"
#include "ui/info_box.h"

namespace {

using filedialog::fileMenuAnchor;
using filedialog::fileMenuDefinition;
using filedialog::Place;

// One pointer position (px, py) and the anchor expected for it. The anchor's x is the menu's left
// edge and its y is the bottom edge, since the menu stands above that point.
struct AnchorCase {
  const char* name;
  bool forDirectory;
  int px, py;
  Place anchor;
};

class MenuAnchor : public testing::TestWithParam<AnchorCase> {};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

// Both menus are 6 × 8 + 12 = 60 pixels wide; the file menu is 50 high, the directory menu 75.
TEST_P(MenuAnchor, KeepsTheMenuOnTheScreen) {
  const AnchorCase& c = GetParam();
  // 639 is the rightmost x allowed, so x is held to 639 - 60 = 579: 600 becomes 579, while 579
  // itself stays. y is raised to at least the menu's height: 20 becomes 50 for files, and 60
  // becomes 75 for directories.
  EXPECT_EQ(fileMenuAnchor(fileMenuDefinition(c.forDirectory), c.px, c.py, 639), c.anchor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuAnchor,
    testing::Values(AnchorCase{"AtThePointer", false, 150, 214, {150, 214}},
                    AnchorCase{"EndsAtTheRightEdge", false, 600, 214, {579, 214}},
                    AnchorCase{"JustFits", false, 579, 214, {579, 214}},
                    AnchorCase{"FileMenuBelowTheTop", false, 150, 20, {150, 50}},
                    AnchorCase{"DirectoryMenuBelowTheTop", true, 290, 60, {290, 75}},
                    AnchorCase{"Corner", true, 639, 0, {579, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileMenus, HoldTheItemsInOrder) {
  const auto files = fileMenuDefinition(false).inUse();
  const auto directories = fileMenuDefinition(true).inUse();
  // Copied into strings so that the comparison covers the text, the order and the number of the
  // items.
  EXPECT_EQ(std::vector<std::string>(files.begin(), files.end()),
            (std::vector<std::string>{"Delete", "Rename"}));
  EXPECT_EQ(std::vector<std::string>(directories.begin(), directories.end()),
            (std::vector<std::string>{"Make", "Rename", "Delete"}));
}

TEST(FileManagerTexts, TheDeleteQuestionQuotesTheName) {
  EXPECT_EQ(filedialog::deleteQuestion("STEARIC.ISO"), "Do you wish Delete file \"STEARIC.ISO\"?");
}

// A notice longer than the info line would show an empty line.
TEST(FileManagerTexts, NoticesFitOnTheInfoLineWhateverTheNames) {
  // Both names get this length, so a notice that quotes two names is tried at its longest too.
  const std::string longName(255, 'X');
  for (auto failure :
       {filedialog::FileFailure::kDeleteFile, filedialog::FileFailure::kRenameFile,
        filedialog::FileFailure::kMakeDirectory, filedialog::FileFailure::kRenameDirectory,
        filedialog::FileFailure::kRemoveDirectory}) {
    const std::string notice = filedialog::failureNotice(failure, longName, longName);
    EXPECT_LE(notice.size(), ui::kInfoLineLength) << notice;
    // Shortening must not cost a short name: the first one has to appear whole in each of the five
    // notices.
    EXPECT_NE(filedialog::failureNotice(failure, "A.ISO", "B.ISO").find("A.ISO"),
              std::string::npos);
  }
  EXPECT_EQ(filedialog::failureNotice(filedialog::FileFailure::kRenameFile, "A.ISO", "B.ISO"),
            "File A.ISO could not be renamed to B.ISO");
}

}  // namespace
