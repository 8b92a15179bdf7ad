/*
 * Holds what every ally has: a copy of its spawn order, its placement and its skills. Identity
 * getters answer from the order, the position comes from the placement, and the skill getters are
 * empty until `SetSkills` has run. `Despawn` and `Withdrawal` differ just in the reason they hand
 * to `Leave`, which they share.
 */
#pragma once

#include <memory>

#include "Domain/InGame/Model/Ally/AllySpawnOrder.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Unit/UnitBase.h"

namespace Vorlan::Domain::InGame::Model {

/// The body of all five kinds of ally. It decides nothing by itself: the battle systems drive it, and it keeps its statuses
/// consistent and publishes what happened.
class AllyUnitBase : public UnitBase, public virtual IAllyUnit {
 public:
  ~AllyUnitBase() override;

  [[nodiscard]] InDeckIndex Index() const final { return order_.DeckUnit().Index(); }
  [[nodiscard]] const AllyUnitId& UnitId() const final { return order_.UnitId(); }
  [[nodiscard]] Model::ClassType ClassType() const final { return order_.ClassType(); }
  [[nodiscard]] const Model::ResourceId& ResourceId() const final { return order_.ResourceId(); }
  [[nodiscard]] Model::UnitType UnitType() const final { return order_.UnitType(); }
  [[nodiscard]] Model::UnitAttribute UnitAttribute() const final { return order_.UnitAttribute(); }
  [[nodiscard]] Model::AttackerUnitId AttackerUnitId() const final { return {UnitId(), ResourceId()}; }
  [[nodiscard]] const IPlayerCostRecoverValue& CostRecoverValue() const final { return order_.CostRecoverValue(); }
  // Created in the constructor and not replaced, so the reference holds for as long as the unit
  // object does, even after `Dispose`.
  [[nodiscard]] IAllyPlacement& Placement() const final { return *placement_; }
  [[nodiscard]] const ReactiveProperty<Model::Position>& Position() const final;
  // Not the same as despawned: while `Leave` is informing subscribers the unit has already fallen
  // but is not yet disposed.
  [[nodiscard]] bool Disposed() const final { return lifetime_.IsEnded(); }
  [[nodiscard]] IAllyCharger* AsCharger() override { return nullptr; }

  // The unit keeps ownership; callers get a plain pointer, which is also null before `SetSkills`.
  [[nodiscard]] ISpecialSkill* SpecialSkill() const final { return skills_.Special.get(); }
  [[nodiscard]] IActiveSkill* ActiveSkill() const final { return skills_.Active.get(); }
  [[nodiscard]] const AutoSkills& PassiveSkills() const final { return skills_.Passive; }
  [[nodiscard]] const AutoSkills& ClassSkills() const final { return skills_.Class; }
  [[nodiscard]] const AutoSkills& GadgetSkills() const final { return skills_.Gadget; }
  [[nodiscard]] const AutoSkills& UnisonSkills() const final { return skills_.Unison; }
  [[nodiscard]] Stream<> OnExecutedSpecialSkill() const final { return onExecutedSpecialSkill_; }

  void SetSkills(AllySkills skills) final;
  void ActiveSkillComplete() final { isInAttackAnimation_ = false; }
  void Despawn() final { Leave(DespawnedDead); }
  void Withdrawal() final { Leave(DespawnedWithdrawal); }
  // Left open to overriding so that a kind can close its own streams. An override must end by
  // calling this one.
  void Dispose() override;

 protected:
  AllyUnitBase(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services,
               AttackActionType actionType);

  [[nodiscard]] const AllySpawnOrder& Order() const { return order_; }

 private:
  void Leave(DespawnedReason reason) final;

  // A copy, so the caller's order may go away, but the deck unit and the place it points to may
  // not.
  AllySpawnOrder order_;
  // Declared before `skills_`, so on destruction the unit lets go of its skills while the
  // placement still exists.
  std::unique_ptr<AllyPlacement> placement_;
  AllySkills skills_;
  Subject<> onExecutedSpecialSkill_;
};

}  // namespace Vorlan::Domain::InGame::Model
