/*
 * Turns any value that a `Shape` describes into compact JSON. `Write` hands an untyped pointer and
 * its shape to a `Writer`, whose `Put` switches on the kind and calls itself for fields, elements
 * and held values, appending to one text. Lists, maps and nullable values are first listed as
 * members, each a key and a pointer, so that one loop can write any container.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <iterator>

#include "Core/DateTime.h"
#include "Core/Json/JsonValue.h"
#include "Core/Text.h"

namespace Vorlan::inline Core::Json::Detail {
namespace {

std::vector<Member> MembersOf(const void* holder, const Shape& shape) {
  std::vector<Member> members;
  shape.list(holder, members);
  return members;
}

/// Appends compact JSON to a text.
class Writer {
 public:
  // Moves the text out, so it comes last.
  std::string Take() { return std::move(text_); }

  void Put(const void* source, const Shape& shape) {
    switch (shape.kind) {
      case Kind::Bool:
        return Put(*static_cast<const bool*>(source));
      case Kind::Signed:
        return PutInteger<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(source, shape.size);
      case Kind::Unsigned:
        return PutInteger<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(source, shape.size);
      case Kind::Real:
        return shape.size == sizeof(float) ? PutNumber<float>(source) : PutNumber<double>(source);
      case Kind::Text:
        return PutText(*static_cast<const std::string*>(source));
      case Kind::Date:
        return PutText(static_cast<const DateTime*>(source)->ToString());
      case Kind::Dynamic:
        // Overload resolution picks the `Put` for the held alternative; arrays and objects come
        // back through the switch with their own shapes.
        return std::visit([this](const auto& value) { Put(value); }, static_cast<const Value*>(source)->Content());
      case Kind::Record:
        return PutRecord(source, shape.fields());
      case Kind::Nullable:
        return PutNullable(MembersOf(source, shape), *shape.element);
      case Kind::List:
      case Kind::Map:
        return PutMembers(MembersOf(source, shape), *shape.element, shape.kind == Kind::Map);
    }
  }

 private:
  void Put(std::nullptr_t) { text_ += "null"; }
  void Put(const std::string& text) { PutText(text); }
  void Put(const Array& array) { Put(&array, ShapeOf<Array>); }
  void Put(const Object& object) { Put(&object, ShapeOf<Object>); }

  template <class Number>
    requires std::is_arithmetic_v<Number>
  void Put(Number number) {
    // JSON has no NaN or infinity, so both become null. Integers and bools also pass here, and a
    // bool is printed as true or false.
    if (std::isfinite(number))
      fmt::format_to(std::back_inserter(text_), "{}", number);
    else
      Put(nullptr);
  }

  template <class Number>
  void PutNumber(const void* source) {
    Number number{};
    std::memcpy(&number, source, sizeof number);  // The field may be an enumeration.
    Put(number);
  }

  template <class Byte, class Short, class Int, class Long>
  void PutInteger(const void* source, std::size_t size) {
    switch (size) {
      case sizeof(Byte):
        return PutNumber<Byte>(source);
      case sizeof(Short):
        return PutNumber<Short>(source);
      case sizeof(Int):
        return PutNumber<Int>(source);
      default:
        return PutNumber<Long>(source);
    }
  }

  void PutText(std::string_view text) {
    text_ += '"';
    for (const char c : Text::Repair(text)) {  // One malformed character would make the whole document unreadable.
      if (c == '"' || c == '\\')
        text_ += {'\\', c};
      else if (c == '\n')
        text_ += "\\n";
      else if (static_cast<unsigned char>(c) < ' ')
        text_ += fmt::format("\\u{:04x}", int{c});
      else
        text_ += c;
    }
    text_ += '"';
  }

  // Puts a comma before every member but the first, judging by the last character written. This
  // works because a finished member never ends in an opening bracket: even the text "[" ends with
  // its closing quote. Call it before the key, and only after a bracket was opened.
  void Separate() {
    if (text_.back() != '{' && text_.back() != '[') text_ += ',';
  }

  void PutKey(std::string_view key) {
    PutText(key);
    text_ += ':';
  }

  void PutRecord(const void* record, const FieldTable& table) {
    text_ += '{';
    for (const auto& field : table.Fields()) {
      const void* value = static_cast<const std::byte*>(record) + field.offset;
      // A nullable field that holds nothing is left out with its key, whereas an empty element of
      // a list or map is written as null.
      if (field.shape->kind == Kind::Nullable && MembersOf(value, *field.shape).empty()) continue;
      Separate();
      PutKey(field.name);
      Put(value, *field.shape);
    }
    text_ += '}';
  }

  void PutNullable(const std::vector<Member>& held, const Shape& shape) {
    if (held.empty())
      Put(nullptr);
    else
      Put(held.front().value, shape);
  }

  // Lists and maps differ only in their brackets and keys; without members the result is [] or {}.
  void PutMembers(const std::vector<Member>& members, const Shape& shape, bool keyed) {
    text_ += keyed ? '{' : '[';
    for (const Member& member : members) {
      Separate();
      if (keyed) PutKey(member.key);
      Put(member.value, shape);
    }
    text_ += keyed ? '}' : ']';
  }

  std::string text_;
};

}  // namespace

// Copies the key but only points to the value, which must therefore stay in place until the
// members have been written.
void Append(std::vector<Member>& members, const void* value, std::string_view key) {
  members.push_back({std::string(key), value});
}

std::string Write(const void* source, const Shape& shape) {
  Writer writer;
  writer.Put(source, shape);
  return writer.Take();
}

}  // namespace Vorlan::inline Core::Json::Detail
