#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/OrderedMap.h"

namespace Vorlan::inline Core::Json {

using Array = std::vector<Value>;
using Object = OrderedMap<std::string, Value>;

/// JSON of any shape, for tools and for data that no record describes. `Json::Parse<Value>` reads it and `Json::Write` writes it.
///
///     Value answer = Object{{"Code", 200}, {"Items", Array{1, 2}}};
///     answer["Result"]["Name"] = "Aoi";
class Value {
 public:
  using Variant = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : value_(value) {}
  Value(std::signed_integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  Value(std::unsigned_integral auto value) : value_(static_cast<std::int64_t>(value)) {
    if (std::get<std::int64_t>(value_) < 0) value_ = static_cast<std::uint64_t>(value);
  }
  Value(double value) : value_(value) {}
  Value(std::string value) : value_(std::move(value)) {}
  Value(std::string_view value) : value_(std::string(value)) {}
  Value(const char* value) : value_(std::string(value)) {}
  Value(Array value) : value_(std::move(value)) {}
  Value(Object value) : value_(std::move(value)) {}

  /// The JSON form of a record or of anything else that `Json::Write` knows.
  template <class T>
  static Value From(const T& value) {
    return Parse<Value>(Write(value));
  }
  /// Read into a record. Throws `Json::Error`.
  template <class T>
  [[nodiscard]] T To() const {
    return Parse<T>(Write(*this));
  }

  [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
  [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string>(value_); }
  [[nodiscard]] bool IsArray() const { return std::holds_alternative<Array>(value_); }
  [[nodiscard]] bool IsObject() const { return std::holds_alternative<Object>(value_); }
  [[nodiscard]] const Variant& Content() const { return value_; }

  /// Each throws `Json::Error` for a value of another type. The two that can change it first make a null value empty.
  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] std::int64_t AsInt() const;
  [[nodiscard]] double AsDouble() const;
  [[nodiscard]] const std::string& AsString() const;
  [[nodiscard]] const Array& AsArray() const;
  [[nodiscard]] const Object& AsObject() const;
  Array& AsArray();
  Object& AsObject();

  /// The member of an object; null when there is none.
  const Value& operator[](std::string_view key) const;
  /// The member of an object, added when there is none.
  Value& operator[](std::string_view key);

  bool operator==(const Value& other) const;

 private:
  Variant value_;
};

}  // namespace Vorlan::inline Core::Json
