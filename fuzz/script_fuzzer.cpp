// Feeds arbitrary text to the headless script parser: it either gives commands or refuses
// the script with a message naming a line, and never fails otherwise.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/script_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    platform::parseScript(text, "fuzz");
  } catch (const platform::ScriptEnded& refused) {
    fuzz::check(refused.status == 2 && refused.message.starts_with("fuzz line "));
  }
  return 0;
}
