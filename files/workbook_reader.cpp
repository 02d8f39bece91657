#include "files/workbook_reader.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "files/export_text.h"

namespace files {

namespace {

using Cell = WorksheetCell;

// A worksheet has at most 16384 columns (A to XFD).
constexpr std::size_t kMostColumns = 16384;
// No part of a workbook the program reads is larger; a larger one is taken for a zip bomb.
constexpr zip_uint64_t kLargestPart = zip_uint64_t{1} << 30;

constexpr const char* kDamaged = "damaged workbook: a part cannot be read";
constexpr const char* kEncrypted = "workbook is encrypted: not read";
constexpr const char* kTooLarge = "workbook part too large";

struct ReaderFreer {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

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

// The XML of one part of the archive, read node by node as it is unpacked; entities are not
// expanded and nothing is fetched.
class PartNodes {
 public:
  PartNodes(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
      missing_ = true;
      return;
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > kLargestPart) {
      problem_ = kTooLarge;
      return;
    }
    file_.reset(zip_fopen(archive, name.c_str(), 0));
    if (file_ == nullptr) {
      const int code = zip_error_code_zip(zip_get_error(archive));
      const bool encrypted =
          code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP;
      problem_ = encrypted ? kEncrypted : kDamaged;
      return;
    }
    reader_.reset(xmlReaderForIO(readPiece, nullptr, this, nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (reader_ == nullptr) {
      problem_ = kDamaged;
      return;
    }
    xmlTextReaderSetStructuredErrorHandler(reader_.get(), ignoreError, nullptr);
  }

  // The archive holds no such part.
  bool missing() const { return missing_; }
  // Why the part could not be read (so far); none while it reads well.
  const std::optional<std::string>& problem() const { return problem_; }

  // The next node; false at the end or at a fault (then problem tells).
  bool next() {
    if (reader_ == nullptr) return false;
    const int status = xmlTextReaderRead(reader_.get());
    if (status < 0 && !problem_) problem_ = kDamaged;
    return status == 1;
  }
  bool isStart() const { return xmlTextReaderNodeType(reader_.get()) == XML_READER_TYPE_ELEMENT; }
  // An end tag, or an empty element (which starts and ends at once).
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

  // The parser's input: the part as libzip unpacks it, which checks its size and checksum.
  static int readPiece(void* context, char* buffer, int length) {
    auto& part = *static_cast<PartNodes*>(context);
    const zip_int64_t got =
        zip_fread(part.file_.get(), buffer, static_cast<zip_uint64_t>(std::max(length, 0)));
    part.unpacked_ += got > 0 ? static_cast<zip_uint64_t>(got) : 0;
    if (got < 0 || part.unpacked_ > kLargestPart) {
      part.problem_ = got < 0 ? kDamaged : kTooLarge;
      return -1;
    }
    return static_cast<int>(got);
  }

  // Declared before the reader, which reads from it until it is freed.
  std::unique_ptr<zip_file_t, ZipFileCloser> file_;
  std::unique_ptr<xmlTextReader, ReaderFreer> reader_;
  zip_uint64_t unpacked_ = 0;
  bool missing_ = false;
  std::optional<std::string> problem_;
};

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

// A cell's stored value text as a number, whole or not at all; a number beyond a single's
// range is an infinity.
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

// The rows of a worksheet's XML, one at a time.
class SheetRows {
 public:
  SheetRows(const std::vector<std::string>& strings,
            const std::function<bool(const WorksheetRow&)>& take)
      : strings_(strings), take_(take) {}

  // Reads until the rows end or take wants no more; false at a fault of the sheet.
  bool read(PartNodes& nodes) {
    while (!stopped_ && nodes.next()) {
      if (nodes.isStart()) {
        if (!start(nodes)) return false;
        if (nodes.isEnd()) end(nodes.name());
      } else if (nodes.isEnd()) {
        end(nodes.name());
      } else if (nodes.isText() && (inValue_ || (inInline_ && inText_))) {
        value_ += nodes.value();
      }
    }
    return stopped_ || !nodes.problem();
  }

