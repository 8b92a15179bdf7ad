#include "sandbox/Game/Call.h"

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Sandbox {
namespace {

/// The given columns of a JSON object, each of which must be a count or an id.
Row ReadNumbers(const Json::Value& object, std::initializer_list<std::string_view> columns) {
  Row row;
  for (const std::string_view column : columns) {
    const auto* number = std::get_if<Int>(&object[column].Content());
    Require(number && *number >= 0 && *number <= std::numeric_limits<int>::max(),
            fmt::format("{} is missing or out of range", column));
    row[std::string(column)] = *number;
  }
  return row;
}

Json::Value ReadJson(std::string_view text) { return Json::TryParse<Json::Value>(text).value_or(nullptr); }

}  // namespace

void Require(bool condition, const std::string& whyNot, Code code) {
  if (!condition) throw Refusal(code, whyNot);
}

const std::string& Call::Text(std::string_view field) const {
  const auto found = fields.find(field);
  Require(found != fields.end(), fmt::format("{} is missing", field));
  return found->second;
}

Int Call::Number(std::string_view field, Int min, Int max) const {
  const auto number = Text::ParseNumber<Int>(Text(field));
  Require(number && *number >= min && *number <= max, fmt::format("{} is no number from {} to {}", field, min, max));
  return *number;
}

std::vector<Int> Call::Numbers(std::string_view field, std::string_view separator) const {
  std::vector<Int> numbers;
  for (const std::string& piece : Pieces(Text(field), separator)) {
    const auto number = Text::ParseNumber<Int>(piece);
    Require(number.has_value(), fmt::format("{} is no list of numbers", field));
    numbers.push_back(*number);
  }
  return numbers;
}

Row Call::Record(std::string_view field, std::initializer_list<std::string_view> columns) const {
  return ReadNumbers(ReadJson(Text(field)), columns);
}

Table Call::List(std::string_view field, std::string_view key, std::initializer_list<std::string_view> columns) const {
  const Json::Value value = ReadJson(Text(field));
  Require(value[key].IsArray(), fmt::format("{} holds no list {}", field, key));
  Table rows;
  for (const Json::Value& entry : value[key].AsArray()) rows.push_back(ReadNumbers(entry, columns));
  return rows;
}

Row Call::Dated(Row row) const {
  for (auto& [column, value] : row) {
    if (!value.IsString() || !value.AsString().starts_with("today")) continue;
    const DateTime day = now.Date().AddDays(Text::ParseNumber<int>(Text::Cut(value.AsString(), "today").second).value_or(0));
    value = (column.ends_with("EndDate") ? day.AddDays(1).AddSeconds(-1) : day).ToString();
  }
  return row;
}

Table Call::Dated(Table rows) const {
  for (Row& row : rows) row = Dated(std::move(row));
  return rows;
}

Row Call::Draw(const Table& rows) {
  Int total = 0;
  for (const Row& row : rows) total += row.Number("Weight");
  Int lot = random.Range(0, static_cast<int>(total));
  for (const Row& row : rows) {
    if ((lot -= row.Number("Weight")) < 0) return row;
  }
  Fail("there is nothing to draw from");
}

}  // namespace Vorlan::Sandbox
