/*
 * Turns text files and workbooks into curve records from the command line. The words are parsed
 * into a ConvertLine first, and a bad line ends the run before any file is touched. Each input
 * then goes through convertOne on its own: its kind is checked, the target name is formed, the
 * record is read, its notices are printed, and the bytes are written and given the input's time
 * stamp. A failed input is reported and the next one still runs.
 */
#include "files/convert_command.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "files/cp437.h"
#include "files/curve_writer.h"
#include "files/export_fields.h"
#include "files/export_text.h"
#include "files/file_store.h"
#include "files/record_file.h"

namespace files {

namespace {

namespace fs = std::filesystem;
using curve::CurveKind;

// An empty directory means that no -o was given, and an empty temperature leaves the subphase
// temperature to the file itself.
struct ConvertLine {
  std::vector<std::string> inputs;
  std::string directory;
  bool deposition = false;
  std::optional<float> temperature;
};

// A temperature in °C as typed: a decimal point or comma, an exponent, a sign.
std::optional<float> temperatureOf(const std::string& text) {
  // Text that unquoted would change is refused even when it reads as a number.
  float value = 0;
  if (readField(text, true, value) != FieldKind::number || unquoted(text) != text) {
    return std::nullopt;
  }
  return value;
}

// The command line, or an empty directory after a message on err.
bool parseConvertLine(const std::vector<std::string>& args, ConvertLine& line, std::ostream& err) {
  // An option that takes a value moves i past it, so the value is not looked at again as an option
  // or input.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o") {
      if (i + 1 == args.size()) {
        err << "lbtrough convert: -o needs a folder\n" << convertUsage();
        return false;
      }
      line.directory = args[++i];
    } else if (arg == "--deposition") {
      line.deposition = true;
    } else if (arg == "--temperature") {
      // The value is consumed here, so -5 is read as a temperature and does not reach the branch
      // that refuses words starting with "-".
      if (i + 1 < args.size()) line.temperature = temperatureOf(args[++i]);
      if (!line.temperature) {
        err << "lbtrough convert: --temperature needs a temperature in \u00B0C\n" << convertUsage();
        return false;
      }
    } else if (arg.starts_with("-")) {
      // An input whose name starts with "-" also ends here; written as ./-run.txt it is accepted.
      err << "lbtrough convert: unknown option " << arg << "\n" << convertUsage();
      return false;
    } else {
      line.inputs.push_back(arg);
    }
  }
  if (line.inputs.empty() || line.directory.empty()) {
    err << convertUsage();
    return false;
  }
  return true;
}

// Converts one file; false after a message on err.
bool convertOne(const std::string& input, const ConvertLine& line, std::ostream& out,
                std::ostream& err) {
  // Returns false so that each early exit can report and leave in one statement.
  const auto fail = [&](const std::string& problem) {
    err << "lbtrough convert: " << input << ": " << cp437ToUtf8(problem) << "\n";
    return false;
  };
  const std::optional<CurveKind> inputKind = curve::kindOfPath(input);
  if (!inputKind || !curve::isImport(*inputKind)) {
    return fail("not a text file or workbook (.TXT, .CSV, .XLSX)");
  }
  const CurveKind kind = line.deposition ? CurveKind::DPS : CurveKind::ISO;
  const std::string extension(curve::extensionOf(kind));
  // Only the stem is kept: data/run1.txt and more/run1.csv share one target, so once the first is
  // written the second is refused as existing.
  const fs::path target = fs::path(line.directory) / (fs::path(input).stem().string() + extension);
  std::error_code error;
  if (fs::exists(target, error)) return fail(target.string() + " exists and is not replaced");

  RecordReadOptions options;
  options.deposition = line.deposition;
  options.subphaseTemperature = line.temperature;
  RecordRead read = readRecord(input, options);
  for (const std::string& notice : read.notices) {
    err << "lbtrough convert: " << input << ": " << cp437ToUtf8(notice) << "\n";
  }
  // The notices are already printed, so they appear for a refused file too. The curve may be used
  // only after this test.
  if (read.problem) return fail(*read.problem);
  curve::Curve& curve = *read.curve;

  // The folder is made only for a record to go in, so a run that converts nothing leaves none.
  fs::create_directories(line.directory, error);
  if (!fs::is_directory(line.directory, error))
    return fail("cannot make the folder " + line.directory);
  const std::vector<std::uint8_t> bytes = curveFileBytes(curve, kind);
  std::string writeProblem;
  if (!writeBytesSafely(fileStore(), target.string(), bytes, writeProblem)) {
    return fail(target.string() + ": " + writeProblem);
  }
  // The stamp is set after the write, which would otherwise leave the record with the time of the
  // conversion. If the input's stamp cannot be had, the record keeps that time.
  if (const std::optional<FileStamp> stamp = fileStore().fileStamp(input)) {
    fileStore().setFileStamp(target.string(), *stamp);
  }
  const std::size_t points = curve::pointCount(curve);
  out << input << " -> " << target.string() << " (" << points
      << (points == 1 ? " point)\n" : " points)\n");
  return true;
}

}  // namespace

const char* convertUsage() {
  return "usage: lbtrough convert IN... -o DIR [--deposition] [--temperature CELSIUS]\n"
         "\n"
         "Imports each text file or workbook IN (.TXT, .CSV, .XLSX) as the program does (an\n"
         "isotherm, or with --deposition a deposition run) and writes it into the folder DIR\n"
         "as an .ISO (or .DPS) record named like IN. DIR is made when missing; a record\n"
         "already there is never replaced. --temperature gives the subphase temperature in\n"
         "degrees C, over the file's temperature column or header value.\n";
}

int runConvertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ConvertLine line;
  if (!parseConvertLine(args, line, err)) return 2;
  std::error_code error;
  // A missing folder passes, because convertOne makes it; something else under that name stops the
  // run before the first input.
  if (fs::exists(line.directory, error) && !fs::is_directory(line.directory, error)) {
    err << "lbtrough convert: " << line.directory << " is not a folder\n";
    return 1;
  }
  int status = 0;
  for (const std::string& input : line.inputs) {
    // Status stays 1 after a failure: of three inputs with a bad second one, the first and third
    // are still converted.
    if (!convertOne(input, line, out, err)) status = 1;
  }
  return status;
}

}  // namespace files
