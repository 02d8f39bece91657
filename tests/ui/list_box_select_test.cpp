/*
 * Checks what selecting a row does to the current path, the name line above the box and the
 * preview callback. The fixture puts the cursor on the second of two files, and select() then runs
 * the selection with a callback that counts its calls. Loading, saving and directory lists each
 * behave differently. Pointer hits are tested on a bare record without a box.
 */
#include <gtest/gtest.h>

#include "tests/ui/list_box_fixture.h"
#include "ui/list_box.h"

namespace ui {
namespace {

class SelectingRows : public ListBoxTest {
 protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    folder.write("RUN1.ISO", "");
    folder.write("RUN2.DPS", "");
    ASSERT_EQ(files().setFileTime("RUN2.DPS", platform::DosDateTime::pack(1997, 3, 5)),
              platform::DosError::none);
    list = makeList(false);
    list->draw();
    // Neither call takes a row, so the old bar has to be removed before the cursor moves and the
    // new one drawn after it.
    list->unhighlight();
    list->cursor = list->firstItem()->next;
    list->highlight();
  }

  void select(bool saving) {
    selectListItem(*list, saving, [this] { ++previews; });
  }

  // Offsets are from the box corner; a negative dy reaches the name line above the box.
  int pixel(int dx, int dy) const { return screen().getPixel(kBoxX + dx, kBoxY + dy); }

  std::unique_ptr<ListBox> list;
  int previews = 0;
};

TEST_F(SelectingRows, FileRowBecomesTheCurrentPathWithItsNameLine) {
  select(false);
  EXPECT_EQ(currentPath, "D:\\RUN2.DPS");
  EXPECT_EQ(list->path, "D:\\RUN2.DPS");
  EXPECT_EQ(previews, 1);
  // The date on a grey bar, the name on a white one.
  EXPECT_EQ(pixel(0, -23), platform::kLightGrey);
  EXPECT_EQ(pixel(70, -8), platform::kLightGrey);
  EXPECT_GT(countColour(platform::kWhite, kBoxX + 3, kBoxY - 21, kBoxX + 69, kBoxY - 9), 0);
  EXPECT_EQ(pixel(75, -21), platform::kWhite);
  EXPECT_EQ(pixel(178, -9), platform::kWhite);
  EXPECT_GT(countColour(platform::kBlack, kBoxX + 75, kBoxY - 21, kBoxX + 178, kBoxY - 9), 0);
}

// When saving, the path already chosen must survive the selection. The date and the preview still
// appear, but the white name bar does not.
TEST_F(SelectingRows, SavingShowsOnlyTheDateAndKeepsTheCurrentPath) {
  currentPath = "D:\\NEWNAME.ISO";
  select(true);
  EXPECT_EQ(currentPath, "D:\\NEWNAME.ISO");
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(pixel(0, -23), platform::kLightGrey);
  EXPECT_EQ(countColour(platform::kWhite, kBoxX + 75, kBoxY - 21, kBoxX + 178, kBoxY - 9), 0);
}

TEST_F(ListBoxTest, SelectingADirectoryRowShowsNothing) {
  folder.makeFolder("SUB");
  const auto list = makeList(true);
  list->draw();
  const platform::Page shown = screen().page(0);
  int previews = 0;
  selectListItem(*list, false, [&] { ++previews; });
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(currentPath, "");
  // The list's own path names the folder even though the shared currentPath stays empty.
  EXPECT_EQ(list->path, "D:\\SUB");
  EXPECT_TRUE(screen().page(0) == shown);
}

// For a record at 132, 211 the pointer must satisfy 132 < px < 232 and 209 < py < 219. That is
// nine lines, so rows ten pixels apart cannot both claim one point.
TEST(PointingAtRows, IsStrictOnAllSides) {
  ListItem item;
  item.x = 132;
  item.y = 211;
  const struct {
    int px, py;
    bool inside;
  } cases[] = {
      {133, 210, true},  {231, 218, true},  {132, 214, false},
      {232, 214, false}, {180, 209, false}, {180, 219, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pointsAt(item, c.px, c.py), c.inside) << c.px << ", " << c.py;
  }
}

}  // namespace
}  // namespace ui
