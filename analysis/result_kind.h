#pragma once

namespace analysis {

// The kinds of result a curve keeps, one list each; the character is also the kindCode of
// the kind's results table.
enum class ResultKind : char {
  deposition = 'D',  // K dep of each stroke
  ax = 'A',          // Calc Ax
  am = 'G',          // Calc Am
  collapse = 'O',
  points = 'N',
};

}  // namespace analysis
