#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <utility>

#include "platform/graphics.h"
#include "platform/machine.h"

namespace platform {

// A rectangle of screen pixels, inclusive.
struct Box {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

using Pixels = std::set<std::pair<int, int>>;

// A freshly opened screen on a fresh machine, with helpers that read the active page in
// screen coordinates whatever the viewport.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = &installMachine(std::make_unique<NullBackend>()).graphics;
    g->initGraph();
  }

  int at(int x, int y) const { return g->page(g->activePage())[y * Graphics::kWidth + x]; }

  // Every pixel of the active page that is not black.
  Pixels lit() const {
    Pixels result;
    for (int y = 0; y < Graphics::kHeight; ++y)
      for (int x = 0; x < Graphics::kWidth; ++x)
        if (at(x, y) != kBlack) result.insert({x, y});
    return result;
  }

  // The smallest box around the pixels that are not black (empty: x2 < x1).
  Box litBox() const {
    Box box{Graphics::kWidth, Graphics::kHeight, -1, -1};
    for (const auto& [x, y] : lit()) {
      box.x1 = std::min(box.x1, x);
      box.y1 = std::min(box.y1, y);
      box.x2 = std::max(box.x2, x);
      box.y2 = std::max(box.y2, y);
    }
    return box;
  }

  Graphics* g = nullptr;
};

}  // namespace platform
