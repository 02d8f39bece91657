// Temporary stand-in for the axis fitting, which is being written on its own: it takes the
// limits as they come, without rounding them to steps. Delete this file when axis_fit.cpp
// arrives.
#include "graph/axis_fit.h"
#include "graph/graph_state.h"

namespace graph {

void fitXAxis(float maximum, float minimum) {
  viewRange.xMax = maximum;
  viewRange.xMin = minimum;
}

void fitYAxis(float maximum, float minimum) {
  viewRange.yMax = maximum;
  viewRange.yMin = minimum;
}

}  // namespace graph
