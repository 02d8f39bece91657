/*
 * Draws numbers into the fields of a bar, with the bar's cursor as the write position, so that
 * successive calls fill successive fields. Redrawing the times reads each number back from the
 * text its field keeps.
 */
#include "graph/readout.h"

#include <cstdlib>

#include "graph/graph_session.h"
#include "graph/tick_label.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace graph {

void readoutValue(float value, QuantityCode code, bool raw, ui::FieldGroup& bar) {
  if (bar.cursor == nullptr) bar.cursor = &bar.first();
  ui::EditField& field = *bar.cursor;
  platform::Graphics& g = platform::machine().graphics;
  const int w = field.unitWidth;
  const int left = field.x + w * field.labelChars;
  // The pointer is still hidden on return; showing it again is left to the caller.
  ui::hidePointer(ui::mouseState());
  g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
  // With unitWidth 8 and valueChars 7 the erased box runs from left + 9 to left + 67.
  g.bar(left + 9, field.y + 2, left + 9 + w * field.valueChars + 2, field.y + 6 + w);
  g.setColor(platform::kBlack);
  const ReadoutTexts texts = readoutTexts(value, code, raw, field.valueChars, session().timeUnit);
  field.valueText = texts.valueText;
  g.outTextXY(left + 11, field.y + 4, texts.shown);
  bar.cursor = &bar.fieldAfter(field);
}

void showTimeReadouts(ui::FieldGroup& bar, QuantityCode x, QuantityCode y) {
  // readoutValue moves the cursor, so it is saved here and put back at the end.
  ui::EditField* const cursor = bar.cursor;
  const QuantityCode codes[] = {x, y};
  ui::EditField* field = &bar.first();
  for (const QuantityCode code : codes) {
    if (code == QuantityCode::time) {
      bar.cursor = field;
      readoutValue(std::strtof(field->valueText.c_str(), nullptr), code, false, bar);
    }
    field = &bar.fieldAfter(*field);
  }
  bar.cursor = cursor;
}

}  // namespace graph
