#pragma once

#include <cstdlib>

namespace fuzz {

// A property every input must keep; a broken one is a finding.
inline void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
