#include "platform/dos_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <set>

#include "platform/cp437.h"

namespace platform {

namespace {

bool isNameChar(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x80) return true;
  if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
      (byte >= 'a' && byte <= 'z')) {
    return true;
  }
  return std::string_view("!#$%&'()-@^_`{}~").find(ch) != std::string_view::npos;
}

bool allNameChars(std::string_view text) {
  return std::all_of(text.begin(), text.end(), isNameChar);
}

// Name and extension of an alias: what remains of the host name when the characters DOS
// cannot hold are dropped (spaces and inner dots) or replaced by "_".
struct AliasBasis {
  std::string name;
  std::string extension;
};

std::string aliasPart(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    if (ch == ' ' || ch == '.') continue;
    out += isNameChar(ch) ? ch : '_';
  }
  return asciiUpper(out);
}

AliasBasis aliasBasis(const std::string& hostName) {
  std::string_view text = hostName;
  const std::string converted = utf8ToCp437(text, '_');
  text = converted;
  text.remove_prefix(std::min(text.find_first_not_of('.'), text.size()));
  AliasBasis basis;
  const std::size_t dot = text.rfind('.');
  basis.name = aliasPart(text.substr(0, dot));
  if (dot != std::string_view::npos) basis.extension = aliasPart(text.substr(dot + 1)).substr(0, 3);
  if (basis.name.empty()) basis.name = "_";
  return basis;
}

// A hash of the whole host name, the same for every reading of its folder.
std::uint32_t nameHash(const std::string& hostName) {
  std::uint32_t hash = 2166136261u;
  for (const char c : hostName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// stem cut to leave room for "~number", then "~number" and the extension.
std::string aliasFrom(const std::string& stem, int number, const std::string& extension) {
  std::string tail(1, '~');
  tail += std::to_string(number);
  std::string name = stem.substr(0, 8 - tail.size());
  name += tail;
  if (!extension.empty()) {
    name += '.';
    name += extension;
  }
  return name;
}

// The alias is the first character of the name, five base-36 digits of a hash of the whole
// host name and "~1": about 60 million forms for each first character, so that two names of
// one folder rarely share one (with four hex digits, a folder of 10,000 similar names had
// hundreds of pairs). Names that do share a form count on with ~2, ~3, … in host-name order;
// which host file an alias already given out names is kept by the folder's held aliases.
std::string aliasName(const AliasBasis& basis, const std::string& hostName, int number) {
  std::uint32_t hash = nameHash(hostName);
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string stem = basis.name.substr(0, 1);
  std::string digits;
  for (int i = 0; i < 5; ++i, hash /= 36) digits += kDigits[hash % 36];
  stem.append(digits.rbegin(), digits.rend());
  return aliasFrom(stem, number, basis.extension);
}

// The alias earlier versions gave a name that had its form to itself: the first two
// characters, four hex digits of the same hash and "~1".
std::string earlierAliasName(const AliasBasis& basis, const std::string& hostName) {
  const std::uint32_t hash = nameHash(hostName);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stem = basis.name.substr(0, 2);
  for (int shift = 12; shift >= 0; shift -= 4) stem += kHex[(hash >> shift) & 0xF];
  return aliasFrom(stem, 1, basis.extension);
}

// The 11 characters of a name or pattern in its two blank-padded fields; "*" becomes "?"
// up to the end of its field.
std::array<char, 11> fields(std::string_view text) {
  std::array<char, 11> out;
  out.fill(' ');
  std::string_view name = text;
  std::string_view extension;
  if (text.find_first_not_of('.') != std::string_view::npos) {
    const std::size_t dot = text.find('.');
    if (dot != std::string_view::npos) {
      name = text.substr(0, dot);
      extension = text.substr(dot + 1);
    }
  }
  const auto fill = [&out](std::string_view part, std::size_t first, std::size_t width) {
    for (std::size_t i = 0; i < width && i < part.size(); ++i) {
      if (part[i] == '*') {
        std::fill(out.begin() + first + i, out.begin() + first + width, '?');
        return;
      }
      out[first + i] = part[i];
    }
  };
  fill(asciiUpper(name), 0, 8);
  fill(asciiUpper(extension), 8, 3);
  return out;
}

}  // namespace

std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

bool isShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  if (base.empty() || base.size() > 8 || !allNameChars(base)) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  return !extension.empty() && extension.size() <= 3 && allNameChars(extension);
}

std::optional<std::string> truncateToShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || !allNameChars(base) || !allNameChars(extension)) return std::nullopt;
  std::string out(base.substr(0, 8));
  if (!extension.empty()) out += "." + std::string(extension.substr(0, 3));
  return out;
}

std::vector<std::string> assignShortNames(const std::vector<std::string>& hostNames,
                                          HeldNames& held) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  std::vector<std::string> names(hostNames.size());
  std::set<std::string> taken;
  // Names given out before keep naming their files, whatever has appeared beside them.
  for (const std::size_t i : order) {
    const auto before = held.find(hostNames[i]);
    if (before != held.end() && taken.insert(before->second).second) names[i] = before->second;
  }
  // Plain names next, so that no new alias can take the name of a file that has its own.
  for (const std::size_t i : order) {
    if (!names[i].empty()) continue;
    const std::optional<std::string> converted = utf8ToCp437Exact(hostNames[i]);
    if (!converted || !isShortName(*converted)) continue;
    std::string upper = asciiUpper(*converted);
    if (taken.insert(upper).second) names[i] = std::move(upper);
  }
  for (const std::size_t i : order) {
    if (!names[i].empty()) continue;
    const AliasBasis basis = aliasBasis(hostNames[i]);
    for (int number = 1;; ++number) {
      std::string alias = aliasName(basis, hostNames[i], number);
      if (taken.insert(alias).second) {
        names[i] = std::move(alias);
        break;
      }
    }
  }
  held.clear();
  for (std::size_t i = 0; i < hostNames.size(); ++i) held.emplace(hostNames[i], names[i]);
  return names;
}

std::string earlierAlias(const std::string& hostName) {
  return earlierAliasName(aliasBasis(hostName), hostName);
}

std::vector<std::string> assignShortNames(const std::vector<std::string>& hostNames) {
  HeldNames none;
  return assignShortNames(hostNames, none);
}

bool matchesPattern(std::string_view pattern, std::string_view name) {
  const std::array<char, 11> wanted = fields(pattern);
  const std::array<char, 11> actual = fields(name);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != '?' && wanted[i] != actual[i]) return false;
  }
  return true;
}

bool hasWildcards(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

}  // namespace platform
