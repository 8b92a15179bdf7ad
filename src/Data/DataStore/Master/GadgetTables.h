/*
 * Describes gadgets, their skills and the boxes that sub-skills are drawn from. A gadget leads by
 * `GadgetSkillId` and its level to a main skill, and that skill leads to a group of effects.
 * Sub-skills have the same link to effects but no levels. A box joins two weight tables, one for
 * ranks and one for the sub-skills themselves.
 */
#pragma once

#include "Data/DataStore/Master/SkillTables.h"

namespace Vorlan::Data::DataStore::Master {

/// A gadget. Its main skill works for all heroes, or for the hero, group or series that `TargetType` and `TargetValue` name.
struct GadgetRow {
  int GadgetId = 0;
  std::string Name;
  std::string NameRuby;
  int TargetType = 0;
  std::int64_t TargetValue = 0;
  // Names the skill but not its level, so a lookup needs both: skill 20 at level 3 is the row with
  // the key (20, 3).
  int GadgetSkillId = 0;
  int SeriesId = 0;
  std::string Description;
  std::string ImageName;
  VORLAN_FIELDS(GadgetId, Name, NameRuby, TargetType, TargetValue, GadgetSkillId, SeriesId, Description, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetId; }
};
using Gadgets = Table<"Gadgets", GadgetRow>;

/// A gadget's main skill at one gadget level.
struct GadgetSkillRow : AutoSkillRow {
  int GadgetSkillId = 0;
  int Level = 0;
  // Set for each level, so a higher level can point to stronger effects or share those of the
  // level below.
  int GadgetSkillEffectGroupId = 0;
  VORLAN_FIELDS(GadgetSkillId, Level, GadgetSkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, FirstCoolTime,
                CoolTime, ConditionType, ConditionValue, SkillCountLimit)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(GadgetSkillId, Level); }
};
using GadgetSkills = Table<"GadgetSkills", GadgetSkillRow>;

struct GadgetSkillEffectRow : SkillEffectRow {
  int GadgetSkillEffectGroupId = 0;
  // Adds the group number to the fields that the base row already lists, where `VORLAN_FIELDS`
  // above names inherited fields one by one.
  VORLAN_DERIVED_FIELDS(SkillEffectRow, GadgetSkillEffectGroupId)
};
using GadgetSkillEffectGroups =
    EffectGroups<"GadgetSkillEffectGroups", GadgetSkillEffectRow, &GadgetSkillEffectRow::GadgetSkillEffectGroupId>;

struct GadgetSubSkillRow : AutoSkillRow {
  int GadgetSubSkillId = 0;
  int GadgetSubSkillEffectGroupId = 0;
  std::string Name;
  std::string NameRuby;
  // The rank that a box draws first; the four columns of `GadgetSubSkillBoxWeightRarityRow` give
  // the odds for ranks 1 to 4.
  int Rarity = 0;
  std::string ImageName;
  VORLAN_FIELDS(GadgetSubSkillId, GadgetSubSkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, FirstCoolTime,
                CoolTime, ConditionType, ConditionValue, SkillCountLimit, Name, NameRuby, Rarity, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetSubSkillId; }
};
using GadgetSubSkills = Table<"GadgetSubSkills", GadgetSubSkillRow>;

struct GadgetSubSkillEffectRow : SkillEffectRow {
  int GadgetSubSkillEffectGroupId = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, GadgetSubSkillEffectGroupId)
};
using GadgetSubSkillEffectGroups =
    EffectGroups<"GadgetSubSkillEffectGroups", GadgetSubSkillEffectRow, &GadgetSubSkillEffectRow::GadgetSubSkillEffectGroupId>;

/// A box that draws a rank by weight, and then a sub-skill of that rank.
struct GadgetSubSkillBoxRow {
  int GadgetSubSkillBoxId = 0;
  // Boxes can share a row of rank weights and still differ in their sub-skills, since the two
  // links are separate.
  int WeightRarityId = 0;
  int WeightItemGroupId = 0;
  std::string Name;
  std::string ImageName;
  VORLAN_FIELDS(GadgetSubSkillBoxId, WeightRarityId, WeightItemGroupId, Name, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetSubSkillBoxId; }
};
using GadgetSubSkillBoxes = Table<"GadgetSubSkillBoxes", GadgetSubSkillBoxRow>;

struct GadgetSubSkillBoxWeightRarityRow {
  int WeightRarityId = 0;
  // Weights are relative and need no fixed sum. With 60, 25, 10 and 5 the sum is 100, and rank 4
  // comes up 5 times in 100.
  int Rarity1Weight = 0;
  int Rarity2Weight = 0;
  int Rarity3Weight = 0;
  int Rarity4Weight = 0;
  VORLAN_FIELDS(WeightRarityId, Rarity1Weight, Rarity2Weight, Rarity3Weight, Rarity4Weight)
  [[nodiscard]] auto GetPrimaryKey() const { return WeightRarityId; }
};
using GadgetSubSkillBoxWeightRarities = Table<"GadgetSubSkillBoxWeightRarities", GadgetSubSkillBoxWeightRarityRow>;

struct GadgetSubSkillBoxWeightItemRow {
  int Id = 0;
  int WeightItemGroupId = 0;
  // Counts against the other sub-skills of the drawn rank: weights of 3 and 1 give chances of
  // three and one in four.
  int Weight = 0;
  int GadgetSubSkillId = 0;
  int Priority = 0;
  int IsFeature = 0;
  VORLAN_FIELDS(Id, WeightItemGroupId, Weight, GadgetSubSkillId, Priority, IsFeature)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
using GadgetSubSkillBoxWeightItemGroups = Table<"GadgetSubSkillBoxWeightItemGroups", GadgetSubSkillBoxWeightItemRow>;

}  // namespace Vorlan::Data::DataStore::Master
