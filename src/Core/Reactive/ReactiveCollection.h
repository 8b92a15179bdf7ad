#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/Reactive/Stream.h"

namespace Vorlan::inline Core {

/// An item that entered or left a `ReactiveCollection`, and where.
template <class T>
struct CollectionEvent {
  int index;
  T value;
};

/// A list that reports its changes after making them; the count follows the change itself. Hand it out as a const reference.
/// Handlers may change the list, so walk a `Snapshot` when the loop can cause that.
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}

  [[nodiscard]] Stream<CollectionEvent<T>> ObserveAdd() const { return added_; }
  [[nodiscard]] Stream<CollectionEvent<T>> ObserveRemove() const { return removed_; }
  [[nodiscard]] Stream<> ObserveReset() const { return reset_; }
  [[nodiscard]] Stream<int> ObserveCountChanged() const { return countChanged_; }

  [[nodiscard]] const std::vector<T>& Items() const { return items_; }
  [[nodiscard]] std::vector<T> Snapshot() const { return items_; }
  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] bool IsEmpty() const { return items_.empty(); }
  [[nodiscard]] bool Contains(const T& item) const { return std::ranges::find(items_, item) != items_.end(); }
  [[nodiscard]] const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }

  void Add(T item) {
    items_.push_back(item);
    Report(added_, {Count() - 1, std::move(item)});
  }

  /// Removes the first item equal to `item`; false if there is none.
  bool Remove(const T& item) {
    const auto found = std::ranges::find(items_, item);
    if (found == items_.end()) return false;
    RemoveAt(static_cast<int>(found - items_.begin()));
    return true;
  }

  void RemoveAt(int index) {
    T item = std::move(items_.at(static_cast<std::size_t>(index)));
    items_.erase(items_.begin() + index);
    Report(removed_, {index, std::move(item)});
  }

  /// Reports one reset and no removals.
  void Clear() {
    const auto former = std::exchange(items_, {});
    const Lifetime::Token token = lifetime_.Watch();
    reset_.OnNext();
    if (token.IsAlive() && !former.empty()) countChanged_.OnNext(Count());
  }

  /// Drops all subscribers without telling them. The items stay.
  void Dispose() {
    added_.Dispose();
    removed_.Dispose();
    reset_.Dispose();
    countChanged_.Dispose();
  }

 private:
  void Report(Subject<CollectionEvent<T>>& subject, CollectionEvent<T> event) {
    const Lifetime::Token token = lifetime_.Watch();
    subject.OnNext(std::move(event));
    if (token.IsAlive()) countChanged_.OnNext(Count());
  }

  std::vector<T> items_;
  Subject<CollectionEvent<T>> added_;
  Subject<CollectionEvent<T>> removed_;
  Subject<> reset_;
  Subject<int> countChanged_;
  Lifetime lifetime_;  ///< Tells whether a handler has destroyed the collection.
};

/// An entry that entered or left a `ReactiveDictionary`.
template <class Key, class T>
struct DictionaryEvent {
  Key key;
  T value;
};

template <class Key, class T>
struct DictionaryReplaceEvent {
  Key key;
  T oldValue;
  T newValue;
};

/// A small map, in insertion order, that reports its changes after making them. Hand it out as a const reference.
template <class Key, class T>
class ReactiveDictionary {
 public:
  using Entry = std::pair<Key, T>;

  [[nodiscard]] Stream<DictionaryEvent<Key, T>> ObserveAdd() const { return added_; }
  [[nodiscard]] Stream<DictionaryEvent<Key, T>> ObserveRemove() const { return removed_; }
  [[nodiscard]] Stream<DictionaryReplaceEvent<Key, T>> ObserveReplace() const { return replaced_; }
  [[nodiscard]] Stream<> ObserveReset() const { return reset_; }

  [[nodiscard]] std::vector<Entry> Snapshot() const { return entries_; }
  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] bool Contains(const Key& key) const { return Find(key) != nullptr; }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

  [[nodiscard]] const T* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }

  /// Adds the entry, or replaces the value that the key has.
  void Set(Key key, T value) {
    if (const auto found = std::ranges::find(entries_, key, &Entry::first); found != entries_.end()) {
      T former = std::exchange(found->second, value);
      replaced_.OnNext({std::move(key), std::move(former), std::move(value)});
    } else {
      entries_.emplace_back(key, value);
      added_.OnNext({std::move(key), std::move(value)});
    }
  }

  bool Remove(const Key& key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) return false;
    Entry entry = std::move(*found);
    entries_.erase(found);
    removed_.OnNext({std::move(entry.first), std::move(entry.second)});
    return true;
  }

  /// Reports one reset and no removals.
  void Clear() {
    const auto former = std::exchange(entries_, {});
    reset_.OnNext();
  }

  /// Drops all subscribers without telling them. The entries stay.
  void Dispose() {
    added_.Dispose();
    removed_.Dispose();
    replaced_.Dispose();
    reset_.Dispose();
  }

 private:
  std::vector<Entry> entries_;
  Subject<DictionaryEvent<Key, T>> added_;
  Subject<DictionaryEvent<Key, T>> removed_;
  Subject<DictionaryReplaceEvent<Key, T>> replaced_;
  Subject<> reset_;
};

}  // namespace Vorlan::inline Core
