// What a cursor key in the file dialog asks of the file system: the highlighted file opened
// through its DOS path and its head read for the preview, in a folder of 100 and of 10,000
// files. A key at keyboard repeat must stay well under a frame however full the folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_files.h"

namespace {

namespace fs = std::filesystem;

fs::path folderOf(int files) {
  const fs::path folder = fs::temp_directory_path() / ("lbdlg" + std::to_string(files));
  if (!fs::exists(folder / "F00000.ISO")) {
    fs::create_directories(folder);
    for (int i = 0; i < files; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%05d.ISO", i);
      std::ofstream(folder / name, std::ios::binary) << std::string(600, 'x');
    }
  }
  return folder;
}

void PreviewOfTheNextFile(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  platform::DosFileSystem dos;
  dos.mapDrive('D', folderOf(files));
  int next = 0;
  for (auto _ : state) {
    char path[24];
    std::snprintf(path, sizeof path, "D:\\F%05d.ISO", next);
    next = (next + 1) % files;
    auto [error, file] = dos.openRead(path);
    if (error != platform::DosError::none) state.SkipWithError("cannot open");
    std::uint8_t head[512];
    benchmark::DoNotOptimize(file.read(head));
  }
}

}  // namespace

BENCHMARK(PreviewOfTheNextFile)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
