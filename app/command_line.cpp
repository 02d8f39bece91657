/*
 * Turns the program's arguments into a CommandLine and holds the help text. parseCommandLine goes
 * through the arguments once from left to right, letting an option that needs a value consume the
 * argument after it, and then checks which options may stand together. Problems are not thrown or
 * printed but left as a message in the error field, so a caller has to look at that field before
 * using the rest.
 */
#include "app/command_line.h"

#include <cctype>
#include <cstdio>

namespace app {

namespace {

// Reads H:M:S into milliseconds since midnight: 10:30:15 becomes 37815 s, so 37815000. Leaves ms
// untouched when it returns false, so a refused text does not disturb the clock start already
// there.
bool parseClock(const std::string& text, long long& ms) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  // The extra %c catches anything after the seconds: "10:00:00x" converts four items and "10:00"
  // only two, so both are refused. One-digit parts such as 9:5:0 pass.
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  ms = ((h * 60ll + m) * 60 + s) * 1000;
  return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Steps i onto the next argument, so the loop does not see the value again as an option or a
    // file. The value is taken as it stands, even when it begins with a dash. At the end of the
    // list it sets the error and returns null; a keeps naming the option, since it was bound
    // before i moved.
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= arguments.size()) {
        line.error = a + " needs a value";
        return nullptr;
      }
      return &arguments[++i];
    };
    if (a == "--help" || a == "-h") {
      line.help = true;
    } else if (a == "--version") {
      line.version = true;
    } else if (a == "--headless") {
      line.headless = true;
    } else if (a == "--script") {
      if (const auto* v = value()) line.script = *v;
    } else if (a == "--shot-at-end") {
      if (const auto* v = value()) line.shotAtEnd = *v;
    } else if (a == "--clock") {
      const auto* v = value();
      // When the value is missing, v is null and the message set by value() stays; only a value
      // that is there but does not parse gets this one.
      if (v && !parseClock(*v, line.clockStart)) line.error = "--clock wants HH:MM:SS";
    } else if (a == "--drive") {
      const auto* v = value();
      if (!v) break;
      // The size is tested first, so that both characters exist before they are read; it also
      // refuses "D=", which names no folder. The cast is needed because isalpha is undefined for
      // negative char values.
      if (v->size() < 3 || !std::isalpha(static_cast<unsigned char>((*v)[0])) || (*v)[1] != '=') {
        line.error = "--drive wants LETTER=FOLDER, for example D=/home/lab/data";
      } else {
        // The letter is stored in upper case: d=/data gives the pair D and /data. A letter given
        // twice is stored twice, in the order given.
        line.drives.emplace_back(
            static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[0]))), v->substr(2));
      }
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short for this branch and is kept as a file name.
      line.error = "unknown option " + a;
    } else {
      line.files.push_back(a);
    }
    // Stops at the first problem, so that a later argument cannot replace its message. What was
    // read before it stays in line.
    if (!line.error.empty()) break;
  }
  // The combinations are checked after the loop, so the order of the options does not matter:
  // --script may come before --headless. An empty script name counts as none. A message from the
  // loop is kept, as both checks run only while error is empty.
  if (line.error.empty() && line.headless && line.script.empty()) {
    line.error = "--headless needs --script FILE";
  }
  if (line.error.empty() && !line.headless && (!line.script.empty() || !line.shotAtEnd.empty())) {
    line.error = "--script and --shot-at-end go with --headless";
  }
  return line;
}

