/*
 * Builds an ISO record in memory from the mean points, borrowing the header and texts of the first
 * replicate, and returns its bytes without writing a file.
 */
#include "studies/mean_record.h"

#include "curve/point_appender.h"
#include "files/curve_writer.h"

namespace studies {

namespace {

constexpr std::size_t kCommentaryText = 9;
constexpr std::size_t kLongestText = 255;

std::string commentary(std::span<const std::string> names) {
  std::string text = "mean of";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + names[i];
  // Works byte by byte, so a two-byte UTF-8 character becomes two question marks. Done before the
  // cut below, which then cannot split a character.
  for (char& c : text)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  if (text.size() > kLongestText) text.resize(kLongestText);
  return text;
}

}  // namespace

std::vector<std::uint8_t> meanRecordBytes(const curve::Curve& first,
                                          std::span<const std::string> replicateNames,
                                          std::span<const curve::PointValues> meanCurve) {
  curve::Curve mean("MEAN.ISO");
  curve::PointAppender points(mean, curve::QuantityCode::area, curve::QuantityCode::pressure);
  for (const curve::PointValues& point : meanCurve) points.add(point);
  points.finish();
  mean.header = first.header;
  mean.texts = first.texts;
  // Must follow the copy of the texts, which would otherwise overwrite the commentary.
  mean.texts[kCommentaryText] = commentary(replicateNames);
  return files::curveFileBytes(mean, curve::CurveKind::ISO);
}

}  // namespace studies
