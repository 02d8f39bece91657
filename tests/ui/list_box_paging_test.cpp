/*
 * Checks how a list box pages, highlights and rereads a folder, using real files on a mapped drive
 * D:. Keys are handed to the list through toolkit().lastKey, after which the tests compare three
 * things that must agree: the cursor and pageTop links, the pixels on the screen, and the path the
 * list writes to currentPath. Rereading is tested on file lists, where it rebuilds the rows under
 * the current mask, and on directory lists, where it first enters the folder under the cursor.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/ui/list_box_fixture.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/list_box.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using keys::kDown;
using keys::kUp;

// Eleven files F00.ISO … F10.ISO: a full first page and one row on the second.
class ElevenFiles : public ListBoxTest {
 protected:
  // The base set-up comes first because it installs the machine and maps the drive. The files are
  // written before the list is made so that its rows hold them, and drawing comes last because the
  // tests read pixels straight away.
  void SetUp() override {
    ListBoxTest::SetUp();
    for (int i = 0; i < 11; ++i) {
      char name[16];
      // Two digits keep name order and number order the same; F2 would sort after F10.
      std::snprintf(name, sizeof name, "F%02d.ISO", i);
      folder.write(name, "");
    }
    list = makeList(false);
    list->draw();
  }

  // Sets the key code directly and bypasses the keyboard buffer, so no script timing is involved.
  void press(std::uint8_t key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      toolkit().lastKey = key;
      list->handleKey();
    }
  }

  // Follows the next links without a check for the end, so index must be below the number of rows.
  // It returns the list's own record, which lets tests compare addresses with cursor and pageTop.
  const ListItem& item(int index) const {
    const ListItem* at = list->firstItem();
    for (int i = 0; i < index; ++i) at = at->next;
    return *at;
  }

  std::unique_ptr<ListBox> list;
};

TEST_F(ElevenFiles, RowsStandTenPixelsApartWithTheListsFirstRowTwoHigher) {
  // With kBoxY at 194 the first row stands at 211 and the second at 223, a gap of 12, after which
  // rows follow at 233, 243 and so on.
  EXPECT_EQ(item(0).y, kBoxY + 17);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(item(i).row, i);
    EXPECT_EQ(item(i).y, kBoxY + 19 + 10 * i) << i;
    EXPECT_EQ(item(i).x, kBoxX + 3);
  }
  // Item 10 starts the second page, so its row number begins again at 0, but its y is 213 and not
  // the 211 of the list's first item.
  EXPECT_EQ(item(10).row, 0);
  EXPECT_EQ(item(10).y, kBoxY + 19);
}

TEST_F(ElevenFiles, FirstPageShowsTenRowsWithTheTopOneHighlighted) {
  EXPECT_EQ(list->pageTop, list->firstItem());
  EXPECT_EQ(list->cursor, list->firstItem());
  EXPECT_EQ(barColourAt(item(0)), platform::kBlue);
  // Highlight bar from one pixel above the text to eight below it.
  EXPECT_EQ(screen().getPixel(kBoxX + 103, kBoxY + 16), platform::kBlue);
  EXPECT_EQ(screen().getPixel(kBoxX + 102, kBoxY + 15), platform::kDarkGrey) << "panel edge";
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(barColourAt(item(i)), platform::kWhite) << i;
    EXPECT_GT(
        countColour(platform::kBlack, item(i).x, item(i).y - 1, item(i).x + 60, item(i).y + 8), 0)
        << "name of row " << i;
  }
  EXPECT_EQ(currentPath, "D:\\F00.ISO");
}

TEST_F(ElevenFiles, DownFromTheTenthTurnsToPageTwoAndUpTurnsBack) {
  // Nine presses go from item 0 to item 9, the last row of the page, so the page must not have
  // turned yet.
  press(kDown, 9);
  EXPECT_EQ(list->cursor, &item(9));
  EXPECT_EQ(list->pageTop, list->firstItem());
  EXPECT_EQ(barColourAt(item(9)), platform::kBlue);
  EXPECT_EQ(barColourAt(item(8)), platform::kWhite);

  press(kDown);
  EXPECT_EQ(list->cursor, &item(10));
  EXPECT_EQ(list->pageTop, &item(10));
  EXPECT_EQ(barColourAt(item(10)), platform::kBlue);
  // The text of this row is at kBoxY + 19 and the bar starts one pixel above it, which makes kBoxY
  // + 18 the first blue line.
  EXPECT_EQ(screen().getPixel(kBoxX + 103, kBoxY + 18), platform::kBlue);
  EXPECT_EQ(screen().getPixel(kBoxX + 103, kBoxY + 17), platform::kWhite)
      << "a later page's top row stands 2 pixels lower";
  EXPECT_EQ(countColour(platform::kBlack, kBoxX + 3, kBoxY + 30, kBoxX + 102, kBoxY + 116), 0)
      << "the rest of page 2 is empty";
  EXPECT_EQ(currentPath, "D:\\F10.ISO");

  press(kUp);
  EXPECT_EQ(list->cursor, &item(9));
  EXPECT_EQ(list->pageTop, list->firstItem());
  EXPECT_EQ(barColourAt(item(9)), platform::kBlue);
  EXPECT_EQ(barColourAt(item(0)), platform::kWhite);
  // The blue pixels of the whole box equal those inside the bar of row 9, so no scrap of an
  // earlier highlight is left elsewhere.
  EXPECT_EQ(bluePixelsInBox(),
            countColour(platform::kBlue, kBoxX + 3, item(9).y - 1, kBoxX + 103, item(9).y + 8));
}

TEST_F(ElevenFiles, UpOnTheFirstAndDownOnTheLastChangeNothing) {
  // The whole page is copied and compared, so even a redraw that ends in a different pixel would
  // show.
  const platform::Page top = screen().page(0);
  press(kUp);
  EXPECT_EQ(list->cursor, list->firstItem());
  EXPECT_TRUE(screen().page(0) == top);

  press(kDown, 10);
  const platform::Page bottom = screen().page(0);
  press(kDown);
  EXPECT_EQ(list->cursor, &item(10));
  EXPECT_EQ(list->pageTop, &item(10));
  EXPECT_TRUE(screen().page(0) == bottom);
}

TEST_F(ElevenFiles, OtherKeysChangeNothing) {
  press(kDown);
  const platform::Page shown = screen().page(0);
  // These are the codes of Left, Right and Enter, and 0 for no key. The cursor starts on item 1,
  // so a jump back to the top would be noticed.
  for (std::uint8_t key : {std::uint8_t{75}, std::uint8_t{77}, std::uint8_t{13}, std::uint8_t{0}}) {
    press(key);
    EXPECT_EQ(list->cursor, &item(1)) << int{key};
  }
  EXPECT_TRUE(screen().page(0) == shown);
}

TEST_F(ElevenFiles, RereadingReturnsToThePageStartWithNoRowHighlighted) {
  press(kDown, 10);
  // A path that matches no row makes sure that the value checked below was written by the reread
  // and not left from the key presses.
  currentPath = "D:\\ELSEWHR.ISO";
  rereadList(*list);
  EXPECT_EQ(list->pageTop, list->firstItem());
  EXPECT_EQ(list->cursor, list->firstItem());
  EXPECT_EQ(bluePixelsInBox(), 0);
  EXPECT_EQ(currentPath, "D:\\F00.ISO");
  EXPECT_EQ(rowNames(*list).size(), 11u);
}

TEST_F(ElevenFiles, RereadingKeepsTheFirstRecordAndTakesTheNewMask) {
  // The address is kept, not a copy of the record: rereading must refill the first record in
  // place, so that pointers to it such as pointedItem stay valid.
  const ListItem* first = list->firstItem();
  folder.write("A.DPS", "");
  mask = ".DPS";
  rereadList(*list);
  EXPECT_EQ(list->firstItem(), first);
  EXPECT_EQ(rowNames(*list), std::vector<std::string>{"A.DPS"});
  EXPECT_EQ(list->pointedItem, first);
  EXPECT_EQ(currentPath, "D:\\A.DPS");
  // No file matches this mask, and the list then holds one placeholder row instead of being empty,
  // so firstItem() can still be used.
  mask = ".HYS";
  rereadList(*list);
  EXPECT_EQ(rowNames(*list), std::vector<std::string>{"No files"});
  EXPECT_EQ(list->firstItem()->dateText, "***");
}

TEST_F(ListBoxTest, RereadingADirectoryListEntersTheCursorRow) {
  folder.makeFolder("DATA/SUB");
  const auto list = makeList(true);
  list->draw();
  ASSERT_EQ(list->cursor->name, "DATA");
  // The cursor is on DATA, so this reread changes the current directory first and lists the new
  // folder afterwards.
  rereadList(*list);
  EXPECT_EQ(files().currentDirectory(), "D:\\DATA");
  EXPECT_EQ(rowNames(*list), (std::vector<std::string>{"..", "SUB"}));
  EXPECT_EQ(bluePixelsInBox(), 0);
  EXPECT_EQ(currentPath, "") << "a directory list leaves the file path alone";

  // The previous reread put the cursor on the first row, which is now "..", so the same call goes
  // up again. The root list shows no ".." row.
  rereadList(*list);
  EXPECT_EQ(files().currentDirectory(), "D:\\") << "\"..\" leads back up";
  EXPECT_EQ(rowNames(*list), std::vector<std::string>{"DATA"});
}

TEST_F(ListBoxTest, RereadingThePlaceholderRowStaysWithoutATone) {
  const auto list = makeList(true);
  list->draw();
  // The folder has no subfolders, so the cursor is on the placeholder. Its text must not be tried
  // as a directory name, and no error tone may sound.
  rereadList(*list);
  EXPECT_EQ(files().currentDirectory(), "D:\\");
  EXPECT_EQ(rowNames(*list), std::vector<std::string>{"No Directory"});
  EXPECT_TRUE(backend->tones().empty());
}

}  // namespace
}  // namespace ui
