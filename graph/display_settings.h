#pragma once

namespace graph {

// The unit time values are shown in: 's' seconds, 'm' minutes, 'h' hours, 'a' hh:mm:ss.
// Times are always stored in seconds.
extern char timeUnit;
// Set only while a picture is rendered for export: other colours and grid style.
extern bool printMode;
// The export's answer to whether the picture gets a grid.
extern bool printGrid;

void resetDisplaySettings();

}  // namespace graph
