// The commands without a window write their outputs only where nothing can be lost: never
// over a record, one of their inputs or a file they did not write, and their own old outputs
// only once the new one is complete.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;

// Result of one run of the program, as the tests compare it.
struct CommandRun {
  // Stays at -1 when the shell did not end by a normal exit, which no exit code from 0 to 255 can
  // be mistaken for.
  int status = -1;
  std::string errors;
};

// Runs the program with words in folder, its messages kept in logs; a command that waits is
// ended after 20 s.
CommandRun runCommand(const TempFolder& folder, const TempFolder& logs, const std::string& words) {
  // The cd lets words use bare names such as STEARIC.ISO, and a failed cd skips the program and
  // gives a non-zero status. words is left unquoted so that the shell splits it into arguments.
  // Input from /dev/null ends at once, so a prompt can't hang the run.
  const std::string command =
      "cd '" + folder.path().string() + "' && timeout 20 '" LBTROUGH_BINARY "' " + words + " > '" +
      (logs / "out").string() + "' 2> '" + (logs / "err").string() + "' < /dev/null";
  const int raw = std::system(command.c_str());
  // A run ended by timeout comes back as 124, which matches neither the 1 of a refusal nor the 0
  // of a success.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, logs.read("err")};
}

// Every entry of the folder (hidden ones too) with its bytes, a link or pipe by its kind.
std::map<std::string, std::string> snapshot(const TempFolder& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    // Links are tested first because is_fifo follows them. Noting the target instead of the bytes
    // shows when a link was replaced by a plain file of the same content.
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_fifo()) {
      // Reading a pipe that has no writer would block, so its bytes are not asked for.
      entries[name] = "pipe";
    } else {
      entries[name] = folder.read(name);
    }
  }
  return entries;
}

// Each test gets a fresh fixture, so files written by one test are not there in the next. The
// messages go to a second folder, since a log in the first would show up in the snapshots.
class WindowlessOutputs : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"STEARIC.ISO", "DIPS.DPS", "ARACHID.TXT", "RELAX.P_T"}) {
      fs::copy_file(fs::path(LBTROUGH_SAMPLES) / name, folder_ / name);
    }
    // This text and NOTES.tsv start with "Name", as a survey table does, so a check of the first
    // four letters alone would take them for old outputs.
    folder_.write("NOTES.TXT", "Name of the lab book\ttrough 2\n");
    folder_.write("NOTES.svg", "lab notes, not a figure\n");
    folder_.write("NOTES.tsv", "Name\tnotes of the day\n");
    // The relative target is resolved from the link's own folder, so it leads to the copy of
    // ARACHID.TXT made above.
    fs::create_symlink("ARACHID.TXT", folder_ / "LINK.TSV");
    ASSERT_EQ(::mkfifo((folder_ / "PIPE.TXT").c_str(), 0644), 0);
  }
  TempFolder folder_;
  TempFolder logs_;
};

TEST_F(WindowlessOutputs, AreRefusedOverRecordsInputsAndOtherFiles) {
  // The cases share one folder, which works because a refusal leaves it unchanged. new.p_t does
  // not exist beforehand, so its refusal rests on the name alone. Where STEARIC.ISO is both record
  // and input, the record reason is the one expected.
  const struct {
    const char* words;
    const char* target;
    const char* says;
  } cases[] = {
      {"survey -o STEARIC.ISO .", "STEARIC.ISO", "it is named as a record (.ISO)"},
      {"survey -o DIPS.DPS STEARIC.ISO", "DIPS.DPS", "it is named as a record (.DPS)"},
      {"survey -o new.p_t STEARIC.ISO", "new.p_t", "it is named as a record (.p_t)"},
      {"modulus STEARIC.ISO -o STEARIC.ISO", "STEARIC.ISO", "it is named as a record"},
      {"modulus ARACHID.TXT -o ARACHID.TXT", "ARACHID.TXT", "it is one of the files read"},
      {"modulus ARACHID.TXT -o LINK.TSV", "LINK.TSV",
       "it is the same file as ARACHID.TXT, one of the files read"},
      {"modulus STEARIC.ISO -o ARACHID.TXT", "ARACHID.TXT", "it exists and is not a modulus table"},
      {"survey -o NOTES.TXT STEARIC.ISO", "NOTES.TXT", "it exists and is not a survey table"},
      {"survey -o ARACHID.TXT STEARIC.ISO", "ARACHID.TXT", "it exists and is not a survey table"},
      {"plot STEARIC.ISO -o NOTES.svg", "NOTES.svg", "it exists and is not a figure"},
      {"relax RELAX.P_T -o NOTES.tsv", "NOTES.tsv", "it exists and is not a table of this command"},
      {"relax RELAX.P_T --figure NOTES.svg", "NOTES.svg", "it exists and is not a figure"},
      {"survey -o PIPE.TXT STEARIC.ISO", "PIPE.TXT", "is not a regular file"},
      {"modulus STEARIC.ISO -o PIPE.TXT", "PIPE.TXT", "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const std::map<std::string, std::string> before = snapshot(folder_);
    const CommandRun run = runCommand(folder_, logs_, c.words);
    EXPECT_EQ(run.status, 1) << run.errors;
    // For the third case the text looked for is "cannot write new.p_t: it is named as a record
    // (.p_t)"; other text may stand around it.
    EXPECT_NE(run.errors.find("cannot write " + std::string(c.target) + ": " + c.says),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(snapshot(folder_), before) << "nothing in the folder changes";
  }
}

TEST_F(WindowlessOutputs, ReplaceTheirOwnOldOutputsAndEmptyFiles) {
  // The second command of each pair changes an option or the inputs, so its output has to differ
  // from the first and an untouched old file is noticed.
  const struct {
    const char* first;
    const char* second;
    const char* target;
  } cases[] = {
      {"survey -o T.TXT STEARIC.ISO", "survey --columns all -o T.TXT DIPS.DPS STEARIC.ISO",
       "T.TXT"},
      {"modulus STEARIC.ISO -o M.TSV", "modulus STEARIC.ISO ARACHID.TXT -o M.TSV", "M.TSV"},
      {"plot STEARIC.ISO -o F.png --dpi 30", "plot STEARIC.ISO -o F.png --dpi 40", "F.png"},
      {"plot STEARIC.ISO -o F.svg", "plot ARACHID.TXT -o F.svg", "F.svg"},
      {"relax RELAX.P_T -o R.TSV", "relax RELAX.P_T --decimal-comma -o R.TSV", "R.TSV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    CommandRun run = runCommand(folder_, logs_, c.first);
    // Without a first output there would be nothing to replace, so the test stops here.
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string old = folder_.read(c.target);
    run = runCommand(folder_, logs_, c.second);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(folder_.read(c.target), old);
  }
  // An empty file is no survey table either, but it has no content to lose and is accepted as a
  // target.
  folder_.write("EMPTY.TXT", "");
  EXPECT_EQ(runCommand(folder_, logs_, "survey -o EMPTY.TXT STEARIC.ISO").status, 0);
  EXPECT_EQ(folder_.read("EMPTY.TXT"), "Name\r\nSTEARIC.ISO\r\n");
}

}  // namespace
