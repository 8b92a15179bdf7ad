/*
 * Builds a table of names and numbers from the text of an enumeration's declaration, and answers
 * lookups by scanning it from the front, so that of two enumerators with one number the first
 * gives the name.
 */
#include "Core/Enum.h"

#include <algorithm>

#include "Core/Text.h"

namespace Vorlan::inline Core {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  while (!declaration.empty()) {
    const auto [enumerator, rest] = Text::Cut(declaration, ",");
    const auto [name, literal] = Text::Cut(enumerator, "=");
    const int value = Text::ParseNumber<int>(literal).value_or(next);
    // The name is a view into `declaration`, which must outlive the table.
    entries_.push_back({Text::Trim(name), value});
    // Counts on from an explicit value: "A=5,B" gives 5 and 6. Going through unsigned keeps the
    // step past the largest int from being a signed overflow.
    next = static_cast<int>(static_cast<unsigned>(value) + 1);
    declaration = rest;
  }
}

bool EnumTable::Contains(int value) const { return std::ranges::find(entries_, value, &Entry::value) != entries_.end(); }

std::string EnumTable::Name(int value) const {
  const auto entry = std::ranges::find(entries_, value, &Entry::value);
  return entry != entries_.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
  for (const Entry& entry : entries_) {
    if (ignoreCase ? Text::EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
  }
  return std::nullopt;
}

std::optional<int> EnumTable::Parse(std::string_view nameOrNumber, bool ignoreCase) const {
  if (const auto number = Text::ParseNumber<int>(nameOrNumber)) return number;
  return Find(Text::Trim(nameOrNumber), ignoreCase);
}

}  // namespace Vorlan::inline Core
