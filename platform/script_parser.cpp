/*
 * Turns script text into the list of commands a ScriptBackend plays, and key names into
 * keystrokes. The text is handled line by line: line ending and comment are cut off, the rest is
 * split into words, and the first word picks the branch that checks its arguments and appends
 * commands. Blank lines give nothing, while click and type can append several commands for one
 * line. The first bad line throws ScriptEnded, so a caller gets the whole script or none of it.
 */
#include <cctype>
#include <charconv>
#include <csignal>
#include <string>

#include "platform/key_codes.h"
#include "platform/script_backend.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

// Keys without a printable character: their BIOS character and scan codes.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", {13, 0x1C}},    {"Esc", {27, 0x01}}, {"Tab", {9, 0x0F}}, {"Backspace", {8, 0x0E}},
    {"Space", {' ', 0x39}},   {"Up", {0, 72}},     {"Down", {0, 80}},  {"Left", {0, 75}},
    {"Right", {0, 77}},       {"Home", {0, 71}},   {"End", {0, 79}},   {"Del", {0, 83}},
    {"Ins", {0, 82}},         {"PgUp", {0, 73}},   {"PgDn", {0, 81}},  {"Ctrl+Left", {0, 115}},
    {"Ctrl+Right", {0, 116}}, {"F1", {0, 59}},     {"F2", {0, 60}},    {"F3", {0, 61}},
    {"F4", {0, 62}},          {"F5", {0, 63}},     {"F6", {0, 64}},    {"F7", {0, 65}},
    {"F8", {0, 66}},          {"F9", {0, 67}},     {"F10", {0, 68}},   {"LShift", {0, 0x2A}},
};

// The words are views into the given line, not copies, so they hold only as long as the script
// text does.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool toInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests are needed: the first refuses text without a number and values too large for an
  // int, the second refuses leftovers, as in "12x".
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Tries the table first, then single characters, then Ctrl or Alt with one letter. Table names
// must match exactly, so "enter" gives no key.
std::optional<KeyStroke> keyStrokeForName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    return KeyStroke{c, scanCodeForCharacter(c)};
  }
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl+" && std::isalpha(name[5])) {
    // Ctrl gives the letter's place in the alphabet as the character: for "Ctrl+C" or "Ctrl+c",
    // letter is 2 and the character is 3.
    const int letter = std::toupper(static_cast<unsigned char>(name[5])) - 'A';
    return KeyStroke{static_cast<std::uint8_t>(letter + 1),
                     scanCodeForCharacter(static_cast<unsigned char>('a' + letter))};
  }
  if (name.size() == 5 && name.substr(0, 4) == "Alt+" && std::isalpha(name[4])) {
    const int letter = std::tolower(static_cast<unsigned char>(name[4])) - 'a';
    // Alt keys have character 0, so only the scan code tells them apart.
    return KeyStroke{0, scanCodeForCharacter(static_cast<unsigned char>('a' + letter))};
  }
  return std::nullopt;
}

