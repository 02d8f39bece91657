/*
 * Writes the current curve to its file and tells the user when that fails. The public writers
 * differ in the Write they hand to writeWithNotices: by path, by path after a check of the host
 * file behind it, or straight to the host file the curve was read from. writeWithNotices picks the
 * layout, offers the bytes through a producer and, after a success, renews the digest that
 * curveChanged compares with.
 */
#include "documents/curve_saving.h"

#include <functional>

#include "curve/path_split.h"
#include "documents/curve_changes.h"
#include "documents/document_state.h"
#include "files/curve_writer.h"
#include "files/file_notices.h"
#include "files/file_store.h"
#include "graph/graph_session.h"

namespace documents {

namespace {

// Clears keepFileDate however a write ends.
struct KeepFileDateReset {
  ~KeepFileDateReset() { documentState().keepFileDate = false; }
};

// How a write reaches its file: through the path, or to the host file itself.
using Write = std::function<bool(const files::ByteProducer& produce, std::string& problem)>;

// Writes the current curve with the notices, in the layout path's extension names.
bool writeWithNotices(const std::string& path, const Write& write) {
  // Made before the first return so that each way out clears the flag. The Write runs while this
  // object lives, so writeThroughPath still finds the flag as it was set.
  const KeepFileDateReset reset;
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return false;
  const std::string shown = curve::quotedFileName(path);
  files::FileNotices& notices = files::fileNotices();
  notices.showBusy("Save file " + shown + ". Wait...");

  const std::optional<curve::CurveKind> kind = curve::kindOfPath(path);
  if (!kind || curve::isImport(*kind)) {
    notices.showMessage("File name is " + shown + " Reload name for saving, pls");
    notices.closeBusy();
    return false;
  }
  std::string problem;
  // The bytes are made only when the Write calls this, so a Write that refuses beforehand costs no
  // encoding.
  const auto produce = [&](files::ByteSink& sink) {
    return files::writeCurveBytes(*curve, *kind, sink);
  };
  if (!write(produce, problem)) {
    notices.showMessage("Can't save file " + shown + ": " + problem);
    notices.closeBusy();
    return false;
  }
  // Reached only after a successful write: a failure keeps the old digest, and unsaved edits still
  // count as changed.
  noteCurveStored(*curve);
  notices.closeBusy();
  return true;
}

// A save through a path whose old stamp is kept when keepFileDate is set.
bool writeThroughPath(files::FileStore& store, const std::string& path,
                      const files::ByteProducer& produce, std::string& problem) {
  // The stamp has to be read before writeSafely puts new contents at the path. It stays empty when
  // the flag is off, and then no stamp is set afterwards.
  const std::optional<files::FileStamp> oldStamp =
      documentState().keepFileDate ? store.fileStamp(path) : std::optional<files::FileStamp>();
  if (!store.writeSafely(path, produce, problem)) return false;
  if (oldStamp) store.setFileStamp(path, *oldStamp);
  return true;
}

// After a write to path: a curve read from the file written there now knows the new file.
void noteRewrittenFile(files::FileStore& store, const std::string& path) {
  curve::Curve* curve = graph::currentCurve();
  const std::optional<curve::HostFile> written = store.hostFileOf(path);
  // Saving under another name leaves the curve tied to the host file it was read from; only a
  // write to that same host path renews the record.
  if (curve && curve->hostFile && written && written->path == curve->hostFile->path) {
    curve->hostFile = written;
  }
}

}  // namespace

bool writeCurveFile(const std::string& path) {
  files::FileStore& store = files::fileStore();
  return writeWithNotices(path, [&](const files::ByteProducer& produce, std::string& problem) {
    return writeThroughPath(store, path, produce, problem);
  });
}

bool writeCurveFile(const std::string& path, const std::optional<curve::HostFile>& chosen) {
  files::FileStore& store = files::fileStore();
  const bool written =
      writeWithNotices(path, [&](const files::ByteProducer& produce, std::string& problem) {
        const std::optional<curve::HostFile> now = store.hostFileOf(path);
        // Same means no file then and none now, or the same path and the same file both times. If
        // chosen is none and a file has since appeared, has_value differs and the write is
        // refused.
        const bool same = now.has_value() == chosen.has_value() &&
                          (!now || (now->path == chosen->path && now->sameFile(*chosen)));
        if (!same) {
          problem = files::kOtherFileNow;
          return false;
        }
        return writeThroughPath(store, path, produce, problem);
      });
  if (written) noteRewrittenFile(store, path);
  return written;
}

bool saveCurrentCurve() {
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return false;
  if (!curve->hostFile) return writeCurveFile(curve->fileName);
  files::FileStore& store = files::fileStore();
  // This way bypasses writeThroughPath, so the flag is passed on to the store as an argument.
  const bool keepStamp = documentState().keepFileDate;
  return writeWithNotices(
      curve->fileName, [&](const files::ByteProducer& produce, std::string& problem) {
        return store.replaceHostFile(*curve->hostFile, produce, keepStamp, problem);
      });
}

bool needsNewName(const curve::Curve& curve) {
  return curve.fromText || curve.fileName.find(".TXT") != std::string::npos ||
         curve.fileName.find("NoName") != std::string::npos;
}

}  // namespace documents
