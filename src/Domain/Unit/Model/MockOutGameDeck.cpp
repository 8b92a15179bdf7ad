/*
 * Turns plain numbers into complete deck units and fills a fixed deck with them. A Values record
 * is split into a base, a rarity and a class layer, which are folded into one total; Create joins
 * that total to a placeholder profile, fixed skills and a class status. The deck's constructor
 * runs nine templates through Create and keeps the results, and DeckSlots hands out the front of
 * that list, so the order of the add calls decides which units a battle gets.
 */
#include "Domain/Unit/Model/MockOutGameDeck.h"

#include <span>

#include "Core/Text.h"

namespace Vorlan::Domain::Unit::Model {

namespace MockOutGameDeckUnitCreator {
namespace {

RarityStatus RarityOf(const Values& values) {
  // The maximum level does not cap the level given. With BaseHP 2000, AdditionalHP 10 and Level 3
  // the layer yields 2000 + 2 * 10 = 2020 HP.
  return RarityStatus({
      .Level = values.Level,
      .MaxLevel = 50,
      .Rarity = 1,
      .Cost = values.Cost,
      .BaseHP = values.BaseHP,
      .AdditionalHP = values.AdditionalHP,
      .BaseAttack = values.BaseAttack,
      .AdditionalAttack = values.AdditionalAttack,
      .BasePhysicsDefense = values.PhysicsDefense,
      .AdditionalPhysicsDefense = values.AdditionalPhysicsDefense,
      .BaseEnergyDefense = values.EnergyDefense,
      .AdditionalEnergyDefense = values.AdditionalEnergyDefense,
      .AttackCoolTime = values.AttackCoolTime,
      .AttackRange = values.AttackRange,
      .BlockRange = values.BlockRange,
      .SearchRange = values.SearchRange,
      .Speed = values.Speed,
      .SpecialAttack = values.SpecialAttack,
      .CriticalRate = values.CriticalRate,
      .CriticalDamageRate = values.CriticalDamageRate,
      .RelocatePreparingTime = values.RelocatePreparingTime,
      .RelocateCoolTime = values.RelocateCoolTime,
  });
}

ClassStatus ClassOf(const Values& values) {
  // The unit's level doubles as its class level here. AttackContinuousCount is not named, so it
  // stays at its default of 1.
  return ClassStatus({
      .Id = values.ClassId,
      .Level = values.Level,
      .UnitType = values.UnitType,
      .AttackTargetCount = values.AttackCount,
      .AttackActionType = values.AttackActionType,
      .ProjectileSpeed = values.ProjectileSpeed,
      .BlockLevel = values.BlockLevel,
      .Name = "name",
      .ImageName = "imageName",
      .ClassFeatures = ClassFeatures::CreateDummy(),
  });
}

/// The class and the skills count as level 1 here, whatever their own levels are.
MultipleStatus TotalOf(const Values& values) {
  // Rarity and ClassLevel are not named and stay at 1. A level 1 unit therefore has a TotalPower
  // of 30 + 300 + 200 + 4 * 150 = 1130, whichever template it comes from.
  MultipleStatus total({
      .UnitId = values.UnitId,
      .Level = values.Level,
      .ActiveSkillLevel = 1,
      .PassiveSkillLevels = {1, 1, 1},
      .UnitType = values.UnitType,
      .Attribute = values.Attribute,
      .AttackTargetCount = values.AttackCount,
      .AttackActionType = values.AttackActionType,
      .AttackPowerType = values.AttackPowerType,
      .ProjectileSpeed = values.ProjectileSpeed,
  });
  // Identity values do not feed the fold, so without these layers HP, attack and the other sums
  // would stay at zero. Their order is free, since Add sorts by Order() and recalculates.
  total.Add(Status(values.UnitId, values.Attribute, values.ReSortieCoolTime, values.AttackPowerType, values.HitRange));
  total.Add(RarityOf(values));
  total.Add(ClassOf(values));
  return total;
}

Profile ProfileOf(const std::string& unitId, DateTime now) {
  // An id that does not parse becomes 0, and the resource id is then "0", while Name still carries
  // the original text.
  const std::int64_t number = Text::ParseNumber<std::int64_t>(unitId).value_or(0);
  return {
      .UnitID = number,
      .UnitGroupID = 1,
      .ClassID = 1,
      .ResourceId = ResourceId::FromNumber(number),
      .Nickname = "nickname",
      .Name = unitId,
      .NameRuby = unitId,
      .FormName = "formName",
      .SeriesName = "seriesName",
      .SeriesImageName = "seriesImageName",
      .SeriesBroadcastPeriod = "seriesBroadcastPeriod",
      .Description = "description",
      .CrestImageName = "crestImageName",
      .CreatedAt = now,
  };
}

Skills MockSkills() {
  // The name also serves as the detail text; the cool times keep their defaults.
  const auto skill = [](const char* name, int level, SkillType type) {
    return Skill{.Name = name, .Detail = name, .Level = level, .SkillType = type};
  };
  // Both passives share a name and differ in level and type. Together the four skills give a
  // TotalSkillLevel of 1 + 1 + 1 + 2 = 5.
  return {skill("specialSkill", 1, SkillType::Special),
          skill("activeSkill", 1, SkillType::Active),
          {skill("passiveSkill", 1, SkillType::Passive1), skill("passiveSkill", 2, SkillType::Passive2)}};
}

}  // namespace

// The only template with a block level; the others keep the default of 0. BlockLevel reaches the
// total through the class layer, BlockRange through the rarity layer.
Values Melee() { return {.UnitId = "1", .Cost = 5, .BaseHP = 2000, .BaseAttack = 200, .BlockLevel = 2, .BlockRange = 200}; }

Values Shooter() {
  // The attack range of 800 stays within the default search range of 1000.
  return {.UnitId = "2",
          .UnitType = UnitType::Shooter,
          .Cost = 3,
          .BaseHP = 1200,
          .BaseAttack = 250,
          .AttackActionType = AttackActionType::Shoot,
          .AttackRange = 800};
}

Values Charger() {
  return {
      .UnitId = "3", .UnitType = UnitType::Charger, .Cost = 3, .BaseHP = 1600, .BaseAttack = 300, .HitRange = 100, .Speed = 5};
}

Values Healer() {
  return {.UnitId = "4", .UnitType = UnitType::Healer, .Cost = 3, .BaseHP = 100, .BaseAttack = 100, .AttackRange = 600};
}

std::shared_ptr<MockOutGameDeck::MockOutGameDeckUnit> Create(const Values& values, DateTime now) {
  // ClassOf runs a second time because the copy inside the total is only a layer there; this one
  // is what the unit's ClassStatus() returns.
  return std::make_shared<MockOutGameDeck::MockOutGameDeckUnit>(TotalOf(values), ProfileOf(values.UnitId, now), MockSkills(),
                                                                ClassOf(values), values.Unisons);
}

}  // namespace MockOutGameDeckUnitCreator

MockOutGameDeck::MockOutGameDeck(DateTime now) {
  using namespace MockOutGameDeckUnitCreator;
  // Takes the template by value, so the attribute and power type are set on a copy. Both must be
  // set before Create, which builds them into the identity and the base layer.
  const auto add = [&](Values values, UnitAttribute attribute, AttackPowerType power) {
    values.Attribute = attribute;
    values.AttackPowerType = power;
    units_.push_back(Create(values, now));
  };
  // Units from one template share its UnitId, so "1", "2" and "3" each occur three times and an id
  // does not single out a unit. The first six are physical, the last three use energy.
  add(Melee(), UnitAttribute::Power, AttackPowerType::Physical);
  add(Shooter(), UnitAttribute::Technique, AttackPowerType::Physical);
  add(Charger(), UnitAttribute::Speed, AttackPowerType::Physical);
  add(Melee(), UnitAttribute::Intellect, AttackPowerType::Physical);
  add(Shooter(), UnitAttribute::Body, AttackPowerType::Physical);
  add(Charger(), UnitAttribute::None, AttackPowerType::Physical);
  add(Melee(), UnitAttribute::Technique, AttackPowerType::Energy);
  add(Shooter(), UnitAttribute::Intellect, AttackPowerType::Energy);
  add(Charger(), UnitAttribute::Body, AttackPowerType::Energy);
}

std::vector<OutGameDeckSlot> MockOutGameDeck::DeckSlots() const {
  constexpr std::size_t SlotCount = 6;
  std::vector<OutGameDeckSlot> slots;
  // first() requires at least six elements, which the constructor's nine provide; keep that in
  // mind when removing an add call. The slots share the units with the deck instead of copying
  // them.
  for (const auto& unit : std::span(units_).first(SlotCount)) slots.push_back({.DeckUnit = unit});
  return slots;
}

}  // namespace Vorlan::Domain::Unit::Model
