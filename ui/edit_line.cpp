#include "ui/edit_line.h"
#include "ui/key_codes.h"

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/edit_line_state.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"
#include "ui/view_port_scope.h"

namespace ui {

namespace {

using namespace ui::keys;
constexpr int kPollsPerHalfBlink = 10;
constexpr std::uint16_t kRefusalHz = 200;
constexpr std::int32_t kRefusalMs = 20;

int textWidthInFont(std::string_view text) {
  return gfx().textWidth(text);
}

// The caret is XORed, so drawing it again removes it.
void toggleCaret(int caretX, int y) {
  xorVLine(y - 1, y + 8, caretX - 1);
}

bool leftButtonDown() {
  return (buttonState(mouseState()) & 1) != 0;
}

enum class CaretEnd { kKey, kLeftButton };

// Blinks the caret, about half a second on and half off, until a key is taken or the left
// button is down. A key erases the caret; the button leaves it as it is. Keys are taken one
// at a time and those typed ahead stay, so quick typing loses nothing.
CaretEnd waitWithCaret(int caretX, int y) {
  for (;;) {
    toggleCaret(caretX, y);
    for (int i = 0; i < kPollsPerHalfBlink; ++i) {
      if (pollOneKey()) {
        toggleCaret(caretX, y);
        return CaretEnd::kKey;
      }
      if (leftButtonDown()) return CaretEnd::kLeftButton;
      delayMs(1);
    }
    toggleCaret(caretX, y);
    for (int i = 0; i < kPollsPerHalfBlink; ++i) {
      if (pollOneKey()) return CaretEnd::kKey;
      if (leftButtonDown()) return CaretEnd::kLeftButton;
      delayMs(1);
    }
  }
}

// Clears the box from the redraw's start and writes its text black on white, clipped to
// the box.
void redrawBox(const EditLineState::Redraw& redraw, int x0, int xr, int y) {
  auto& g = gfx();
  const PointerHidden pointerHidden;
  g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
  g.bar(redraw.start == 0 ? x0 - 2 : redraw.start, y - 2, xr, y + 10);
  const int top = y - 4;
  const ViewPortScope box(x0, top, xr - 2, y + 14, true);
  g.setColor(platform::kBlack);
  g.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
  if (redraw.rightAligned) {
    int px = xr;
    for (auto c = redraw.text.rbegin(); c != redraw.text.rend() && px > x0; ++c) {
      const std::string_view one(&*c, 1);
      px -= g.textWidth(one);
      g.outTextXY(px - x0, y - top, one);
    }
  } else {
    const int start = redraw.start == 0 ? x0 : redraw.start;
    g.outTextXY(start - x0, y - top, redraw.text);
  }
}

}  // namespace

bool editLine(int x, int y, int widthChars, std::string_view text) {
  delayMs(100);
  EditLineState state(x, widthChars, std::string(text), textWidthInFont);
  showPointer(mouseState());
  toolkit().keyAvailable = false;
  toolkit().extendedKey = false;
  toolkit().lastKey = kNeutral;
  auto outcome = EditLineState::Outcome::kEditing;
  while (outcome == EditLineState::Outcome::kEditing) {
    if (waitWithCaret(state.caretX(), y) == CaretEnd::kLeftButton) {
      // A click is an Enter whatever kind of key came before it.
      toolkit().lastKey = kEnter;
      toolkit().extendedKey = false;
    }
    const auto reaction = state.key(toolkit().lastKey, toolkit().extendedKey);
    if (reaction.refused) beep(kRefusalHz, kRefusalMs);
    if (reaction.redraw) redrawBox(*reaction.redraw, state.leftEdge(), state.rightEdge(), y);
    outcome = reaction.outcome;
  }
  if (outcome == EditLineState::Outcome::kConfirmed) toolkit().editResult = state.text();
  toolkit().lastKey = kEsc;
  hidePointer(mouseState());
  flushKeyboard();
  return outcome == EditLineState::Outcome::kConfirmed;
}

}  // namespace ui
