#include "files/workbook_reader.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "files/export_text.h"

namespace files {

namespace {

using Cell = WorksheetCell;

// A worksheet has at most 16384 columns (A to XFD).
constexpr std::size_t kMostColumns = 16384;
// No part of a workbook the program reads is larger; a larger one is taken for a zip bomb.
constexpr zip_uint64_t kLargestPart = zip_uint64_t{1} << 29;

constexpr const char* kDamaged = "damaged workbook: a part cannot be read";

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct ReaderFreer {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;
using XmlReader = std::unique_ptr<xmlTextReader, ReaderFreer>;

bool isEncryptionError(int code) {
  return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP;
}

// The bytes of one part; none when the archive has no such part. A part that cannot be read
// whole sets problem.
std::optional<std::string> readPart(zip_t* archive, const std::string& name, std::string& problem) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0) return std::nullopt;
  if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > kLargestPart) {
    problem = "workbook part too large";
    return std::nullopt;
  }
  const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, name.c_str(), 0));
  if (file == nullptr) {
    problem = isEncryptionError(zip_error_code_zip(zip_get_error(archive)))
                  ? "workbook is encrypted: not read"
                  : kDamaged;
    return std::nullopt;
  }
  std::string bytes;
  char piece[1 << 16];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), piece, sizeof piece);
    if (got < 0) {
      problem = kDamaged;
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(piece, static_cast<std::size_t>(got));
    if (bytes.size() > kLargestPart) {
      problem = "workbook part too large";
      return std::nullopt;
    }
  }
  return bytes;
}

// While it lives, libxml2 writes none of its messages (a broken part's encoding, say) on
// standard error, where they would stand among a command's own output: the part's fault is
// told as the reader's problem instead.
class SilentXmlErrors {
 public:
  SilentXmlErrors() : handler_(xmlGenericError), context_(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, silent);
  }
  ~SilentXmlErrors() { xmlSetGenericErrorFunc(context_, handler_); }
  SilentXmlErrors(const SilentXmlErrors&) = delete;
  SilentXmlErrors& operator=(const SilentXmlErrors&) = delete;

 private:
  static void silent(void*, const char*, ...) {}

  xmlGenericErrorFunc handler_;
  void* context_;
};

void ignoreError(void*, xmlErrorPtr) {}

