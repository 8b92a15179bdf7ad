#pragma once

#include <array>
#include <memory>
#include <span>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveCollection.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/SkillFwd.h"

namespace Vorlan::Domain::InGame::Model {

/// The ailments that keep a unit from moving, attacking and blocking.
inline constexpr std::array ImmobilizedTypes = {DisorderType::Stun, DisorderType::Freeze};

/// One change of a unit's ailments.
struct StatusConditionResult {
  DisorderType Type = DisorderType::None;
  bool IsAdd = false;

  static StatusConditionResult CreateAddResult(DisorderType type) { return {type, true}; }
  static StatusConditionResult CreateRemoveResult(DisorderType type) { return {type, false}; }
  bool operator==(const StatusConditionResult&) const = default;
};

/// The ailments of one unit, at most one of each kind. Owned by the unit.
class StatusCondition {
 public:
  [[nodiscard]] const ReactiveCollection<std::shared_ptr<IDisorder>>& Disorders() const { return disorders_; }
  [[nodiscard]] const ReactiveProperty<bool>& IsImmobile() const { return isImmobile_; }
  [[nodiscard]] Stream<StatusConditionResult> OnChangedCondition() const { return changedCondition_; }
  [[nodiscard]] Stream<> OnRecover() const { return recovered_; }
  [[nodiscard]] bool HasDisorder(DisorderType type) const { return Find(type) != nullptr; }
  /// Whether any of `types` is held.
  [[nodiscard]] bool HasDisorder(std::span<const DisorderType> types) const;

  /// Refuses a kind that is already held: ailments neither stack nor renew.
  bool Add(std::shared_ptr<IDisorder> disorder);
  /// Removes the held ailment of the same kind. The change is published even when there was none.
  bool Remove(const IDisorder& disorder);
  /// Ends all ailments, then publishes `OnRecover`.
  void Recover();
  void Disable(DisorderType type);
  void DisableAll();
  /// Stops the held ailments silently and refuses new ones.
  void Dispose();

 private:
  [[nodiscard]] std::shared_ptr<IDisorder> Find(DisorderType type) const;
  void NoticeChanged(StatusConditionResult result);

  ReactiveCollection<std::shared_ptr<IDisorder>> disorders_;
  ReactiveProperty<bool> isImmobile_{false};
  Subject<StatusConditionResult> changedCondition_;
  Subject<> recovered_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
