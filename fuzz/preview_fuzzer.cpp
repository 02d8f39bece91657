// Feeds arbitrary bytes to the file dialog's preview of a record head. The first byte
// chooses the layout. Every text must fit its box.
#include <cstdint>
#include <span>

#include "filedialog/preview.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr curve::CurveKind kKinds[] = {curve::CurveKind::ISO, curve::CurveKind::DPS,
                                         curve::CurveKind::P_T, curve::CurveKind::HYS};
  const auto texts = filedialog::previewTexts(std::span(data + 1, size - 1), kKinds[data[0] % 4]);
  if (!texts) return 0;
  for (const std::string& text : *texts) fuzz::check(text.size() <= 45);
  return 0;
}