// The XML of a part read node by node; entities are not expanded and nothing is fetched.
class XmlNodes {
 public:
  explicit XmlNodes(const std::string& xml)
      : reader_(xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {
    if (reader_ != nullptr)
      xmlTextReaderSetStructuredErrorHandler(reader_.get(), ignoreError, nullptr);
  }

  // The next node; false at the end, or at a fault (then damaged() tells).
  bool next() {
    if (reader_ == nullptr) {
      damaged_ = true;
      return false;
    }
    const int status = xmlTextReaderRead(reader_.get());
    if (status < 0) damaged_ = true;
    return status == 1;
  }
  bool damaged() const { return damaged_; }
  bool isStart() const { return xmlTextReaderNodeType(reader_.get()) == XML_READER_TYPE_ELEMENT; }
  bool isEnd() const {
    return xmlTextReaderNodeType(reader_.get()) == XML_READER_TYPE_END_ELEMENT ||
           (isStart() && xmlTextReaderIsEmptyElement(reader_.get()) == 1);
  }
  bool isText() const {
    const int type = xmlTextReaderNodeType(reader_.get());
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
           type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || type == XML_READER_TYPE_WHITESPACE;
  }
  // The element's name without its namespace prefix.
  std::string_view name() const { return text(xmlTextReaderConstLocalName(reader_.get())); }
  std::string_view value() const { return text(xmlTextReaderConstValue(reader_.get())); }
  // The attribute of the element with that name (without its prefix); empty when it has none.
  std::string attribute(std::string_view wanted) {
    std::string found;
    xmlTextReader* reader = reader_.get();
    if (xmlTextReaderMoveToFirstAttribute(reader) != 1) return found;
    do {
      if (text(xmlTextReaderConstLocalName(reader)) == wanted) {
        found = text(xmlTextReaderConstValue(reader));
        break;
      }
    } while (xmlTextReaderMoveToNextAttribute(reader) == 1);
    xmlTextReaderMoveToElement(reader);
    return found;
  }

 private:
  static std::string_view text(const xmlChar* characters) {
    return characters == nullptr ? std::string_view{}
                                 : std::string_view(reinterpret_cast<const char*>(characters));
  }

  XmlReader reader_;
  bool damaged_ = false;
};

// The texts of the shared string table, each the text of its runs, phonetic hints left out.
bool readSharedStrings(const std::string& xml, std::vector<std::string>& strings) {
  XmlNodes nodes(xml);
  bool inText = false;
  int phonetic = 0;
  std::string current;
  while (nodes.next()) {
    if (nodes.isStart()) {
      const std::string_view name = nodes.name();
      if (name == "rPh") phonetic += nodes.isEnd() ? 0 : 1;
      if (name == "t") inText = !nodes.isEnd();
      if (name == "si") {
        current.clear();
        if (nodes.isEnd()) strings.emplace_back();
      }
    } else if (nodes.isEnd()) {
      const std::string_view name = nodes.name();
      if (name == "rPh") --phonetic;
      if (name == "t") inText = false;
      if (name == "si") strings.push_back(current);
    } else if (nodes.isText() && inText && phonetic == 0) {
      current += nodes.value();
    }
  }
  return !nodes.damaged();
}

// The column of a cell reference such as "AB12" (A is 0); none without letters or beyond XFD.
std::optional<std::size_t> columnOf(std::string_view reference) {
  std::size_t column = 0;
  std::size_t letters = 0;
  for (const char c : reference) {
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    if (column > kMostColumns) return std::nullopt;
    ++letters;
  }
  if (letters == 0) return std::nullopt;
  return column - 1;
}

// A cell's stored value text as a number, whole or not at all.
std::optional<float> storedNumber(std::string_view text) {
  text = trimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return std::numeric_limits<float>::infinity();
  if (error != std::errc()) return std::nullopt;
  return value;
}

class SheetReader {
 public:
  SheetReader(const std::vector<std::string>& strings, Worksheet& sheet)
      : strings_(strings), sheet_(sheet) {}

  bool read(const std::string& xml) {
    XmlNodes nodes(xml);
    while (nodes.next()) {
      if (nodes.isStart()) {
        if (!start(nodes)) return false;
        if (nodes.isEnd() && !end(nodes.name())) return false;
      } else if (nodes.isEnd()) {
        if (!end(nodes.name())) return false;
      } else if (nodes.isText()) {
        if (inValue_ || (inInline_ && inText_)) value_ += nodes.value();
      }
    }
    return !nodes.damaged();
  }

 private:
  bool start(XmlNodes& nodes) {
    const std::string_view name = nodes.name();
    if (name == "row") {
      row_.clear();
      column_ = 0;
    } else if (name == "c") {
      const std::string reference = nodes.attribute("r");
      if (!reference.empty()) {
        const std::optional<std::size_t> column = columnOf(reference);
        if (!column) return false;
        column_ = *column;
      }
      if (column_ >= kMostColumns) return false;
      type_ = nodes.attribute("t");
      value_.clear();
    } else if (name == "v") {
      inValue_ = true;
    } else if (name == "is") {
      inInline_ = true;
    } else if (name == "t") {
      inText_ = true;
    }
    return true;
  }

  bool end(std::string_view name) {
    if (name == "row") {
      if (!row_.empty()) sheet_.rows.push_back(std::move(row_));
      row_.clear();
    } else if (name == "c") {
      Cell cell = make();
      if (cell.kind != Cell::Kind::empty) {
        if (row_.size() <= column_) row_.resize(column_ + 1);
        row_[column_] = std::move(cell);
      }
      ++column_;
    } else if (name == "v") {
      inValue_ = false;
    } else if (name == "is") {
      inInline_ = false;
    } else if (name == "t") {
      inText_ = false;
    }
    return true;
  }

