#pragma once

namespace graph {

// Axis fitting of the current window: rounds the limits to axis steps and sets viewRange's
// x (or y) limits and the window's xStep (or yStep).
void fitXAxis(float maximum, float minimum);
void fitYAxis(float maximum, float minimum);

}  // namespace graph
