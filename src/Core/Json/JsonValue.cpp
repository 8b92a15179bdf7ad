/*
 * Gives checked access to the variant inside a JSON value: one helper returns the held alternative
 * by reference or throws. The overloads that may change the value turn null into an empty
 * container first, so `value["A"]["B"] = 1` builds the missing levels.
 */
#include "Core/Json/JsonValue.h"

namespace Vorlan::inline Core::Json {
namespace {

template <class T>
auto& Get(auto& variant, const char* expected) {
  if (auto* value = std::get_if<T>(&variant)) return *value;
  throw Error(std::string("JSON: expected ") + expected);
}

}  // namespace

bool Value::AsBool() const { return Get<bool>(value_, "true or false"); }
// An unsigned number above the signed 64-bit maximum is held as another alternative, so it throws
// here although `AsDouble` accepts it.
std::int64_t Value::AsInt() const { return Get<std::int64_t>(value_, "an integer"); }
const std::string& Value::AsString() const { return Get<std::string>(value_, "a text"); }
const Array& Value::AsArray() const { return Get<Array>(value_, "an array"); }
const Object& Value::AsObject() const { return Get<Object>(value_, "an object"); }

double Value::AsDouble() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
  if (const auto* integer = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*integer);
  return Get<double>(value_, "a number");
}

Array& Value::AsArray() {
  if (IsNull()) value_ = Array();
  return Get<Array>(value_, "an array");
}

Object& Value::AsObject() {
  if (IsNull()) value_ = Object();
  return Get<Object>(value_, "an object");
}

const Value& Value::operator[](std::string_view key) const {
  // Shared by all failed lookups, so the returned reference stays valid and lookups can be
  // chained.
  static const Value null;
  const Value* member = IsObject() ? AsObject().Find(key) : nullptr;
  return member ? *member : null;
}

Value& Value::operator[](std::string_view key) { return AsObject()[std::string(key)]; }

// The alternative counts too: integer 1 and double 1.0 differ.
bool Value::operator==(const Value& other) const { return value_ == other.value_; }

}  // namespace Vorlan::inline Core::Json
