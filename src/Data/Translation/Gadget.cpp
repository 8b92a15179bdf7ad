/*
 * Turns gadget ids and owned rows into complete gadget models. Each gadget path ends in the
 * private four-argument `TranslateGadget`, which looks up the master row, the series and the main
 * skill, and gives up with null as soon as one is missing. Sub-skills are looser: a missing one
 * leaves its slot empty and the gadget is still built. The names of a main skill's targets come
 * from the units that `TargetRows` selects.
 */
#include "Data/Translation/Gadget.h"

#include "Core/Text.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/SkillValues.h"
#include "Data/Translation/Unit/UnitProfile.h"

namespace Vorlan::Data::Translation {
namespace {

namespace SkillModel = Domain::Skill::Model;
using GadgetModel::GadgetPtr;
using GadgetModel::TargetType;

/// The rank at which each sub-skill slot opens.
constexpr std::array ReleaseRanks{0, 3, 5};

// Keeps the order of the effects and repeats a type that occurs twice.
std::vector<SkillModel::EffectType> TypesOf(const std::vector<SkillModel::SkillEffect>& effects) {
  std::vector<SkillModel::EffectType> types;
  for (const auto& effect : effects) types.push_back(effect.EffectType);
  return types;
}

}  // namespace

// The empty braces make all three sub-skill ids 0, which `TranslateSlots` turns into empty slots.
GadgetPtr Gadget::TranslateGadget(int gadgetId) const { return TranslateGadget(gadgetId, 1, {}, from_.clock.Now()); }

GadgetPtr Gadget::TranslateUserGadget(int gadgetId) const {
  const auto row =
      OrWarn(from_.ownedGadgets.GetData(gadgetId), "指定のユーザーガジェットが存在しません ガジェットID:{}", gadgetId);
  return row ? TranslateUserGadget(*row) : nullptr;
}

GadgetModel::GadgetList Gadget::TranslateUserGadgets() const {
  // A gadget that lacks its master row, series or main skill comes back as null here and so drops
  // out of the list.
  return TranslateEach(from_.ownedGadgets.GetList(), [this](const auto& row) { return TranslateUserGadget(*row); });
}

GadgetModel::GadgetSubSkillPtr Gadget::TranslateGadgetSubSkill(int subSkillId, int amount) const {
  const auto row =
      OrWarn(from_.subSkills.GetData(subSkillId), "指定のマスターサブスキルが存在しません サブスキルID:{}", subSkillId);
  if (!row) return nullptr;
  // Unlike in `TranslateMainSkill`, an empty effect list is accepted here and the sub-skill is
  // still made.
  const auto effects = TranslateEffects(from_.subSkillEffects.GetDataList(row->GadgetSubSkillEffectGroupId));
  // `CreatedAt` is the moment of translation, not a stored date, so two calls for the same
  // sub-skill can differ in it.
  return std::make_shared<GadgetModel::GadgetSubSkill>(GadgetModel::GadgetSubSkill{
      .GadgetSubSkillId = subSkillId,
      .EffectTypes = TypesOf(effects),
      .Name = row->Name,
      .EffectDetail = SkillModel::GadgetSubSkillEffectText{TranslateAutoSkill(*row, effects)}.GetText(),
      .Amount = amount,
      .Rank = GadgetModel::GadgetSubSkillRank{row->Rarity},
      .CreatedAt = from_.clock.Now(),
      .IsNew = !from_.seenSubSkills.IsRegisteredUserSubSkill(subSkillId)});
}

GadgetModel::GadgetSubSkillList Gadget::TranslateGadgetSubSkills() const {
  return TranslateEach(from_.ownedSubSkills.GetList(),
                       [this](const auto& row) { return TranslateGadgetSubSkill(row->GadgetSubSkillId, row->Amount.Value()); });
}

GadgetPtr Gadget::TranslateUserGadget(const Owned::Gadget& row) const {
  // The owned row's level serves as the gadget's rank. The three sub-skill columns must stay in
  // this order, because the position in the array decides the slot.
  return TranslateGadget(row.GadgetId, row.Level.Value(),
                         {row.GadgetSubSkillId1.Value(), row.GadgetSubSkillId2.Value(), row.GadgetSubSkillId3.Value()},
                         row.CreatedAt);
}

GadgetPtr Gadget::TranslateGadget(int gadgetId, int rank, const SubSkillIds& subSkillIds, DateTime createdAt) const {
  const auto row = OrWarn(from_.gadgets.GetData(gadgetId), "指定のマスターガジェットが存在しません ガジェットID:{}", gadgetId);
  if (!row) return nullptr;
  const auto series =
      OrWarn(from_.series.GetData(row->SeriesId), "指定のマスターシリーズが存在しません シリーズID:{}", row->SeriesId);
  if (!series) return nullptr;
  // Translated before the model is built, since a gadget without a usable main skill is refused as
  // a whole. The value is then moved into the model.
  auto mainSkill = TranslateMainSkill(*row, rank);
  if (!mainSkill) return nullptr;

  return std::make_shared<GadgetModel::Gadget>(
      GadgetModel::Gadget::Values{.Id = gadgetId,
                                  .Name = row->Name,
                                  .Description = row->Description,
                                  .SeriesId = row->SeriesId,
                                  .SeriesName = series->Name,
                                  .ImageName = row->ImageName,
                                  .SeriesImageName = series->ImageName,
                                  .SeriesPeriod = series->BroadcastPeriod,
                                  .SeriesDetail = series->Description,
                                  .Rank = rank,
                                  .MainSkill = *std::move(mainSkill),
                                  .SubSkillSlots = TranslateSlots(rank, subSkillIds),
                                  .CreatedAt = createdAt,
                                  .IsNew = !from_.seenGadgets.IsRegisteredUserGadget(gadgetId)});
}

std::optional<GadgetModel::GadgetMainSkill> Gadget::TranslateMainSkill(const Master::GadgetRow& gadget, int rank) const {
  // Skill rows are keyed by skill id and rank together, so master data needs a row for each rank a
  // gadget can reach. A gadget at rank 4 without a row for 4 is not built, even if rank 3 has one.
  const auto row =
      OrWarn(from_.skills.GetData(gadget.GadgetSkillId, rank),
             "指定のマスターガジェットスキルが存在しません スキルID：{}, ガジェットレベル：{}", gadget.GadgetSkillId, rank);
  if (!row) return std::nullopt;
  const auto effects = TranslateEffects(from_.skillEffects.GetDataList(row->GadgetSkillEffectGroupId));
  if (effects.empty()) {
    Log::Warning("指定のマスターガジェットエフェクトグループが存在しません エフェクトグループID：{}",
                 row->GadgetSkillEffectGroupId);
    return std::nullopt;
  }

  // The name is composed from the gadget's id, so gadget 12 gets "メインスキル 12". The effect text
  // depends on both the skill row and its effects.
  GadgetModel::GadgetMainSkill skill{
      .EffectTypes = TypesOf(effects),
      .Name = fmt::format("メインスキル {}", gadget.GadgetId),
      .TargetType = TargetType{gadget.TargetType},
      .TargetId = gadget.TargetValue,
      .EffectDetail = SkillModel::GadgetMainSkillEffectText{TranslateAutoSkill(*row, effects)}.GetText()};
  std::vector<std::string> names;
  // Ids and names are filled in the same pass, so they list the same units in the same order.
  for (const UnitModel::Profile& target : GetTargetUnits(gadget)) {
    skill.TargetUnitIds.push_back(target.UnitID);
    names.push_back(target.SummaryDetailName());
  }
  // For `All` the fixed phrase replaces the joined names, though `TargetUnitIds` still lists each
  // unit. Otherwise two targets A and B read "A,B", and no targets give an empty text.
  skill.TargetName = skill.TargetType == TargetType::All ? "全てのユニット" : Text::Join(names, ",");
  return skill;
}

std::vector<GadgetModel::Slot> Gadget::TranslateSlots(int rank, const SubSkillIds& subSkillIds) const {
  std::vector<GadgetModel::Slot> slots;
  // `ReleaseRanks` is read with the same index, so it needs an entry for each sub-skill id. Slot
  // ids start at 1: index 1 becomes slot 2, which opens at rank 3.
  for (std::size_t i = 0; i < subSkillIds.size(); ++i) {
    // An id of 0 or less means an empty slot and is not looked up, which avoids a needless
    // warning. The sub-skill is filled in whatever the rank; the slot carries both ranks for
    // comparison.
    slots.push_back({.Id = static_cast<int>(i) + 1,
                     .ReleaseRank = ReleaseRanks[i],
                     .GadgetRank = rank,
                     .SubSkill = subSkillIds[i] > 0 ? TranslateGadgetSubSkill(subSkillIds[i]) : nullptr});
  }
  return slots;
}

std::vector<UnitModel::Profile> Gadget::GetTargetUnits(const Master::GadgetRow& gadget) const {
  // Read once so that all profiles are translated for the same moment.
  const DateTime now = from_.clock.Now();
  return TranslateEach(TargetRows(gadget), [&](const auto& unit) { return from_.profiles.Translate(unit->UnitId, now); });
}

Master::Units::Rows Gadget::TargetRows(const Master::GadgetRow& gadget) const {
  // Takes a pointer to the column to compare, which lets the group and series cases share one
  // filter. Units whose column differs from `TargetValue` are removed.
  const auto where = [&](int Master::UnitRow::* field) {
    Master::Units::Rows units = from_.showUnit.GetList();
    std::erase_if(units, [&](const auto& unit) { return (*unit).*field != gadget.TargetValue; });
    return units;
  };
  // The raw number is cast unchecked, so a value outside the enum matches no case and reaches the
  // warning below.
  switch (TargetType{gadget.TargetType}) {
    case TargetType::All:
      return from_.showUnit.GetList();
    case TargetType::UnitId:
      // A unit that `ShowUnit` does not return gives an empty list without a warning.
      if (auto unit = from_.showUnit.GetData(gadget.TargetValue)) return {std::move(unit)};
      return {};
    case TargetType::UnitGroup:
      return where(&Master::UnitRow::UnitGroupId);
    case TargetType::Series:
      return where(&Master::UnitRow::SeriesId);
  }
  Log::Warning("指定のターゲットタイプが存在しません ターゲットタイプ：{}", gadget.TargetType);
  return {};
}

}  // namespace Vorlan::Data::Translation
