/*
 * Finds the curves with unsaved work and settles with the user whether they may be dropped or the
 * program may end. The list functions collect plain pointers into the session's linked windows and
 * curves, which keep ownership, and changedAmong narrows such a list to the changed ones.
 * mayDropCurves asks one question about them and saves through the session's current window and
 * curve; mayEndProgram puts the handling of termination signals and close requests around it.
 */
#include "app/unsaved_changes.h"

#include "app/file_dialog_command.h"
#include "curve/path_split.h"
#include "documents/curve_changes.h"
#include "documents/curve_saving.h"
#include "documents/document_state.h"
#include "documents/recovery_copies.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "platform/termination_signals.h"
#include "ui/info_box.h"
#include "ui/message_box.h"

namespace app {

namespace {

// The file names of the curves, as notices show them, as many as the box's line takes.
std::string namedCurves(const std::vector<curve::Curve*>& curves, std::size_t room) {
  std::string names;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string name = curve::quotedFileName(curves[i]->fileName);
    const std::string more = " and " + std::to_string(curves.size() - i) + " more";
    const std::string separator = i == 0 ? "" : ", ";
    const bool last = i + 1 == curves.size();
    // Until the last name, room is also kept for the " and N more" that may have to follow. With
    // three names of 7 characters and room 26, the second would need 7 + 2 + 7 + 11 = 27, so the
    // first is returned with " and 2 more", 18 in all. N counts the name that did not fit.
    if (names.size() + separator.size() + name.size() + (last ? 0 : more.size()) > room) {
      return i == 0 ? name.substr(0, room) : names + more;
    }
    names += separator + name;
  }
  return names;
}

std::string question(const std::vector<curve::Curve*>& curves) {
  const std::string before = "Not saved: ";
  const std::string after = curves.size() == 1 ? ". Save it ?" : ". Save them ?";
  return before + namedCurves(curves, ui::kInfoLineLength - before.size() - after.size()) + after;
}

// Which window holds the curve; none when no window does.
graph::GraphWindow* windowOf(const curve::Curve& target) {
  if (!graph::session().windowList) return nullptr;
  for (graph::GraphWindow* window = graph::session().windowList->firstWindow.get();
       window != nullptr; window = window->nextWindow.get()) {
    for (curve::Curve* c = window->firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
      // Compared by address, so two curves with the same file name stay distinct.
      if (c == &target) return window;
    }
  }
  return nullptr;
}

// Saves the curve as File -> Save saves the current one, with it made current meanwhile.
void saveCurve(curve::Curve& target) {
  graph::GraphWindow* window = windowOf(target);
  // A curve that no window holds stays unsaved, and mayDropCurves then still finds it changed.
  if (window == nullptr) return;
  graph::GraphWindow* const currentWindow = graph::session().windowList->currentWindow;
  curve::Curve* const currentCurve = window->currentCurve;
  const std::uint8_t currentNumber = window->currentCurveNumber;
  // The save commands take no curve and work on the current one, so window, curve and number are
  // switched together and put back afterwards.
  graph::session().windowList->currentWindow = window;
  window->currentCurve = &target;
  window->currentCurveNumber = target.curveNumber;
  if (documents::needsNewName(target)) {
    runFileDialogCommand(filedialog::DialogMode::save);
  } else {
    documents::documentState().keepFileDate = true;
    documents::saveCurrentCurve();
  }
  window->currentCurve = currentCurve;
  window->currentCurveNumber = currentNumber;
  graph::session().windowList->currentWindow = currentWindow;
}

}  // namespace

std::vector<curve::Curve*> changedAmong(const std::vector<curve::Curve*>& curves) {
  std::vector<curve::Curve*> changed;
  for (curve::Curve* c : curves) {
    if (documents::curveChanged(*c)) changed.push_back(c);
  }
  return changed;
}

std::vector<curve::Curve*> currentWindowCurves() {
  std::vector<curve::Curve*> curves;
  if (graph::GraphWindow* window = graph::currentWindow()) {
    for (curve::Curve* c = window->firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
      curves.push_back(c);
    }
  }
  return curves;
}

std::vector<curve::Curve*> currentCurveOnly() {
  std::vector<curve::Curve*> curves;
  if (curve::Curve* c = graph::currentCurve()) curves.push_back(c);
  return curves;
}

std::vector<curve::Curve*> allCurves() {
  std::vector<curve::Curve*> curves;
  if (!graph::session().windowList) return curves;
  for (graph::GraphWindow* window = graph::session().windowList->firstWindow.get();
       window != nullptr; window = window->nextWindow.get()) {
    for (curve::Curve* c = window->firstCurve.get(); c != nullptr; c = c->nextCurve.get()) {
      curves.push_back(c);
    }
  }
  return curves;
}

bool mayDropCurves(const std::vector<curve::Curve*>& curves) {
  const std::vector<curve::Curve*> changed = changedAmong(curves);
  if (changed.empty()) return true;
  ui::MessageBoxRecord record;
  const ui::Answer answer =
      ui::chooseMessageButton(question(changed), ui::MessageKind::kSaveDiscardCancel, record);
  // The box goes before the saves, since one of them may open the file dialog.
  ui::closeMessageBox(record);
  switch (answer) {
    case ui::Answer::decline:
      return true;
    case ui::Answer::back:
      return false;
    case ui::Answer::accept:
      break;
  }
  for (curve::Curve* c : changed) {
    // A close requested during a save ends the round; curves not yet reached stay changed, so the
    // answer below is no.
    if (platform::machine().keyboard.closeRequested()) break;
    saveCurve(*c);
  }
  // Checked afresh instead of counting saves: one curve still changed keeps them all.
  return changedAmong(changed).empty();
}

bool mayEndProgram() {
  const std::vector<curve::Curve*> changed = changedAmong(allCurves());
  if (changed.empty()) return true;
  platform::Keyboard& keyboard = platform::machine().keyboard;
  if (platform::terminationSignalled()) {
    documents::writeRecoveryCopies();
    return true;
  }
  // Withdrawn before the question, otherwise the save loop in mayDropCurves would take this same
  // close as a new one and stop before its first save.
  keyboard.withdrawClose();
  if (mayDropCurves(changed)) return true;
  // A signal during the question (or during a save) leaves nobody to ask again.
  if (platform::terminationSignalled()) {
    documents::writeRecoveryCopies();
    return true;
  }
  return false;
}

}  // namespace app
