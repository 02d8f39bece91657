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

// One layout of a run: make turns the run into the file's content, which is stored under name.
// Every maker in a test gets the same ExportRun, so the imports can be compared with each other.
struct Fixture {
  const char* name;
  std::string (*make)(const ExportRun&);
  const char* notices;  // what convert and info say on standard error
  bool samePoints;      // the points of the program's own layout, exactly
};

// Points alike but for S, which a unit of another scale (mm²) takes to within a single's
// precision.
void expectPointsNear(const json& points, const json& expected, const char* name) {
  // A wrong size ends this helper before the loop could index past the shorter list, but the
  // calling test goes on: a fatal assertion returns only from the function it stands in.
  ASSERT_EQ(points.size(), expected.size()) << name;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t column = 0; column < 5; ++column) {
      const double value = points[i][column];
      const double wanted = expected[i][column];
      if (column == 3) {
        // The tolerance is relative: S = 100 may be off by 0.00001. A wanted value of 0 would have
        // to be met exactly.
        EXPECT_NEAR(value, wanted, wanted * 1e-7) << name << " point " << i;
      } else {
        EXPECT_EQ(value, wanted) << name << " point " << i << " column " << column;
      }
    }
  }
}

// instrumentExport is called with the run alone here and with a second argument below; the two
// wrappers give both forms the one-argument signature that Fixture::make holds.
std::string instrument(const ExportRun& run) {
  return test_support::instrumentExport(run);
}
std::string instrumentWithoutMma(const ExportRun& run) {
  return test_support::instrumentExport(run, false);
}

// The order matters: the test takes the last entry as the reference for the points and addresses
// entries 4 (TRAILER.TXT) and 5 (TITLES.CSV) by index. The stems must differ as well, because all
// records go into one folder with their extension changed to .ISO, and a second EXPORT would meet
// the first one's record, which is not replaced.
const Fixture kFixtures[] = {
    {"EXPORT.TXT", instrument, "", true},
    {"NOMMA.TXT", instrumentWithoutMma, "", false},
    {"SHEET.TXT", test_support::csvExport, "", true},
    {"NUMPY.TXT", test_support::numpyExport, "", true},
    {"TRAILER.TXT", test_support::titledWithTrailer, "1 line without a point was passed over",
     true},
    {"TITLES.CSV", test_support::spreadsheetCsv, "", true},
    {"LOCALE.CSV", test_support::semicolonCsv, "", true},
    {"UNITS.TXT", test_support::unitsRowExport, "", false},
    {"BOOK.XLSX", test_support::workbookExport, "", true},
    {"PLAIN.TXT", test_support::handMadeFile, "", true},
};

class ConvertCommand : public testing::Test {
 protected:
  // Both streams are emptied first, so a check sees the text of the latest call alone. The result
  // is the exit code: 0 when all went well, 1 when an input or the output folder failed, 2 for a
  // wrong command line.
  int convert(const std::vector<std::string>& args) {
    out_.str(""), err_.str("");
    return files::runConvertCommand(args, out_, err_);
  }
  // Uses streams of its own, so out_ and err_ still hold what the last convert said. The check is
  // EXPECT because ASSERT cannot stand in a function that returns a value.
  json info(const std::string& path) {
    std::ostringstream out, err;
    EXPECT_EQ(files::runInfoCommand({path, "--points"}, out, err), 0) << err.str();
    infoErrors_ = err.str();
    return json::parse(out.str());
  }

  test_support::TempFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
  // Overwritten by each info call, so a test must compare it before it asks for the next file.
  std::string infoErrors_;
};

