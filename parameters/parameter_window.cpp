/*
 * Builds a curve's parameter form from a layout, reads its texts back, and puts it on or takes it
 * off the screen. buildParameterWindow turns each layout entry into a field group, so groups_ and
 * layout_ run in parallel and the same pair of indices finds a field and its description in both.
 * Drawing keeps the pixels under the title bar in the window, and hiding puts them back, so the
 * two calls must come in pairs.
 */
#include "parameters/parameter_window.h"

#include "graph/curve_screen.h"

#include "analysis/recompute.h"
#include "curve/path_split.h"
#include "files/number_text.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace parameters {

namespace {

// The toggle opening the barrier move mode: a downward triangle.
constexpr int kToggleX = 544;
constexpr int kToggleY = 61;
constexpr char kToggleGlyph = 31;
constexpr char kFormKind = 'P';

// The layout needs at least one field, because the FieldGroup constructor takes the first label
// itself. The others are appended in layout order, which keeps the field indices equal to those
// fileTexts uses.
std::unique_ptr<ui::FieldGroup> makeGroup(const FormGroup& layout, const FormSource& source) {
  const FormField& first = layout.fields.front();
  auto group = std::make_unique<ui::FieldGroup>(layout.title, layout.x, layout.y, first.label, 0, 1,
                                                layout.labelChars, layout.valueChars,
                                                layout.decimals, kFormKind);
  group->first().valueText = initialFieldText(layout, first, source);
  for (std::size_t i = 1; i < layout.fields.size(); ++i) {
    const FormField& field = layout.fields[i];
    group->addField(field.label, 0).valueText = initialFieldText(layout, field, source);
  }
  return group;
}

std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

}  // namespace

ParameterWindow::ParameterWindow(std::vector<FormGroup> layout, std::string titleText)
    : titleText(cut(std::move(titleText), kTitleChars)),
      modeToggle(kToggleX, kToggleY, kToggleGlyph),
      layout_(std::move(layout)) {}

// The match is exact and case-sensitive, so "Note" and "note" are different fields. When two
// groups share a label, the earlier group wins.
ui::EditField* ParameterWindow::field(std::string_view label) const {
  for (const auto& group : groups_) {
    for (const auto& f : group->fields()) {
      if (f->caption == label) return f.get();
    }
  }
  return nullptr;
}

std::array<std::string, curve::kAllTexts> ParameterWindow::fileTexts() const {
  std::array<std::string, curve::kAllTexts> texts;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const std::vector<FormField>& fields = layout_[g].fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (fields[f].source == FieldSource::text) {
        // The slot comes from the layout's text number, not from the field's position, so
        // reordering fields in the form does not move their texts.
        texts[fields[f].text] = groups_[g]->fields()[f]->valueText;
      }
    }
  }
  return texts;
}

void ParameterWindow::saveFieldTexts() {
  savedTexts_.clear();
  for (const auto& group : groups_) {
    for (const auto& f : group->fields()) savedTexts_.push_back(f->valueText);
  }
}

void ParameterWindow::restoreFieldTexts() {
  std::size_t i = 0;
  for (const auto& group : groups_) {
    for (const auto& f : group->fields()) {
      // If fewer texts were saved than the form has fields, the remaining fields keep what they
      // hold; with nothing saved, nothing changes.
      if (i < savedTexts_.size()) f->valueText = savedTexts_[i++];
    }
  }
}

std::unique_ptr<ParameterWindow> buildParameterWindow(curve::Curve& curve, float largestArea) {
  const curve::PathParts parts = curve::splitPath(curve.fileName);
  auto window =
      std::make_unique<ParameterWindow>(parameterFormLayout(formKindOf(curve)),
                                        std::string(parts.name) + std::string(parts.extension));
  const FormSource source{curve.header, curve.texts, largestArea};
  // Walks the window's own copy of the layout, so each group pushed has the same index as its
  // layout entry.
  for (const FormGroup& layout : window->layout()) {
    window->groups_.push_back(makeGroup(layout, source));
    if (layout.title == "Temperature") {
      curve.subphaseTemperature = files::readNumber(curve.texts[curve::kSubphaseTemperatureText]);
    } else if (layout.title == "Substrate") {
      // The groups built so far already hold their texts as strings, so values changed by this
      // recompute do not show up in them.
      analysis::recomputeDeposition(curve);
    }
  }
  window->dateLine = cut(curve.fileDate, kTitleChars);
  return window;
}

void drawParameterWindow(ParameterWindow& window) {
  platform::Graphics& g = platform::machine().graphics;
  const ui::FieldGroup& first = window.firstGroup();
  const int right = first.x + window.lastGroup().width;
  // The background must be taken before the panel is painted over it, with the same corners, or
  // hiding would put back the wrong pixels. The strip lies from 23 to 5 pixels above the first
  // group.
  window.titleBarImage = g.getImage(first.x, first.y - 23, right, first.y - 5);
  ui::drawPanel(first.x, first.y - 23, right, first.y - 5, platform::kBlue, true);
  g.setColor(platform::kYellow);
  ui::drawText(first.x + 5, first.y - 19, platform::kYellow,
               window.titleText + "  Date: " + window.dateLine);
  for (const auto& group : window.groups()) group->draw();
  window.modeToggle.draw();
}

void hideParameterWindow(ParameterWindow& window) {
  const ui::FieldGroup& first = window.firstGroup();
  // The pointer goes first, so that restoring the background does not run over a pointer that is
  // still drawn.
  ui::hidePointer(ui::mouseState());
  platform::machine().graphics.putImage(first.x, first.y - 23, window.titleBarImage,
                                        platform::PutOperation::kCopy);
  // Drops the saved pixels, which are of no use once restored; the next draw takes a new image.
  window.titleBarImage = {};
  for (const auto& group : window.groups()) group->hide();
}

ParameterWindow* parameterWindowOf(const curve::Curve& curve) {
  const graph::CurveScreen* screen = graph::findScreen(curve);
  // Only buildParameterWindow's forms go into the slot.
  return screen == nullptr ? nullptr : static_cast<ParameterWindow*>(screen->parameterWindow.get());
}

}  // namespace parameters
