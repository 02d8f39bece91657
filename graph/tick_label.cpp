/*
 * Formats axis tick numbers and coordinate readouts as text, taking the decimals from the step or
 * the quantity.
 */
#include "graph/tick_label.h"

#include <cmath>

#include "graph/time_format.h"
#include "ui/edit_field_text.h"

namespace graph {

namespace {

constexpr std::size_t kTickTextLength = 5;
using curve::QuantityCode;

int readoutDecimals(QuantityCode code) {
  if (code == QuantityCode::time) return 0;
  if (code == QuantityCode::troughArea) return 3;
  return 2;
}

}  // namespace

std::string tickNumberText(double value, double step) {
  // A step of 0.5 truncates to 0 and gives two decimals: 123.25 becomes "123.25" and is then cut,
  // not rounded, to "123.2".
  const int decimals = std::trunc(step) > 0 ? 0 : 2;
  std::string text = ui::fixedText(value, 5, decimals);
  if (text.size() > kTickTextLength) text.resize(kTickTextLength);
  return text;
}

ReadoutTexts readoutTexts(double value, QuantityCode code, bool raw, int valueChars,
                          char timeUnit) {
  ReadoutTexts texts;
  texts.valueText = ui::fixedText(value, valueChars, readoutDecimals(code));
  // The truncated value serves only the clock unit; valueText stays numeric either way.
  texts.shown = code == QuantityCode::time && !raw ? formatTime(value, std::trunc(value), timeUnit)
                                                   : texts.valueText;
  return texts;
}

}  // namespace graph
