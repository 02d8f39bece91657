#include "files/json_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace files {
namespace {

// The text the JSON library gives the double of the single's shortest text.
std::string libraryText(float value) {
  const std::optional<double> read = shortestDouble(value);
  return read ? nlohmann::json(*read).dump() : "null";
}

std::string fastText(float value) {
  std::string out;
  appendJsonNumber(out, value);
  return out;
}

TEST(JsonNumber, NamedValuesPrintAsTheLibraryPrintsThem) {
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.5f,
                          100.68994f,
                          0.1f,
                          1e-5f,
                          123456.7f,
                          1e15f,
                          1e16f,
                          3e38f,
                          1e-38f,
                          1e-45f,
                          -2.5e-7f,
                          20.0f,
                          1234567.0f,
                          std::numeric_limits<float>::infinity(),
                          std::nanf("")};
  for (const float value : values) EXPECT_EQ(fastText(value), libraryText(value)) << value;
}

TEST(JsonNumber, EverySpreadOfSinglesPrintsAsTheLibraryPrintsThem) {
  // A stride through every bit pattern of a single (all 2^32 were compared once, with none
  // differing): both signs, subnormals and the few doubles the library's formatter does not
  // print shortest among them.
  int differing = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull && differing < 5; bits += 9973) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (fastText(value) != libraryText(value)) {
      ++differing;
      ADD_FAILURE() << std::hex << bits << ": " << fastText(value) << " vs " << libraryText(value);
    }
  }
}

}  // namespace
}  // namespace files
