/*
 * Gives rows their typed reads and tables their lookups. Reads that need a column go through one
 * checked accessor, which fails with the whole row in its message. Lookups scan the rows in order
 * and compare each with a pattern, so their cost grows with the table.
 */
#include "sandbox/Tables/Table.h"

#include "Core/Log.h"

namespace Vorlan::Sandbox {

const Json::Value& Row::Cell(std::string_view column) const {
  const Json::Value* value = Find(column);
  if (!value) Fail("no column {} in {}", column, Json::Write(Json::Value(*this)));
  return *value;
}

Int Row::Number(std::string_view column) const {
  // A word that the table reader could not turn into a number stays text, so a misspelt name shows
  // up here.
  const Json::Value& value = Cell(column);
  if (value.IsString()) Fail("{} is \"{}\", which is neither a number nor the name of one", column, value.AsString());
  return value.AsInt();
}

std::string Row::Text(std::string_view column) const {
  const Json::Value& value = Cell(column);
  return value.IsString() ? value.AsString() : std::to_string(value.AsInt());
}

// A column that is missing here is a mismatch and does not throw. An empty pattern matches every
// row.
bool Row::Matches(const Row& pattern) const {
  return std::ranges::all_of(pattern, [this](const value_type& column) {
    const Json::Value* value = Find(column.first);
    return value && *value == column.second;
  });
}

void Row::Add(const std::string& column, Int amount) { Set(column, (Contains(column) ? Number(column) : 0) + amount); }

Row& Row::Update(const Row& columns) {
  for (const auto& [column, value] : columns) Set(column, value);
  return *this;
}

// The text is read first, so a missing column throws before anything is removed.
std::string Row::Take(std::string_view column) {
  std::string text = Text(column);
  Remove(column);
  return text;
}

Row Row::Only(std::initializer_list<std::string_view> columns) const {
  Row row;
  for (const std::string_view column : columns) row.Set(std::string(column), Cell(column));
  return row;
}

const Row* Table::Find(const Row& pattern) const {
  const auto row = std::find_if(begin(), end(), [&](const Row& candidate) { return candidate.Matches(pattern); });
  return row == end() ? nullptr : &*row;
}

const Row& Table::Get(const Row& pattern) const {
  const Row* row = Find(pattern);
  if (!row) Fail("no row has {}", Json::Write(Json::Value(pattern)));
  return *row;
}

// The rows are copies: changing them leaves this table alone.
Table Table::Where(const Row& pattern) const {
  Table rows;
  std::copy_if(begin(), end(), std::back_inserter(rows), [&](const Row& row) { return row.Matches(pattern); });
  return rows;
}

// `initial` counts only for a new row, where it wins over `key` in a column that both have. Key
// {UnitId: 7} with {Level: 1} adds a row with both columns.
Row& Table::FindOrAdd(const Row& key, const Row& initial) {
  Row* row = Find(key);
  return row ? *row : emplace_back(key.With(initial));
}

}  // namespace Vorlan::Sandbox
