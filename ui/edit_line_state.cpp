/*
 * Decides what each key does to a line of text without drawing or sounding anything itself. A key
 * goes to the character or the scan code handler, which updates the text, the caret's index and
 * its pixel column, and returns a Reaction for the caller to carry out. The index runs from 0 to
 * the text's length. No scroll position is stored: each redraw carries the piece of text to show.
 */
#include "ui/edit_line_state.h"
#include "ui/key_codes.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

using namespace ui::keys;
constexpr std::uint8_t kVerticalBar = 124;

constexpr int kUnitPixels = 8;

// The characters a user may type: the printable ones except the vertical bar and the
// tilde.
bool typeable(std::uint8_t code) {
  // Ending at 125 leaves out the tilde, 126, and all codes above it; characterKey ignores those
  // without a refusal.
  return code >= 32 && code <= 125 && code != kVerticalBar;
}

using Reaction = EditLineState::Reaction;
using Redraw = EditLineState::Redraw;

// Only the flag is set; the outcome keeps its default, so editing goes on after a refusal.
Reaction refused() {
  Reaction reaction;
  reaction.refused = true;
  return reaction;
}

Reaction redrawn(Redraw redraw) {
  Reaction reaction;
  reaction.redraw = std::move(redraw);
  return reaction;
}

Reaction finished(EditLineState::Outcome outcome) {
  Reaction reaction;
  reaction.outcome = outcome;
  return reaction;
}

}  // namespace

EditLineState::EditLineState(int x0, int widthChars, std::string text, Measure measure)
    : x0_(x0),
      xr_(x0 + kUnitPixels * widthChars),
      widthChars_(widthChars),
      text_(std::move(text)),
      measure_(std::move(measure)),
      caretX_(x0) {
  // The same limit that typing keeps to, so a longer initial text loses its tail.
  if (text_.size() > kMaxLength) text_.resize(kMaxLength);
}

EditLineState::Reaction EditLineState::key(std::uint8_t code, bool extended) {
  // The same byte can be a character or a scan code, so the flag has to decide before the code is
  // looked up.
  return extended ? extendedKey(code) : characterKey(code);
}

EditLineState::Reaction EditLineState::characterKey(std::uint8_t code) {
  if (typeable(code)) return type(static_cast<char>(code));
  switch (code) {
    case kBackspace:
      return backspace();
    case kEnter:
      return finished(Outcome::kConfirmed);
    case kEsc:
      return finished(Outcome::kCancelled);
    default:
      return {};
  }
}

EditLineState::Reaction EditLineState::extendedKey(std::uint8_t scan) {
  switch (scan) {
    case kRight:
      return right();
    case kLeft:
      return left();
    case kDel:
      return del();
    case kHome:
      return home();
    case kEnd:
      return end();
    case kCtrlRight:
      return pageRight();
    case kCtrlLeft:
      return pageLeft();
    default:
      return {};
  }
}

EditLineState::Reaction EditLineState::type(char character) {
  if (text_.size() >= kMaxLength) return refused();
  text_.insert(static_cast<std::size_t>(caretIndex_), 1, character);
  ++caretIndex_;
  const int w = width(std::string_view(&character, 1));
  Reaction reaction;
  // With xr_ at 170 and a character 8 pixels wide, a caret at 150 redraws from there and moves to
  // 158. At 162 the sum is 170, which no longer fits, so the text up to the caret is right-aligned
  // and the caret goes to the edge.
  if (caretX_ + w < xr_) {
    // Built before the caret moves, since the new character belongs at the old column.
    reaction.redraw = Redraw{after(caretIndex_ - 1), caretX_, false};
    caretX_ = std::min(caretX_ + w, xr_);
  } else {
    reaction.redraw = Redraw{upTo(caretIndex_), 0, true};
    caretX_ = xr_;
  }
  return reaction;
}

EditLineState::Reaction EditLineState::backspace() {
  if (caretIndex_ == 0) return refused();
  // The character must be measured before it is erased. The limit at x0_ matters when the text is
  // scrolled and the caret already stands at the left edge.
  caretX_ = std::max(caretX_ - charWidth(caretIndex_ - 1), x0_);
  text_.erase(static_cast<std::size_t>(caretIndex_ - 1), 1);
  --caretIndex_;
  return redrawn(Redraw{after(caretIndex_), caretX_, false});
}

