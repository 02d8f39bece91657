/*
 * Holds the table of survey columns and decides which of them a file mask allows. A column's
 * number is its index in kColumns, so the numbers in namespace column, the bits of ColumnChecks
 * and the rows here must stay in step. selectedColumns applies columnAvailable to each ticked
 * column.
 */
#include "survey/survey_columns.h"

namespace survey {

namespace {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Moving or inserting a row shifts the number of each row after it. The temperature titles are
// split after \xF8 because a hex escape takes in as many hex digits as follow: written together,
// the C of the unit would become part of the escape.
const std::array<ColumnSpec, kColumnCount> kColumns = {{
    {"Date", Availability::always, "Date"},
    {"Subst name", Availability::always, "Substance"},
    {"M", Availability::always, "M"},
    {"SubPh compose", Availability::always, "SubPh"},
    {"Concentr dop", Availability::always, "Cdop"},
    {"T air, \xF8"
     "C",
     Availability::always, "T air"},
    {"T subphase, \xF8"
     "C",
     Availability::always, "T sub"},
    {"solvent", Availability::always, "Solvent"},
    {"Cv,mg/ml", Availability::always, "Cv"},
    {"data pr Solv", Availability::always, "data Solv"},
    {"V, ml solut", Availability::always, "V solut"},
    {"v1, ml", Availability::always, "v1"},
    {"Ai, A\xFD", Availability::always, "Ai, A*A"},
    {"T evap, min", Availability::always, "T evap, min"},
    {"Trelax, sec", Availability::hysteresis, "T relax, s"},
    {"V bar, cm/min", Availability::always, "V bar, cm/min"},
    {"V, A\xFD/(mol*min)", Availability::always, "V, A*A/(mol*min)"},
    {"\x14 dep, mN/m", Availability::notIsotherm, "Pidep, mN/m"},
    {"S Name", Availability::deposition, "S Name"},
    {"S S, cm\xFD", Availability::deposition, "S S, cm2"},
    {"S Prepare", Availability::deposition, "S Prepare"},
    {"S Angle", Availability::deposition, "S Angle"},
    {"S note", Availability::deposition, "S note"},
    {"Ax", Availability::always, "A"},
    {"Compress", Availability::always, "C"},
    {"Expend", Availability::always, "E"},
    {"dP/dA", Availability::always, "dp/dA"},
    {"Collapse", Availability::always, "A_coll", "Pi_coll"},
    {"Points of ", Availability::always, "A_point", "Pi_point"},
    {"Am", Availability::always, "Am"},
    {"n (aggreg. fact.)", Availability::always, "n"},
    {"U/D", Availability::deposition, "U/D"},
    {"V substr", Availability::deposition, "Vsub"},
    {"T dry", Availability::deposition, "Tdry"},
    {"dS", Availability::deposition, "dS"},
    {"S substr", Availability::deposition, "Ssub"},
    {"Kdep", Availability::deposition, "Kdep"},
}};

// The index must lie within 0 to 36, as it is not checked. The mask ".*" allows all columns,
// ".ISO" just those marked always, and ".P_T" adds the deposition pressure to these, since that
// column asks only that "ISO" be absent.
bool columnAvailable(int index, std::string_view mask) {
  switch (kColumns[static_cast<std::size_t>(index)].availability) {
    case Availability::always:
      return true;
    case Availability::hysteresis:
      return contains(mask, "HYS") || contains(mask, "*");
    case Availability::notIsotherm:
      return !contains(mask, "ISO");
    case Availability::deposition:
      return contains(mask, "DPS") || contains(mask, "*");
  }
  return false;
}

// Builds a new set and leaves checks alone. With Kdep (36) ticked, ".ISO" gives a set without it
// and ".DPS" one with it.
ColumnChecks selectedColumns(const ColumnChecks& checks, std::string_view mask) {
  ColumnChecks selected;
  for (int i = 0; i < kColumnCount; ++i) {
    selected[static_cast<std::size_t>(i)] =
        checks[static_cast<std::size_t>(i)] && columnAvailable(i, mask);
  }
  return selected;
}

}  // namespace survey
