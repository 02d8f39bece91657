/*
 * Passes drawing and erasing of a curve's marks to the session's CurveMarks, doing nothing while
 * none is set.
 */
#include "graph/curve_marks.h"

#include "graph/graph_session.h"

namespace graph {

void drawCurveMarks(curve::Curve& curve, bool active) {
  if (CurveMarks* marks = session().marks) marks->draw(curve, active);
}

void eraseCurveMarks(curve::Curve& curve) {
  if (CurveMarks* marks = session().marks) marks->erase(curve);
}

}  // namespace graph