std::vector<ScriptCommand> parseScript(std::string_view text, std::string_view name) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  // Equality is allowed so that an empty last line gets a pass too; start then becomes size + 1,
  // which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
      // A lone "#" after "key" or "type" is a character, not a comment.
      const auto w = words(line.substr(0, hash));
      // For "key #" only "key" stands before the mark, so the line stays whole; in "key a # note"
      // two words do, and the rest is cut. A type line keeps its "#" characters as text.
      const bool literal = !w.empty() && (w[0] == "type" || (w[0] == "key" && w.size() == 1));
      if (!literal) line = line.substr(0, hash);
    }
    const auto w = words(line);
    if (w.empty()) continue;

    const auto fail = [&](std::string_view why) {
      return ScriptEnded{2, std::string(name) + " line " + std::to_string(lineNumber) + ": " +
                                std::string(why) + ": " + std::string(line)};
    };
    ScriptCommand command;
    command.line = lineNumber;
    const std::string_view verb = w[0];
    // The verb is not counted. Branches that read w[1] and onwards call this first, since an index
    // past the last word would be undefined behaviour.
    const auto needs = [&](std::size_t count) {
      if (w.size() != count + 1) throw fail("expected " + std::to_string(count) + " argument(s)");
    };
    const auto number = [&](std::size_t index) {
      int value = 0;
      if (!toInt(w[index], value)) throw fail("not a number");
      return value;
    };
    const auto button = [&]() {
      needs(1);
      if (w[1] == "left") return 1;
      if (w[1] == "right") return 2;
      throw fail("button must be left or right");
    };
    if (verb == "wait") {
      needs(1);
      command.kind = ScriptCommand::Kind::kWait;
      command.a = number(1);
      if (command.a < 0) throw fail("negative wait");
      commands.push_back(command);
    } else if (verb == "move") {
      needs(2);
      command.kind = ScriptCommand::Kind::kMove;
      command.a = number(1);
      command.b = number(2);
      commands.push_back(command);
    } else if (verb == "press" || verb == "release") {
      command.kind = verb == "press" ? ScriptCommand::Kind::kPress : ScriptCommand::Kind::kRelease;
      command.a = button();
      commands.push_back(command);
    } else if (verb == "click") {
      command.a = button();
      command.kind = ScriptCommand::Kind::kPress;
      commands.push_back(command);
      // One command object is changed and copied three times: a is the button, then 60 ms, then
      // the button again. The wait gives the program polls in which to see the button down.
      command.kind = ScriptCommand::Kind::kWait;
      command.a = 60;
      commands.push_back(command);
      command.kind = ScriptCommand::Kind::kRelease;
      command.a = button();
      commands.push_back(command);
    } else if (verb == "key") {
      needs(1);
      const auto key = keyStrokeForName(w[1]);
      if (!key) throw fail("unknown key");
      command.kind = ScriptCommand::Kind::kKey;
      command.key = *key;
      command.paced = true;
      commands.push_back(command);
    } else if (verb == "hold" || verb == "free") {
      needs(1);
      if (w[1] != "ctrl" && w[1] != "lshift") throw fail("modifier must be ctrl or lshift");
      command.kind = verb == "hold" ? ScriptCommand::Kind::kHold : ScriptCommand::Kind::kFree;
      command.ctrl = w[1] == "ctrl";
      commands.push_back(command);
    } else if (verb == "type") {
      const auto at = line.find("type") + 4;
      // Skips just one separator, so further spaces are typed: with two spaces after the verb, the
      // first key is a space. For a bare "type" the min keeps substr within the line and rest
      // comes out empty.
      std::string_view rest = line.substr(std::min(line.size(), at + 1));
      if (rest.empty()) throw fail("nothing to type");
      for (const char c : rest) {
        command.kind = ScriptCommand::Kind::kKey;
        command.paced = true;
        command.key = KeyStroke{static_cast<std::uint8_t>(c),
                                scanCodeForCharacter(static_cast<unsigned char>(c))};
        commands.push_back(command);
      }
    } else if (verb == "close") {
      needs(0);
      command.kind = ScriptCommand::Kind::kClose;
      commands.push_back(command);
    } else if (verb == "signal") {
      needs(1);
      command.kind = ScriptCommand::Kind::kSignal;
      if (w[1] == "TERM") {
        command.a = SIGTERM;
      } else if (w[1] == "INT") {
        command.a = SIGINT;
      } else if (w[1] == "HUP") {
        command.a = SIGHUP;
      } else {
        throw fail("signal must be TERM, INT or HUP");
      }
      commands.push_back(command);
    } else if (verb == "shot") {
      needs(1);
      command.kind = ScriptCommand::Kind::kShot;
      // Copied, because the command can outlive the text that the word points into.
      command.path = std::string(w[1]);
      commands.push_back(command);
    } else if (verb == "pixel") {
      needs(3);
      command.kind = ScriptCommand::Kind::kPixel;
      command.a = number(1);
      command.b = number(2);
      command.c = number(3);
      commands.push_back(command);
    } else {
      throw fail("unknown command");
    }
  }
  return commands;
}

}  // namespace platform
