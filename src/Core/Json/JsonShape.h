/*
 * Turns each supported C++ type into a constant Shape at compile time, so that Read and Write can
 * handle it through void pointers. Describe picks the kind; for containers it takes the functions
 * of a Holder specialization, and for records the address of FieldsOf, which measures the field
 * offsets on a sample at first use. Shapes refer to one another by address, so nested types form a
 * graph that is walked along with the data.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Record.h"

namespace Vorlan::inline Core {
class DateTime;
}

/// How the JSON reader and writer see a C++ type. Each type costs one small table, and all the work is done by code that is
/// compiled once, which keeps hundreds of records cheap to build.
namespace Vorlan::inline Core::Json {

class Value;

namespace Detail {

struct Shape;

enum class Kind { Bool, Signed, Unsigned, Real, Text, Date, Dynamic, Record, Nullable, List, Map };

/// A key and where its value lies.
struct Member {
  // Owned, because an integer key is turned into new text for it.
  std::string key;
  // Borrowed from the holder that was listed, so it is valid only while that holder stays
  // unchanged.
  const void* value;
};

/// The fields of one record type, measured on a sample of it.
class FieldTable {
 public:
  struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const Shape* shape;
  };

  explicit FieldTable(const void* sample) : sample_(sample) {}

  // Called by a record's VisitFields with the sample's own fields; the names must come in the same
  // order as the fields.
  template <class... Types>
  void operator()(const char* names, const Types&... fields);

  [[nodiscard]] const std::vector<Field>& Fields() const { return fields_; }

 private:
  void Add(std::string_view names, std::initializer_list<const void*> fields, std::initializer_list<const Shape*> shapes);

  // Means something only while fields are being added: the sample in FieldsOf is gone once the
  // table is finished, and from then on the offsets suffice.
  const void* sample_;
  std::vector<Field> fields_;
};

// The kind decides which members are set. The others stay zero or null, so check the kind before
// following a pointer.
struct Shape {
  Kind kind;
  /// Numbers: the size in bytes.
  std::size_t size = 0;
  /// Records.
  const FieldTable& (*fields)() = nullptr;
  /// Nullables, lists and maps: what they hold, how to empty them, add a default element and list the elements.
  const Shape* element = nullptr;
  void (*clear)(void* holder) = nullptr;
  // The result points at the new element; in a list, the next call may invalidate it.
  void* (*add)(void* holder, std::string_view key) = nullptr;
  void (*list)(const void* holder, std::vector<Member>& members) = nullptr;
};

/// A map's integer key; anything else stops the reader.
long long ParseKey(std::string_view key);
void Append(std::vector<Member>& members, const void* value, std::string_view key = {});

template <class T>
consteval Shape Describe();

template <class T>
inline constexpr Shape ShapeOf = Describe<T>();

template <class... Types>
void FieldTable::operator()(const char* names, const Types&... fields) {
  Add(names, {&fields...}, {&ShapeOf<Types>...});
}

template <class T>
const FieldTable& FieldsOf() {
  // Built once, even if several threads come first together. Only the addresses of other shapes
  // are stored, so a record that holds a list of itself does not re-enter this initialization.
  static const FieldTable table = [] {
    const T sample{};
    FieldTable measured(&sample);
    sample.VisitFields(measured);
    return measured;
  }();
  return table;
}

// Has no general definition, so that an unsupported type ends at the message in Describe.
template <class T>
struct Holder;

template <class Element, class Self, Kind kind>
struct HolderBase {
  static constexpr Kind HolderKind = kind;
  using Held = Element;
  // For a shared pointer this lets go of the object without changing it for its other owners.
  static void Clear(void* holder) { *static_cast<Self*>(holder) = Self(); }
};

template <class Element, class Self>
struct NullableHolder : HolderBase<Element, Self, Kind::Nullable> {
  // An empty holder appends nothing, which is how it differs from one that holds a default value.
  static void List(const void* holder, std::vector<Member>& members) {
    if (const Self& self = *static_cast<const Self*>(holder)) Append(members, &*self);
  }
};

template <class T>
struct Holder<std::optional<T>> : NullableHolder<T, std::optional<T>> {
  static void* Add(void* holder, std::string_view) { return &static_cast<std::optional<T>*>(holder)->emplace(T{}); }
};

template <class T>
struct Holder<std::shared_ptr<T>> : NullableHolder<std::remove_const_t<T>, std::shared_ptr<T>> {
  // Makes a new object each time, so Overwrite, which works on a copy of its target, never writes
  // into an object that the original still points to. A pointer to const is filled here through
  // the non-const one.
  static void* Add(void* holder, std::string_view) {
    const auto element = std::make_shared<std::remove_const_t<T>>();
    *static_cast<std::shared_ptr<T>*>(holder) = element;
    return element.get();
  }
};

template <class T>
struct Holder<std::vector<T>> : HolderBase<T, std::vector<T>, Kind::List> {
  static void* Add(void* holder, std::string_view) { return &static_cast<std::vector<T>*>(holder)->emplace_back(); }
  static void List(const void* holder, std::vector<Member>& members) {
    for (const T& element : *static_cast<const std::vector<T>*>(holder)) Append(members, &element);
  }
};

// Matches by `mapped_type`, so ordered and unordered maps both fit.
template <class Map>
  requires requires { typename Map::mapped_type; }
struct Holder<Map> : HolderBase<typename Map::mapped_type, Map, Kind::Map> {
  using Key = typename Map::key_type;
  static constexpr bool HasTextKeys = std::is_same_v<Key, std::string>;

  // A key that is already there gives its existing element, not a second one.
  static void* Add(void* holder, std::string_view key) {
    if constexpr (HasTextKeys)
      return &(*static_cast<Map*>(holder))[Key(key)];
    else
      return &(*static_cast<Map*>(holder))[static_cast<Key>(ParseKey(key))];
  }
  // Integer and enumeration keys become decimal text, such as 7 as "7", the form that ParseKey
  // reads back.
  static void List(const void* holder, std::vector<Member>& members) {
    for (const auto& [key, value] : *static_cast<const Map*>(holder)) {
      if constexpr (HasTextKeys)
        Append(members, &value, key);
      else
        Append(members, &value, std::to_string(static_cast<long long>(key)));
    }
  }
};

// The order of the cases matters: bool is an integral type too and must be caught first. An
// enumeration over std::uint8_t is described as Unsigned with size 1.
template <class T>
consteval Shape Describe() {
  if constexpr (std::is_same_v<T, bool>)
    return {.kind = Kind::Bool};
  else if constexpr (std::is_enum_v<T>)
    return Describe<std::underlying_type_t<T>>();
  else if constexpr (std::is_integral_v<T>)
    return {.kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned, .size = sizeof(T)};
  else if constexpr (std::is_floating_point_v<T>)
    return {.kind = Kind::Real, .size = sizeof(T)};
  else if constexpr (std::is_same_v<T, std::string>)
    return {.kind = Kind::Text};
  else if constexpr (std::is_same_v<T, DateTime>)
    return {.kind = Kind::Date};
  else if constexpr (std::is_same_v<T, Value>)
    return {.kind = Kind::Dynamic};
  else if constexpr (DescribedRecord<T>)
    return {.kind = Kind::Record, .fields = &FieldsOf<T>};
  else {
    static_assert(requires { Holder<T>::HolderKind; }, "this type has no JSON form: does it lack VORLAN_FIELDS?");
    using H = Holder<T>;
    return {.kind = H::HolderKind, .element = &ShapeOf<typename H::Held>, .clear = &H::Clear, .add = &H::Add, .list = &H::List};
  }
}

// `target` must point at an object of the type that `shape` describes. A failure may leave it
// partly filled, which is why Parse and Overwrite read into a value of their own.
void Read(std::string_view text, void* target, const Shape& shape);
std::string Write(const void* source, const Shape& shape);

}  // namespace Detail
}  // namespace Vorlan::inline Core::Json
