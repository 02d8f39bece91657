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

// A 64-bit digest of everything written into it, the same however the bytes are cut into
// pieces. Records run to many megabytes and every exit asks of every curve, so the bytes are
// taken 32 at a step by four words, each mixed into a digest of its own: the four chains of
// multiplications run side by side instead of waiting on each other.
class DigestSink : public files::ByteSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override {
    std::size_t at = 0;
    if (held_ > 0) {
      while (held_ < kStep && at < bytes.size()) heldBytes_[held_++] = bytes[at++];
      if (held_ < kStep) return count(bytes);
      mix(heldBytes_.data());
      held_ = 0;
    }
    for (; at + kStep <= bytes.size(); at += kStep) mix(bytes.data() + at);
    while (at < bytes.size()) heldBytes_[held_++] = bytes[at++];
    return count(bytes);
  }
  std::uint64_t digest() {
    std::array<std::uint8_t, kStep> tail{};
    std::copy_n(heldBytes_.begin(), held_, tail.begin());
    mix(tail.data());
    std::uint64_t digest = length_;
    for (const std::uint64_t lane : lanes_) digest = mixed(digest, lane);
    return digest;
  }

 private:
  static constexpr std::size_t kLanes = 4;
  static constexpr std::size_t kStep = 8 * kLanes;

  static std::uint64_t mixed(std::uint64_t digest, std::uint64_t word) {
    digest = (digest ^ word) * 0x9E3779B97F4A7C15ULL;
    return digest ^ (digest >> 29);
  }
  void mix(const std::uint8_t* step) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, step + 8 * lane, sizeof word);
      lanes_[lane] = mixed(lanes_[lane], word);
    }
  }
  bool count(std::span<const std::uint8_t> bytes) {
    length_ += bytes.size();
    return true;
  }

  std::array<std::uint64_t, kLanes> lanes_{0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL,
                                           0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL};
  std::uint64_t length_ = 0;
  std::array<std::uint8_t, kStep> heldBytes_{};
  std::size_t held_ = 0;
};

// The digest of the bytes a save would write; none for a curve no record layout can hold.
std::optional<std::uint64_t> recordDigest(curve::Curve& curve) {
  const std::optional<curve::CurveKind> kind = curve::kindOfPath(curve.fileName);
  if (!kind || curve::isImport(*kind)) return std::nullopt;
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
