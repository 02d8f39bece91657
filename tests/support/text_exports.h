#pragma once

// Synthetic text exports of one isotherm in the layouts the text import accepts, made from
// the same numbers: the program's own five tab-separated columns, an instrument export with a
// 40-line "Key : value" header block and 11 columns with decimal commas in code page 1252, a
// CSV with a title line, a numeric tool's file in exponent notation, and a file with a title
// line and a trailing text line.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/workbook_writer.h"

namespace test_support {

// One point; each number is exactly the decimal text the exports write (with a point).
struct ExportPoint {
  double time, troughArea, area, pressure, temperature;
};

struct ExportRun {
  std::vector<ExportPoint> points;
  double molarMass = 0, concentration = 0, spreadVolume = 0;  // g/mol, mg/ml, µl
  double moleculeArea = 0, aggregation = 0, celsius = 0;      // of the Volmer isotherm
};

inline std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The decimal texts of a point's five numbers, in the order time, S, A, Π, T.
inline std::vector<std::string> pointTexts(const ExportPoint& p) {
  return {formatted("%.1f", p.time), formatted("%.3f", p.troughArea), formatted("%.5f", p.area),
          formatted("%.5f", p.pressure), formatted("%.2f", p.temperature)};
}

inline double decimal(const char* format, double value) {
  return std::stod(formatted(format, value));
}

// An ideal Volmer isotherm Π·(A − Am) = kT/n at celsius °C, kT in zJ being
// 0.0138 · (T + 273.15), compressed from 1 to 40 mN/m in count points two seconds apart; the
// trough area is that of the molecules spread from v1 µl of a solution of Cv mg/ml of a
// substance of M g/mol.
inline ExportRun volmerRun(double moleculeArea, double aggregation, double celsius, int count) {
  ExportRun run;
  run.molarMass = 284.48;
  run.concentration = 0.5;
  run.spreadVolume = 20;
  run.moleculeArea = moleculeArea;
  run.aggregation = aggregation;
  run.celsius = celsius;
  const double molecules =
      6.02214076e23 * run.concentration * run.spreadVolume * 1e-6 / run.molarMass;
  const double kT = 0.0138 * (celsius + 273.15);
  for (int i = 0; i < count; ++i) {
    const double pressure = 1 + 39.0 * i / (count - 1);
    const double area = moleculeArea + 100 * kT / (aggregation * pressure);
    ExportPoint p;
    p.time = decimal("%.1f", 2.0 * i);
    p.troughArea = decimal("%.3f", area * 1e-16 * molecules);
    p.area = decimal("%.5f", area);
    p.pressure = decimal("%.5f", pressure);
    p.temperature = decimal("%.2f", celsius);
    run.points.push_back(p);
  }
  return run;
}

inline std::string withCommas(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// UTF-8 text of Latin-1 characters as code page 1252 bytes.
inline std::string toWindows1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

inline std::string joined(const std::vector<std::string>& fields, const std::string& separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? separator : "") + fields[i];
  return line;
}

// The program's own layout: five tab-separated columns, no titles, CR LF.
inline std::string handMadeFile(const ExportRun& run) {
  std::string text;
  for (const ExportPoint& p : run.points) text += joined(pointTexts(p), "\t") + "\r\n";
  return text;
}

// The 40 "Key : value" lines an instrument writes before its points.
inline std::vector<std::string> exportHeaderBlock(const ExportRun& run) {
  return {
      "Export file : isotherm",
      "Program : TroughControl 4.2",
      "Instrument : Trough L2",
      "Serial number : 2213-07",
      "Operator : A. Lab",
      "Name : Stearic acid",
      "Date : 14.03.2025",
      "Time : 09:41:05",
      "Subphase : Milli-Q water",
      "Solvent : chloroform",
      "Temperature : " + withCommas(formatted("%.1f", run.celsius)) + " °C",
      "MW : " + withCommas(formatted("%.2f", run.molarMass)) + " g/mol",
      "Concentration : " + withCommas(formatted("%.2f", run.concentration)) + " mg/ml",
      "Volume : " + withCommas(formatted("%.1f", run.spreadVolume)) + " µl",
      "Trough : Standard",
      "Trough width [mm] : 75",
      "Trough length [mm] : 364",
      "Barrier type : hydrophilic",
      "Barrier speed [mm/min] : 10",
      "Barrier mode : symmetric",
      "Sensor : Wilhelmy plate",
      "Plate : paper, 20,6 mm",
      "Sensor 2 : none",
      "Calibration : 12.01.2025",
      "Zero pressure : 72,8 mN/m",
      "Target pressure [mN/m] : 40",
      "Dipper : off",
      "Dipper speed [mm/min] : 0",
      "Layers : 0",
      "Drying time [s] : 0",
      "pH meter : on",
      "pH calibration : 7,00 / 4,01",
      "Cell : none",
      "Sample interval [s] : 2",
      "Points : " + std::to_string(run.points.size()),
      "Compression : 1",
      "Humidity [%] : 41",
      "Room temperature [°C] : 22,4",
      "Comment : synthetic test export",
      "Format : 11 columns, tab",
  };
}

// An instrument export: 40 header lines, 11 titled columns in the instrument's order with
// decimal commas, in code page 1252, CR LF. Without moleculeArea the Mma column is left out
// (10 columns), as some instruments do.
inline std::string instrumentExport(const ExportRun& run, bool moleculeArea = true) {
  std::string text;
  for (const std::string& line : exportHeaderBlock(run)) text += line + "\r\n";
  std::vector<std::string> titles = {"t[s]", "Bpos",  "Bspd", "A[cm²]", "Mma[Å²]", "P1[mN/m]",
                                     "P2",   "T[°C]", "SP",   "pH",     "AD"};
  if (!moleculeArea) titles.erase(titles.begin() + 4);
  text += joined(titles, "\t") + "\r\n";
  for (std::size_t i = 0; i < run.points.size(); ++i) {
    const ExportPoint& p = run.points[i];
    const std::vector<std::string> n = pointTexts(p);
    std::vector<std::string> fields = {n[0],
                                       formatted("%.2f", 182.0 - 0.9 * i),
                                       "10.00",
                                       n[1],
                                       n[2],
                                       n[3],
                                       formatted("%.3f", p.pressure * 0.98),
                                       n[4],
                                       "40.0",
                                       "6.84",
                                       formatted("%.4f", 0.1 + i * 1e-3)};
    if (!moleculeArea) fields.erase(fields.begin() + 4);
    for (std::string& field : fields) field = withCommas(field);
    text += joined(fields, "\t") + "\r\n";
  }
  return toWindows1252(text);
}

// A spreadsheet's CSV: a title line with units in parentheses, a comma between fields,
// decimal points, another column order, LF.
inline std::string csvExport(const ExportRun& run) {
  std::string text =
      "Time (s),Surface pressure (mN/m),Area per molecule (Å²),Temperature (°C),"
      "Trough area (cm²)\n";
  for (const ExportPoint& p : run.points) {
    const std::vector<std::string> n = pointTexts(p);
    text += joined({n[0], n[3], n[2], n[4], n[1]}, ",") + "\n";
  }
  return text;
}

// A numeric tool's file: a "# t A Pi T S" title line, blanks between fields, every number in
// exponent notation with 18 decimals.
inline std::string numpyExport(const ExportRun& run) {
  std::string text = "# t A Pi T S\n";
  for (const ExportPoint& p : run.points) {
    text += joined({formatted("%.18e", p.time), formatted("%.18e", p.area),
                    formatted("%.18e", p.pressure), formatted("%.18e", p.temperature),
                    formatted("%.18e", p.troughArea)},
                   " ") +
            "\n";
  }
  return text;
}

// A title line in UTF-8, semicolons and decimal commas, and a text line after the points.
inline std::string titledWithTrailer(const ExportRun& run) {
  std::string text = "Time;Area;Π [mN/m];Temperature;Trough area\r\n";
  for (const ExportPoint& p : run.points) {
    const std::vector<std::string> n = pointTexts(p);
    text += withCommas(joined({n[0], n[2], n[3], n[4], n[1]}, ";")) + "\r\n";
  }
  return text + "End of measurement\r\n";
}

// A spreadsheet's CSV with the titles spreadsheets are given: the unit after a comma (so the
// title stands in double quotes), the Greek letter for the pressure, commas between the
// fields and decimal points.
inline std::string spreadsheetCsv(const ExportRun& run) {
  std::string text =
      "\"Time, s\",\"\u03C0, mN/m\",\"Mma, \u00C5\u00B2\",\"T, \u00B0C\",\"Area, cm2\"\r\n";
  for (const ExportPoint& p : run.points) {
    const std::vector<std::string> n = pointTexts(p);
    text += joined({n[0], n[3], "\"" + n[2] + "\"", n[4], n[1]}, ",") + "\r\n";
  }
  return text;
}

// The CSV of a comma-decimal locale: semicolons, decimal commas, every field in double quotes,
// and titles with the unit after an underscore.
inline std::string semicolonCsv(const ExportRun& run) {
  std::string text = "\"Time_s\";\"Area_cm2\";\"Mma_A2\";\"pi_ mN_m\";\"T_C\"\n";
  for (const ExportPoint& p : run.points) {
    std::vector<std::string> fields = pointTexts(p);
    for (std::string& field : fields) field = "\"" + withCommas(field) + "\"";
    text += joined(fields, ";") + "\n";
  }
  return text;
}

// Titles over a row of their units, blanks between the fields, the trough area in mm².
inline std::string unitsRowExport(const ExportRun& run) {
  std::string text = "t Area Mma pi T\ns mm2 A2 mN/m C\n";
  for (const ExportPoint& p : run.points) {
    std::vector<std::string> n = pointTexts(p);
    n[1] = formatted("%.1f", p.troughArea * 100);
    text += joined(n, " ") + "\n";
  }
  return text;
}

// An export without a temperature: neither a column nor a header value.
inline std::string withoutTemperature(const ExportRun& run) {
  std::string text = "Time [s]\tSP [mN/m]\tS [cm\u00B2]\tA [\u00C5\u00B2]\n";
  for (const ExportPoint& p : run.points) {
    const std::vector<std::string> n = pointTexts(p);
    text += joined({n[0], n[3], n[1], n[2]}, "\t") + "\n";
  }
  return text;
}

// The worksheet of a workbook holding the table of spreadsheetCsv: titles in shared strings
// and one inline, the numbers as stored; before it a sheet of notes, whose rows are header
// lines.
inline std::vector<WorkbookSheet> workbookSheets(const ExportRun& run) {
  WorkbookSheet notes{"Notes",
                      {{shared("Name"), shared("Stearic acid")},
                       {shared("MW"), number(formatted("%.2f", run.molarMass)), shared("g/mol")},
                       {shared("Operator:"), inlineText("A. Lab")}}};
  WorkbookSheet table{"Isotherm", {}};
  table.rows.push_back({shared("Time (s)"), shared("Area_cm2"), shared("Mma, \u00C5\u00B2"),
                        shared("SP [mN/m]"), inlineText("T [\u00B0C]"), shared("Remark")});
  for (const ExportPoint& p : run.points) {
    std::vector<WorkbookCell> row;
    for (const std::string& text : pointTexts(p)) row.push_back(number(text));
    table.rows.push_back(row);
  }
  return {notes, table};
}

inline std::string workbookExport(const ExportRun& run) {
  return workbookBytes(workbookSheets(run));
}

}  // namespace test_support
