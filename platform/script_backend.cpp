/*
 * Plays a parsed script against the program, with the program's own polls as the clock. Each call
 * of service moves time on by one millisecond and runs the commands that are due, which feed the
 * attached keyboard and mouse or check and save the visible page. A failed check and the end of
 * the script both leave through a ScriptEnded exception, thrown out of the poll the program made.
 */
#include "platform/script_backend.h"

#include <csignal>

#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/png_writer.h"

namespace platform {

ScriptBackend::ScriptBackend(std::vector<ScriptCommand> commands, std::uint64_t startMilliseconds)
    : commands_(std::move(commands)),
      now_(startMilliseconds),
      resumeAt_(startMilliseconds),
      lastCommandAt_(startMilliseconds) {}

void ScriptBackend::attach(Graphics& graphics, Keyboard& keyboard, MouseDriver& mouse) {
  graphics_ = &graphics;
  keyboard_ = &keyboard;
  mouse_ = &mouse;
}

void ScriptBackend::service() {
  ++now_;
  // Commands without a wait between them can run in the same poll; a wait of 60 ms run at 100
  // holds the rest until the poll at 160.
  while (next_ < commands_.size() && now_ >= resumeAt_) {
    // Returning leaves next_ in place, so the same command is tried again at the next poll and
    // later commands keep their order.
    if (mustWaitForProgram(commands_[next_])) return;
    run(commands_[next_++]);
    lastCommandAt_ = now_;
  }
  // The grace time counts from when the last command ran, so a final wait of 600 ms already covers
  // it and the run ends when that wait does.
  if (next_ == commands_.size() && now_ >= resumeAt_ &&
      now_ - lastCommandAt_ >= kGraceMilliseconds) {
    finish();
  }
}

// Most loops read keys with the buffer emptied afterwards, so keys go in one at a time, each
// when the program has taken the one before, as a typist's keys would.
bool ScriptBackend::mustWaitForProgram(const ScriptCommand& command) {
  if (!command.paced || !keyboard_ || keyboard_->bufferEmpty()) {
    pacing_ = false;
    return false;
  }
  // The patience clock starts at the first refusal and keeps its start over later polls: held
  // since 200, the key goes in at 1200 even if the buffer is still not empty.
  if (!pacing_) {
    pacing_ = true;
    pacedSince_ = now_;
  }
  if (now_ - pacedSince_ >= kTypingPatienceMilliseconds) {
    pacing_ = false;
    return false;
  }
  return true;
}

void ScriptBackend::run(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::kWait:
      resumeAt_ = now_ + static_cast<std::uint64_t>(command.a);
      break;
    case Kind::kMove:
      pointerX_ = command.a;
      pointerY_ = command.b;
      if (mouse_) mouse_->hardwareMove(pointerX_, pointerY_);
      break;
    case Kind::kPress:
      buttons_ |= static_cast<std::uint8_t>(command.a);
      if (mouse_) mouse_->hardwareButtons(buttons_);
      break;
    case Kind::kRelease:
      buttons_ &= static_cast<std::uint8_t>(~command.a);
      if (mouse_) mouse_->hardwareButtons(buttons_);
      break;
    case Kind::kKey:
      if (!keyboard_) break;
      keyboard_->setLastMakeCode(command.key.scan);
      // Shift keys only change the controller's last make code; they put nothing in the buffer.
      if (!(command.key.character == 0 && command.key.scan == Keyboard::kLeftShiftMake)) {
        keyboard_->push(command.key);
      }
      break;
    case Kind::kHold:
    case Kind::kFree: {
      const bool down = command.kind == Kind::kHold;
      if (!keyboard_) break;
      if (command.ctrl) {
        keyboard_->setCtrl(down);
      } else {
        // Releasing gives the break code, which is the make code with bit 7 set: 0x2A becomes
        // 0xAA.
        keyboard_->setLastMakeCode(down ? Keyboard::kLeftShiftMake
                                        : Keyboard::kLeftShiftMake | 0x80);
      }
      break;
    }
    case Kind::kClose:
      if (keyboard_) keyboard_->requestClose();
      break;
    case Kind::kSignal:
      std::raise(command.a);
      break;
    case Kind::kShot:
      if (!graphics_ || !writePng(command.path, graphics_->visible())) {
        throw ScriptEnded{2, "script line " + std::to_string(command.line) +
                                 ": cannot write the shot " + command.path};
      }
      break;
    case Kind::kPixel: {
      const bool inside = command.a >= 0 && command.a < Graphics::kWidth && command.b >= 0 &&
                          command.b < Graphics::kHeight;
      // A place off the screen reads as -1, which is no colour index; on the screen, (10, 2) is
      // element 2 * 640 + 10 = 1290.
      const int actual =
          inside && graphics_
              ? graphics_
                    ->visible()[static_cast<std::size_t>(command.b * Graphics::kWidth + command.a)]
              : -1;
      if (actual != command.c) {
        throw ScriptEnded{2, "script line " + std::to_string(command.line) + ": pixel (" +
                                 std::to_string(command.a) + ", " + std::to_string(command.b) +
                                 ") is " + std::to_string(actual) + ", expected " +
                                 std::to_string(command.c)};
      }
      break;
    }
  }
}

void ScriptBackend::finish() {
  if (!shotAtEnd_.empty() && graphics_ && !writePng(shotAtEnd_, graphics_->visible())) {
    throw ScriptEnded{2, "cannot write the final shot " + shotAtEnd_};
  }
  throw ScriptEnded{0, {}};
}

void ScriptBackend::startTone(int hz) {
  // Ends a tone still sounding first, so that its length is recorded before the new start
  // overwrites it.
  if (toneStart_) stopTone();
  toneStart_ = std::make_pair(hz, now_);
}

void ScriptBackend::stopTone() {
  if (!toneStart_) return;
  const auto [hz, start] = *toneStart_;
  const int ms = static_cast<int>(now_ - start);
  tones_.emplace_back(hz, ms);
  if (toneLog_) *toneLog_ << "tone " << hz << ' ' << ms << '\n' << std::flush;
  toneStart_.reset();
}

void ScriptBackend::warpPointer(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
}

}  // namespace platform