EditLineState::Reaction EditLineState::right() {
  const int length = static_cast<int>(text_.size());
  if (caretIndex_ + 1 > length) {
    caretIndex_ = length;
    return refused();
  }
  ++caretIndex_;
  caretX_ += charWidth(caretIndex_ - 1);
  // Scrolling is tested first so that the caret never leaves the box when the text is a
  // little longer than the box.
  if (caretX_ > xr_) {
    // The caret stops at the right edge and the text scrolls under it, with the character just
    // passed ending there.
    caretX_ = xr_;
    return redrawn(Redraw{upTo(caretIndex_), 0, true});
  }
  caretX_ = std::min(caretX_, x0_ + width(text_));
  return {};
}

EditLineState::Reaction EditLineState::left() {
  if (caretIndex_ == 0) {
    caretX_ = x0_;
    return refused();
  }
  --caretIndex_;
  caretX_ -= charWidth(caretIndex_);
  // Inside the box only the caret moves. On reaching the left edge the text is redrawn from the
  // caret on, so further steps left scroll one character at a time.
  if (caretX_ > x0_) return {};
  caretX_ = x0_;
  return redrawn(Redraw{after(caretIndex_), 0, false});
}

EditLineState::Reaction EditLineState::del() {
  if (caretIndex_ >= static_cast<int>(text_.size())) return refused();
  text_.erase(static_cast<std::size_t>(caretIndex_), 1);
  // The caret stays put; the text behind it closes the gap.
  return redrawn(Redraw{after(caretIndex_), caretX_, false});
}

EditLineState::Reaction EditLineState::home() {
  caretIndex_ = 0;
  caretX_ = x0_;
  return redrawn(Redraw{text_, 0, false});
}

EditLineState::Reaction EditLineState::end() {
  caretIndex_ = static_cast<int>(text_.size());
  // Decided by characters, not pixels: in a box of 20, a text of 21 is right-aligned with the
  // caret at the edge, while one of 20 only moves the caret.
  if (caretIndex_ > widthChars_) {
    caretX_ = xr_;
    return redrawn(Redraw{text_, 0, true});
  }
  caretX_ = x0_ + width(text_);
  return {};
}

EditLineState::Reaction EditLineState::pageRight() {
  // A step that would reach or pass the end does nothing and is not refused. With 25 characters in
  // a box of 10 the index goes from 0 to 10 to 20 and stops.
  if (caretIndex_ + widthChars_ >= static_cast<int>(text_.size())) return {};
  caretIndex_ += widthChars_;
  return redrawn(Redraw{window(caretIndex_), 0, false});
}

EditLineState::Reaction EditLineState::pageLeft() {
  caretIndex_ -= widthChars_;
  if (caretIndex_ < 0) {
    caretIndex_ = 0;
    caretX_ = x0_;
  }
  // Positions in window start at 1. A 0 would become a huge unsigned start, be cut to the text's
  // end and give an empty window.
  return redrawn(Redraw{window(std::max(caretIndex_, 1)), 0, false});
}

int EditLineState::charWidth(int index) const {
  return width(std::string_view(text_).substr(static_cast<std::size_t>(index), 1));
}

std::string EditLineState::after(int index) const {
  // The index may equal the length, which gives an empty string; deleting the last character thus
  // still yields a redraw that clears it.
  return text_.substr(static_cast<std::size_t>(index));
}

std::string EditLineState::upTo(int index) const {
  return text_.substr(0, static_cast<std::size_t>(index));
}

// The widthChars characters from the given position, counted from 1.
std::string EditLineState::window(int position) const {
  // Position 11 with a width of 10 gives the characters at indexes 10 to 19. The limit keeps
  // substr from throwing when the start lies past the end.
  const auto from = std::min(static_cast<std::size_t>(position - 1), text_.size());
  return text_.substr(from, static_cast<std::size_t>(widthChars_));
}

}  // namespace ui
