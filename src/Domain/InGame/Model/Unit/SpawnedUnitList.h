#pragma once

#include <map>

#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Unit/EnemyFootprints.h"
#include "Domain/InGame/Model/Value/BattleIds.h"

namespace Vorlan::Domain::InGame::Model {

/// Who is on the field, in order of arrival.
class ISpawnedUnitList {
 public:
  virtual ~ISpawnedUnitList() = default;
  [[nodiscard]] virtual const ReactiveCollection<IAllyUnit*>& GetAllyList() const = 0;
  [[nodiscard]] virtual const ReactiveCollection<IEnemyUnit*>& GetEnemyList() const = 0;
  [[nodiscard]] virtual const ReactiveCollection<IEnemyFort*>& GetFortList() const = 0;
  /// A row for each unit of the enemy list, in its order, whenever someone may be listening.
  [[nodiscard]] virtual const EnemyFootprints& GetEnemyFootprints() const = 0;

  /// The ally, enemy or fort on the field with that index, or null.
  [[nodiscard]] ISkillEffectable* Find(UniqueUnitIndex index) const;
};

/// Who has been on the field: every enemy and fort, and the latest unit of each deck slot.
class ISpawnedHistoryUnitList {
 public:
  virtual ~ISpawnedHistoryUnitList() = default;
  [[nodiscard]] virtual const ReactiveCollection<IAllyUnit*>& GetHistoryAllyList() const = 0;
  [[nodiscard]] virtual const ReactiveCollection<IEnemyUnit*>& GetHistoryEnemyList() const = 0;
  [[nodiscard]] virtual const ReactiveCollection<IEnemyFort*>& GetHistoryFortList() const = 0;
  /// Null for an index that was never spawned.
  [[nodiscard]] virtual ISkillEffectable* FindInHistory(UniqueUnitIndex index) const = 0;
};

class IAllyUnitAdditive {
 public:
  virtual ~IAllyUnitAdditive() = default;
  virtual void AddAlly(IAllyUnit& unit) = 0;
  virtual void RemoveAlly(IAllyUnit& unit) = 0;
};

class IEnemyUnitAdditive {
 public:
  virtual ~IEnemyUnitAdditive() = default;
  virtual void AddEnemy(IEnemyUnit& unit) = 0;
  virtual void RemoveEnemy(IEnemyUnit& unit) = 0;
  virtual void AddFort(IEnemyFort& unit) = 0;
  virtual void RemoveFort(IEnemyFort& unit) = 0;
};

/// The battle's registry of units. It owns none of them: the `UnitArena` does.
class SpawnedUnitList final : public ISpawnedUnitList,
                              public ISpawnedHistoryUnitList,
                              public IAllyUnitAdditive,
                              public IEnemyUnitAdditive,
                              public IDisposable {
 public:
  [[nodiscard]] const ReactiveCollection<IAllyUnit*>& GetAllyList() const override { return allies_; }
  [[nodiscard]] const ReactiveCollection<IEnemyUnit*>& GetEnemyList() const override { return enemies_; }
  [[nodiscard]] const ReactiveCollection<IEnemyFort*>& GetFortList() const override { return forts_; }
  [[nodiscard]] const EnemyFootprints& GetEnemyFootprints() const override { return footprints_; }
  [[nodiscard]] const ReactiveCollection<IAllyUnit*>& GetHistoryAllyList() const override { return historyAllies_; }
  [[nodiscard]] const ReactiveCollection<IEnemyUnit*>& GetHistoryEnemyList() const override { return historyEnemies_; }
  [[nodiscard]] const ReactiveCollection<IEnemyFort*>& GetHistoryFortList() const override { return historyForts_; }
  [[nodiscard]] ISkillEffectable* FindInHistory(UniqueUnitIndex index) const override;

  void AddAlly(IAllyUnit& unit) override;
  void RemoveAlly(IAllyUnit& unit) override { allies_.Remove(&unit); }
  void AddEnemy(IEnemyUnit& unit) override;
  void RemoveEnemy(IEnemyUnit& unit) override;
  void AddFort(IEnemyFort& unit) override;
  void RemoveFort(IEnemyFort& unit) override { forts_.Remove(&unit); }
  void Dispose() override { footprints_.Detach(); }

 private:
  ReactiveCollection<IAllyUnit*> allies_;
  ReactiveCollection<IEnemyUnit*> enemies_;
  EnemyFootprints footprints_;
  ReactiveCollection<IEnemyFort*> forts_;
  ReactiveCollection<IAllyUnit*> historyAllies_;
  ReactiveCollection<IEnemyUnit*> historyEnemies_;
  ReactiveCollection<IEnemyFort*> historyForts_;
  std::map<UniqueUnitIndex, ISkillEffectable*> historyByIndex_;
};

}  // namespace Vorlan::Domain::InGame::Model
