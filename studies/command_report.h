#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace studies {

// How an analysis command speaks on standard error: every line starts with "lbtrough NAME: ",
// a wrong command line is followed by the usage and ends the command with status 2, a failed
// input or output with status 1.
class CommandReport {
 public:
  CommandReport(std::string_view name, const char* usage, std::ostream& err)
      : prefix_("lbtrough " + std::string(name) + ": "), usage_(usage), err_(err) {}

  // A line of news that does not stop the command.
  void notice(std::string_view text) const { err_ << prefix_ << text << "\n"; }
  // The command line is wrong: the problem, the usage, status 2.
  int usageError(std::string_view problem) const {
    err_ << prefix_ << problem << "\n" << usage_;
    return 2;
  }
  // The command could not do its work: the problem, status 1.
  int failure(std::string_view problem) const {
    notice(problem);
    return 1;
  }
  // An input could not be used: its name with the problem, status 1.
  int failure(std::string_view path, std::string_view problem) const {
    err_ << prefix_ << path << ": " << problem << "\n";
    return 1;
  }

 private:
  std::string prefix_;
  const char* usage_;
  std::ostream& err_;
};

}  // namespace studies
