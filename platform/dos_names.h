#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// DOS file names: up to eight characters, optionally a dot and up to three more, from the
// letters, digits, the marks ! # $ % & ' ( ) - @ ^ _ ` { } ~ and the bytes 80h..FFh; letter
// case does not count and names are shown upper case. All texts here are code page 437
// unless they are called host names (UTF-8).

// a..z raised to A..Z; every other byte unchanged.
std::string asciiUpper(std::string_view text);

// True when name is a valid 8.3 name as it stands (in either case).
bool isShortName(std::string_view name);

// The name DOS makes of what a program asks to create: the part before the first dot cut
// to eight characters, the part after it cut to three, the case kept; "REPORT." is
// "REPORT". nullopt when a character is not allowed or the name part is empty.
std::optional<std::string> truncateToShortName(std::string_view name);

// The DOS names of the entries of one host folder, in the order of hostNames. A host name
// that is a valid 8.3 name (after conversion to code page 437) shows as itself upper case;
// every other one, and the later of two names that differ only in case, gets an alias like
// L3KZ7Q~1.ISO. The result depends only on the set of names, not on their order.
std::vector<std::string> assignShortNames(const std::vector<std::string>& hostNames);

// The DOS name each host name of a folder was given at its last reading.
using HeldNames = std::map<std::string, std::string>;

// assignShortNames for a folder read before: a name still present keeps the DOS name held for
// it, so files that appear beside it never change the file a name the program holds (a
// current directory, a chosen path) stands for. held becomes this reading's names; names no
// longer present are dropped from it.
std::vector<std::string> assignShortNames(const std::vector<std::string>& hostNames,
                                          HeldNames& held);

// The alias earlier versions of the program gave hostName (two characters, four hex digits,
// "~1"), so that paths they wrote (the configuration, for one) still lead to their files.
std::string earlierAlias(const std::string& hostName);

// DOS wildcard matching on the 8 + 3 fields: "?" matches any character or none at the end
// of a field, "*" fills the rest of its field with "?", case does not count. So "*.*"
// matches every name, "*" only names without an extension, "*.ISO" every name ending in
// ".ISO".
bool matchesPattern(std::string_view pattern, std::string_view name);
bool hasWildcards(std::string_view pattern);

}  // namespace platform
