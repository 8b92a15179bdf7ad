/*
 * Adapts the battle-time repositories to the ports that the battle model reads. Most calls go
 * straight to a repository, so its results arrive unchanged. The exceptions are the spawn counts,
 * which are worked out from a wave's rows on each call, and the placement bonus, which is read
 * once at construction. The repositories are held by const reference, so nothing here alters them.
 */
#pragma once

#include <span>

#include "Data/InGame/Repositories.h"
#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Enemy/EnemyCollection.h"
#include "Domain/InGame/Model/Placement/PlaceAttributeEffect.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"

namespace Vorlan::Service::InGame {

// The ports through which a battle reads its data, over the battle-time repositories.

namespace Battle = Domain::InGame::Model;
namespace Repository = Data::InGame::Repository;

/// The kinds of enemy, and the enemy rows of the wave plan.
class EnemyService final : public Battle::IEnemyCollection, public Battle::IEnemySpawnOrderCollection {
 public:
  // Two repositories stand behind one object: the first answers for kinds of enemy, the second for
  // the wave plan. Both must outlive the service.
  EnemyService(const Repository::IEnemyRepository& enemies, const Repository::IEnemySpawnOrderRepository& orders)
      : enemies_(enemies), orders_(orders) {}

  // Overloaded with the Get below: an id looks up a kind of enemy, a wave number gives that wave's
  // rows.
  [[nodiscard]] const Domain::Unit::Model::Enemy* Get(std::string_view enemyId) const override {
    return enemies_.GetById(enemyId);
  }

  [[nodiscard]] int MaxWave() const override { return orders_.MaxWave(); }
  [[nodiscard]] Battle::EnemySpawnOrderList Get(int wave) const override { return orders_.GetEnemySpawnOrders(wave); }
  // Adds up the spawn limits of the countable rows, not the rows themselves. Countable rows with
  // limits 3 and 4 and an uncountable one with limit 2 give 7; a wave without rows gives 0.
  [[nodiscard]] int SpawnCount(int wave) const override {
    int count = 0;
    for (const auto& order : Get(wave)) count += order->IsCountable() ? order->SpawnLimit : 0;
    return count;
  }

 private:
  const Repository::IEnemyRepository& enemies_;
  const Repository::IEnemySpawnOrderRepository& orders_;
};

/// The fort rows of the wave plan.
class FortService final : public Battle::IFortSpawnOrderCollection {
 public:
  // Reads the same kind of repository as EnemyService, but takes only the fort rows from it.
  explicit FortService(const Repository::IEnemySpawnOrderRepository& orders) : orders_(orders) {}

  [[nodiscard]] Battle::FortSpawnOrderList Get(int wave) const override { return orders_.GetFortSpawnOrders(wave); }
  // Here each row counts as one, whatever it holds, unlike the enemy count: two fort rows give 2.
  [[nodiscard]] int SpawnCount(int wave) const override { return static_cast<int>(Get(wave).size()); }

