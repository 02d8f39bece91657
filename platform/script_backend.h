#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"

namespace platform {

// Thrown out of a poll when a script run is over: the script was used up (status 0) or a
// line failed (status 2, with a message naming the line).
struct ScriptEnded {
  int status = 0;
  std::string message;
};

// One parsed script line.
struct ScriptCommand {
  enum class Kind {
    kWait,
    kMove,
    kPress,
    kRelease,
    kKey,
    kHold,
    kFree,
    kShot,
    kPixel,
    kClose,
    kSignal
  };
  Kind kind = Kind::kWait;
  int line = 0;
  int a = 0, b = 0, c = 0;  // wait ms; move x y; button bit; pixel x y colour; signal
  KeyStroke key;            // key
  bool ctrl = false;        // hold/free: ctrl (else left shift)
  bool paced = false;       // a typed key: waits until the program took the one before
  std::string path;         // shot
};

// Parses script text; a malformed line gives ScriptEnded{2, "…line N…"} as the error.
std::vector<ScriptCommand> parseScript(std::string_view text, std::string_view name);

// The keystroke a script key name stands for ("Enter", "Ctrl+X", "a", …).
std::optional<KeyStroke> keyStrokeForName(std::string_view name);

// A backend without a window: a virtual clock that advances one millisecond at every poll,
// input taken from a script, and tones logged as "tone HZ MS" lines. When the script is used
// up the program gets half a second more and then the run ends (ScriptEnded{0}), after the
// screen is written to the shot-at-end file when one is set.
class ScriptBackend : public Backend {
 public:
  static constexpr std::uint64_t kGraceMilliseconds = 500;
  // A typed key waits at most this long for the program to take the key before it.
  static constexpr std::uint64_t kTypingPatienceMilliseconds = 1000;

  ScriptBackend(std::vector<ScriptCommand> commands, std::uint64_t startMilliseconds);

  void setShotAtEnd(std::string hostPath) { shotAtEnd_ = std::move(hostPath); }
  void setToneLog(std::ostream* log) { toneLog_ = log; }
  // Every tone played so far as (hz, ms).
  const std::vector<std::pair<int, int>>& tones() const { return tones_; }

  void attach(Graphics& graphics, Keyboard& keyboard, MouseDriver& mouse) override;
  void service() override;
  std::uint64_t milliseconds() override { return now_; }
  void startTone(int hz) override;
  void stopTone() override;
  void warpPointer(int x, int y) override;
  void showPointer(bool) override {}

 private:
  void run(const ScriptCommand& command);
  bool mustWaitForProgram(const ScriptCommand& command);
  void finish();

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::uint64_t now_;
  std::uint64_t resumeAt_;
  std::uint64_t lastCommandAt_;
  std::uint64_t pacedSince_ = 0;
  bool pacing_ = false;
  Graphics* graphics_ = nullptr;
  Keyboard* keyboard_ = nullptr;
  MouseDriver* mouse_ = nullptr;
  int pointerX_ = 320, pointerY_ = 240;
  std::uint8_t buttons_ = 0;
  bool ctrl_ = false;
  std::string shotAtEnd_;
  std::ostream* toneLog_ = nullptr;
  std::vector<std::pair<int, int>> tones_;
  std::optional<std::pair<int, std::uint64_t>> toneStart_;
};

}  // namespace platform
