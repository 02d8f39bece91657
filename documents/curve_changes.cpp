#include "documents/curve_changes.h"

#include <cstdint>
#include <optional>

#include "curve/curve_kind.h"
#include "files/curve_writer.h"
#include "graph/graph_session.h"

namespace documents {

namespace {

// FNV-1a over everything written into it.
class DigestSink : public files::ByteSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override {
    for (const std::uint8_t byte : bytes) {
      digest_ ^= byte;
      digest_ *= 0x100000001b3ULL;
    }
    return true;
  }
  std::uint64_t digest() const { return digest_; }

 private:
  std::uint64_t digest_ = 0xcbf29ce484222325ULL;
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
