#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// What the one-line editor decides for each key, without drawing: the edited text, the
// caret as a character index and a pixel column, and which part of the box to redraw.
class EditLineState {
 public:
  static constexpr std::size_t kMaxLength = 255;

  // The pixel width of a text in the current font.
  using Measure = std::function<int(std::string_view)>;

  enum class Outcome { kEditing, kConfirmed, kCancelled };

  // A redraw of the box: text written from pixel column start (0: from the box's left
  // end, clearing the margin left of it too), or, when rightAligned, so that its last
  // character ends at the box's right end.
  struct Redraw {
    std::string text;
    int start = 0;
    bool rightAligned = false;
    bool operator==(const Redraw&) const = default;
  };

  struct Reaction {
    bool refused = false;  // the key is refused with a short beep
    std::optional<Redraw> redraw;
    Outcome outcome = Outcome::kEditing;
  };

  // The box starts at pixel x0 and is widthChars character units of 8 pixels wide; the
  // caret starts at the left end of the text.
  EditLineState(int x0, int widthChars, std::string text, Measure measure);

  // A key with a character code (extended false) or a key known by its scan code.
  Reaction key(std::uint8_t code, bool extended);

  const std::string& text() const { return text_; }
  int caretIndex() const { return caretIndex_; }
  int caretX() const { return caretX_; }
  int leftEdge() const { return x0_; }
  int rightEdge() const { return xr_; }

 private:
  Reaction characterKey(std::uint8_t code);
  Reaction extendedKey(std::uint8_t scan);
  Reaction type(char character);
  Reaction backspace();
  Reaction right();
  Reaction left();
  Reaction del();
  Reaction home();
  Reaction end();
  Reaction pageRight();
  Reaction pageLeft();

  int width(std::string_view text) const { return measure_(text); }
  int charWidth(int index) const;
  std::string after(int index) const;
  std::string upTo(int index) const;
  std::string window(int position) const;

  int x0_;
  int xr_;
  int widthChars_;
  std::string text_;
  Measure measure_;
  int caretIndex_ = 0;
  int caretX_;
};

}  // namespace ui
