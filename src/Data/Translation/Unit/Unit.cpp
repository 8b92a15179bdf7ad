/*
 * Assembles complete units from master rows and, for owned ones, the player's row. Owned, fresh
 * and preview units differ in the levels and rarity they pass, and all are put together in
 * `TranslateUnit`, which needs every piece but the unisons. Units are looked up through
 * `showUnit`, so one not yet shown yields nothing here. List methods leave out what cannot be
 * built, so a position in a list does not prove a level or rarity. Opening a unit is published on
 * `opened_`, or on `rewardOpened_` for rewards.
 */
#include "Data/Translation/Unit/Unit.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/SkillSet.h"
#include "Data/Translation/Unit/UnitClassCharacteristics.h"
#include "Data/Translation/Unit/UnitProfile.h"
#include "Domain/Skill/Model/EffectText.h"

namespace Vorlan::Data::Translation {
namespace {

using UnitModel::UnitList;
using UnitModel::UnitPtr;

// Goes to the active skill and both passives of a preview. A unit that lacks a row at this level
// has no preview at all.
constexpr int PreviewSkillLevel = 6;
// Used for the highest-rarity, pick-up and reward previews; the list of rarities uses class level
// 1.
constexpr int PreviewClassLevel = 6;
constexpr int PickUpRarity = 5;

// Counts from 1 up to and including `last`: 3 gives 1, 2, 3. The `max` keeps a negative number
// from turning into a huge size in the cast, so zero and below give an empty list.
std::vector<int> OneTo(int last) {
  std::vector<int> numbers(static_cast<std::size_t>(std::max(0, last)));
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

bool HasUnison(const Master::UnitRow& unit, int unisonId) {
  return unit.UnisonId1 == unisonId || unit.UnisonId2 == unisonId || unit.UnisonId3 == unisonId;
}

// Rarities start at 1 and the array at 0: rarity 1 reads `rates[0]` and rarity 10 reads
// `rates[9]`. Outside 1 to 10 the rate is 0.
int RateAt(const Master::EventBuffRateSettingRow& row, int rarity) {
  const std::array rates{row.Rarity1, row.Rarity2, row.Rarity3, row.Rarity4, row.Rarity5,
                         row.Rarity6, row.Rarity7, row.Rarity8, row.Rarity9, row.Rarity10};
  return rarity >= 1 && rarity <= std::ssize(rates) ? rates[static_cast<std::size_t>(rarity - 1)] : 0;
}

}  // namespace

// A unit may outlive this translation, so its open action is guarded.
Unit::Unit(const Sources& sources)
    : from_(sources),
      open_(lifetime_.Guard([this](const UnitPtr& unit) { opened_.OnNext(unit); })),
      openReward_(lifetime_.Guard([this](const UnitPtr& unit) { rewardOpened_.OnNext(unit); })) {}

UnitPtr Unit::TranslateUnit(std::int64_t unitId, int level, int rarity, int classLevel, int activeSkillLevel,
                            int passiveSkillLevel1, int passiveSkillLevel2, DateTime createdAt) const {
  // Every piece is tried, so that the log names all that is missing at once.
  auto profile = TranslateUnitProfile(unitId, createdAt);
  auto status = TranslateUnitStatus(unitId);
  auto rarityStatus = TranslateRarityStatus(unitId, level, rarity);
  // Takes the rarity as well, because search range and speed among the class features come from
  // the rarity row.
  auto classStatus = TranslateClassStatus(unitId, classLevel, rarity);
  // The special skill has no level argument of its own: the rarity serves as its level, so a unit
  // of rarity 3 gets its special at level 3.
  auto skills = from_.skills.TranslateSkill(unitId, rarity, activeSkillLevel, passiveSkillLevel1, passiveSkillLevel2);
  auto unisons = TranslateUnisons(unitId);
  // Unisons are left out of this check, since a unit without them is still complete.
  if (!profile || !status || !rarityStatus || !classStatus || !skills) return nullptr;

  auto unit = std::make_shared<UnitModel::Unit>(*std::move(profile), *std::move(status), *std::move(rarityStatus),
                                                *std::move(classStatus), *std::move(skills), std::move(unisons));
  unit->SetOpenAction(open_);
  return unit;
}

// A unit as if just received: level, class and skills at 1, created now. As the special follows
// the rarity, it need not be 1.
UnitPtr Unit::TranslateFreshUnit(std::int64_t unitId, int rarity) const {
  return TranslateUnit(unitId, 1, rarity, 1, 1, 1, 1, from_.clock.Now());
}

UnitPtr Unit::TranslateUserUnit(std::int64_t unitId) const {
  const auto row = OrWarn(from_.owned.GetData(unitId), "指定のユーザーユニットが存在しません ユニットID:{}", unitId);
  return row ? TranslateOwned(*row, row->Level.Value()) : nullptr;
}

UnitList Unit::TranslateUserUnits() const {
  return TranslateEach(from_.owned.GetList(), [this](const auto& row) { return TranslateOwned(*row, row->Level.Value()); });
}

// Shows the owned unit at each level its present rarity allows. A limit of 40 gives levels 1 to
// 40, with rarity, class and skills as the player has them.
UnitList Unit::TranslateUnits(std::int64_t unitId) const {
  const UnitPtr unit = TranslateUserUnit(unitId);
  if (!unit) return {};
  // Not null here, as `TranslateUserUnit` has just found the same row.
  const auto row = from_.owned.GetData(unitId);
  return TranslateEach(OneTo(unit->RarityStatus().MaxLevel()), [&](int level) { return TranslateOwned(*row, level); });
}

// One preview for each rarity from 1 up, at that rarity's own level limit and with class level 1.
UnitList Unit::TranslateUnitArousalStatus(std::int64_t unitId) const {
  return TranslateEach(OneTo(RarityCount()), [&](int rarity) { return TranslatePreview(unitId, rarity, 1); });
}

UnitPtr Unit::TranslateUnitMaxArousalStatus(std::int64_t unitId) const {
  return TranslatePreview(unitId, RarityCount(), PreviewClassLevel);
}

UnitPtr Unit::TranslateUnitGachaPickUpStatus(std::int64_t unitId) const {
  return TranslatePreview(unitId, PickUpRarity, PreviewClassLevel);
}

// Same values as a pick-up preview. The action is set after the unit is built, because
// `TranslateUnit` sets the ordinary one first.
UnitPtr Unit::TranslateRewardUnitStatus(std::int64_t unitId) const {
  UnitPtr unit = TranslateUnitGachaPickUpStatus(unitId);
  if (unit) unit->SetOpenAction(openReward_);
  return unit;
}

std::optional<UnitModel::Profile> Unit::TranslateUnitProfile(std::int64_t unitId, DateTime createdAt) const {
  auto profile = from_.profiles.Translate(unitId, createdAt);
  if (!profile) return std::nullopt;
  auto movies = from_.movies.GetDatas(unitId);
  // Missing movies are logged but do not fail the profile.
  if (movies.Urls.empty()) Log::Warning("指定のユニット紹介動画が存在しません ユニットID:{}", unitId);
  profile->MoviesTitle = std::move(movies.Titles);
  profile->MoviesUrl = std::move(movies.Urls);
  // New means not registered as seen, so a unit the player does not own can be new too.
  profile->IsNew = !from_.seen.IsRegisteredUserUnit(unitId);
  return profile;
}

// Holds what depends on the unit alone, so it takes neither level nor rarity.
std::optional<UnitModel::Status> Unit::TranslateUnitStatus(std::int64_t unitId) const {
  const auto unit = from_.showUnit.GetData(unitId);
  if (!unit) return std::nullopt;
  return UnitModel::Status(std::to_string(unitId), UnitModel::UnitAttribute{unit->Attribute}, unit->ReSortieCoolTime,
                           UnitModel::AttackPowerType{unit->AttackPowerType}, unit->HitAreaSize);
}

std::optional<UnitModel::RarityStatus> Unit::TranslateRarityStatus(std::int64_t unitId, int level, int rarity) const {
  // The rarity tables know nothing of show dates, so this lookup keeps an unshown unit out
  // although its row is not used.
  if (!from_.showUnit.GetData(unitId)) return std::nullopt;
  const auto row = OrWarn(from_.rarities.GetData(unitId, rarity),
                          "指定のマスターユニットレアリティが存在しません ユニットID:{} レアリティ:{}", unitId, rarity);
  if (!row) return std::nullopt;
  const auto setting = OrWarn(from_.raritySettings.GetData(rarity),
                              "指定のマスターユニットレアリティ設定が存在しません ユニットID:{} レアリティ:{}", unitId, rarity);
  if (!setting) return std::nullopt;

  // The values at level 1 and their growth go in side by side, and nothing is multiplied here. The
  // level limit comes from the setting that units of one rarity share, the other figures from the
  // unit's own rarity row.
  return UnitModel::RarityStatus({.Level = level,
                                  .MaxLevel = setting->LevelLimitValue,
                                  .Rarity = row->Rarity,
                                  .Cost = row->Cost,
                                  .BaseHP = row->Hp,
                                  .AdditionalHP = row->LevelUpHp,
                                  .BaseAttack = row->Attack,
                                  .AdditionalAttack = row->LevelUpAttack,
                                  .BasePhysicsDefense = row->PhysicalDefense,
                                  .AdditionalPhysicsDefense = row->LevelUpPhysicalDefense,
                                  .BaseEnergyDefense = row->EnergyDefense,
                                  .AdditionalEnergyDefense = row->LevelUpEnergyDefense,
                                  .AttackCoolTime = row->AttackCoolTime,
                                  .AttackRange = row->AttackRange,
                                  .BlockRange = row->BlockRange,
                                  .SearchRange = row->SearchRange,
                                  .Speed = row->Speed,
                                  .SpecialAttack = row->SpecialAttack,
                                  .CriticalRate = row->CriticalRate,
                                  .CriticalDamageRate = row->CriticalDamageRate,
                                  .RelocatePreparingTime = row->RelocatePreparingTime,
                                  .RelocateCoolTime = row->RelocateCoolTime});
}

std::optional<UnitModel::ClassStatus> Unit::TranslateClassStatus(std::int64_t unitId, int classLevel, int rarity) const {
  const auto unitClass = ClassOf(unitId);
  if (!unitClass) return std::nullopt;
  const int classId = unitClass->ClassId;
  const auto status = OrWarn(from_.classStatuses.GetData(classId, classLevel),
                             "指定のマスターユニットクラスステータスが存在しません ユニットID:{} クラスID:{} クラスレベル:{}",
                             unitId, classId, classLevel);
  // Fetched without a warning: in `TranslateUnit`, the rarity status has already looked for the
  // same row and logged its absence.
  const auto rarityRow = from_.rarities.GetData(unitId, rarity);
  if (!status || !rarityRow) return std::nullopt;

  return UnitModel::ClassStatus(
      {.Id = classId,
       .Level = classLevel,
       .UnitType = UnitModel::UnitType{unitClass->UnitType},
       .AttackTargetCount = status->AttackTargetCount,
       .AttackContinuousCount = status->AttackContinuousCount,
       .AdditionalAttacks = from_.additionalAttack.TranslateAdditionalAttacks(status->AdditionalAttackGroupId),
       .AttackActionType = UnitModel::AttackActionType{unitClass->AttackActionType},
       .ProjectileSpeed = status->BulletSpeed,
       .BlockLevel = status->BlockLevel,
       .ClassSkillGroupId = status->ClassSkillGroupId,
       .Name = unitClass->Name,
       .ImageName = unitClass->ImageName,
       .ClassFeatures = {.Detail = from_.classTexts.TranslationText(classId, classLevel).value_or(""),
                         .Level = classLevel,
                         .SearchRange = rarityRow->SearchRange,
                         .Speed = UnitModel::MasterRate(rarityRow->Speed)}});
}

// Gives the unit's class at each level that has a status row, with the rarity held fixed.
std::vector<UnitModel::ClassStatus> Unit::TranslateClassStatuses(std::int64_t unitId, int rarity) const {
  const auto unitClass = ClassOf(unitId);
  if (!unitClass) return {};
  const auto levels = from_.classStatuses.GetDatas(unitClass->ClassId);
  if (levels.empty())
    Log::Warning("指定のマスターユニットクラスステータスが存在しません ユニットID:{} クラスID:{}", unitId, unitClass->ClassId);
  return TranslateEach(levels, [&](const auto& row) { return TranslateClassStatus(unitId, row->ClassLevel, rarity); });
}

// The number of cost rows sets how many levels there are: 10 rows give levels 1 to 10, with all
// four skills at the same level. If one skill lacks a level, that whole entry is left out.
std::vector<UnitModel::Skills> Unit::TranslateSkills(std::int64_t unitId) const {
  const auto unit = from_.showUnit.GetData(unitId);
  if (!unit) return {};
  const auto costs =
      from_.skillCosts.Where(&Master::UnitSkillLevelCostRow::UnitSkillLevelCostSettingId, unit->UnitSkillLevelCostSettingId);
  return TranslateEach(OneTo(static_cast<int>(costs.size())),
                       [&](int level) { return from_.skills.TranslateSkill(unitId, level, level, level, level); });
}

// Varies the special alone, with the rarity as its level, and keeps the others at 1.
std::vector<UnitModel::Skills> Unit::TranslateSpecialSkills(std::int64_t unitId) const {
  // `SkillSet` does not check show dates, so it is done here.
  if (!from_.showUnit.GetData(unitId)) return {};
  return TranslateEach(OneTo(RarityCount()), [&](int rarity) { return from_.skills.TranslateSkill(unitId, rarity, 1, 1, 1); });
}

UnitModel::Unisons Unit::TranslateUnisons(std::int64_t unitId) const {
  using namespace Domain::Skill::Model;
  const auto unit = from_.showUnit.GetData(unitId);
  if (!unit) return {};
  UnitModel::Unisons unisons;
  // Walks the unison table and not the unit's three ids, so the result follows the table's order.
  // An id without a row in the table adds nothing.
  for (const auto& row : from_.unisons.GetList()) {
    if (!HasUnison(*unit, row->UnisonId)) continue;
    const UnisonEffectText text{row->ConditionValue, EffectType{row->EffectId}, row->Value};
    unisons.UnisonList.push_back(std::make_shared<UnitModel::Unison>(row->UnisonId, row->ConditionValue, row->Name,
                                                                     text.GetText(), text.GetConditionText()));
  }
  if (unisons.UnisonList.empty()) Log::Warning("指定のマスターユニゾンリストが存在しません ユニットID:{}", unitId);
  return unisons;
}

std::optional<UnitModel::UnisonUnit> Unit::TranslateUnisonUnit(std::int64_t unitId) const {
  const auto row = from_.showUnit.GetData(unitId);
  if (!row || !OrWarn(from_.classes.GetData(row->ClassId), "指定のマスターユニットクラスが存在しません ユニットID:{}", unitId))
    return std::nullopt;
  // An owned unit appears as the player has raised it, any other as a fresh one of rarity 1.
  // Asking the store first also avoids the warning `TranslateUserUnit` gives for a unit that is
  // not owned.
  const bool isOwned = from_.owned.GetData(unitId) != nullptr;
  UnitPtr unit = isOwned ? TranslateUserUnit(unitId) : TranslateFreshUnit(unitId, 1);
  if (!unit) return std::nullopt;
  return UnitModel::UnisonUnit{std::move(unit), isOwned};
}

std::optional<UnitModel::UnisonUnits> Unit::TranslateUnisonUnits(int unisonId) const {
  if (!OrWarn(from_.unisons.GetData(unisonId), "指定のマスターユニゾンクラスが存在しません ユニゾンID:{}", unisonId))
    return std::nullopt;
  // Searches the shown units, so a partner whose date lies ahead is absent. A unison with no
  // partner left gives none, not an empty group.
  auto partners = TranslateEach(from_.showUnit.GetList(), [&](const auto& unit) {
    return HasUnison(*unit, unisonId) ? TranslateUnisonUnit(unit->UnitId) : std::nullopt;
  });
  if (partners.empty()) return std::nullopt;
  return UnitModel::UnisonUnits::Create(unisonId, std::move(partners));
}

// A unit outside the event group, or one whose rates are missing, has no bonus, and this is not
// logged.
int Unit::TranslateEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const {
  const auto member = from_.eventUnits.GetData(buffUnitSettingGroupId, unitId);
  const auto rates = member ? from_.eventRates.GetData(member->BuffRateSettingId) : nullptr;
  if (!rates) return 0;
  const auto owned = from_.owned.GetData(unitId);
  // A unit that is not owned counts as rarity 1. The integer division drops the remainder, so a
  // rate of 1550 gives 15, and two such members add up to 30 and not 31.
  return RateAt(*rates, owned ? owned->Rarity.Value() : 1) / 100;
}

// The level is separate from the row so that `TranslateUnits` can show levels the unit does not
// have.
UnitPtr Unit::TranslateOwned(const Owned::Unit& row, int level) const {
  return TranslateUnit(row.UnitID.Value(), level, row.Rarity.Value(), row.ClassLevel.Value(), row.ActiveSkillLevel.Value(),
                       row.PassiveSkillLevel1.Value(), row.PassiveSkillLevel2.Value(), row.CreatedAt);
}

UnitPtr Unit::TranslatePreview(std::int64_t unitId, int rarity, int classLevel) const {
  // Without the setting no unit comes of it, and `TranslateUnit` logs why.
  const auto setting = from_.raritySettings.GetData(rarity);
  // A preview stands at the level limit of its rarity, with the current time as its creation date.
  return TranslateUnit(unitId, setting ? setting->LevelLimitValue : 1, rarity, classLevel, PreviewSkillLevel, PreviewSkillLevel,
                       PreviewSkillLevel, from_.clock.Now());
}

// An unknown or unshown unit has been logged by `ShowUnit`, so the warning here is just for a
// missing class.
Master::UnitClasses::RowPtr Unit::ClassOf(std::int64_t unitId) const {
  const auto unit = from_.showUnit.GetData(unitId);
  if (!unit) return nullptr;
  return OrWarn(from_.classes.GetData(unit->ClassId), "指定のマスターユニットクラスが存在しません ユニットID:{} クラスID:{}",
                unitId, unit->ClassId);
}

}  // namespace Vorlan::Data::Translation