  Cell make() const {
    Cell cell;
    if (type_ == "s") {
      const std::optional<float> index = storedNumber(value_);
      if (!index || *index < 0 || *index >= static_cast<float>(strings_.size())) return cell;
      cell.text = strings_[static_cast<std::size_t>(*index)];
    } else if (type_ == "e") {
      cell.kind = Cell::Kind::missing;
      cell.text = value_;
      return cell;
    } else if (type_.empty() || type_ == "n") {
      if (const std::optional<float> number = storedNumber(value_)) {
        // NaN, an infinity or a number beyond a single's range is no value, as in a text.
        cell.kind = std::isfinite(*number) ? Cell::Kind::number : Cell::Kind::missing;
        cell.number = *number;
        char text[32];
        const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, *number);
        cell.text.assign(text, shortest.ptr);
        return cell;
      }
      cell.text = value_;
    } else {
      // inlineStr, str (a formula's text), b (a truth value), d (a date as text).
      cell.text = value_;
    }
    if (!cell.text.empty()) cell.kind = Cell::Kind::text;
    return cell;
  }

  const std::vector<std::string>& strings_;
  Worksheet& sheet_;
  std::vector<Cell> row_;
  std::size_t column_ = 0;
  std::string type_;
  std::string value_;
  bool inValue_ = false;
  bool inInline_ = false;
  bool inText_ = false;
};

// The part a relationship's target names, from the folder of the part that holds it.
std::string partOf(std::string_view target, std::string_view folder) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  return std::string(folder) + std::string(target);
}

// The worksheets' names and parts in the workbook's order.
std::optional<std::string> sheetParts(zip_t* archive,
                                      std::vector<std::pair<std::string, std::string>>& parts) {
  std::string problem;
  const std::optional<std::string> workbook = readPart(archive, "xl/workbook.xml", problem);
  if (!workbook) return problem.empty() ? "not a workbook: no xl/workbook.xml" : problem;
  const std::optional<std::string> relations =
      readPart(archive, "xl/_rels/workbook.xml.rels", problem);
  if (!relations) return problem.empty() ? kDamaged : problem;

  std::map<std::string, std::string> targets;
  XmlNodes links(*relations);
  while (links.next()) {
    if (links.isStart() && links.name() == "Relationship") {
      targets[links.attribute("Id")] = partOf(links.attribute("Target"), "xl/");
    }
  }
  if (links.damaged()) return kDamaged;
  XmlNodes sheets(*workbook);
  while (sheets.next()) {
    if (sheets.isStart() && sheets.name() == "sheet") {
      const auto target = targets.find(sheets.attribute("id"));
      if (target != targets.end()) parts.emplace_back(sheets.attribute("name"), target->second);
    }
  }
  if (sheets.damaged()) return kDamaged;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readWorkbook(std::span<const std::uint8_t> bytes,
                                        std::vector<Worksheet>& sheets) {
  sheets.clear();
  const SilentXmlErrors silence;
  // Office keeps a workbook with a password in a compound file, as the old .xls format is.
  constexpr std::uint8_t kCompoundFile[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (bytes.size() >= sizeof kCompoundFile &&
      std::equal(std::begin(kCompoundFile), std::end(kCompoundFile), bytes.begin())) {
    return "encrypted workbook or old .xls: not read";
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return "not enough memory for the workbook";
  zip_error_init(&error);
  const Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return "not a workbook: damaged or not a zip file";
  }

  std::vector<std::pair<std::string, std::string>> parts;
  if (std::optional<std::string> problem = sheetParts(archive.get(), parts)) return problem;
  if (parts.empty()) return "workbook without worksheets";

  std::string problem;
  std::vector<std::string> strings;
  if (const std::optional<std::string> shared =
          readPart(archive.get(), "xl/sharedStrings.xml", problem)) {
    if (!readSharedStrings(*shared, strings)) return kDamaged;
  } else if (!problem.empty()) {
    return problem;
  }
  for (const auto& [name, part] : parts) {
    const std::optional<std::string> xml = readPart(archive.get(), part, problem);
    if (!xml) return problem.empty() ? kDamaged : problem;
    Worksheet& sheet = sheets.emplace_back();
    sheet.name = name;
    if (!SheetReader(strings, sheet).read(*xml)) return kDamaged;
  }
  return std::nullopt;
}

}  // namespace files
