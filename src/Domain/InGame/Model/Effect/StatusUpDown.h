#pragma once

#include "Domain/InGame/Model/Effect/LastingEffect.h"

namespace Vorlan::Domain::InGame::Model {

/// A temporary rise or fall of one stat. The kinds differ only in their type, by which `SkillStatus` folds them into its rates.
class StatusUpDown final : public LastingEffect {
 public:
  StatusUpDown(StatusUpDownType type, Model::Guid guid, PartRate effectValue, bool isStackable)
      : LastingEffect(guid, isStackable), type_(type), effectValue_(effectValue) {}

  [[nodiscard]] StatusUpDownType Type() const { return type_; }
  [[nodiscard]] PartRate EffectValue() const { return effectValue_; }
  [[nodiscard]] const Model::EffectVfxNames& EffectVfxNames() const override;

  /// A running copy for the unit whose attacks `detector` reports.
  [[nodiscard]] std::shared_ptr<StatusUpDown> Copy(const IEndConditionCountDetector& detector) const;

 private:
  StatusUpDownType type_;
  PartRate effectValue_;
};

/// Builds the definitions of status ups and downs. One per battle.
class StatusUpDownProvider {
 public:
  explicit StatusUpDownProvider(EndConditionProvider& endConditions) : endConditions_(endConditions) {}

  [[nodiscard]] std::shared_ptr<StatusUpDown> Get(StatusUpDownType effectType, PartRate effectValue, EndConditionType endType,
                                                  int endValue, bool isStackable, Guid guid) const;

 private:
  const EndConditionProvider& endConditions_;
};

}  // namespace Vorlan::Domain::InGame::Model
