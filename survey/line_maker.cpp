#include "survey/line_maker.h"

#include <algorithm>
#include <exception>
#include <new>

#include "curve/curve.h"
#include "files/curve_reader.h"
#include "files/file_store.h"

namespace survey {

namespace {

// Reading records is memory-bound; more workers than this gain little on any machine.
constexpr unsigned kMostWorkers = 8;

}  // namespace

LineMaker::LineMaker(const std::vector<TakingPart>& files, const SurveyTable& table)
    : files_(files), table_(table), made_(files.size()) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t count = std::min<std::size_t>({cores, kMostWorkers, files.size()});
  ahead_ = 4 * std::max<std::size_t>(count, 1);
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

LineMaker::~LineMaker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  roomAhead_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

LineMaker::Made LineMaker::take(std::size_t index) {
  std::unique_lock lock(mutex_);
  lineMade_.wait(lock, [&] { return made_[index].has_value(); });
  Made made = std::move(*made_[index]);
  made_[index].reset();
  taken_ = index + 1;
  lock.unlock();
  roomAhead_.notify_one();
  return made;
}

void LineMaker::work() {
  for (;;) {
    std::size_t index = 0;
    {
      std::unique_lock lock(mutex_);
      roomAhead_.wait(lock, [&] { return stopping_ || next_ < taken_ + ahead_; });
      if (stopping_ || next_ == files_.size()) return;
      index = next_++;
    }
    Made made = make(files_[index], table_);
    {
      const std::lock_guard lock(mutex_);
      made_[index] = std::move(made);
    }
    lineMade_.notify_one();
  }
}

LineMaker::Made LineMaker::make(const TakingPart& file, const SurveyTable& table) {
  Made made;
  try {
    // Read as File Open reads it, with its results recomputed; let go once the line is made.
    curve::Curve curve(file.file.fullPath);
    files::CurveReadRequest read;
    read.path = file.file.hostPath.string();
    read.fileDate = file.file.dateText;
    files::HostFileStore store;
    made.problem = files::readCurveData(curve, read, store);
    if (!made.problem) made.line = table.fileLine(file, curve);
  } catch (const std::bad_alloc&) {
    made.problem = "not enough memory to read it";
  } catch (const std::exception& failure) {
    // A worker must not end the program; the file is passed over like any unreadable one.
    made.problem = failure.what();
  }
  return made;
}

}  // namespace survey
