#pragma once

#include <memory>

#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/PartRate.h"

// Effects that act at once wait in these queues, one of each per battle. A battle system observes the additions, carries the item
// out and removes it.
namespace Vorlan::Domain::InGame::Model {

struct DirectlyBuffDebuffStackItem {
  SkillTargets Targets;
  std::shared_ptr<const IOriginalBuffDebuff> BuffDebuff;

  bool operator==(const DirectlyBuffDebuffStackItem&) const = default;
};

struct FatalStackItem {
  IUniqueUnitIndex Target;
  /// The chance, before the target's ailment resistance.
  PartRate Value;
  VfxNames ActivationVfxNames;

  bool operator==(const FatalStackItem&) const = default;
};

struct KnockBackStackItem {
  IUniqueUnitIndex Target;
  /// The chance, before the target's ailment resistance.
  PartRate Value;

  bool operator==(const KnockBackStackItem&) const = default;
};

class IDirectlyEffectAdditive {
 public:
  virtual ~IDirectlyEffectAdditive() = default;
  /// Fails for an effect that lasts.
  virtual void Add(SkillTargetSpan targets, std::shared_ptr<const IOriginalBuffDebuff> buffDebuff) = 0;
};

class IFatalStackAdditive {
 public:
  virtual ~IFatalStackAdditive() = default;
  virtual void Add(IUniqueUnitIndex target, PartRate value, const VfxNames& activationVfxNames) = 0;
};

class IKnockBackStackAdditive {
 public:
  virtual ~IKnockBackStackAdditive() = default;
  virtual void Add(IUniqueUnitIndex target, PartRate value) = 0;
};

/// The side of a queue that the battle systems see.
template <class Item>
class StackRemovable {
 public:
  virtual ~StackRemovable() = default;
  [[nodiscard]] const ReactiveCollection<Item>& Collection() const { return collection_; }
  void Remove(const Item& item) { collection_.Remove(item); }

 protected:
  void Push(Item item) { collection_.Add(std::move(item)); }

 private:
  ReactiveCollection<Item> collection_;
};

using IDirectlyEffectRemovable = StackRemovable<DirectlyBuffDebuffStackItem>;
using IFatalStackRemovable = StackRemovable<FatalStackItem>;
using IKnockBackStackRemovable = StackRemovable<KnockBackStackItem>;

/// Queues cures, heals, cool-time shortenings and the other buffs and debuffs that are never held.
class DirectlyEffectStacker final : public IDirectlyEffectAdditive, public IDirectlyEffectRemovable {
 public:
  void Add(SkillTargetSpan targets, std::shared_ptr<const IOriginalBuffDebuff> buffDebuff) override;
};

/// Queues attempts at an instant kill.
class FatalStacker final : public IFatalStackAdditive, public IFatalStackRemovable {
 public:
  void Add(IUniqueUnitIndex target, PartRate value, const VfxNames& activationVfxNames) override {
    Push({target, value, activationVfxNames});
  }
};

/// Queues attempts at a knock-back.
class KnockBackStacker final : public IKnockBackStackAdditive, public IKnockBackStackRemovable {
 public:
  void Add(IUniqueUnitIndex target, PartRate value) override { Push({target, value}); }
};

}  // namespace Vorlan::Domain::InGame::Model
