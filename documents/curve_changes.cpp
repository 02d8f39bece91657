#include "documents/curve_changes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "curve/curve_kind.h"
#include "files/curve_writer.h"
#include "graph/graph_session.h"

namespace documents {

namespace {

// A 64-bit digest of everything written into it, eight bytes at a step (records run to many
// megabytes, and every exit asks of every curve), the same however the bytes are cut into
// pieces.
class DigestSink : public files::ByteSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override {
    std::size_t at = 0;
    while (held_ > 0 && held_ < 8 && at < bytes.size()) heldBytes_[held_++] = bytes[at++];
    if (held_ == 8) {
      mix(heldBytes_.data());
      held_ = 0;
    }
    for (; at + 8 <= bytes.size(); at += 8) mix(bytes.data() + at);
    while (at < bytes.size()) heldBytes_[held_++] = bytes[at++];
    length_ += bytes.size();
    return true;
  }
  std::uint64_t digest() {
    std::array<std::uint8_t, 8> tail{};
    std::copy_n(heldBytes_.begin(), held_, tail.begin());
    mix(tail.data());
    return digest_ ^ length_;
  }

 private:
  void mix(const std::uint8_t* eight) {
    std::uint64_t word = 0;
    std::memcpy(&word, eight, sizeof word);
    digest_ = (digest_ ^ word) * 0x9E3779B97F4A7C15ULL;
    digest_ ^= digest_ >> 29;
  }

  std::uint64_t digest_ = 0xcbf29ce484222325ULL;
  std::uint64_t length_ = 0;
  std::array<std::uint8_t, 8> heldBytes_{};
  std::size_t held_ = 0;
};

// The digest of the bytes a save would write; none for a curve no record layout can hold.
std::optional<std::uint64_t> recordDigest(curve::Curve& curve) {
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(curve.fileName);
  if (!kind || *kind == curve::CurveKind::TXT) return std::nullopt;
  DigestSink sink;
  if (!files::writeCurveBytes(curve, *kind, sink)) return std::nullopt;
  return sink.digest();
}

}  // namespace

void noteCurveStored(curve::Curve& curve) {
  curve.storedDigest = recordDigest(curve);
}

bool curveChanged(curve::Curve& curve) {
  if (!curve.storedDigest) return false;
  return recordDigest(curve) != curve.storedDigest;
}

std::vector<curve::Curve*> changedCurves(graph::GraphWindow& window) {
  std::vector<curve::Curve*> changed;
  for (curve::Curve* curve = window.firstCurve.get(); curve != nullptr;
       curve = curve->nextCurve.get()) {
    if (curveChanged(*curve)) changed.push_back(curve);
  }
  return changed;
}

std::vector<curve::Curve*> changedCurves() {
  std::vector<curve::Curve*> changed;
  if (!graph::session().windowList) return changed;
  for (graph::GraphWindow* window = graph::session().windowList->firstWindow.get();
       window != nullptr; window = window->nextWindow.get()) {
    for (curve::Curve* curve : changedCurves(*window)) changed.push_back(curve);
  }
  return changed;
}

}  // namespace documents
