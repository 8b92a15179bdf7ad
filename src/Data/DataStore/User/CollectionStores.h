/*
 * Defines the rows for what a player owns in numbers, such as heroes, gadgets and teams, and ties
 * each to a list in Wire::User through ListStore. A row takes over a wire record in Reflection,
 * which also sets the field behind GetPrimaryKey, so the key means nothing before the first
 * Reflection. Fields held in a ReactiveProperty can be observed, while plain fields change
 * silently. The aliases at the end use the wire record itself as the row.
 */
#pragma once

#include "Core/DateTime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Data/DataStore/User/Store.h"

namespace Vorlan::Data::DataStore::User {

/// An owned hero. In these rows a date that does not parse leaves the last one.
struct Unit {
  ReactiveProperty<std::int64_t> UnitID;
  ReactiveProperty<int> Rarity;
  ReactiveProperty<int> Level;
  ReactiveProperty<int> ClassLevel;
  ReactiveProperty<int> ActiveSkillLevel;
  ReactiveProperty<int> PassiveSkillLevel1;
  ReactiveProperty<int> PassiveSkillLevel2;
  // A plain value, so a change to it notifies nobody, unlike the properties above.
  DateTime CreatedAt;

  // The id sits in a reactive property, so the key is its current value and follows the last
  // Reflection.
  [[nodiscard]] auto GetPrimaryKey() const { return UnitID.Value(); }
  void Reflection(const Wire::Unit& record) {
    UnitID.SetValue(record.UnitId);
    Rarity.SetValue(record.Rarity);
    Level.SetValue(record.Level);
    ClassLevel.SetValue(record.ClassLevel);
    ActiveSkillLevel.SetValue(record.ActiveSkillLevel);
    PassiveSkillLevel1.SetValue(record.PassiveSkillLevel1);
    PassiveSkillLevel2.SetValue(record.PassiveSkillLevel2);
    // For text that does not parse, value_or assigns the field to itself. On a row that never had
    // a readable date, the default DateTime remains.
    CreatedAt = DateTime::TryParse(record.CreatedAt).value_or(CreatedAt);
  }
};
using Units = ListStore<"Units", &Wire::User::Units, Unit>;

// Experience is held apart from Unit. Both rows have the hero's id as key, and a reader joins them
// by it.
struct UnitLevelExp {
  ReactiveProperty<std::int64_t> UnitID;
  ReactiveProperty<std::uint64_t> TotalExp;

  [[nodiscard]] auto GetPrimaryKey() const { return UnitID.Value(); }
  void Reflection(const Wire::UnitLevelExp& record) {
    UnitID.SetValue(record.UnitId);
    TotalExp.SetValue(record.TotalExp);
  }
};
using UnitLevelExps = ListStore<"UnitLevelExps", &Wire::User::UnitLevelExps, UnitLevelExp>;

struct Gadget {
  int GadgetId = 0;
  ReactiveProperty<int> Level;
  ReactiveProperty<int> GadgetSubSkillId1;
  ReactiveProperty<int> GadgetSubSkillId2;
  ReactiveProperty<int> GadgetSubSkillId3;
  DateTime CreatedAt;

  // The key is the gadget id alone, so two gadgets with the same id cannot be told apart by key.
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetId; }
  void Reflection(const Wire::Gadget& record) {
    GadgetId = record.GadgetId;
    Level.SetValue(record.Level);
    GadgetSubSkillId1.SetValue(record.GadgetSubSkillId1);
    GadgetSubSkillId2.SetValue(record.GadgetSubSkillId2);
    GadgetSubSkillId3.SetValue(record.GadgetSubSkillId3);
    CreatedAt = DateTime::TryParse(record.CreatedAt).value_or(CreatedAt);
  }
};
using Gadgets = ListStore<"Gadgets", &Wire::User::Gadgets, Gadget>;

struct GadgetSubSkill {
  int GadgetSubSkillId = 0;
  // Owned copies are counted here, in one row for each sub skill id, and not listed one by one.
  ReactiveProperty<int> Amount;
  DateTime CreatedAt;

  [[nodiscard]] auto GetPrimaryKey() const { return GadgetSubSkillId; }
  void Reflection(const Wire::GadgetSubSkill& record) {
    GadgetSubSkillId = record.GadgetSubSkillId;
    Amount.SetValue(record.Amount);
    CreatedAt = DateTime::TryParse(record.CreatedAt).value_or(CreatedAt);
  }
};
using GadgetSubSkills = ListStore<"GadgetSubSkills", &Wire::User::GadgetSubSkills, GadgetSubSkill>;

