#include "export/pcx_writer.h"

#include "export/pcx_encoder.h"
#include "platform/machine.h"

namespace picture {

platform::DosError writePcx(std::string_view fileName, int left, int top, int right, int bottom) {
  auto& machine = platform::machine();
  auto [error, replacement] = machine.files.replace(fileName);
  if (error != platform::DosError::none) return error;
  const platform::Graphics& g = machine.graphics;
  // The file keeps its first failure, so the rows are written without a check each.
  encodePcx(
      g.page(g.activePage()), PcxRect{left, top, right, bottom},
      [&file = replacement.file()](std::span<const std::uint8_t> bytes) { file.write(bytes); });
  return replacement.commit();
}

}  // namespace picture
