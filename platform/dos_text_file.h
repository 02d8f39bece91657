#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_binary_file.h"

namespace platform {

// Reads an open file as DOS text: lines end in CR LF, a bare LF or a bare CR, and
// a Ctrl+Z byte (1Ah) marks the end of the text, as DOS editors wrote it. The file must
// outlive the reader; read errors are kept in the file's error().
class TextReader {
 public:
  explicit TextReader(BinaryFile& file) : file_(file) {}

  // True when no character is left before the end of the file (or a Ctrl+Z).
  bool atEnd();
  // The next line without its line end; nullopt at the end. A last line without a line
  // end is still a line.
  std::optional<std::string> readLine();

 private:
  bool fill();

  BinaryFile& file_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  bool finished_ = false;
  // The last line ended in CR: an LF right after it belongs to that line end.
  bool afterCarriageReturn_ = false;
};

// Writes DOS text to an open file: every line ends in CR LF. Write errors are kept in the
// file's error(), so a table can be written cell by cell and checked once.
class TextWriter {
 public:
  explicit TextWriter(BinaryFile& file) : file_(file) {}

  DosError write(std::string_view text) { return file_.write(text); }
  // text followed by CR LF.
  DosError writeLine(std::string_view text = {});

 private:
  BinaryFile& file_;
};

}  // namespace platform
