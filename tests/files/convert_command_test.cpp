// lbtrough convert: each text export becomes a record holding the import's points.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "files/convert_command.h"
#include "files/info_command.h"
#include "tests/support/program_run.h"
#include "tests/support/text_exports.h"

namespace {

using nlohmann::json;
using test_support::ExportRun;

struct Fixture {
  const char* name;
  std::string (*make)(const ExportRun&);
  const char* notices;  // what convert and info say on standard error
};

std::string instrument(const ExportRun& run) {
  return test_support::instrumentExport(run);
}
std::string instrumentWithoutMma(const ExportRun& run) {
  return test_support::instrumentExport(run, false);
}

const Fixture kFixtures[] = {
    {"EXPORT.TXT", instrument, ""},
    {"NOMMA.TXT", instrumentWithoutMma, ""},
    {"SHEET.TXT", test_support::csvExport, ""},
    {"NUMPY.TXT", test_support::numpyExport, ""},
    {"TRAILER.TXT", test_support::titledWithTrailer, "1 line without a point was passed over"},
    {"PLAIN.TXT", test_support::handMadeFile, ""},
};

class ConvertCommand : public testing::Test {
 protected:
  int convert(const std::vector<std::string>& args) {
    out_.str(""), err_.str("");
    return files::runConvertCommand(args, out_, err_);
  }
  json info(const std::string& path) {
    std::ostringstream out, err;
    EXPECT_EQ(files::runInfoCommand({path, "--points"}, out, err), 0) << err.str();
    infoErrors_ = err.str();
    return json::parse(out.str());
  }

  test_support::TempFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
  std::string infoErrors_;
};

TEST_F(ConvertCommand, EachFixtureBecomesARecordOfTheImportsPoints) {
  const ExportRun run = test_support::volmerRun(20, 2, 25, 40);
  std::vector<std::string> inputs;
  for (const Fixture& f : kFixtures) {
    folder_.write(f.name, f.make(run));
    inputs.push_back((folder_ / f.name).string());
  }
  std::vector<std::string> args = inputs;
  args.insert(args.end(), {"-o", (folder_ / "out").string()});
  ASSERT_EQ(convert(args), 0) << err_.str();

  const json plain = info(inputs.back());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Fixture& f = kFixtures[i];
    const json imported = info(inputs[i]);
    const std::string expectedErrors =
        *f.notices ? "lbtrough info: " + inputs[i] + ": " + f.notices + "\n" : "";
    EXPECT_EQ(infoErrors_, expectedErrors) << f.name;
    std::string record = (folder_ / "out" / f.name).string();
    record.replace(record.size() - 3, 3, "ISO");
    const json written = info(record);
    EXPECT_EQ(written["kind"], "ISO") << f.name;
    EXPECT_EQ(written["points"], imported["points"]) << f.name;
    EXPECT_EQ(written["subphaseTemperature"], 25) << f.name;
    if (std::string(f.name) != "NOMMA.TXT") {
      EXPECT_EQ(imported["points"], plain["points"]) << f.name;
    }
    EXPECT_NE(out_.str().find(record + " (40 points)"), std::string::npos) << out_.str();
  }
  EXPECT_EQ(err_.str(),
            "lbtrough convert: " + inputs[4] + ": 1 line without a point was passed over\n");
  const json withHeader = info((folder_ / "out" / "EXPORT.ISO").string());
  EXPECT_EQ(withHeader["texts"][0]["text"], "Stearic acid");
  EXPECT_EQ(withHeader["header"]["molarMass"], 284.48);
  EXPECT_EQ(withHeader["header"]["dateCode"], 2025 * 65536 + 3 * 256 + 14);
}

TEST_F(ConvertCommand, DepositionRunsAreWrittenAsDpsRecords) {
  folder_.write("DIP.TXT", "Time\tS\n0\t100\n5\t97,5\n");
  ASSERT_EQ(convert({(folder_ / "DIP.TXT").string(), "--deposition", "-o", folder_.path()}), 0)
      << err_.str();
  const json written = info((folder_ / "DIP.DPS").string());
  EXPECT_EQ(written["kind"], "DPS");
  EXPECT_EQ(written["points"], json::parse("[[0,0,0,100,0],[0,0,5,97.5,0]]"));
  EXPECT_EQ(err_.str(), "") << "a deposition run needs no A or pressure";
}

TEST_F(ConvertCommand, NothingIsReplacedAndEveryBadInputIsTold) {
  folder_.write("RUN.TXT", "0\t100\t80\t1\t20\n");
  folder_.write("RUN.ISO", "an old record");
  folder_.write("VOLTS.TXT", "U;I\n1;2\n");
  folder_.write("OLD.ISO", "");
  const std::string dir = folder_.path().string();
  EXPECT_EQ(
      convert({dir + "/RUN.TXT", dir + "/VOLTS.TXT", dir + "/OLD.ISO", dir + "/NO.TXT", "-o", dir}),
      1);
  EXPECT_EQ(folder_.read("RUN.ISO"), "an old record");
  const std::string errors = err_.str();
  EXPECT_NE(errors.find(dir + "/RUN.TXT: " + dir + "/RUN.ISO exists and is not replaced"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find(dir + "/VOLTS.TXT: no known columns: U, I"), std::string::npos) << errors;
  EXPECT_NE(errors.find(dir + "/OLD.ISO: not a text file (.TXT)"), std::string::npos) << errors;
  EXPECT_NE(errors.find(dir + "/NO.TXT: "), std::string::npos) << errors;
  EXPECT_FALSE(folder_.exists("VOLTS.ISO"));

  EXPECT_EQ(convert({dir + "/NO.TXT", dir + "/VOLTS.TXT", "-o", dir + "/out"}), 1);
  EXPECT_FALSE(folder_.exists("out")) << "a folder is made only for a record to go in";
  EXPECT_EQ(convert({dir + "/RUN.TXT", "-o", dir + "/RUN.ISO"}), 1);
  EXPECT_NE(err_.str().find("RUN.ISO is not a folder"), std::string::npos) << err_.str();

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"X.TXT"}, {"-o", dir}, {"X.TXT", "-o"}, {"X.TXT", "--all"}}) {
    EXPECT_EQ(convert(args), 2);
    EXPECT_NE(err_.str().find("usage: lbtrough convert"), std::string::npos) << err_.str();
  }
}

TEST_F(ConvertCommand, TheProgramRunsItFromItsCommandLine) {
  folder_.write("RUN.TXT", "0\t100\t80\t1\t20\n");
  const std::string command = "cd '" + folder_.path().string() +
                              "' && '" LBTROUGH_BINARY
                              "' convert RUN.TXT -o out > stdout.txt 2> stderr.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << folder_.read("stderr.txt");
  EXPECT_EQ(folder_.read("stdout.txt"), "RUN.TXT -> out/RUN.ISO (1 point)\n");
  EXPECT_TRUE(folder_.exists("out/RUN.ISO"));
}

}  // namespace
