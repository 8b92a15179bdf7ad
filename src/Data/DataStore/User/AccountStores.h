/*
 * Holds the account's single-record values as reactive properties, and the list of finished
 * tutorials. Each values struct is tied to one member of Wire::User through ScalarStore, and its
 * Reflection copies a wire record field by field. During that copy a struct holds a mix of new and
 * old values. Tutorials is a list and implements IUserReflectionData itself, with separate rules
 * for a merge and for a full replacement.
 */
#pragma once

#include "Core/DateTime.h"
#include "Core/Reactive/ReactiveCollection.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Data/DataStore/User/Store.h"

namespace Vorlan::Data::DataStore::User {

struct CoinValues {
  // Unsigned and 64 bits wide, unlike the int diamond counts, so it can go past 2,147,483,647.
  ReactiveProperty<std::uint64_t> CoinProperty;

  void Reflection(const Wire::UserCoin& record) { CoinProperty.SetValue(record.Coin); }
};
using Coin = ScalarStore<"Coin", &Wire::User::Coin, CoinValues>;

/// The free diamonds.
struct DiamondValues {
  ReactiveProperty<int> DiamondProperty;

  void Reflection(const Wire::UserDiamond& record) { DiamondProperty.SetValue(record.Diamond); }
};
using Diamond = ScalarStore<"Diamond", &Wire::User::Diamond, DiamondValues>;

// Paid diamonds are kept apart from the free ones, so a reader who wants the whole balance adds
// both properties: 300 free and 50 paid make 350.
struct PaidDiamondValues {
  ReactiveProperty<int> PaidDiamondProperty;

  void Reflection(const Wire::UserPaidDiamond& record) { PaidDiamondProperty.SetValue(record.PaidDiamond); }
};
using PaidDiamond = ScalarStore<"PaidDiamond", &Wire::User::PaidDiamond, PaidDiamondValues>;

struct UnitCoinValues {
  ReactiveProperty<std::uint64_t> AmountProperty;

  void Reflection(const Wire::UserUnitCoin& record) { AmountProperty.SetValue(record.Amount); }
};
using UnitCoin = ScalarStore<"UnitCoin", &Wire::User::UnitCoin, UnitCoinValues>;

struct QuestSkipTicketValues {
  ReactiveProperty<std::uint64_t> Amount;

  void Reflection(const Wire::QuestSkipTicket& record) { Amount.SetValue(record.Amount); }
};
using QuestSkipTicket = ScalarStore<"QuestSkipTicket", &Wire::User::QuestSkipTicket, QuestSkipTicketValues>;

/// Today's experience boosts. A date that does not parse leaves the last one.
struct ExpBoostValues {
  ReactiveProperty<int> DayBoostOnCount;
  ReactiveProperty<int> BoostCount;
  ReactiveProperty<DateTime> BoostGameDate;

  // Puts the default DateTime back. Reflection cannot do this, since it keeps the earlier date
  // when the text does not parse.
  void ForgetDates() { BoostGameDate.SetValue({}); }
  void Reflection(const Wire::ExpBoost& record) {
    DayBoostOnCount.SetValue(record.DayBoostOnCount);
    BoostCount.SetValue(record.BoostCount);
    // The two counts above are replaced whether or not the date can be read.
    if (const auto date = DateTime::TryParse(record.BoostGameDate)) BoostGameDate.SetValue(*date);
  }
};
using ExpBoost = ScalarStore<"DayExpBoost", &Wire::User::DayExpBoost, ExpBoostValues>;

struct PlayerInfoValues {
  ReactiveProperty<int> Id;
  ReactiveProperty<std::int64_t> Value;

  void Reflection(const Wire::PlayerInfo& record) {
    Id.SetValue(record.Id);
    Value.SetValue(record.Value);
  }
};
using PlayerInfo = ScalarStore<"PlayerInfo", &Wire::User::PlayerInfo, PlayerInfoValues>;

/// The two places are unit ids joined by "_". `PlayInfoTypes` is published with every profile that arrives.
struct ProfileValues {
  ReactiveProperty<std::string> Name;
  ReactiveProperty<std::int64_t> FavoriteUnitId;
  ReactiveProperty<std::string> ProfileUnitPlace;
  ReactiveProperty<std::string> HomeUnitPlace;
  ReactiveProperty<int> EmblemId1;
  ReactiveProperty<int> EmblemId2;
  ReactiveProperty<std::vector<int>> PlayInfoTypes;

  void Reflection(const Wire::Profile& record) {
    Name.SetValue(record.Name);
    FavoriteUnitId.SetValue(record.FavoriteUnitId);
    ProfileUnitPlace.SetValue(record.ProfileUnitPlace);
    HomeUnitPlace.SetValue(record.HomeUnitPlace);
    EmblemId1.SetValue(record.EmblemId1);
    EmblemId2.SetValue(record.EmblemId2);
    // Set last, so whoever is notified here finds the other six properties already taken from the
    // same record. The forced form notifies even when the list equals the previous one.
    PlayInfoTypes.SetValueAndForceNotify(record.PlayInfoTypes);
  }
};
using Profile = ScalarStore<"Profile", &Wire::User::Profile, ProfileValues>;

/// The player's id at the web shop.
struct AppPayAccountValues {
  ReactiveProperty<std::string> AppPayUserId;

  void Reflection(const Wire::AppPayAccount& record) { AppPayUserId.SetValue(record.AppPayUserId); }
};
using AppPayAccount = ScalarStore<"AppPayAccount", &Wire::User::AppPayAccount, AppPayAccountValues>;

/// `Stamina` is what the player had at `LastHealTime`.
struct UserAttributeValues {
  ReactiveProperty<int> Level;
  ReactiveProperty<int> TotalExp;
  // Nothing in this struct raises the value as time passes. A reader who wants the present amount
  // has to add what has healed since LastHealTime.
  ReactiveProperty<int> Stamina;
  ReactiveProperty<int> StaminaMax;
  // Copied as text without parsing, so whoever reads it has to handle a date that cannot be read.
  ReactiveProperty<std::string> LastHealTime;

  void Reflection(const Wire::UserAttribute& record) {
    Level.SetValue(record.Level);
    TotalExp.SetValue(record.TotalExp);
    Stamina.SetValue(record.Stamina);
    StaminaMax.SetValue(record.StaminaMax);
    LastHealTime.SetValue(record.LastHealTime);
  }
};
using UserAttribute = ScalarStore<"UserAttribute", &Wire::User::UserAttribute, UserAttributeValues>;

/// The tutorials that the server has recorded as finished.
class Tutorials final : public IUserReflectionData {
 public:
  [[nodiscard]] std::string_view GetTableName() const override { return "Tutorials"; }
  // Gives the live collection and not a copy, so a caller sees later changes but cannot make any
  // through it.
  [[nodiscard]] const ReactiveCollection<Wire::Tutorial>& DataList() const { return tutorials_; }

  // Merges and removes nothing: with 1 and 2 held, a list of 2 and 3 leaves 1, 2 and 3.
  void Update(const Wire::User& user) override;
  // Replaces the held list: with 1 and 2 held, a list of 2 and 3 leaves only 2 and 3. A present
  // but empty list leaves nothing.
  void Refresh(const Wire::User& user) override;
  void Clear() override { tutorials_.Clear(); }

 private:
  ReactiveCollection<Wire::Tutorial> tutorials_;
};

}  // namespace Vorlan::Data::DataStore::User
