/*
 * Checks dialog forms by reading pixels from the scripted machine's screen and by walking the
 * form's linked nodes. Controls are added to a chain that ends in an empty node, and the focus
 * rests on that end node until drawForm moves it to the first control. From then on focusNext
 * passes the focus round the chain and redraws the looks, and closeDialogForm disposes of the
 * controls and puts the old screen back. The tests compare whole screen pages to show that nothing
 * is left behind.
 */
#include "ui/dialog_form.h"

#include <gtest/gtest.h>

#include "tests/platform/dos_temp_folder.h"
#include "tests/support/script_machine.h"
#include "ui/edit_field.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::screen;

constexpr int kFormX = 129;
constexpr int kFormY = 129;

// A push button that tells when it is disposed of.
class CountedButton : public Button {
 public:
  CountedButton(int x, int y, std::string_view caption, int& disposed)
      : Button(x, y, caption), disposed_(disposed) {}
  ~CountedButton() override { ++disposed_; }

 private:
  int& disposed_;
};

class DialogFormTest : public ::testing::Test {
 protected:
  // Declared ahead of the form, so it is destroyed after the form and its controls.
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  void SetUp() override {
    // The script holds only a wait, so no key or mouse event disturbs the tests; they call the
    // form's functions directly.
    test_support::installScript("wait 600000");
    // A striped background, so that anything left behind shows.
    for (int y = 0; y < 480; ++y) {
      screen().setColor(y % 3 == 0 ? platform::kCyan : platform::kGreen);
      screen().line(0, y, 639, y);
    }
    form = initDialogForm(kFormX, kFormY, "File Open");
    for (int i = 0; i < 3; ++i) {
      // The form owns the button and hands back a reference, so the raw pointer kept here is good
      // only until the form is closed. The identifiers become 10, 11 and 12, at x = 150, 250 and
      // 350.
      buttons[i] = &addControl(
          *form, std::make_unique<CountedButton>(150 + 100 * i, 200, "Button", disposed),
          static_cast<std::uint8_t>(10 + i));
    }
  }

  // Blue inside a button: it is highlighted; grey: it is not.
  static int look(const Button& button) { return screen().getPixel(button.x + 2, button.y + 2); }

  // Before drawing, the focus is on the empty end node, so this names a control only after
  // drawForm.
  std::uint8_t focused() const { return form->focusNode->identifier; }

  std::unique_ptr<DialogForm> form;
  CountedButton* buttons[3] = {};
  int disposed = 0;
};

TEST_F(DialogFormTest, AddingControlsChainsThemInOrder) {
  // The width starts at 400 and becomes 370 when the form is drawn, as the next test shows.
  EXPECT_EQ(form->width, 400);
  const FormNode* node = form->firstNode();
  for (int i = 0; i < 3; ++i, node = node->next) {
    EXPECT_EQ(node->control.get(), buttons[i]);
    EXPECT_EQ(node->identifier, 10 + i);
  }
  // Three steps lead past the last button to the end node, which has no control and no successor
  // but links back to the last button.
  EXPECT_EQ(node, form->focusNode) << "the empty end node";
  EXPECT_EQ(node->control, nullptr);
  EXPECT_EQ(node->next, nullptr);
  EXPECT_EQ(node->prev->control.get(), buttons[2]);
  EXPECT_EQ(form->firstNode()->prev, nullptr);
}

TEST_F(DialogFormTest, DrawnFormIs370Wide) {
  drawForm(*form);
  EXPECT_EQ(form->width, 370);
  // Title bar (x - 1, y - 1)–(x + 308, y + 16), raised blue.
  EXPECT_EQ(screen().getPixel(kFormX - 1, kFormY - 1), platform::kWhite);
  // Column 307 is the last blue one, 308 is the dark right edge, and 309 already lies outside the
  // bar, where the colour may be neither blue nor black.
  EXPECT_EQ(screen().getPixel(kFormX + 307, kFormY + 8), platform::kBlue);
  EXPECT_EQ(screen().getPixel(kFormX + 308, kFormY + 8), platform::kDarkGrey);
  EXPECT_NE(screen().getPixel(kFormX + 309, kFormY + 8), platform::kBlue);
  EXPECT_GT(screen().getPixel(kFormX + 309, kFormY + 8), 0);
  EXPECT_EQ(screen().getPixel(kFormX + 100, kFormY + 16), platform::kDarkGrey);
  EXPECT_NE(screen().getPixel(kFormX + 100, kFormY + 17), platform::kDarkGrey);
  // Strip (x - 1, y + 20)–(x + 370, y + 37), raised grey.
  EXPECT_EQ(screen().getPixel(kFormX + 369, kFormY + 28), platform::kLightGrey);
  EXPECT_EQ(screen().getPixel(kFormX + 370, kFormY + 28), platform::kDarkGrey);
  EXPECT_NE(screen().getPixel(kFormX + 371, kFormY + 28), platform::kLightGrey);
  EXPECT_EQ(screen().getPixel(kFormX - 1, kFormY + 20), platform::kWhite);
  EXPECT_EQ(screen().getPixel(kFormX + 100, kFormY + 37), platform::kDarkGrey);
}

TEST_F(DialogFormTest, TabPassesTheFocusRoundTheRing) {
  drawForm(*form);
  // Drawing puts the focus on button 10, so the first step gives 11; after 12 it returns to 10,
  // passing over the empty end node.
  const std::uint8_t expected[] = {11, 12, 10, 11};
  for (std::uint8_t identifier : expected) {
    focusNext(*form);
    EXPECT_EQ(focused(), identifier);
    // All three buttons are looked at after each step, so a button that kept its highlight after
    // losing the focus would show.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(look(*buttons[i]), 10 + i == identifier ? platform::kBlue : platform::kLightGrey)
          << "focus on " << int{identifier} << ", button " << i;
    }
  }
}

