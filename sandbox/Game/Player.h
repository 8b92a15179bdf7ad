#pragma once

#include <map>

#include "sandbox/Tables/Table.h"

namespace Vorlan::Sandbox {

/// One account and all that it holds. A rule just changes rows: the game is told of whatever differs afterwards.
class Player {
 public:
  Player(Int id, std::string uuid) : id(id), uuid(std::move(uuid)) {}

  /// The rows of one of the game's stores, by its name on the wire: "Units".
  Table& Store(const std::string& name) { return stores_[name]; }
  /// The record of a store that has just one: "Coin".
  Row& Single(const std::string& name) { return Store(name).FindOrAdd({}); }
  /// Rows that only the server sees, under any name.
  Table& Notes(const std::string& name) { return notes_[name]; }

  /// Every store, by name.
  [[nodiscard]] Row Stores() const;
  /// The `UserUpdate` that brings a game that knows `before` up to date: changed rows are merged, and a store that is new or has
  /// lost rows is replaced.
  [[nodiscard]] Row UpdateSince(const Player& before) const;

  [[nodiscard]] std::string Serialize() const;
  void Deserialize(std::string_view text);

  Int id;
  std::string uuid;

 private:
  using Tables = std::map<std::string, Table>;

  Tables stores_;
  Tables notes_;
};

}  // namespace Vorlan::Sandbox
