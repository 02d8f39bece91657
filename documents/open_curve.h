#pragma once

namespace documents {

// Opens the file at graph::session().currentPath as File Open does: the curve shown so far takes
// its child windows off, a text file is set up for its import, the first file makes a new window
// list and later ones further windows, and then the file is read. False when it could not be
// read (its notice was shown and its window removed).
bool openIntoNewWindow();

}  // namespace documents