 private:
  bool start(PartNodes& nodes) {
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

  void end(std::string_view name) {
    if (name == "row") {
      if (!row_.empty() && !take_(row_)) stopped_ = true;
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
  }

  Cell make() const {
    Cell cell;
    if (type_.empty() || type_ == "n") {
      if (const std::optional<float> number = storedNumber(value_)) {
        // NaN, an infinity or a number beyond a single's range is no value, as in a text.
        cell.kind = std::isfinite(*number) ? Cell::Kind::number : Cell::Kind::missing;
        cell.number = *number;
        return cell;
      }
      cell.text = value_;
    } else if (type_ == "s") {
      const std::optional<float> index = storedNumber(value_);
      if (!index || !(*index >= 0) || *index >= static_cast<float>(strings_.size())) return cell;
      cell.text = strings_[static_cast<std::size_t>(*index)];
    } else if (type_ == "e") {
      cell.kind = Cell::Kind::missing;
      cell.text = value_;
      return cell;
    } else {
      // inlineStr, str (a formula's text), b (a truth value), d (a date as text).
      cell.text = value_;
    }
    if (!cell.text.empty()) cell.kind = Cell::Kind::text;
    return cell;
  }

  const std::vector<std::string>& strings_;
  const std::function<bool(const WorksheetRow&)>& take_;
  WorksheetRow row_;
  std::size_t column_ = 0;
  std::string type_;
  std::string value_;
  bool inValue_ = false;
  bool inInline_ = false;
  bool inText_ = false;
  bool stopped_ = false;
};

// The part a relationship's target names, from the folder of the part that holds it.
std::string partOf(std::string_view target, std::string_view folder) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  return std::string(folder) + std::string(target);
}

// The problem of a part that must be there.
std::string problemOf(const PartNodes& nodes) {
  return nodes.problem().value_or(kDamaged);
}

}  // namespace

void Workbook::Closer::operator()(zip* archive) const {
  zip_discard(archive);
}

Workbook::Workbook(std::span<const std::uint8_t> bytes) {
  const SilentXmlErrors silence;
  problem_ = open(bytes);
}

Workbook::~Workbook() = default;

std::optional<std::string> Workbook::open(std::span<const std::uint8_t> bytes) {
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
  archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  zip_error_fini(&error);
  if (archive_ == nullptr) {
    zip_source_free(source);
    return "not a workbook: damaged or not a zip file";
  }

  std::map<std::string, std::string> targets;
  PartNodes links(archive_.get(), "xl/_rels/workbook.xml.rels");
  while (links.next()) {
    if (links.isStart() && links.name() == "Relationship") {
      targets[links.attribute("Id")] = partOf(links.attribute("Target"), "xl/");
    }
  }
  PartNodes workbook(archive_.get(), "xl/workbook.xml");
  if (workbook.missing()) return "not a workbook: no xl/workbook.xml";
  if (links.missing() || links.problem()) return problemOf(links);
  while (workbook.next()) {
    if (workbook.isStart() && workbook.name() == "sheet") {
      const auto target = targets.find(workbook.attribute("id"));
      if (target != targets.end()) sheets_.push_back({workbook.attribute("name"), target->second});
    }
  }
  if (workbook.problem()) return workbook.problem();
  if (sheets_.empty()) return "workbook without worksheets";

  // Each text of the shared string table is the text of its runs, phonetic hints left out.
  PartNodes shared(archive_.get(), "xl/sharedStrings.xml");
  bool inText = false;
  int phonetic = 0;
  std::string current;
  while (shared.next()) {
    if (shared.isStart()) {
      const std::string_view name = shared.name();
      if (name == "rPh" && !shared.isEnd()) ++phonetic;
      if (name == "t") inText = !shared.isEnd();
      if (name == "si") {
        current.clear();
        if (shared.isEnd()) strings_.emplace_back();
      }
    } else if (shared.isEnd()) {
      const std::string_view name = shared.name();
      if (name == "rPh") --phonetic;
      if (name == "t") inText = false;
      if (name == "si") strings_.push_back(current);
    } else if (shared.isText() && inText && phonetic == 0) {
      current += shared.value();
    }
  }
  if (shared.problem()) return shared.problem();
  return std::nullopt;
}

std::optional<std::string> Workbook::readRows(std::size_t sheet,
                                              const std::function<bool(const WorksheetRow&)>& row) {
  if (problem_) return problem_;
  const SilentXmlErrors silence;
  PartNodes nodes(archive_.get(), sheets_[sheet].part);
  if (nodes.missing() || nodes.problem()) return problemOf(nodes);
  if (!SheetRows(strings_, row).read(nodes)) return problemOf(nodes);
  return std::nullopt;
}

std::string cellText(const WorksheetCell& cell) {
  if (cell.kind != WorksheetCell::Kind::number) return cell.text;
  char text[32];
  const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, cell.number);
  return std::string(text, shortest.ptr);
}

}  // namespace files
