#include "graph/resolved_transform.h"

#include "graph/graph_session.h"
#include "graph/quantity_functions.h"

namespace graph {

namespace {

// Replaces a reference of exactly 0 by 1 in the header, as the ratio transforms do.
float nonZero(float& reference) {
  if (reference == 0) reference = 1.0f;
  return reference;
}

}  // namespace

ResolvedTransform::ResolvedTransform(ValueTransform transform, const curve::Curve& curve)
    : transform_(transform) {
  curve::Curve* current = currentCurve();
  const GraphWindow* window = currentWindow();
  if (transform == identityTransform) {
    kind_ = Kind::identity;
  } else if (transform == relativeTimeTransform) {
    const bool relative = window != nullptr && (window->xRelative || window->yRelative);
    if (current == nullptr || !relative) {
      kind_ = Kind::identity;
    } else {
      kind_ = Kind::less;
      operand_ = current->header.timeZero;
    }
  } else if (transform == troughAreaRatioTransform || transform == pressureRatioTransform) {
    if (current == nullptr) {
      kind_ = Kind::zero;
    } else {
      kind_ = Kind::ratio;
      curve::ExperimentHeader& h = current->header;
      operand_ = nonZero(transform == troughAreaRatioTransform ? h.troughAreaRef : h.pressureRef);
    }
  } else if (transform == pressureAreaTransform) {
    // The transform reads the current curve's point at cursorBlock and pointIndex, which
    // are the point being transformed when the curve walked is the current one.
    if (current == nullptr) {
      kind_ = Kind::zero;
    } else if (current == &curve) {
      kind_ = Kind::pressureArea;
    }
  }
}

}  // namespace graph
