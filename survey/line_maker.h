#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "survey/survey_files.h"
#include "survey/survey_table.h"

namespace survey {

// Reads the files that take part and makes their lines on a few worker threads, so that a
// survey of thousands of records uses the machine's cores, and hands the lines out in file
// order. Each worker holds one record at a time, and workers run at most a few files ahead
// of the lines taken. Destroying the maker stops the workers after their current file.
class LineMaker {
 public:
  // The line of a file, or why it could not be read.
  struct Made {
    std::string line;
    std::optional<std::string> problem;
  };

  LineMaker(const std::vector<TakingPart>& files, const SurveyTable& table);
  ~LineMaker();
  LineMaker(const LineMaker&) = delete;
  LineMaker& operator=(const LineMaker&) = delete;

  // Waits for the line of file number index; lines are taken in order, each once.
  Made take(std::size_t index);

 private:
  void work();
  static Made make(const TakingPart& file, const SurveyTable& table);

  const std::vector<TakingPart>& files_;
  const SurveyTable& table_;
  std::size_t ahead_ = 0;

  std::mutex mutex_;
  // A line was made (the taker waits), or a line was taken or the survey stops (the workers
  // wait): two signals, so that neither side wakes the other for nothing.
  std::condition_variable lineMade_;
  std::condition_variable roomAhead_;
  std::vector<std::optional<Made>> made_;
  std::size_t next_ = 0;   // the next file a worker takes
  std::size_t taken_ = 0;  // the lines handed out
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace survey
