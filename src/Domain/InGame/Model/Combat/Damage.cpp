/*
 * Builds the records for a batch of hits and answers which number to show and whether a pending
 * hit would kill.
 */
#include "Domain/InGame/Model/Combat/Damage.h"

#include <cstdint>

#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

DamageResource DamageResource::CreateNoAttacker(VfxNames vfx, Model::DamageType type) {
  return {.Vfx = std::move(vfx), .DamageType = type};
}

DamageResource DamageResource::CreateNoAttacker(VfxNames vfx, Model::DisorderType type) {
  return {.Vfx = std::move(vfx), .DamageType = Model::DamageType::Disorder, .DisorderType = type};
}

DamageResource DamageResource::CreateNoAttacker(VfxNames vfx, Model::BuffDebuffType type) {
  return {.Vfx = std::move(vfx), .DamageType = Model::DamageType::BuffDebuff, .BuffDebuffType = type};
}

DamageResource DamageResource::By(IAttackable& attacker) && {
  Attacker = &attacker.SourceUnit();
  return std::move(*this);
}

DamageRequests DamageRequests::Single(Model::DamageResource resource, IUnitDamageStatus& target, CalculationResult result) {
  return Multi(std::move(resource), target, {result});
}

DamageRequests DamageRequests::Multi(Model::DamageResource resource, IUnitDamageStatus& target,
                                     std::vector<DamageRequest> requests) {
  // The death flag is read while the batch is built, so applying the hits later does not change
  // it.
  return {std::move(resource), &target, std::move(requests), target.HP().IsDead()};
}

std::string DamageResult::DisplayValue() const {
  // A loss of hit points is negative, so subtracting it adds: 30 absorbed and a change of -70 show
  // 100.
  return std::to_string(TruncateToInt<std::int64_t>(ReductedDamage - static_cast<float>(ChangeHPDifference.OrderedAdditive)));
}

// Damage equal to the remaining hit points kills: 50 against 50 is deadly.
bool PreDamageReceiver::IsDeadly() const { return Damage >= DamageStatus->HP().CurrentHP().Value(); }

}  // namespace Vorlan::Domain::InGame::Model
