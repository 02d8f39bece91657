#pragma once

// Reading back what the figures write: the words of a PDF with their boxes (pdftotext -bbox of
// poppler), the drawn paths of an SVG (libxml2) and a PDF rendered to a PNG (pdftoppm).
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/figure_text.h"

namespace figures_test {

struct PdfWord {
  std::string text;
  figures::Box box;
};

// The words of the PDF's only page with their boxes in points, or none when poppler cannot
// read it.
inline std::vector<PdfWord> pdfWords(const std::string& pdf, const std::string& scratch) {
  const std::string command = "pdftotext -bbox '" + pdf + "' '" + scratch + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(scratch);
  std::stringstream text;
  text << in.rdbuf();
  const std::string html = text.str();
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    words.push_back({m[5], {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])}});
  }
  return words;
}

// Renders the PDF's page to a PNG at dpi; false when poppler cannot.
inline bool renderPdf(const std::string& pdf, const std::string& pngStem, int dpi) {
  const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf +
                              "' '" + pngStem + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

inline std::string attributeOf(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// A drawn path of an SVG (glyph outlines under <defs> aside): its data and style.
struct SvgPath {
  std::string d;
  std::string style;
};

inline void collectPaths(xmlNode* node, std::vector<SvgPath>& paths) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name(reinterpret_cast<const char*>(node->name));
    if (name == "defs") continue;
    if (name == "path") paths.push_back({attributeOf(node, "d"), attributeOf(node, "style")});
    collectPaths(node->children, paths);
  }
}

// The drawn paths of an SVG; false when it is not well-formed XML with an <svg> root.
inline bool svgPaths(const std::string& text, std::vector<SvgPath>& paths) {
  xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                              XML_PARSE_NONET);
  if (doc == nullptr) return false;
  xmlNode* root = xmlDocGetRootElement(doc);
  const bool svg = root != nullptr && xmlStrcmp(root->name, BAD_CAST "svg") == 0;
  if (svg) collectPaths(root, paths);
  xmlFreeDoc(doc);
  return svg;
}

}  // namespace figures_test