 private:
  const Repository::IEnemySpawnOrderRepository& orders_;
};

/// The skills of the deck, of the enemies and of the stage.
class SkillService final : public Battle::ISpecialSkillOrderCollection,
                           public Battle::IActiveSkillOrderCollection,
                           public Battle::IPassiveSkillOrderCollection,
                           public Battle::IClassSkillOrderCollection,
                           public Battle::IGadgetSkillOrderCollection,
                           public Battle::IUnisonSkillOrderCollection,
                           public Battle::IGimmickOrderCollection {
 public:
  using Index = Battle::InDeckIndex;
  using Orders = Repository::AutoSkillOrders;

  // Each repository serves one of the seven ports, and all of them must outlive the service.
  SkillService(const Repository::ISpecialSkillRepository& special, const Repository::IActiveSkillRepository& active,
               const Repository::IPassiveSkillRepository& passive, const Repository::IClassSkillRepository& classSkills,
               const Repository::IGadgetSkillRepository& gadget, const Repository::IUnisonSkillRepository& unison,
               const Repository::IGimmickRepository& gimmicks)
      : special_(special),
        active_(active),
        passive_(passive),
        class_(classSkills),
        gadget_(gadget),
        unison_(unison),
        gimmicks_(gimmicks) {}

  // The special and active skills come as one pointer for each deck index, passed on without a
  // check, so a null from the repository reaches the caller. The kinds below come as a group of
  // orders.
  [[nodiscard]] const Battle::SpecialSkillOrder* GetSpecialSkill(Index index) const override { return special_.Get(index); }
  [[nodiscard]] const Battle::ActiveSkillOrder* GetActiveSkill(Index index) const override { return active_.Get(index); }
  [[nodiscard]] Orders GetPassiveSkills(Index index) const override { return passive_.Get(index); }
  // Passive skills are the one kind here that can also be asked for by an enemy's spawn row; the
  // others go by deck index alone.
  [[nodiscard]] Orders GetPassiveSkills(const Battle::EnemySpawnOrder& enemy) const override { return passive_.Get(enemy); }
  [[nodiscard]] Orders GetClassSkills(Index index) const override { return class_.Get(index); }
  [[nodiscard]] Orders GetGadgetSkills(Index index) const override { return gadget_.Get(index); }
  [[nodiscard]] Orders GetUnisonSkills(Index index) const override { return unison_.Get(index); }
  // A span is a view that owns nothing, so it is valid only as long as the storage behind it stays
  // in place. The same holds for the orders below.
  [[nodiscard]] std::span<const Battle::GimmickVfx> GimmickVfxs() const override { return gimmicks_.GimmickVfxs(); }
  [[nodiscard]] std::span<const Battle::GimmickOrder> GimmickOrders() const override { return gimmicks_.GimmickOrders(); }

 private:
  const Repository::ISpecialSkillRepository& special_;
  const Repository::IActiveSkillRepository& active_;
  const Repository::IPassiveSkillRepository& passive_;
  const Repository::IClassSkillRepository& class_;
  const Repository::IGadgetSkillRepository& gadget_;
  const Repository::IUnisonSkillRepository& unison_;
  const Repository::IGimmickRepository& gimmicks_;
};

/// The effect names of attacks and skills.
class VfxService final : public Battle::IVfxCollection {
 public:
  using Hero = Battle::AllyUnitId;
  using Names = Battle::VfxNames;

  // The repository is kept by reference and must outlive the service.
  explicit VfxService(const Repository::IVfxRepository& names) : names_(names) {}

  // Picks the attack by motion number, while GetAttack1 and GetAttack2 below each name a fixed
  // one.
  [[nodiscard]] Names GetAttack(const Hero& id, Battle::MotionNumber motion) const override {
    return names_.GetAttack(id, motion);
  }
  [[nodiscard]] Names GetAttack1(const Hero& id) const override { return names_.GetAttack1(id); }
  [[nodiscard]] Names GetAttack2(const Hero& id) const override { return names_.GetAttack2(id); }
  [[nodiscard]] Names GetActiveSkill(const Hero& id) const override { return names_.GetActiveSkill(id); }
  // The port and the repository order the words differently: the effect query goes to
  // GetSpecialEffectSkill and the damage query below to GetSpecialDamageSkill. Swapping them would
  // still compile.
  [[nodiscard]] Names GetSpecialSkillEffectVfx(const Hero& id) const override { return names_.GetSpecialEffectSkill(id); }
  [[nodiscard]] Names GetSpecialSkillDamageVfx(const Hero& id) const override { return names_.GetSpecialDamageSkill(id); }
  // Chosen by the type of the id: an enemy's attack takes no motion number.
  [[nodiscard]] Names GetAttack(const Battle::EnemyUnitId& id) const override { return names_.GetAttack(id); }

 private:
  const Repository::IVfxRepository& names_;
};

/// The bonus of a matching placement point.
class PlaceAttributeEffectService final : public Battle::IPlaceAttributeEffect {
 public:
  // Both rates are read here and stored, so the repository must have its values ready by now. It
  // is not kept, and later changes to its rates would not show.
  explicit PlaceAttributeEffectService(const Repository::IPlaceAttributeEffectRepository& bonus)
      : attack_(bonus.Attack()), hp_(bonus.Hp()) {}

  // Answers from the stored rate without going back to the repository.
  [[nodiscard]] Battle::PartRate Attack() const override { return attack_; }
  [[nodiscard]] Battle::PartRate Hp() const override { return hp_; }

 private:
  Battle::PartRate attack_;
  Battle::PartRate hp_;
};

}  // namespace Vorlan::Service::InGame
