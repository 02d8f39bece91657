// Writes the sample records into the directory given (samples/ of the repository).
#include <iostream>

#include "app/program.h"
#include "samples/generator/sample_curves.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_samples DIRECTORY\n";
    return 2;
  }
  const std::string directory = argv[1];
  // The curves are made the way the program makes them, on a machine without a screen.
  app::Program program(std::make_unique<platform::NullBackend>());
  const bool written = samples::writeIsotherm(directory) && samples::writeHysteresis(directory) &&
                       samples::writePressureTime(directory) &&
                       samples::writeDeposition(directory) && samples::writeTextPoints(directory);
  if (!written) {
    std::cerr << "make_samples: could not write the samples into " << directory << "\n";
    return 1;
  }
  return 0;
}
