#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Data/DataStore/Master/EventTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Unit/Model/Unison.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Data::Translation {

class AdditionalAttack;
class SkillSet;
class UnitClassCharacteristics;
class UnitProfile;

/// The only builder of heroes: as the player owns them, and as previews at other values. Every call builds new models. A missing
/// row is logged and gives null or none, and a list leaves out what cannot be built.
class Unit : public Subscriber {
 public:
  using UnitPtr = UnitModel::UnitPtr;
  using UnitList = UnitModel::UnitList;

  struct Sources {
    const Master::UnitIntroductionMovies& movies;
    const Master::UnitRarities& rarities;
    const Master::UnitRaritySettings& raritySettings;
    const Master::UnitClasses& classes;
    const Master::UnitClassStatuses& classStatuses;
    const Master::UnitSkillLevelCostSettings& skillCosts;
    const Master::Unisons& unisons;
    const Master::EventPointBuffUnitSettingGroups& eventUnits;
    const Master::EventBuffRateSettings& eventRates;
    const Owned::Units& owned;
    const Domain::User::Model::IUserUnits& seen;
    const ShowUnit& showUnit;
    const UnitProfile& profiles;
    const SkillSet& skills;
    const AdditionalAttack& additionalAttack;
    const UnitClassCharacteristics& classTexts;
    const IClock& clock;
  };

  explicit Unit(const Sources& sources);

  /// The special skill's level is the rarity.
  [[nodiscard]] UnitPtr TranslateUnit(std::int64_t unitId, int level, int rarity, int classLevel, int activeSkillLevel,
                                      int passiveSkillLevel1, int passiveSkillLevel2, DateTime createdAt) const;
  /// The unit as it is on being obtained at `rarity`.
  [[nodiscard]] UnitPtr TranslateFreshUnit(std::int64_t unitId, int rarity) const;
  [[nodiscard]] UnitPtr TranslateUserUnit(std::int64_t unitId) const;
  [[nodiscard]] UnitList TranslateUserUnits() const;
  /// The owned unit at every level of its rarity.
  [[nodiscard]] UnitList TranslateUnits(std::int64_t unitId) const;

  /// The unit at the top level of each rarity.
  [[nodiscard]] UnitList TranslateUnitArousalStatus(std::int64_t unitId) const;
  [[nodiscard]] UnitPtr TranslateUnitMaxArousalStatus(std::int64_t unitId) const;
  [[nodiscard]] UnitPtr TranslateUnitGachaPickUpStatus(std::int64_t unitId) const;
  /// As a pick-up, but it opens on `OnOpenRewardUnitDetail`.
  [[nodiscard]] UnitPtr TranslateRewardUnitStatus(std::int64_t unitId) const;

  [[nodiscard]] std::optional<UnitModel::Profile> TranslateUnitProfile(std::int64_t unitId, DateTime createdAt) const;
  [[nodiscard]] std::optional<UnitModel::Status> TranslateUnitStatus(std::int64_t unitId) const;
  [[nodiscard]] std::optional<UnitModel::RarityStatus> TranslateRarityStatus(std::int64_t unitId, int level, int rarity) const;
  [[nodiscard]] std::optional<UnitModel::ClassStatus> TranslateClassStatus(std::int64_t unitId, int classLevel, int rarity) const;
  /// One for each level of the unit's class.
  [[nodiscard]] std::vector<UnitModel::ClassStatus> TranslateClassStatuses(std::int64_t unitId, int rarity) const;

  /// One for each skill level.
  [[nodiscard]] std::vector<UnitModel::Skills> TranslateSkills(std::int64_t unitId) const;
  /// One for each rarity.
  [[nodiscard]] std::vector<UnitModel::Skills> TranslateSpecialSkills(std::int64_t unitId) const;

  [[nodiscard]] UnitModel::Unisons TranslateUnisons(std::int64_t unitId) const;
  [[nodiscard]] std::optional<UnitModel::UnisonUnit> TranslateUnisonUnit(std::int64_t unitId) const;
  [[nodiscard]] std::optional<UnitModel::UnisonUnits> TranslateUnisonUnits(int unisonId) const;

  /// In whole percent. A unit that is not owned counts as rarity 1.
  [[nodiscard]] int TranslateEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const;

  /// The units on which `Open` is called.
  [[nodiscard]] Stream<UnitPtr> OnOpenUnitDetail() const { return opened_; }
  [[nodiscard]] Stream<UnitPtr> OnOpenRewardUnitDetail() const { return rewardOpened_; }

 private:
  [[nodiscard]] UnitPtr TranslateOwned(const Owned::Unit& row, int level) const;
  [[nodiscard]] UnitPtr TranslatePreview(std::int64_t unitId, int rarity, int classLevel) const;
  [[nodiscard]] Master::UnitClasses::RowPtr ClassOf(std::int64_t unitId) const;
  [[nodiscard]] int RarityCount() const { return static_cast<int>(from_.raritySettings.GetList().size()); }

  Sources from_;
  Subject<UnitPtr> opened_;
  Subject<UnitPtr> rewardOpened_;
  std::function<void(const UnitPtr&)> open_;
  std::function<void(const UnitPtr&)> openReward_;
};

}  // namespace Vorlan::Data::Translation
