#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "curve/experiment_header.h"

namespace files {

// How a header value is written as a number: width characters with decimals decimals.
struct NumberFormat {
  int width = 0;
  int decimals = 0;

  bool operator==(const NumberFormat&) const = default;
};

// A value in format, without the leading blanks that right-align it; a longer number is not
// cut. A value that rounds to zero shows no minus, as every field of the program shows it.
std::string numberText(double value, NumberFormat format);

// The formats of a header value that the program shows: in the parameter form (and so in a
// survey table, which repeats the form's texts) and in the file dialog's preview (a width of
// 0 where the preview does not show the value).
struct HeaderFormat {
  float curve::ExperimentHeader::*member;
  NumberFormat form;
  NumberFormat preview;
};

// The form writes the numbers of a group alike, so the fields of one group share a format:
// the substance's and the substrate's 13 characters with 2 decimals, the solution's 13 with
// 5, the monolayer's 10 with 5 and the compression's 8 with 3 (its date fields are the form's
// own whole numbers). The preview's boxes are narrower and round differently. The largest
// area is the curve's own, which a record stores as areaMaximum.
inline constexpr std::array<HeaderFormat, 13> kHeaderFormats{{
    {&curve::ExperimentHeader::molarMass, {13, 2}, {5, 0}},
    {&curve::ExperimentHeader::concentration, {13, 5}, {7, 5}},
    {&curve::ExperimentHeader::spreadVolume, {10, 5}, {7, 4}},
    {&curve::ExperimentHeader::areaMaximum, {10, 5}, {}},
    {&curve::ExperimentHeader::evaporationTime, {10, 5}, {6, 2}},
    {&curve::ExperimentHeader::relaxationTime, {10, 5}, {}},
    {&curve::ExperimentHeader::barrierSpeed, {8, 3}, {7, 3}},
    {&curve::ExperimentHeader::depositionPressure, {8, 3}, {5, 2}},
    {&curve::ExperimentHeader::apod, {8, 3}, {}},
    {&curve::ExperimentHeader::day, {8, 3}, {}},
    {&curve::ExperimentHeader::month, {8, 3}, {}},
    {&curve::ExperimentHeader::year, {8, 3}, {}},
    {&curve::ExperimentHeader::substrateSize, {13, 2}, {7, 2}},
}};

// The formats of member, found while compiling: a member the table lacks does not compile.
consteval const HeaderFormat& headerFormat(float curve::ExperimentHeader::*member) {
  const auto found = std::find_if(kHeaderFormats.begin(), kHeaderFormats.end(),
                                  [&](const HeaderFormat& f) { return f.member == member; });
  if (found == kHeaderFormats.end()) throw "a header value without a format";
  return *found;
}

consteval NumberFormat formFormat(float curve::ExperimentHeader::*member) {
  return headerFormat(member).form;
}

consteval NumberFormat previewFormat(float curve::ExperimentHeader::*member) {
  return headerFormat(member).preview;
}

}  // namespace files