// No field of a team is reactive, so a change of name or slots cannot be observed on the row
// itself.
struct Team {
  /// An id of 0 is an empty place.
  struct Slot {
    std::int64_t UnitID = 0;
    // The size of this array also sets how many parts ParseSlot demands: 3 gadgets and the unit
    // make 4. Changing it changes which slot texts can be read.
    std::array<int, 3> GadgetIDs{};

    // Compares the gadgets place by place, so unit 5 with gadgets 1, 2, 3 differs from unit 5 with
    // gadgets 2, 1, 3.
    bool operator==(const Slot&) const = default;
  };

  int TeamID = 0;
  std::string Name;
  // The index is the place in the team, counted from 0, while the log message counts from 1. The
  // length follows the received record, so check it before indexing.
  std::vector<Slot> Slots;

  [[nodiscard]] auto GetPrimaryKey() const { return TeamID; }
  /// A slot that cannot be read is logged and left empty.
  void Reflection(const Wire::Team& record);
};
using Teams = ListStore<"Teams", &Wire::User::Teams, Team>;

struct EventPoint {
  // Points are counted for each event separately, with the event id as key.
  int EventId = 0;
  ReactiveProperty<std::uint64_t> AmountProperty;

  [[nodiscard]] auto GetPrimaryKey() const { return EventId; }
  void Reflection(const Wire::EventPoint& record) {
    EventId = record.EventId;
    AmountProperty.SetValue(record.Amount);
  }
};
using EventPoints = ListStore<"EventPoints", &Wire::User::EventPoints, EventPoint>;

struct GachaExchangePoint {
  ReactiveProperty<int> GachaExchangePointId;
  ReactiveProperty<int> Point;

  // Identifies the exchange point and not the balance, so a change of Point leaves the key as it
  // is.
  [[nodiscard]] auto GetPrimaryKey() const { return GachaExchangePointId.Value(); }
  void Reflection(const Wire::GachaExchangePoint& record) {
    GachaExchangePointId.SetValue(record.GachaExchangePointId);
    Point.SetValue(record.Point);
  }
};
using GachaExchangePoints = ListStore<"GachaExchangePoints", &Wire::User::GachaExchangePoints, GachaExchangePoint>;

using Emblems = ListStore<"Emblems", &Wire::User::Emblems, Wire::Emblem>;
using EventBingoHits = ListStore<"EventBingoHits", &Wire::User::EventBingoHits, Wire::EventBingoHit>;
using EventBingoRewards = ListStore<"EventBingoRewards", &Wire::User::EventBingoRewards, Wire::EventBingoReward>;
using EventBingoRoulettes = ListStore<"EventBingoRoulettes", &Wire::User::EventBingoRoulettes, Wire::EventBingoRoulette>;
using GachaPoints = ListStore<"GachaPoints", &Wire::User::GachaPoints, Wire::GachaPoint>;
using GachaTickets = ListStore<"GachaTickets", &Wire::User::GachaTickets, Wire::GachaTicket>;
using Presents = ListStore<"Presents", &Wire::User::Presents, Wire::Present>;
using StaminaRecoveryItems = ListStore<"StaminaRecoveryItems", &Wire::User::StaminaRecoveryItems, Wire::StaminaRecoveryItem>;
using UnitClassLevelItems = ListStore<"UnitClassLevelItems", &Wire::User::UnitClassLevelItems, Wire::UnitClassLevelItem>;
using UnitLevelItems = ListStore<"UnitLevelItems", &Wire::User::UnitLevelItems, Wire::UnitLevelItem>;
using UnitRarityGeneralItems =
    ListStore<"UnitRarityGeneralItems", &Wire::User::UnitRarityGeneralItems, Wire::UnitRarityGeneralItem>;
using UnitRarityItems = ListStore<"UnitRarityItems", &Wire::User::UnitRarityItems, Wire::UnitRarityItem>;
using UnitSkillLevelItems = ListStore<"UnitSkillLevelItems", &Wire::User::UnitSkillLevelItems, Wire::UnitSkillLevelItem>;

}  // namespace Vorlan::Data::DataStore::User
