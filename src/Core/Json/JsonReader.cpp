/*
 * Parses JSON text into a document tree and copies it into a C++ object, through an untyped
 * pointer and the Shape that describes it. Read drops a byte order mark, parses, and hands the
 * root to ReadValue, which picks a reader by kind; records and holders come back to ReadValue for
 * their parts. A value that does not fit throws Mismatch, which gathers its path on the way out
 * and leaves Read as an Error. FieldTable::Add measures the offsets at which ReadRecord later
 * writes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <cmath>
#include <cstring>

#include "Core/DateTime.h"
#include "Core/Json/JsonValue.h"
#include "Core/Text.h"

namespace Vorlan::inline Core::Json::Detail {
namespace {

namespace json = boost::json;

/// A value that does not suit its field. Its path grows while the reader unwinds, so that reading keeps no track of one.
struct Mismatch {
  const char* expected;
  std::string path{};
};

// Boost's `if_` accessors give null when the value is of another kind, which becomes a Mismatch
// here. The reference that is returned points into the document.
template <class T>
const T& Expect(const T* value, const char* expected) {
  if (!value) throw Mismatch{expected};
  return *value;
}

template <class Number>
void StoreInteger(const json::value& source, void* target) {
  // Above 2^53 a double cannot hold every integer, so a number that was parsed as one may already
  // have been rounded and is refused.
  constexpr double ExactLimit = 1LL << 53;
  json::error_code error;
  const bool inexact = source.is_double() && std::abs(source.get_double()) > ExactLimit;
  // Conversion must be exact: 3.0 gives 3, while 3.5, or 300 for an unsigned byte, sets the error.
  const Number number = inexact ? 0 : source.to_number<Number>(error);
  if (inexact || error) throw Mismatch{"an integer within the field's range"};
  std::memcpy(target, &number, sizeof number);  // The field may be an enumeration.
}

template <class Byte, class Short, class Int, class Long>
void ReadInteger(const json::value& source, void* target, std::size_t size) {
  // Choosing by size lets `long`, `long long` and enumerations of the same width share one case.
  switch (size) {
    case sizeof(Byte):
      return StoreInteger<Byte>(source, target);
    case sizeof(Short):
      return StoreInteger<Short>(source, target);
    case sizeof(Int):
      return StoreInteger<Int>(source, target);
    default:
      return StoreInteger<Long>(source, target);
  }
}

template <class Real>
void ReadReal(const json::value& source, void* target) {
  json::error_code error;
  const auto number = source.to_number<double>(error);
  // 1e39 fits a double but not a float, which ends near 3.4e38; the cast below would be undefined
  // for it.
  if (error || std::abs(number) > std::numeric_limits<Real>::max()) throw Mismatch{"a number within the field's range"};
  *static_cast<Real*>(target) = static_cast<Real>(number);
}

Value ToDynamic(const json::value& source) {
  Value result;
  switch (source.kind()) {
    case json::kind::null:
      break;
    case json::kind::bool_:
      return source.get_bool();
    case json::kind::int64:
      return source.get_int64();
    case json::kind::uint64:
      return source.get_uint64();
    case json::kind::double_:
      return source.get_double();
    case json::kind::string:
      return std::string_view(source.get_string());
    case json::kind::array:
      result = Array();
      for (const auto& element : source.get_array()) result.AsArray().push_back(ToDynamic(element));
      break;
    case json::kind::object:
      result = Object();
      for (const auto& member : source.get_object()) result[member.key()] = ToDynamic(member.value());
      break;
  }
  return result;
}

void ReadValue(const json::value& source, void* target, const Shape& shape);

/// `step` is the key or index that leads to the element.
void ReadElement(const json::value& source, void* target, const Shape& shape, const auto& step) {
  // ReadHolder has already added the element by now, so [1, null, 3] read into a list of integers
  // gives 1, 0, 3.
  if (source.is_null() && shape.kind != Kind::Nullable && shape.kind != Kind::Dynamic) return;
  try {
    ReadValue(source, target, shape);
  } catch (Mismatch& mismatch) {
    // Each level puts its step in front: a wrong second element in the list "a" gives "/1" and
    // then "/a/1".
    mismatch.path.insert(0, fmt::format("/{}", step));
    throw;
  }
}

void ReadRecord(const json::object& source, void* target, const std::vector<FieldTable::Field>& fields) {
  auto expected = fields.begin();
  for (const auto& member : source) {
    // Keys nearly always come in the order of the fields, which makes the search a single comparison.
    const std::string_view key = member.key();
    const bool inOrder = expected != fields.end() && expected->name == key;
    const auto field = inOrder ? expected : std::ranges::find(fields, key, &FieldTable::Field::name);
    // An unknown key does not move `expected`, so the next known key can still match at the first
    // comparison.
    if (field == fields.end()) continue;
    ReadElement(member.value(), static_cast<std::byte*>(target) + field->offset, *field->shape, key);
    expected = field + 1;
  }
}

void ReadHolder(const json::value& source, void* target, const Shape& shape) {
  // Emptied first, so a list or map in the text replaces the old contents instead of merging with
  // them.
  shape.clear(target);
  if (shape.kind == Kind::List) {
    std::size_t index = 0;
    for (const auto& element : Expect(source.if_array(), "an array")) {
      // The element is read completely before the next `add`, which may move the vector's storage
      // and leave this pointer dangling.
      ReadElement(element, shape.add(target, {}), *shape.element, index++);
    }
  } else if (shape.kind == Kind::Map) {
    for (const auto& member : Expect(source.if_object(), "an object")) {
      const std::string_view key = member.key();
      // A bad integer key throws from `add`, before ReadElement is entered, so the path ends at
      // the map and not at the key.
      ReadElement(member.value(), shape.add(target, key), *shape.element, key);
    }
  } else if (!source.is_null()) {
    ReadValue(source, shape.add(target, {}), *shape.element);
  }
}

void ReadValue(const json::value& source, void* target, const Shape& shape) {
  switch (shape.kind) {
    case Kind::Signed:
      return ReadInteger<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(source, target, shape.size);
    case Kind::Unsigned:
      return ReadInteger<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(source, target, shape.size);
    case Kind::Real:
      return shape.size == sizeof(float) ? ReadReal<float>(source, target) : ReadReal<double>(source, target);
    case Kind::Record:
      return ReadRecord(Expect(source.if_object(), "an object"), target, shape.fields().Fields());
    case Kind::Nullable:
    case Kind::List:
    case Kind::Map:
      return ReadHolder(source, target, shape);
    case Kind::Bool:
      *static_cast<bool*>(target) = Expect(source.if_bool(), "true or false");
      return;
    case Kind::Text:
      *static_cast<std::string*>(target) = std::string_view(Expect(source.if_string(), "a text"));
      return;
    case Kind::Dynamic:
      *static_cast<Value*>(target) = ToDynamic(source);
      return;
    case Kind::Date:
      *static_cast<DateTime*>(target) = DateTime::TryParse(Expect(source.if_string(), "a date text")).value_or(DateTime::Min());
      return;
  }
}

}  // namespace

void FieldTable::Add(std::string_view names, std::initializer_list<const void*> fields,
                     std::initializer_list<const Shape*> shapes) {
  const auto* shape = shapes.begin();
  for (const void* field : fields) {
    // A field that lies 8 bytes into the sample gets offset 8, which holds for any object of the
    // same type.
    const auto offset = static_cast<const std::byte*>(field) - static_cast<const std::byte*>(sample_);
    fields_.push_back({RecordDetail::TakeName(names), offset, *shape++});
  }
}

long long ParseKey(std::string_view key) {
  if (const auto number = Text::ParseNumber<long long>(key)) return *number;
  throw Mismatch{"integer keys"};
}

void Read(std::string_view text, void* target, const Shape& shape) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // The mark is not part of JSON, and the parser would report it as a syntax error.
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  // Holds the nodes of the document and frees them together. It must be declared before the
  // document, which does not own it, so that it is destroyed after it.
  json::monotonic_resource memory;
  json::error_code error;
  const json::value document = json::parse(text, error, &memory);
  if (error) throw Error("JSON: " + error.message());
  try {
    ReadValue(document, target, shape);
  } catch (const Mismatch& mismatch) {
    throw Error(fmt::format("JSON: expected {} at {}", mismatch.expected, mismatch.path.empty() ? "the top" : mismatch.path));
  }
}

}  // namespace Vorlan::inline Core::Json::Detail
