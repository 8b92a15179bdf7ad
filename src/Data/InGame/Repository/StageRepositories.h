/*
 * Serves the stage's gimmicks, its attack and hit point bonuses and the effect names of heroes and
 * enemies. Each class fills its members in the constructor and only reads them afterwards.
 * Gimmicks are handed out as views into the repository, while rates and effect names are returned
 * by value.
 */
#pragma once

#include <vector>

#include "Core/OrderedMap.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/InGame/Repositories.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

namespace Vorlan::Data::InGame::Repository {

// Keeps its own orders and effects, so the hand-over is not needed after construction.
class GimmickRepository final : public IGimmickRepository {
 public:
  explicit GimmickRepository(const Domain::SceneDTO::ToInGameDTO& handOver);

  // The view is valid only as long as the repository.
  [[nodiscard]] std::span<const Battle::GimmickOrder> GimmickOrders() const override { return orders_; }
  [[nodiscard]] std::span<const Battle::GimmickVfx> GimmickVfxs() const override { return vfxs_; }

 private:
  std::vector<Battle::GimmickOrder> orders_;
  std::vector<Battle::GimmickVfx> vfxs_;
};

// Both rates are read once from the quest, so later lookups do not touch the hand-over.
class PlaceAttributeEffectRepository final : public IPlaceAttributeEffectRepository {
 public:
  explicit PlaceAttributeEffectRepository(const Domain::SceneDTO::ToInGameDTO& handOver);

  [[nodiscard]] Battle::PartRate Attack() const override { return attack_; }
  [[nodiscard]] Battle::PartRate Hp() const override { return hp_; }

 private:
  Battle::PartRate attack_;
  Battle::PartRate hp_;
};

/// A missing row is a warning and gives empty names, as does an unknown id.
class VfxRepository final : public IVfxRepository {
 public:
  VfxRepository(const Battle::IDeck& deck, const Master::AttackVfxs& vfxs, const Master::UnitSkills& unitSkills,
                const Master::ActiveSkills& activeSkills, const Master::SpecialSkills& specialSkills,
                const IEnemySpawnOrderRepository& waves, const Translation::ShowUnit& showUnit);

  // The motion number must be 1 or 2; any other is an error, whereas an unknown id gives empty
  // names.
  [[nodiscard]] Battle::VfxNames GetAttack(const Battle::AllyUnitId& id, Battle::MotionNumber motionNumber) const override;
  [[nodiscard]] Battle::VfxNames GetAttack1(const Battle::AllyUnitId& id) const override { return Of(id).attack1; }
  [[nodiscard]] Battle::VfxNames GetAttack2(const Battle::AllyUnitId& id) const override { return Of(id).attack2; }
  [[nodiscard]] Battle::VfxNames GetActiveSkill(const Battle::AllyUnitId& id) const override { return Of(id).activeSkill; }
  [[nodiscard]] Battle::VfxNames GetSpecialEffectSkill(const Battle::AllyUnitId& id) const override {
    return Of(id).specialEffect;
  }
  [[nodiscard]] Battle::VfxNames GetSpecialDamageSkill(const Battle::AllyUnitId& id) const override {
    return Of(id).specialDamage;
  }
  [[nodiscard]] Battle::VfxNames GetAttack(const Battle::EnemyUnitId& id) const override;
  [[nodiscard]] std::vector<Battle::VfxNames> GetAll() const override;

 private:
  // One entry for each distinct hero id, not for each slot. Names that were not found stay as a
  // new entry has them.
  struct Hero {
    Battle::AllyUnitId id;
    Battle::VfxNames attack1, attack2, activeSkill, specialEffect, specialDamage;
  };
  // One entry for each distinct enemy unit id.
  struct Foe {
    Battle::EnemyUnitId id;
    Battle::VfxNames attack;
  };

  // Never fails: an unknown id yields a shared empty entry, so the getters above can read a member
  // directly.
  [[nodiscard]] const Hero& Of(const Battle::AllyUnitId& id) const;

  // Searched from front to back, and filled only by the constructor, so references from Of stay
  // valid afterwards.
  std::vector<Hero> heroes_;
  std::vector<Foe> foes_;
};

}  // namespace Vorlan::Data::InGame::Repository
