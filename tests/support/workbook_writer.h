/*
 * Turns lists of typed cells into the bytes of a workbook held in memory, with no file on disk.
 * workbookParts builds the XML parts as strings, gathering shared texts, links and content types
 * as it walks the sheets; zipBytes packs a list of named parts into an archive and reads it back.
 * Called apart, the two let a test change the list of parts, or store them uncompressed, before
 * zipping.
 */
#pragma once

// Office Open XML workbooks written for tests: the parts a spreadsheet writes (content types,
// relationships, workbook, worksheets, shared strings), zipped with libzip.

#include <zip.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// The kind decides which XML form workbookParts gives the text. A default cell is empty and only
// holds its place in the row.
struct WorkbookCell {
  enum class Kind { number, shared, inlineText, formulaText, error, empty };
  Kind kind = Kind::empty;
  // The stored value text: a number's digits, a text, an error such as #N/A.
  std::string text;
};

inline WorkbookCell number(const std::string& digits) {
  return {WorkbookCell::Kind::number, digits};
}
inline WorkbookCell shared(const std::string& text) {
  return {WorkbookCell::Kind::shared, text};
}
inline WorkbookCell inlineText(const std::string& text) {
  return {WorkbookCell::Kind::inlineText, text};
}

// Cells are placed by index alone: rows[0][1] is B1. Rows may differ in length, and one without
// cells still gives a row element.
struct WorkbookSheet {
  std::string name;
  std::vector<std::vector<WorkbookCell>> rows;
};