TEST_F(ConvertCommand, EachFixtureBecomesARecordOfTheImportsPoints) {
  // The 25 and the 40 come back in the checks below, as the subphase temperature and as "(40
  // points)".
  const ExportRun run = test_support::volmerRun(20, 2, 25, 40);
  std::vector<std::string> inputs;
  for (const Fixture& f : kFixtures) {
    folder_.write(f.name, f.make(run));
    inputs.push_back((folder_ / f.name).string());
  }
  std::vector<std::string> args = inputs;
  args.insert(args.end(), {"-o", (folder_ / "out").string()});
  // One call converts all the inputs, so the notice of one file must not keep the others from
  // being written.
  ASSERT_EQ(convert(args), 0) << err_.str();

  const json plain = info(inputs.back());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Fixture& f = kFixtures[i];
    const json imported = info(inputs[i]);
    // infoErrors_ still belongs to the input here; reading the record a few lines down replaces
    // it. An empty notice means that info must print nothing at all on standard error.
    const std::string expectedErrors =
        *f.notices ? "lbtrough info: " + inputs[i] + ": " + f.notices + "\n" : "";
    EXPECT_EQ(infoErrors_, expectedErrors) << f.name;
    const std::string record = (folder_ / "out" / f.name).replace_extension(".ISO").string();
    const json written = info(record);
    EXPECT_EQ(written["kind"], "ISO") << f.name;
    // Exact for every layout, since the record must hold just what the import gave. How near the
    // import is to the reference is a separate question, asked below.
    EXPECT_EQ(written["points"], imported["points"]) << f.name;
    EXPECT_EQ(written["subphaseTemperature"], 25) << f.name;
    // NOMMA.TXT falls through both branches: its points are checked against its own record but not
    // against the reference.
    if (f.samePoints) {
      EXPECT_EQ(imported["points"], plain["points"]) << f.name;
    } else if (std::string(f.name) == "UNITS.TXT") {
      expectPointsNear(imported["points"], plain["points"], f.name);
    }
    EXPECT_NE(out_.str().find(record + " (40 points)"), std::string::npos) << out_.str();
  }
  // Compares the whole text, so the other nine inputs must have been converted without a word.
  EXPECT_EQ(err_.str(),
            "lbtrough convert: " + inputs[4] + ": 1 line without a point was passed over\n");
  // kind follows the file as it stands on disk, importedAs the kind of record it is read into.
  EXPECT_EQ(info(inputs[5])["kind"], "CSV");
  EXPECT_EQ(info(inputs[5])["importedAs"], "ISO");
  const json withHeader = info((folder_ / "out" / "EXPORT.ISO").string());
  EXPECT_EQ(withHeader["texts"][0]["text"], "Stearic acid");
  EXPECT_EQ(withHeader["header"]["molarMass"], 284.48);
  const json fromWorkbook = info((folder_ / "out" / "BOOK.ISO").string());
  EXPECT_EQ(fromWorkbook["texts"][0]["text"], "Stearic acid") << "a header line from a sheet";
  EXPECT_EQ(fromWorkbook["header"]["molarMass"], 284.48);
  // The date is packed as year, month and day, with the month in the second lowest byte and the
  // day in the lowest: 14.03.2025 gives 132710400 + 768 + 14 = 132711182.
  EXPECT_EQ(withHeader["header"]["dateCode"], 2025 * 65536 + 3 * 256 + 14);
}

TEST_F(ConvertCommand, AGivenTemperatureIsTheSubphaseTemperature) {
  const ExportRun run = test_support::volmerRun(20, 2, 25, 10);
  folder_.write("NOTEMP.CSV", test_support::withoutTemperature(run));
  folder_.write("EXPORT.TXT", test_support::instrumentExport(run));
  const std::string noTemperature = (folder_ / "NOTEMP.CSV").string();
  const std::string withTemperature = (folder_ / "EXPORT.TXT").string();
  const std::string notice =
      "no temperature in the file: n uses 0 \u00B0C until one is entered in Edit";

  // This record goes to "bare" and the later one to "given", because both are called NOTEMP.ISO
  // and an existing record would be refused.
  ASSERT_EQ(convert({noTemperature, "-o", (folder_ / "bare").string()}), 0);
  EXPECT_EQ(err_.str(), "lbtrough convert: " + noTemperature + ": " + notice + "\n");
  const json plain = info(noTemperature);
  EXPECT_EQ(infoErrors_, "lbtrough info: " + noTemperature + ": " + notice + "\n");
  EXPECT_EQ(plain["subphaseTemperature"], 0);
  const json hand = info((folder_ / "bare" / "NOTEMP.ISO").string());
  EXPECT_EQ(hand["subphaseTemperature"], 0);

  // One option serves both inputs. The comma is read as a decimal comma, so "21,5" is 21.5 below.
  ASSERT_EQ(convert({noTemperature, withTemperature, "--temperature", "21,5", "-o",
                     (folder_ / "given").string()}),
            0);
  EXPECT_EQ(err_.str(), "") << "a temperature given leaves nothing to say";
  for (const char* name : {"NOTEMP.ISO", "EXPORT.ISO"}) {
    const json given = info((folder_ / "given" / name).string());
    EXPECT_EQ(given["subphaseTemperature"], 21.5) << name << ": it wins over the file's";
    // The text beside the number has to follow it, and is written with a point although the option
    // had a comma.
    EXPECT_EQ(given["texts"][4]["text"], "21.5") << name;
  }
  const json reference = info(withTemperature);
  const json given = info((folder_ / "given" / "NOTEMP.ISO").string());
  ASSERT_EQ(given["points"].size(), reference["points"].size());
  for (std::size_t i = 0; i < given["points"].size(); ++i) {
    json expected = reference["points"][i];
    // The option sets the subphase temperature alone; the temperature of each point stays 0 and is
    // not filled with 21.5.
    expected[4] = 0;  // the file has no temperature column
    EXPECT_EQ(given["points"][i], expected) << i;
  }

  // The value must be a number as a whole: "2O" ends in the letter O and is refused, not read as
  // 2.
  for (const char* bad : {"warm", "", "2O"}) {
    EXPECT_EQ(convert({noTemperature, "--temperature", bad, "-o", folder_.path().string()}), 2)
        << bad;
  }
  EXPECT_EQ(convert({noTemperature, "-o", folder_.path().string(), "--temperature"}), 2);
}

