#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Core/Json/JsonShape.h"
#include "Core/Record.h"

/// Reads and writes JSON, on any thread.
///
/// It knows bool, integers, enumerations (as numbers), floats, `std::string`, `DateTime` (as text; the earliest date when the
/// text is none), records with `VORLAN_FIELDS`, `std::vector`, maps with text or integer keys, `std::optional`,
/// `std::shared_ptr` and `Json::Value`. Unknown keys are ignored. An absent key, or null, leaves a field as it is, except that
/// null empties an optional or a pointer; a field that is empty in this way is not written.
namespace Vorlan::inline Core::Json {

/// Malformed text, a wrong type or a number out of range. The message names the place and never quotes a value.
class Error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Throws `Json::Error`.
template <class T>
T Parse(std::string_view text) {
  T value{};
  Detail::Read(text, &value, Detail::ShapeOf<T>);
  return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  try {
    return Parse<T>(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

/// Replaces the fields that the text names. Throws `Json::Error`, and then leaves `target` as it was.
template <class T>
void Overwrite(std::string_view text, T& target) {
  T changed = target;
  Detail::Read(text, &changed, Detail::ShapeOf<T>);
  target = std::move(changed);
}

/// Compact, with keys in field order.
template <class T>
std::string Write(const T& value) {
  return Detail::Write(&value, Detail::ShapeOf<T>);
}

}  // namespace Vorlan::inline Core::Json