// Each character is replaced once, so the & of an added entity is not escaped again. Quotes are
// replaced too because sheet names go into a double-quoted attribute.
inline std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Column letters for a zero-based index, built from the last letter backwards. The letters have no
// zero digit, hence the - 1 before each division: 27 becomes 28, which gives 'B', then 27 / 26 = 1
// gives 'A', so "AB".
inline std::string columnName(std::size_t column) {
  std::string name;
  for (++column; column > 0; column = (column - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  }
  return name;
}

// The parts of a workbook of these sheets, by their names in the archive.
inline std::vector<std::pair<std::string, std::string>> workbookParts(
    const std::vector<WorkbookSheet>& sheets) {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string relations =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  // One list for all sheets; the shared string table can only be built once the loop below has
  // filled it.
  std::vector<std::string> strings;
  std::vector<std::pair<std::string, std::string>> parts;
  std::string types =
      declaration +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/"
      "vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  std::string workbook =
      declaration + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations + "\"><sheets>";
  std::string links = declaration +
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                      "relationships\">";
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    // The same one-based number ties together the sheet entry, its relationship and its part name;
    // they must agree for a reader to find the sheet.
    const std::string id = std::to_string(s + 1);
    workbook += "<sheet name=\"" + xmlEscaped(sheets[s].name) + "\" sheetId=\"" + id +
                "\" r:id=\"rId" + id + "\"/>";
    links += "<Relationship Id=\"rId" + id + "\" Type=\"" + relations +
             "/worksheet\" Target=\"worksheets/sheet" + id + ".xml\"/>";
    std::string sheet = declaration + "<worksheet xmlns=\"" + main + "\"><sheetData>";
    for (std::size_t r = 0; r < sheets[s].rows.size(); ++r) {
      const std::string row = std::to_string(r + 1);
      sheet += "<row r=\"" + row + "\">";
      for (std::size_t c = 0; c < sheets[s].rows[r].size(); ++c) {
        const WorkbookCell& cell = sheets[s].rows[r][c];
        const std::string ref = " r=\"" + columnName(c) + row + "\"";
        switch (cell.kind) {
          case WorkbookCell::Kind::number:
            sheet += "<c" + ref + "><v>" + cell.text + "</v></c>";
            break;
          case WorkbookCell::Kind::shared:
            // The index is the list's size before the push, so these two steps must keep their
            // order: the first shared text is 0. Equal texts are not merged; each cell gets its
            // own entry.
            sheet += "<c" + ref + " t=\"s\"><v>" + std::to_string(strings.size()) + "</v></c>";
            strings.push_back(cell.text);
            break;
          case WorkbookCell::Kind::inlineText:
            sheet +=
                "<c" + ref + " t=\"inlineStr\"><is><t>" + xmlEscaped(cell.text) + "</t></is></c>";
            break;
          case WorkbookCell::Kind::formulaText:
            // The formula is always A1; the cell's text is stored as its computed result.
            sheet += "<c" + ref + " t=\"str\"><f>A1</f><v>" + xmlEscaped(cell.text) + "</v></c>";
            break;
          case WorkbookCell::Kind::error:
            sheet += "<c" + ref + " t=\"e\"><v>" + xmlEscaped(cell.text) + "</v></c>";
            break;
          // No element is written, but c still advances, so the next cell keeps its true
          // reference.
          case WorkbookCell::Kind::empty:
            break;
        }
      }
      sheet += "</row>";
    }
    parts.emplace_back("xl/worksheets/sheet" + id + ".xml", sheet + "</sheetData></worksheet>");
    types += "<Override PartName=\"/xl/worksheets/sheet" + id +
             ".xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  }
  // Takes the first id after the sheets: with two sheets, rId3.
  const std::string sharedId = std::to_string(sheets.size() + 1);
  links += "<Relationship Id=\"rId" + sharedId + "\" Type=\"" + relations +
           "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
  std::string table = declaration + "<sst xmlns=\"" + main + "\" count=\"" +
                      std::to_string(strings.size()) + "\" uniqueCount=\"" +
                      std::to_string(strings.size()) + "\">";
  // Every other text is written in two runs, as rich text is.
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const std::string& text = strings[i];
    // With the shared texts "Name" and "Total", the second becomes a plain "T" and a bold "otal",
    // which a reader must join. The "x" in rPh is a phonetic hint, not part of the cell's text.
    if (i % 2 == 1 && text.size() > 1) {
      table += "<si><r><t>" + xmlEscaped(text.substr(0, 1)) + "</t></r><r><rPr><b/></rPr><t>" +
               xmlEscaped(text.substr(1)) + "</t></r><rPh><t>x</t></rPh></si>";
    } else {
      table += "<si><t xml:space=\"preserve\">" + xmlEscaped(text) + "</t></si>";
    }
  }
  parts.emplace_back("xl/sharedStrings.xml", table + "</sst>");
  parts.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
  parts.emplace_back("xl/_rels/workbook.xml.rels", links);
  parts.emplace_back("_rels/.rels",
                     declaration +
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                         "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                         relations +
                         "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
  types +=
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
      "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>";
  // Added last because the loop adds an entry to it for each sheet.
  parts.emplace_back("[Content_Types].xml", types);
  return parts;
}

// The bytes of a zip archive of the parts, deflated or (stored) as they are.
inline std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& parts,
                            bool stored = false) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_error_fini(&error);
  if (buffer == nullptr) throw std::runtime_error("no zip buffer");
  // The archive frees its source when it is closed; the buffer is wanted after that.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) throw std::runtime_error("cannot open a zip buffer");
  for (const auto& [name, content] : parts) {
    // The last 0 leaves the bytes owned by parts: libzip does not copy them and reads them in
    // zip_close, so parts must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index =
        source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add " + name);
    if (stored)
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // Writes the archive into the buffer; until this succeeds there is nothing to read back.
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write the zip");
  std::string bytes;
  if (zip_source_open(buffer) != 0) throw std::runtime_error("cannot read the zip");
  char piece[4096];
  for (zip_int64_t got; (got = zip_source_read(buffer, piece, sizeof piece)) > 0;) {
    bytes.append(piece, static_cast<std::size_t>(got));
  }
  zip_source_close(buffer);
  // Gives up the reference taken by zip_source_keep; the archive's own went with zip_close.
  zip_source_free(buffer);
  return bytes;
}

inline std::string workbookBytes(const std::vector<WorkbookSheet>& sheets) {
  return zipBytes(workbookParts(sheets));
}

}  // namespace test_support