TEST_F(ConvertCommand, DepositionRunsAreWrittenAsDpsRecords) {
  // Two titled columns, separated by tabs, with a decimal comma in the last value.
  folder_.write("DIP.TXT", "Time\tS\n0\t100\n5\t97,5\n");
  ASSERT_EQ(convert({(folder_ / "DIP.TXT").string(), "--deposition", "-o", folder_.path()}), 0)
      << err_.str();
  const json written = info((folder_ / "DIP.DPS").string());
  EXPECT_EQ(written["kind"], "DPS");
  // Each point is area, pressure, time, S, temperature. The second row, 5 and 97,5, becomes
  // [0,0,5,97.5,0], with 0 for the three quantities that have no column.
  EXPECT_EQ(written["points"], json::parse("[[0,0,0,100,0],[0,0,5,97.5,0]]"));
  EXPECT_EQ(err_.str(), "") << "a deposition run needs no A or pressure";
}

TEST_F(ConvertCommand, NothingIsReplacedAndEveryBadInputIsTold) {
  folder_.write("RUN.TXT", "0\t100\t80\t1\t20\n");
  folder_.write("RUN.ISO", "an old record");
  folder_.write("VOLTS.TXT", "U;I\n1;2\n");
  folder_.write("OLD.ISO", "");
  const std::string dir = folder_.path().string();
  // Each input fails in a different way, and each must be reported, so the command may not stop at
  // the first. One failure is enough for exit code 1.
  EXPECT_EQ(
      convert({dir + "/RUN.TXT", dir + "/VOLTS.TXT", dir + "/OLD.ISO", dir + "/NO.TXT", "-o", dir}),
      1);
  EXPECT_EQ(folder_.read("RUN.ISO"), "an old record");
  // Copied, because the next convert empties err_.
  const std::string errors = err_.str();
  EXPECT_NE(errors.find(dir + "/RUN.TXT: " + dir + "/RUN.ISO exists and is not replaced"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find(dir + "/VOLTS.TXT: no known columns: U, I"), std::string::npos) << errors;
  EXPECT_NE(errors.find(dir + "/OLD.ISO: not a text file or workbook (.TXT, .CSV, .XLSX)"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find(dir + "/NO.TXT: "), std::string::npos) << errors;
  EXPECT_FALSE(folder_.exists("VOLTS.ISO"));

  EXPECT_EQ(convert({dir + "/NO.TXT", dir + "/VOLTS.TXT", "-o", dir + "/out"}), 1);
  EXPECT_FALSE(folder_.exists("out")) << "a folder is made only for a record to go in";
  EXPECT_EQ(convert({dir + "/RUN.TXT", "-o", dir + "/RUN.ISO"}), 1);
  EXPECT_NE(err_.str().find("RUN.ISO is not a folder"), std::string::npos) << err_.str();

  // No -o, no input, -o without a value, an unknown option. The type spelled out on the first list
  // gives the loop its element type, to which the bare braces after it are converted.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"X.TXT"}, {"-o", dir}, {"X.TXT", "-o"}, {"X.TXT", "--all"}}) {
    EXPECT_EQ(convert(args), 2);
    EXPECT_NE(err_.str().find("usage: lbtrough convert"), std::string::npos) << err_.str();
  }
}

TEST_F(ConvertCommand, TheProgramRunsItFromItsCommandLine) {
  folder_.write("RUN.TXT", "0\t100\t80\t1\t20\n");
  // Runs the built program through the shell. LBTROUGH_BINARY must be a string literal, since it
  // is joined to its neighbours at compile time. Changing to the folder first lets the names be
  // relative, so the printed line can be compared whole.
  const std::string command = "cd '" + folder_.path().string() +
                              "' && '" LBTROUGH_BINARY
                              "' convert RUN.TXT -o out > stdout.txt 2> stderr.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << folder_.read("stderr.txt");
  EXPECT_EQ(folder_.read("stdout.txt"), "RUN.TXT -> out/RUN.ISO (1 point)\n");
  EXPECT_TRUE(folder_.exists("out/RUN.ISO"));
}

}  // namespace