// The adjacent literals join into one string, so each line must bring its own \n. Defaults and
// limits are typed in here as plain text and do not follow a change in the code. parseCommandLine
// knows just the options listed under "options:", and -h besides; a command's own option, such as
// --points, would be an unknown option there.
std::string usageText() {
  return "usage: lbtrough [options] [FILE...]\n"
         "       lbtrough info [--points] FILE...\n"
         "       lbtrough convert IN... -o DIR [--deposition] [--temperature CELSIUS]\n"
         "       lbtrough survey [--subdirs] [--mask .ISO] [--columns LIST|all] -o OUT.TXT\n"
         "                       [DIR|FILE...]\n"
         "       lbtrough plot FILE... -o OUT.svg|OUT.pdf|OUT.png [plot options]\n"
         "       lbtrough modulus FILE... [--smooth N] [--order K] [--pi-min P] [--lift-off P]\n"
         "                        [-o OUT.TSV] [--decimal-comma]\n"
         "       lbtrough fit FILE (--ax A1,A2 | --am PI1,PI2) [--json] [--save]\n"
         "                    [--temperature T]\n"
         "       lbtrough mixing --x X1,X2,... FILE1 FILE2... [--pressures P1,P2,...] [--from P]\n"
         "       lbtrough average FILE... [--step S] [--record OUT.ISO]\n"
         "       lbtrough hysteresis FILE.HYS [--at PI]\n"
         "       lbtrough relax FILE.P_T [--window MIN]\n"
         "       (mixing, average, hysteresis and relax take -o OUT.tsv, --figure OUT and\n"
         "       --decimal-comma)\n"
         "\n"
         "Opens Langmuir-Blodgett trough records (.ISO .DPS .P_T .HYS) and points\n"
         "(.TXT .CSV .XLSX) in a window.\n"
         "\n"
         "options:\n"
         "  --drive L=DIR        map DOS drive L: onto the folder DIR (C: is / unless mapped)\n"
         "  --headless           run without a window, driven by a script\n"
         "  --script FILE        the script for --headless\n"
         "  --shot-at-end PATH   write the final screen as a PNG when the script is used up\n"
         "  --clock HH:MM:SS     time of day the headless clock starts at (default 10:00:00)\n"
         "  --help               show this text\n"
         "  --version            show the version\n"
         "\n"
         "info prints each record as a JSON object: header, texts, results and ranges;\n"
         "with --points every point as well.\n"
         "convert imports each text file or workbook IN and writes it into DIR as an .ISO\n"
         "record (a .DPS record with --deposition); --temperature gives the subphase\n"
         "temperature in degrees C, over the file's own.\n"
         "\n"
         "survey writes the parameters and results of a folder of records (or of the files\n"
         "named) into one tab-separated table, as the file dialog's \"Table of\" does;\n"
         "lbtrough survey --help tells more; every command takes --help.\n"
         "\n"
         "plot draws the records, overlaid, as a figure for a paper (format by the name):\n"
         "  --x A|S|T|Pi         x axis: area per molecule, trough area, time, pressure\n"
         "                       (default A for isotherms, T for the other records)\n"
         "  --y Pi|S|A|modulus|PiA  y axis: pressure, trough area, area, the compression\n"
         "                       modulus Cs^-1, the product PiA (default Pi, or S)\n"
         "  --dpi N              PNG resolution, 30 to 2400 (default 300)\n"
         "  --size WxH           page size in mm (default 120x90)\n"
         "  --title TEXT         a title above the plot\n"
         "  --smooth N           smooth the modulus as the modulus command does\n"
         "  --deposition         read .TXT, .CSV and .XLSX files as deposition runs (also\n"
         "                       for modulus; otherwise they are isotherms)\n"
         "The stored analyses (Ax line, collapse, marked points) are drawn on A-Pi figures.\n"
         "lbtrough plot --help tells more: limits, legend texts and places, line and marker\n"
         "styles, black and white, sizes and stacked panels (--y pi,modulus).\n"
         "\n"
         "modulus prints, per isotherm, the largest Cs^-1 = -A dPi/dA along the compression\n"
         "part, the Pi and A where it occurs and the phase there; -o writes the table of A,\n"
         "Pi and Cs^-1. --smooth N (odd, 3 or more) takes Pi and dPi/dA from a quadratic\n"
         "Savitzky-Golay fit over N points (--order K for a polynomial of order 3 or 4);\n"
         "the maximum is searched where Pi >= --pi-min (1 mN/m), and the lift-off area is\n"
         "where Pi rises above --lift-off (0.5 mN/m) for good; --decimal-comma writes 1,5.\n"
         "\n"
         "fit is Calc Ax or Calc Am of the pair picked at two areas or pressures, with the\n"
         "standard errors of the fit; mixing the excess area and Gibbs energy of a mole-\n"
         "fraction series; average replicates pooled on a pressure grid; hysteresis the\n"
         "loops of a hysteresis run; relax the loss of a monolayer held at constant pressure\n"
         "or area. lbtrough COMMAND --help tells more.\n";
}

}  // namespace app
