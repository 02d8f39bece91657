// Feeds host folder contents to the DOS naming: names are the input's lines; the first byte
// tells how many of them the folder held when it was first read, the rest appear later.
// Every DOS name must be a valid 8.3 name, no two alike, a first reading must not depend on
// the order of the names, and names that appear later never change the DOS name (so the file)
// of a name given out before.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/dos_names.h"

namespace {

void checkNames(const std::vector<std::string>& dos) {
  std::set<std::string> seen;
  for (const std::string& name : dos) {
    fuzz::check(platform::isShortName(name));
    fuzz::check(platform::asciiUpper(name) == name);
    fuzz::check(seen.insert(name).second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> names;
  std::set<std::string> distinct;
  std::string current;
  for (std::size_t i = 1; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      if (!current.empty() && current != "." && current != ".." &&
          current.find('/') == std::string::npos && distinct.insert(current).second) {
        names.push_back(current);
      }
      current.clear();
    } else if (data[i] != 0) {
      current += static_cast<char>(data[i]);
    }
  }
  const std::size_t first = std::min<std::size_t>(data[0], names.size());
  const std::vector<std::string> before(names.begin(), names.begin() + static_cast<long>(first));

  platform::HeldNames held;
  const std::vector<std::string> shown = platform::assignShortNames(before, held);
  checkNames(shown);
  std::vector<std::string> reversed(before.rbegin(), before.rend());
  std::vector<std::string> again = platform::assignShortNames(reversed);
  std::reverse(again.begin(), again.end());
  fuzz::check(again == shown);

  const std::vector<std::string> after = platform::assignShortNames(names, held);
  checkNames(after);
  for (std::size_t i = 0; i < first; ++i) fuzz::check(after[i] == shown[i]);
  for (std::size_t i = 0; i < names.size(); ++i) fuzz::check(held.at(names[i]) == after[i]);
  return 0;
}
