#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vorlan::inline Core {

/// A map that iterates in insertion order. Keys need only `==`. Look-up is
/// linear, which suits the dozens of entries of a form, an item list or an aura
/// table; as in a vector, adding or removing invalidates references.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The value under `key`, or null.
  [[nodiscard]] const Value* Find(const auto& key) const {
    const auto entry = Position(key);
    return entry != end() ? &entry->second : nullptr;
  }
  [[nodiscard]] Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  [[nodiscard]] bool Contains(const auto& key) const { return Position(key) != end(); }

  /// Throws `std::out_of_range` when the key is missing.
  [[nodiscard]] const Value& At(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }
  [[nodiscard]] Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  /// The value under `key`, which is added with a default value when it is
  /// missing.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }

  /// Adds the entry unless the key is there already, and tells whether it did.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  /// Adds the entry, or replaces the value and keeps the entry's place.
  void Set(Key key, Value value) {
    if (Value* existing = Find(key))
      *existing = std::move(value);
    else
      entries_.emplace_back(std::move(key), std::move(value));
  }

  /// Tells whether the key was there.
  bool Remove(const auto& key) {
    const auto entry = Position(key);
    if (entry == end()) return false;
    entries_.erase(entry);
    return true;
  }

  [[nodiscard]] std::vector<Key> Keys() const { return Column(&value_type::first); }
  [[nodiscard]] std::vector<Value> Values() const { return Column(&value_type::second); }

  void clear() { entries_.clear(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] iterator begin() { return entries_.begin(); }
  [[nodiscard]] iterator end() { return entries_.end(); }
  [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
  [[nodiscard]] const_iterator end() const { return entries_.end(); }

  /// The same entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  const_iterator Position(const auto& key) const {
    return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
  }

  template <class T>
  std::vector<T> Column(T value_type::* member) const {
    std::vector<T> column;
    column.reserve(size());
    for (const value_type& entry : entries_) column.push_back(entry.*member);
    return column;
  }

  std::vector<value_type> entries_;
};

}  // namespace Vorlan::inline Core
