/*
 * Runs a modal dialog for the barrier move and delay times and returns whether it was accepted.
 * The dialog is painted first and its parts are handed to a menu loop, whose hooks update the spin
 * boxes, scan the buttons and handle keys. The spin boxes hold their own values, and the shared
 * settings receive the times only on acceptance.
 */
#include "parameters/barrier_move_mode.h"

#include "ui/current_part.h"

#include <memory>

#include "parameters/spin_field.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/menu.h"
#include "ui/menu_loop.h"
#include "ui/message_box.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace parameters {

namespace {

// The largest value with its decimals, 9999.00, takes exactly these 7 characters, so a higher
// maximum needs a wider field.
constexpr int kValueChars = 7;
constexpr int kDecimals = 2;
constexpr double kMinimum = 0.05;
constexpr double kMaximum = 9999;
constexpr double kStep = 1;

// SpinField takes the maximum before the minimum.
SpinField spinField(int x, int y, double value) {
  return SpinField(x, y, kValueChars, kDecimals, "", value, kMaximum, kMinimum, kStep);
}

// One pass of the bar's item scan: the item under the pointer is highlighted while the pointer
// stays, a left button activates it (lastKey 13), and it loses the highlight when the pointer
// leaves.
bool scanBarItem(ui::Menu& bar) {
  if (ui::pointerInside(*bar.cursor, ui::HitTest::kWidened)) {
    ui::hoverHighlight(bar);
    // Returns with the item still highlighted and under the cursor, where the key handler expects
    // it.
    if (ui::holdItem(bar, ui::HoldTriggers{ui::HitTest::kWidened})) return true;
    bar.cursor->unhighlight();
    ui::showPointer(ui::mouseState());
  }
  // Each pass tests one item, and the next pass tests the one after it.
  ui::advanceCursor(bar);
  return false;
}

}  // namespace

BarrierSettings& barrierSettings() {
  return ui::CurrentPart<BarrierSettings>::get();
}

namespace {

// The dialog on the screen: its panel, the two spin boxes and the button row.
struct BarrierDialog {
  ui::TitledPanel panel;
  SpinField moveTime;
  SpinField delayTime;
  // Held by pointer so that the buttons can be released before the panel is closed.
  std::unique_ptr<ui::Menu> bar;
};

BarrierDialog openBarrierDialog(const BarrierSettings& settings) {
  platform::Graphics& g = platform::machine().graphics;
  // With a getMaxX() of 639 the centre is 319 and the panel spans columns 219 to 419.
  const int mx = g.getMaxX() / 2;
  // Keeps the pointer off the screen until the whole dialog is drawn and the function returns.
  const ui::PointerHidden pointerHidden;
  ui::TitledPanel panel;
  ui::openTitledPanel(mx - 100, 100, mx + 100, 180, platform::kLightGrey, "Barriers Move Mode",
                      panel);
  const int x1 = panel.x1;
  const int y1 = panel.y1;
  g.setColor(platform::kWhite);
  ui::drawText(x1 + 6, y1 + 30, platform::kWhite, "Move Time");
  ui::drawText(x1 + 173, y1 + 30, platform::kWhite, "sec");
  SpinField moveTime = spinField(x1 + 95, y1 + 26, settings.barrierMoveTime);
  ui::drawBevel(x1 + 2, y1 + 48, x1 + 198, y1 + 76, false);
  g.setColor(platform::kWhite);
  ui::drawText(x1 + 6, y1 + 59, platform::kWhite, "Delay Time");
  ui::drawText(x1 + 173, y1 + 59, platform::kWhite, "sec");
  SpinField delayTime = spinField(x1 + 95, y1 + 55, settings.barrierDelayTime);
  std::unique_ptr<ui::Menu> bar =
      ui::initBar(ui::messageButtons(ui::MessageKind::kOkCancel), panel.x2 - 100, panel.y2 + 3);
  moveTime.draw();
  delayTime.draw();
  bar->draw();
  return {std::move(panel), std::move(moveTime), std::move(delayTime), std::move(bar)};
}

}  // namespace

bool askBarrierMoveMode() {
  namespace keys = ui::keys;
  BarrierSettings& settings = barrierSettings();
  // The hooks hold references into this object, so it has to outlive the menu loop.
  BarrierDialog dialog = openBarrierDialog(settings);
  SpinField& moveTime = dialog.moveTime;
  SpinField& delayTime = dialog.delayTime;
  std::unique_ptr<ui::Menu>& bar = dialog.bar;
  bar->selected = bar->first();

  bool answer = false;
  // Clears a key left from before, which could otherwise answer the dialog at once.
  ui::toolkit().lastKey = 0;
  ui::MenuLoopHooks hooks;
  hooks.beforeScan = [&] {
    // Both boxes are tracked before every button scan, so they respond wherever the button cursor
    // stands.
    moveTime.track();
    delayTime.track();
    return ui::MenuStep::kStay;
  };
  hooks.scan = [&bar] { return scanBarItem(*bar); };
  hooks.onKey = [&] {
    switch (ui::toolkit().lastKey) {
      case keys::kEnter:
        ui::pressCursorItem(*bar);
        // The answer comes from the item under the cursor, so Enter on any button other than the
        // accepting one gives false.
        answer = bar->cursor->command<ui::Answer>() == ui::Answer::accept;
        if (answer) {
          settings.barrierMoveTime = moveTime.value;
          settings.barrierDelayTime = delayTime.value;
        }
        // Written for either answer: declining keeps the old times but turns the mode off.
        settings.barrierMoveMode = answer;
        return ui::MenuStep::kLeave;
      case keys::kLeft:
      case keys::kRight:
        ui::navigate(*bar);
        break;
      default:
        break;
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(*bar, hooks);

  {
    const ui::PointerHidden pointerHidden;
    // Taken down in the reverse of the opening order, buttons first and then the panel, with the
    // pointer hidden throughout.
    bar->hide();
    bar.reset();
    ui::closeTitledPanel(dialog.panel);
  }
  return answer;
}

}  // namespace parameters
