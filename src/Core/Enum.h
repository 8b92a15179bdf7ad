#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose enumerators know their names. Explicit values
/// must be decimal literals.
///
///     VORLAN_ENUM(QuestType, Main = 1, MainHard, IntroTutorial = 999);
#define VORLAN_ENUM(Name, ...) VORLAN_DECLARE_ENUM([[maybe_unused]], Name, #__VA_ARGS__, __VA_ARGS__)

/// `VORLAN_ENUM` for use inside a class.
#define VORLAN_NESTED_ENUM(Name, ...) VORLAN_DECLARE_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define VORLAN_DECLARE_ENUM(prefix, Name, declaration, ...)                       \
  enum class Name { __VA_ARGS__ };                                                \
  prefix constexpr std::string_view EnumDeclaration(Name) { return declaration; } \
  static_assert(::Vorlan::EnumTable::HasLiteralValues(declaration), "explicit values must be decimal literals")

namespace Vorlan::inline Core {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and numbers of one enumeration, in declaration order. Use it
/// through the functions below.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <DescribedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  static consteval bool HasLiteralValues(const char* declaration) {
    for (bool inValue = false; *declaration != '\0'; ++declaration) {
      const char c = *declaration;
      if (c == '=' || c == ',')
        inValue = c == '=';
      else if (inValue && c != ' ' && c != '-' && (c < '0' || c > '9'))
        return false;
    }
    return true;
  }

  [[nodiscard]] std::span<const Entry> Entries() const { return entries_; }
  [[nodiscard]] bool Contains(int value) const;
  [[nodiscard]] std::string Name(int value) const;
  [[nodiscard]] std::optional<int> Find(std::string_view name, bool ignoreCase) const;
  [[nodiscard]] std::optional<int> Parse(std::string_view nameOrNumber, bool ignoreCase) const;

 private:
  std::vector<Entry> entries_;
};

template <class E>
  requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

/// The enumerator's name, or the number as text for a value that is not listed.
template <DescribedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().Name(ToNumber(value));
}

template <DescribedEnum E>
bool IsDefined(E value) {
  return EnumTable::Of<E>().Contains(ToNumber(value));
}

/// The enumerator with this name.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
  const auto value = EnumTable::Of<E>().Find(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Reads a name or any number, listed or not. Surrounding white space is
/// ignored.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view nameOrNumber, bool ignoreCase = false) {
  const auto value = EnumTable::Of<E>().Parse(nameOrNumber, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every enumerator, in declaration order.
template <DescribedEnum E>
const std::vector<E>& EnumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> all;
    for (const auto& entry : EnumTable::Of<E>().Entries()) all.push_back(static_cast<E>(entry.value));
    return all;
  }();
  return values;
}

}  // namespace Vorlan::inline Core

template <Vorlan::DescribedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<fmt::string_view> {
  auto format(E value, auto& context) const { return formatter<fmt::string_view>::format(Vorlan::EnumName(value), context); }
};
