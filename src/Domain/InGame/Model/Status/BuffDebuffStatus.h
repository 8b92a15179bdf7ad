#pragma once

#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Status/HeldEffects.h"

namespace Vorlan::Domain::InGame::Model {

/// Tells the views that a unit received a buff or debuff.
struct BuffResult {
  IUnitDamageStatus* Target = nullptr;
  Model::BuffDebuffType BuffDebuffType = Model::BuffDebuffType::None;
};

/// The buffs and debuffs that act on one unit, with the rules for admitting and stacking them. Owned by the unit.
class BuffDebuffStatus {
 public:
  /// Both are the unit's own.
  BuffDebuffStatus(const IEndConditionCountDetector& endConditionCountDetector, const IGameHp& hp)
      : detector_(endConditionCountDetector), hp_(hp) {}

  [[nodiscard]] const ReactiveCollection<std::shared_ptr<IBuffDebuff>>& BuffDebuffs() const { return held_.Items(); }
  [[nodiscard]] Stream<> OnChanged() const { return held_.OnChanged(); }
  [[nodiscard]] Stream<PlayActivationVfxOrder> OnRequestPlayActivationVfx() const { return onRequestPlayActivationVfx_; }

  [[nodiscard]] bool Exists(BuffDebuffType type) const { return TryGet(type) != nullptr; }
  /// The first held effect of the type, or null.
  [[nodiscard]] std::shared_ptr<IBuffDebuff> TryGet(BuffDebuffType type) const;
  /// The same for a kind that has a class of its own.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> TryGet() const {
    return std::dynamic_pointer_cast<T>(TryGet(T::Kind));
  }
  /// The values of all held effects of the type together, in parts per ten thousand.
  [[nodiscard]] std::int64_t Sum(BuffDebuffType type) const;

  /// Puts a copy of `definition` on the unit. A buff disabler refuses buffs, and guts is refused once it has saved the unit. An
  /// immediate effect is accepted but not held: it goes through the `DirectlyEffectStacker`.
  bool Add(const IOriginalBuffDebuff& definition);
  bool AddIfNotAffected(const IOriginalBuffDebuff& definition) { return !held_.HoldsCopyOf(definition) && Add(definition); }
  bool RemoveSelectAll(const IOriginalBuffDebuff& definition) { return held_.RemoveCopiesOf(definition); }
  bool Remove(const IBuffDebuff& buffDebuff) { return held_.Remove(buffDebuff); }
  void RequestPlayActivationVfx(const PlayActivationVfxOrder& order) { onRequestPlayActivationVfx_.OnNext(order); }

  /// Revives a dead unit that holds guts, once in its life.
  bool TryExecuteGuts(IGameHp& selfHp);

  /// Stops the held effects silently and refuses new ones.
  void Dispose() { held_.Dispose(); }

 private:
  const IEndConditionCountDetector& detector_;
  const IGameHp& hp_;
  bool isGutsAlreadyActivated_ = false;
  Subject<PlayActivationVfxOrder> onRequestPlayActivationVfx_;
  HeldEffects<IBuffDebuff> held_;
};

}  // namespace Vorlan::Domain::InGame::Model
