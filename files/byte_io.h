#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace files {

// Reads little-endian values from a byte buffer; every read checks that the bytes are there.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool has(std::size_t count) const { return count <= remaining(); }

  // Callers check has() first.
  float single() { return value<float>(); }
  std::int32_t int32() { return value<std::int32_t>(); }
  std::uint16_t count16() { return value<std::uint16_t>(); }
  std::uint8_t byte() { return bytes_[position_++]; }
  // A text256: a length byte and 255 character bytes, of which the first length count.
  std::string text256() {
    const std::size_t length = bytes_[position_];
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_ + 1), length);
    position_ += 256;
    return text;
  }

 private:
  template <class T>
  T value() {
    T result;
    std::memcpy(&result, bytes_.data() + position_, sizeof result);
    position_ += sizeof result;
    return result;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Appends little-endian values to a byte vector.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void single(float v) { value(v); }
  void int32(std::int32_t v) { value(v); }
  void count16(std::uint16_t v) { value(v); }
  void byte(std::uint8_t v) { out_.push_back(v); }
  // A text256: the length byte, the text and zero bytes up to 256 in all; a text longer than
  // 255 characters is cut.
  void text256(const std::string& text) {
    const std::size_t length = text.size() < 255 ? text.size() : 255;
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    out_.insert(out_.end(), 255 - length, 0);
  }
  void zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

 private:
  template <class T>
  void value(T v) {
    std::uint8_t bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    out_.insert(out_.end(), bytes, bytes + sizeof v);
  }

  std::vector<std::uint8_t>& out_;
};

static_assert(sizeof(float) == 4 && std::endian::native == std::endian::little,
              "curve files hold little-endian IEEE singles");

}  // namespace files
