#pragma once

#include <string>
#include <vector>

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::User::Model {

/// What the player has looked at, kept under one key of the preference store. `Entry` is `int` or `std::string`.
template <class Entry>
class SeenList {
 public:
  /// Stores an empty list when there is none yet.
  SeenList(Engine::Preferences& store, std::string key);

  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
  [[nodiscard]] bool Contains(const Entry& entry) const;
  /// Flushes the store, unless the entry is known already.
  void Register(Entry entry);

 private:
  Engine::Preferences& store_;
  std::string key_;
  std::vector<Entry> entries_;
};

/// The id of the newest thing that the player has looked at, kept under one key of the preference store.
class SeenNewest {
 public:
  static constexpr int None = -1;

  SeenNewest(Engine::Preferences& store, const char* key) : store_(store), key_(key) {}

  [[nodiscard]] int Id() const;
  /// Flushes the store, unless the id is the stored one.
  void Register(int id);

 private:
  Engine::Preferences& store_;
  const char* key_;
};

}  // namespace Vorlan::Domain::User::Model
