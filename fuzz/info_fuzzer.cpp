// Runs "lbtrough info" on a file made of the input: the bytes up to the first zero are its
// host name (any bytes but "/", not necessarily UTF-8), the next byte chooses the extension
// and the rest is the file. What is printed must be JSON, with --points as well.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "files/info_command.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path made = [] {
    fs::path path = fs::temp_directory_path() / ("lbfuzzinfo-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 0;
  std::string name;
  for (; i < size && data[i] != 0 && name.size() < 120; ++i) {
    name += data[i] == '/' ? '_' : static_cast<char>(data[i]);
  }
  if (i < size) ++i;
  constexpr const char* kExtensions[] = {".ISO", ".DPS", ".P_T", ".HYS", ".TXT"};
  const char* extension = kExtensions[i < size ? data[i++] % 5 : 0];
  const fs::path path = folder() / ("f" + name + extension);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + i), static_cast<std::streamsize>(size - i));
  }
  for (const bool points : {false, true}) {
    std::ostringstream out, err;
    std::vector<std::string> args;
    if (points) args.emplace_back("--points");
    args.push_back(path.string());
    const int status = files::runInfoCommand(args, out, err);
    fuzz::check(status == 0 || status == 1);
    if (status == 0) {
      fuzz::check(nlohmann::json::accept(out.str()));
    } else {
      fuzz::check(out.str().empty() && !err.str().empty());
    }
  }
  fs::remove(path);
  return 0;
}
