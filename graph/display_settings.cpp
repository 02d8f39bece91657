/*
 * Holds the shared display settings and puts them back to their starting values.
 */
#include "graph/display_settings.h"

namespace graph {

char timeUnit = 's';
bool printMode = false;
bool printGrid = false;

void resetDisplaySettings() {
  timeUnit = 's';
  printMode = false;
  printGrid = false;
}

}  // namespace graph