TEST_F(DialogFormTest, TabBeforeDrawingDoesNothing) {
  const platform::Page before = screen().page(0);
  // The focus node has no control yet, so focusNext must notice that before it tries to redraw
  // one.
  focusNext(*form);
  EXPECT_EQ(form->focusNode->control, nullptr);
  EXPECT_TRUE(screen().page(0) == before);
}

TEST_F(DialogFormTest, ClosingPutsTheScreenBackAndDisposesOfTheControls) {
  const platform::Page before = screen().page(0);
  drawForm(*form);
  // Moving the focus redraws two buttons after the background was saved; closing must still bring
  // back the picture from before drawForm.
  focusNext(*form);
  focusNext(*form);
  // Without a visible change here, the comparison after closing would prove nothing.
  EXPECT_FALSE(screen().page(0) == before);
  closeDialogForm(form);
  // The function takes the owning pointer by reference and empties it, so the caller cannot go on
  // using a closed form.
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(disposed, 3);
  EXPECT_TRUE(screen().page(0) == before);
}

TEST_F(DialogFormTest, EditFieldsTakeTheFocusLikeAnyControl) {
  auto& field = addControl(*form, std::make_unique<EditField>(150, 300, 1, 0, 20), 6);
  drawForm(*form);
  // This pixel lies one row above the value's text, so it shows the background of the value box
  // and not a character.
  const auto valueLook = [&] { return screen().getPixel(field.valueX(), field.valueY() - 1); };
  EXPECT_EQ(valueLook(), platform::kWhite);
  // The field was added last, so it is reached by 10 to 11, 11 to 12 and 12 to 6; a fourth step
  // goes round to 10. Order follows the adding, not the size of the identifiers.
  for (int i = 0; i < 3; ++i) focusNext(*form);
  EXPECT_EQ(form->focusNode->identifier, 6);
  EXPECT_EQ(valueLook(), platform::kBlue);
  focusNext(*form);
  EXPECT_EQ(form->focusNode->identifier, 10);
  EXPECT_EQ(valueLook(), platform::kWhite);
}

TEST(DialogFormOfLists, FirstControlShowsTheFocusAndClosingLeavesNoTrace) {
  ui::ToolkitState freshInput;  // the input state of this test
  test_support::installScript("wait 600000");
  platform::TempFolder folder;
  folder.write("RUN1.ISO", "");
  folder.makeFolder("SUB");
  auto& files = platform::machine().files;
  // The lists read the machine's current directory, so the drive is mapped and entered before they
  // are made.
  ASSERT_TRUE(files.mapDrive('D', folder.path()));
  ASSERT_EQ(files.changeDirectory("D:\\"), platform::DosError::none);
  screen().setFillStyle(platform::FillPattern::kSolid, platform::kCyan);
  screen().bar(0, 0, 639, 479);
  const platform::Page before = screen().page(0);

  const std::string mask = ".*";
  // Both lists share this string, and a list writes the chosen path into it. It is declared before
  // the form and so outlives it.
  std::string currentPath;
  auto form = initDialogForm(kFormX, kFormY, "File Open");
  auto& fileList = addControl(
      *form, initListBox("File Name", kFormX, kFormY + 65, false, {mask, currentPath}), 1);
  auto& directoryList = addControl(
      *form, initListBox("Directory", kFormX + 139, kFormY + 65, true, {mask, currentPath}), 2);
  auto& maskBar = addControl(
      *form, initBar(MenuDefinition{".*", ".TXT", ".ISO", ".DPS"}, kFormX + 189, kFormY + 42), 4);
  drawForm(*form);
  const auto rowLook = [](const ListBox& list) {
    return screen().getPixel(list.firstItem()->x + 100, list.firstItem()->y + 8);
  };
  const auto itemLook = [&] {
    return screen().getPixel(maskBar.first()->x + 2, maskBar.first()->y + 2);
  };
  EXPECT_EQ(form->focusNode->identifier, 1);
  EXPECT_EQ(rowLook(fileList), platform::kBlue);
  EXPECT_EQ(rowLook(directoryList), platform::kWhite);
  EXPECT_EQ(itemLook(), platform::kLightGrey);
  // Giving the file list the focus also puts the full path of its first file into the shared
  // string.
  EXPECT_EQ(currentPath, "D:\\RUN1.ISO");

  // The rows follow the chain 1, 2, 4 and back to 1; the identifiers need not be consecutive. In
  // each row exactly one control is blue.
  const struct {
    std::uint8_t identifier;
    int file, directory, bar;
  } steps[] = {
      {2, platform::kWhite, platform::kBlue, platform::kLightGrey},
      {4, platform::kWhite, platform::kWhite, platform::kBlue},
      {1, platform::kBlue, platform::kWhite, platform::kLightGrey},
  };
  for (const auto& step : steps) {
    focusNext(*form);
    EXPECT_EQ(form->focusNode->identifier, step.identifier);
    EXPECT_EQ(rowLook(fileList), step.file) << int{step.identifier};
    EXPECT_EQ(rowLook(directoryList), step.directory) << int{step.identifier};
    EXPECT_EQ(itemLook(), step.bar) << int{step.identifier};
  }

  closeDialogForm(form);
  EXPECT_TRUE(screen().page(0) == before);
}

}  // namespace
}  // namespace ui
