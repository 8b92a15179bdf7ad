#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "App/Modal/Parameters.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Domain::Unit::Model {

/// Opens a unit's detail; a reward's preview says that it shows the unit reinforced.
struct UnitDetailParameters final : App::Modal::ClosableParameters {
  explicit UnitDetailParameters(UnitPtr unit, bool isShowMaxReinforceText = false)
      : Unit(std::move(unit)), IsShowMaxReinforceText(isShowMaxReinforceText) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalUnitDetail"; }

  const UnitPtr Unit;
  const bool IsShowMaxReinforceText;
};

/// Opens a unit's full picture.
struct UnitVisualParameters final : App::Modal::ClosableParameters {
  explicit UnitVisualParameters(UnitPtr unit) : Unit(std::move(unit)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalUnitVisual"; }

  const UnitPtr Unit;
};

/// Opens the list of a quest's enemies.
struct EnemyListParameters final : App::Modal::ClosableParameters {
  explicit EnemyListParameters(std::vector<Enemy> enemies) : Enemies(std::move(enemies)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalEnemyList"; }

  const std::vector<Enemy> Enemies;
};

/// Opens the comparison of one unit at each rarity.
struct ModalArousalInfoParameters final : App::Modal::ClosableParameters {
  explicit ModalArousalInfoParameters(UnitList units) : Units(std::move(units)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalArousalInfo"; }

  const UnitList Units;
};
using IModalArousalInfoParameters = ModalArousalInfoParameters;

/// Opens the list of the units that share a unison.
struct ModalUnisonUnitListParameters final : App::Modal::ClosableParameters {
  explicit ModalUnisonUnitListParameters(Model::UnisonUnits unisonUnits) : UnisonUnits(std::move(unisonUnits)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Unit/ModalUnisonUnitList"; }

  const Model::UnisonUnits UnisonUnits;
};
using IModalUnisonUnitListParameters = ModalUnisonUnitListParameters;

/// Opens the comparison of a class at each level.
struct ModalUnitClassInfoParameters final : App::Modal::ClosableParameters {
  explicit ModalUnitClassInfoParameters(std::vector<ClassStatus> classStatusList, std::function<void()> onClose = {})
      : ClosableParameters(std::move(onClose)), ClassStatusList(std::move(classStatusList)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Unit/ModalUnitClassInfo"; }

  const std::vector<ClassStatus> ClassStatusList;
};

/// Opens the comparison of one skill at each level.
struct ModalUnitSkillInfoParameters : App::Modal::ClosableParameters {
  explicit ModalUnitSkillInfoParameters(std::vector<Skill> skillList, std::function<void()> onClose = {})
      : ClosableParameters(std::move(onClose)), SkillList(std::move(skillList)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Unit/ModalUnitSkillInfo"; }

  const std::vector<Skill> SkillList;
};

/// Opens the comparison of a special skill at each rarity.
struct ModalUnitSpecialSkillInfoParameters final : ModalUnitSkillInfoParameters {
  using ModalUnitSkillInfoParameters::ModalUnitSkillInfoParameters;

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Unit/ModalUnitSpecialSkillInfo"; }
};

/// Opens the close-up of a unit that was just obtained.
struct ModalUnitAcquireCloseUpParameters final : App::Modal::ClosableParameters {
  ModalUnitAcquireCloseUpParameters(UnitPtr unit, bool isNew, std::string serifText)
      : Unit(std::move(unit)), IsNew(isNew), SerifText(std::move(serifText)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalUnitAcquireCloseUp"; }

  const UnitPtr Unit;
  const bool IsNew;
  const std::string SerifText;
};

/// Opens the notice of the stones that a unit received. The rates are the fill of its gauge.
struct ModalUnitAwakingLevelUpParameters final : App::Modal::ClosableParameters {
  ModalUnitAwakingLevelUpParameters(UnitPtr unit, int acquiredStone, int beforeLevel, int afterLevel, float beforeRate,
                                    float afterRate)
      : Unit(std::move(unit)),
        AcquiredStone(acquiredStone),
        BeforeLevel(beforeLevel),
        AfterLevel(afterLevel),
        BeforeRate(beforeRate),
        AfterRate(afterRate) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalUnitAwakingLevelUp"; }

  const UnitPtr Unit;
  const int AcquiredStone;
  const int BeforeLevel;
  const int AfterLevel;
  const float BeforeRate;
  const float AfterRate;
};

/// Opens the close-up of a unit that has awakened.
struct ModalUnitAwakingLevelUpCloseUpParameters final : App::Modal::ClosableParameters {
  ModalUnitAwakingLevelUpCloseUpParameters(std::string resourceId, int beforeLevel, int afterLevel)
      : ResourceId(std::move(resourceId)), BeforeLevel(beforeLevel), AfterLevel(afterLevel) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalUnitAwakingLevelUpCloseUp"; }

  const std::string ResourceId;
  const int BeforeLevel;
  const int AfterLevel;
};

/// Opens the notice that surplus stones became unit coins. `UserPoint` includes them already.
struct ModalConversionAwakingStoneParameters final : App::Modal::ClosableParameters {
  ModalConversionAwakingStoneParameters(std::string resourceId, int acquiredStone, Item::Model::Reward reward,
                                        std::uint64_t userPoint)
      : ResourceId(std::move(resourceId)), AcquiredStone(acquiredStone), Reward(std::move(reward)), UserPoint(userPoint) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalConversionAwakingStone"; }

  [[nodiscard]] int AcquiredPoint() const { return Reward.Amount; }
  [[nodiscard]] std::uint64_t BeforePoint() const {
    return UserPoint - std::min(UserPoint, static_cast<std::uint64_t>(AcquiredPoint()));
  }
  [[nodiscard]] std::uint64_t AfterPoint() const { return UserPoint; }

  const std::string ResourceId;
  const int AcquiredStone;
  const Item::Model::Reward Reward;
  const std::uint64_t UserPoint;
};

}  // namespace Vorlan::Domain::Unit::Model
