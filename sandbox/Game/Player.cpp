/*
 * Turns an account's stores into the rows that the game is sent, and the whole account into text
 * and back. The update is found by comparing two states of the player, so rules that change rows
 * need not report them. Notes appear in the text alone.
 */
#include "sandbox/Game/Player.h"

namespace Vorlan::Sandbox {
namespace {

constexpr std::string_view SingleStores[] = {"AppPayAccount",   "AutoQuestBattle", "Coin",         "DayExpBoost",
                                             "Diamond",         "PaidDiamond",     "PlayerInfo",   "Profile",
                                             "QuestSkipTicket", "UnitCoin",        "UserAttribute"};

// A store on the list goes out as one object, empty if it has no row, and any other as an array.
Json::Value ToWire(std::string_view store, const Table& rows) {
  if (std::ranges::count(SingleStores, store) == 0) return rows;
  return rows.empty() ? Row{} : rows.front();
}

}  // namespace

Row Player::Stores() const {
  Row user;
  for (const auto& [name, rows] : stores_) user[name] = ToWire(name, rows);
  return user;
}

Row Player::UpdateSince(const Player& before) const {
  Json::Array merged;
  Json::Array replaced;
  Row user;
  for (const auto& [name, rows] : stores_) {
    const auto known = before.stores_.find(name);
    const bool isNew = known == before.stores_.end();
    // Store() creates a table by merely looking it up, so a new store without rows is passed over.
    if (isNew ? rows.empty() : rows == known->second) continue;
    Table sent = rows;
    // A merge can't express that a row is gone, so a store that shrank is sent whole. Otherwise
    // just the rows that differ go out: one changed row of three sends one.
    if (isNew || rows.size() < known->second.size()) {
      replaced.emplace_back(name);
    } else {
      merged.emplace_back(name);
      std::erase_if(sent, [&](const Row& row) { return std::ranges::count(known->second, row) > 0; });
    }
    user[name] = ToWire(name, sent);
  }
  return {{"UpdateNames", merged}, {"RefreshNames", replaced}, {"User", user}};
}

std::string Player::Serialize() const {
  Json::Value state;
  for (const auto& [name, rows] : stores_) state["Stores"][name] = rows;
  for (const auto& [name, rows] : notes_) state["Notes"][name] = rows;
  return Json::Write(state);
}

// Rows are appended to what the tables already hold, so the player should have none yet. The id
// and uuid are not in the text.
void Player::Deserialize(std::string_view text) {
  auto state = Json::Parse<Json::Value>(text);
  for (const auto& [key, tables] : {std::pair("Stores", &stores_), std::pair("Notes", &notes_)}) {
    for (auto& [name, rows] : state[key].AsObject()) {
      Table& table = (*tables)[name];
      for (Json::Value& row : rows.AsArray()) table.emplace_back(std::move(row.AsObject()));
    }
  }
}

}  // namespace Vorlan::Sandbox
