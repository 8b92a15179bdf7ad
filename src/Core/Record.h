#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

/// Lists a record's fields, after their declarations. Their names are the JSON keys and their order the written order.
///
///     struct Item {
///       std::int64_t ItemId = 0;
///       std::optional<std::string> Name;
///       VORLAN_FIELDS(ItemId, Name)
///     };
#define VORLAN_FIELDS(...)                                                          \
  void VisitFields(auto& fieldVisitor) { fieldVisitor(#__VA_ARGS__, __VA_ARGS__); } \
  void VisitFields(auto& fieldVisitor) const { fieldVisitor(#__VA_ARGS__, __VA_ARGS__); }

/// `VORLAN_FIELDS` for a record that adds fields to those of `Base`, which come first.
#define VORLAN_DERIVED_FIELDS(Base, ...)       \
  void VisitFields(auto& fieldVisitor) {       \
    Base::VisitFields(fieldVisitor);           \
    fieldVisitor(#__VA_ARGS__, __VA_ARGS__);   \
  }                                            \
  void VisitFields(auto& fieldVisitor) const { \
    Base::VisitFields(fieldVisitor);           \
    fieldVisitor(#__VA_ARGS__, __VA_ARGS__);   \
  }

namespace Vorlan::inline Core {
namespace RecordDetail {

struct Probe {
  void operator()(const auto&...) const {}
};

/// Removes the first name from a list such as "Id, Name" and returns it.
constexpr std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  const std::size_t next = names.find_first_not_of(", ", name.size());
  names.remove_prefix(next == std::string_view::npos ? names.size() : next);
  return name;
}

}  // namespace RecordDetail

/// A type with `VORLAN_FIELDS`.
template <class T>
concept DescribedRecord = requires(T& record, RecordDetail::Probe& probe) { record.VisitFields(probe); };

/// Calls `action(name, field)` for each field, in order.
void ForEachField(DescribedRecord auto& record, auto&& action) {
  auto visitor = [&action](std::string_view names, auto&... fields) { (action(RecordDetail::TakeName(names), fields), ...); };
  record.VisitFields(visitor);
}

}  // namespace Vorlan::inline Core
