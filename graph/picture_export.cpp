/*
 * Holds one replaceable callback in a function-local static and runs it on request; an empty one
 * is skipped.
 */
#include "graph/picture_export.h"

#include <utility>

namespace graph {

namespace {

std::function<void()>& pictureExporter() {
  static std::function<void()> exporter;
  return exporter;
}

}  // namespace

void setPictureExporter(std::function<void()> exporter) {
  pictureExporter() = std::move(exporter);
}

void exportPicture() {
  if (pictureExporter()) pictureExporter()();
}

}  // namespace graph
