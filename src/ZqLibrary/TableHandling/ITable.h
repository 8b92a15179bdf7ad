#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Vorlan::ZqLibrary::TableHandling {

/// A table that the server knows by name: a master table or a player store.
class ITable {
 public:
  virtual ~ITable() = default;
  [[nodiscard]] virtual std::string_view GetTableName() const = 0;
};

/// A table's name as a template argument, which makes each table a type of its own.
template <std::size_t Size>
struct TableName {
  constexpr TableName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

  char text[Size];
};

}  // namespace Vorlan::ZqLibrary::TableHandling
