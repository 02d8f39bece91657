#pragma once

namespace parameters {

// The barrier move mode, one setting for the whole program. It lives only while the program
// runs: no file stores it, and nothing else acts on it yet.
struct BarrierSettings {
  // Set by "Ok" of the dialog, cleared by "Cancel" and by switching the form's toggle off.
  bool barrierMoveMode = false;
  // "Move Time" and "Delay Time" of the last "Ok", in seconds.
  double barrierMoveTime = 0;
  double barrierDelayTime = 0;
};

// The settings of the running program (held by the program object).
BarrierSettings& barrierSettings();

// The modal dialog "Barriers Move Mode" with a Move Time and a Delay Time spin box, each
// starting at the last confirmed value. "Ok" stores both values, sets the mode and answers
// true; "Cancel" clears the mode and answers false; Esc answers false and changes nothing.
bool askBarrierMoveMode();

}  // namespace parameters
