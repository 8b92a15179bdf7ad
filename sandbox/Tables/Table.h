#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "Core/Json/JsonValue.h"

namespace Vorlan::Sandbox {

using Int = std::int64_t;

/// Named values, in the game data, in a player's state or on the wire. Reading a column that is not there throws.
class Row : public Json::Object {
 public:
  using Json::Object::Object;
  explicit Row(Json::Object columns) : Json::Object(std::move(columns)) {}

  [[nodiscard]] Int Number(std::string_view column) const;
  /// A number reads as its digits.
  [[nodiscard]] std::string Text(std::string_view column) const;
  /// Whether every column of `pattern` has the same value here.
  [[nodiscard]] bool Matches(const Row& pattern) const;

  /// Adds to a number; one that is not there counts as 0.
  void Add(const std::string& column, Int amount);
  /// Sets each of the given columns.
  Row& Update(const Row& columns);
  /// Removes a column and answers its text.
  std::string Take(std::string_view column);

  [[nodiscard]] Row With(const Row& columns) const { return Row(*this).Update(columns); }
  [[nodiscard]] Row Only(std::initializer_list<std::string_view> columns) const;

 private:
  [[nodiscard]] const Json::Value& Cell(std::string_view column) const;
};

/// Rows in order, looked up by pattern: `units.Find({{"UnitId", id}})`. Adding a row moves no other.
class Table : public std::deque<Row> {
 public:
  using std::deque<Row>::deque;

  /// The first match, or null.
  [[nodiscard]] const Row* Find(const Row& pattern) const;
  [[nodiscard]] Row* Find(const Row& pattern) { return const_cast<Row*>(std::as_const(*this).Find(pattern)); }
  /// Throws without a match.
  [[nodiscard]] const Row& Get(const Row& pattern) const;
  [[nodiscard]] Table Where(const Row& pattern) const;

  /// The first match, which is added with the `initial` columns when there is none.
  Row& FindOrAdd(const Row& key, const Row& initial = {});
  /// Adds a row whose `Id` is its position from 1.
  void AddNumbered(const Row& row) { push_back(Row{{"Id", size() + 1}}.Update(row)); }

  operator Json::Value() const { return Json::Array(begin(), end()); }
};

}  // namespace Vorlan::Sandbox
