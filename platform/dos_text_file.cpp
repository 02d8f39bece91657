/*
 * Reads and writes DOS text through an open binary file. Both atEnd and readLine go through fill,
 * which reloads the buffer once it is used up and leaves position_ on an unread byte, or sets
 * finished_, which stays set.
 */
#include "platform/dos_text_file.h"

namespace platform {

namespace {
constexpr std::uint8_t kEndOfText = 0x1A;
}

bool TextReader::fill() {
  if (finished_) return false;
  if (position_ == length_) {
    const DosResult<std::size_t> got = file_.read(buffer_);
    position_ = 0;
    length_ = got.value;
    if (length_ == 0) finished_ = true;
  }
  if (!finished_ && buffer_[position_] == kEndOfText) finished_ = true;
  return !finished_;
}

bool TextReader::atEnd() {
  return !fill();
}

std::optional<std::string> TextReader::readLine() {
  // The LF of a CR LF whose CR ended the line before.
  if (afterCarriageReturn_ && fill() && buffer_[position_] == '\n') ++position_;
  afterCarriageReturn_ = false;
  // Tells the end of the text from an empty line, which returns an empty string.
  if (!fill()) return std::nullopt;
  std::string line;
  while (fill()) {
    const std::uint8_t byte = buffer_[position_++];
    if (byte == '\n') break;
    if (byte == '\r') {
      afterCarriageReturn_ = true;
      break;
    }
    line += static_cast<char>(byte);
  }
  return line;
}

DosError TextWriter::writeLine(std::string_view text) {
  const DosError error = file_.write(text);
  return error != DosError::none ? error : file_.write("\r\n");
}

}  // namespace platform
