#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "Domain/InGame/Model/Combat/MotionNumber.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/Master/Model/QuestType.h"
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Data::InGame::Repository {

// The data of one battle, built before it starts from the hand-over record and the master tables. What they hand out lives as
// long as they do.

namespace Battle = Domain::InGame::Model;

/// The quest's fixed values, the continues used so far, and the requests that end or repeat the battle.
class IQuestRepository {
 public:
  using Callback = std::function<void()>;

  virtual ~IQuestRepository() = default;
  [[nodiscard]] virtual Domain::Master::Model::QuestType QuestType() const = 0;
  [[nodiscard]] virtual int QuestId() const = 0;
  [[nodiscard]] virtual int ChapterId() const = 0;
  [[nodiscard]] virtual Domain::Master::Model::QuestClearType ClearType() const = 0;
  [[nodiscard]] virtual int Life() const = 0;
  [[nodiscard]] virtual int LimitTime() const = 0;
  [[nodiscard]] virtual int StaminaCost() const = 0;
  [[nodiscard]] virtual int QuestContinueSettingId() const = 0;

  [[nodiscard]] virtual bool IsContinuePossible() const = 0;
  /// Below 1 there is no limit, here and for diamonds.
  [[nodiscard]] virtual int MovieContinueableCount() const = 0;
  [[nodiscard]] virtual int MovieContinuedCount() const = 0;
  [[nodiscard]] virtual int DiamondContinueableCount() const = 0;
  [[nodiscard]] virtual int DiamondContinuedCount() const = 0;
  [[nodiscard]] virtual int DiamondContinueCost() const = 0;
  [[nodiscard]] virtual bool CanContinueAd() const = 0;
  [[nodiscard]] virtual bool CanContinueDiamond() const = 0;

  virtual void Retire(Callback onSucceeded, Callback onFailed) = 0;
  /// Once the server has agreed, both continue counts start again.
  virtual void Retry(Callback onSucceeded, Callback onFailed) = 0;
  /// These two only count; the server learns of them with the win.
  virtual void ContinueAd(Callback onSucceeded, Callback onFailed) = 0;
  virtual void ContinueDiamond(Callback onSucceeded, Callback onFailed) = 0;
};

/// The kinds of enemy and fort of the quest.
class IEnemyRepository {
 public:
  using Enemy = Domain::Unit::Model::Enemy;

  virtual ~IEnemyRepository() = default;
  [[nodiscard]] virtual std::span<const Enemy> Enemies() const = 0;

  /// The first with that id, or null.
  [[nodiscard]] const Enemy* GetById(std::string_view enemyId) const {
    const auto enemies = Enemies();
    const auto found = std::ranges::find(enemies, enemyId, &Enemy::EnemyId);
    return found == enemies.end() ? nullptr : &*found;
  }
};

/// The wave plan, by wave number from 1. The battle records its progress on the orders, so every call gives the same ones.
class IEnemySpawnOrderRepository {
 public:
  virtual ~IEnemySpawnOrderRepository() = default;
  [[nodiscard]] virtual int MaxWave() const = 0;
  [[nodiscard]] virtual Battle::EnemySpawnOrderList GetEnemySpawnOrders(int waveId) const = 0;
  [[nodiscard]] virtual Battle::FortSpawnOrderList GetFortSpawnOrders(int waveId) const = 0;
};

/// One kind of skill of the deck's heroes. `Found` is a pointer, null for a hero without one, or a list.
template <class Kind, class Found>
class IDeckSkillRepository {
 public:
  virtual ~IDeckSkillRepository() = default;
  [[nodiscard]] virtual Found Get(Battle::InDeckIndex index) const = 0;
};
using AutoSkillOrders = std::span<const Battle::AutoSkillOrder>;
using IActiveSkillRepository = IDeckSkillRepository<struct ActiveSkillTag, const Battle::ActiveSkillOrder*>;
using ISpecialSkillRepository = IDeckSkillRepository<struct SpecialSkillTag, const Battle::SpecialSkillOrder*>;
using IClassSkillRepository = IDeckSkillRepository<struct ClassSkillTag, AutoSkillOrders>;
using IGadgetSkillRepository = IDeckSkillRepository<struct GadgetSkillTag, AutoSkillOrders>;
using IUnisonSkillRepository = IDeckSkillRepository<struct UnisonSkillTag, AutoSkillOrders>;

/// The one kind that enemies have too.
class IPassiveSkillRepository {
 public:
  virtual ~IPassiveSkillRepository() = default;
  [[nodiscard]] virtual AutoSkillOrders Get(Battle::InDeckIndex index) const = 0;
  [[nodiscard]] virtual AutoSkillOrders Get(const Battle::EnemySpawnOrder& enemy) const = 0;
};

class IGimmickRepository {
 public:
  virtual ~IGimmickRepository() = default;
  [[nodiscard]] virtual std::span<const Battle::GimmickOrder> GimmickOrders() const = 0;
  [[nodiscard]] virtual std::span<const Battle::GimmickVfx> GimmickVfxs() const = 0;
};

/// The quest's bonus for an ally on a point of its own attribute.
class IPlaceAttributeEffectRepository {
 public:
  virtual ~IPlaceAttributeEffectRepository() = default;
  [[nodiscard]] virtual Battle::PartRate Attack() const = 0;
  [[nodiscard]] virtual Battle::PartRate Hp() const = 0;
};

/// The effects and sounds of every attack and skill in the battle.
class IVfxRepository {
 public:
  virtual ~IVfxRepository() = default;
  [[nodiscard]] virtual Battle::VfxNames GetAttack(const Battle::AllyUnitId& id, Battle::MotionNumber motionNumber) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetAttack1(const Battle::AllyUnitId& id) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetAttack2(const Battle::AllyUnitId& id) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetActiveSkill(const Battle::AllyUnitId& id) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetSpecialEffectSkill(const Battle::AllyUnitId& id) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetSpecialDamageSkill(const Battle::AllyUnitId& id) const = 0;
  [[nodiscard]] virtual Battle::VfxNames GetAttack(const Battle::EnemyUnitId& id) const = 0;
  /// For preloading.
  [[nodiscard]] virtual std::vector<Battle::VfxNames> GetAll() const = 0;
};

}  // namespace Vorlan::Data::InGame::Repository
