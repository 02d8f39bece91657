#include "documents/curve_saving.h"

#include <optional>

#include "curve/path_split.h"
#include "files/curve_writer.h"
#include "files/file_notices.h"
#include "files/file_store.h"
#include "graph/graph_state.h"

namespace documents {

bool keepFileDate = false;

namespace {

// Clears keepFileDate however a write ends.
struct KeepFileDateReset {
  ~KeepFileDateReset() { keepFileDate = false; }
};

}  // namespace

bool writeCurveFile(const std::string& path) {
  const KeepFileDateReset reset;
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return false;
  const std::string shown = curve::quotedFileName(path);
  files::FileStore& store = files::fileStore();
  const std::optional<files::FileStamp> oldStamp =
      keepFileDate ? store.fileStamp(path) : std::optional<files::FileStamp>();
  files::FileNotices& notices = files::fileNotices();
  notices.showBusy("Save file " + shown + ". Wait...");

  const std::optional<curve::CurveKind> kind = curve::kindOfPath(path);
  if (!kind || *kind == curve::CurveKind::TXT) {
    notices.showMessage("File name is " + shown + " Reload name for saving, pls");
    notices.closeBusy();
    return false;
  }
  std::string problem;
  const auto produce = [&](files::ByteSink& sink) {
    return files::writeCurveBytes(*curve, *kind, sink);
  };
  if (!store.writeSafely(path, produce, problem)) {
    notices.showMessage("Can't save file " + shown + ": " + problem);
    notices.closeBusy();
    return false;
  }
  if (oldStamp) store.setFileStamp(path, *oldStamp);
  notices.closeBusy();
  return true;
}

}  // namespace documents
