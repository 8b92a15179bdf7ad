/*
 * Decides which buffs and debuffs may enter a unit, adds up those of one type and spends guts on a
 * dead unit. `Add` screens a definition, then either renews the end condition of a running copy or
 * hands a new copy to `held_`. Each change goes out through `held_`, which `SkillStatus` listens
 * to.
 */
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"

namespace Vorlan::Domain::InGame::Model {

std::shared_ptr<IBuffDebuff> BuffDebuffStatus::TryGet(BuffDebuffType type) const {
  const auto held = std::ranges::find(BuffDebuffs(), type, &IBuffDebuff::Type);
  return held == BuffDebuffs().end() ? nullptr : *held;
}

std::int64_t BuffDebuffStatus::Sum(BuffDebuffType type) const {
  std::int64_t sum = 0;
  for (const auto& held : BuffDebuffs()) {
    if (held->Type() == type) sum += held->Value().TenThousand();
  }
  return sum;
}

bool BuffDebuffStatus::Add(const IOriginalBuffDebuff& definition) {
  const BuffDebuffType type = definition.Type();
  if (IsPositive(type) && Exists(BuffDebuffType::BuffDisabler)) return false;
  if (type == BuffDebuffType::Guts && isGutsAlreadyActivated_) return false;
  if (IsDirectly(type)) return true;

  auto copy = definition.Copy(detector_, hp_);
  const auto running = IsOverwriteEndCondition(type) ? TryGet(type) : nullptr;
  if (!running) return held_.Hold(std::move(copy));
  if (!running->OverwriteEndConditionValue(*copy)) return false;
  // The running effect was altered in place, so the collection itself has nothing to report.
  held_.NoticeChanged();
  return true;
}

bool BuffDebuffStatus::TryExecuteGuts(IGameHp& selfHp) {
  if (!selfHp.IsDead() || isGutsAlreadyActivated_) return false;
  const auto guts = TryGet(BuffDebuffType::Guts);
  if (!guts) return false;

  selfHp.Revival(Guts::RevivalRate);
  // Set before the removal below notifies, so a listener that adds guts again is refused.
  isGutsAlreadyActivated_ = true;
  held_.RemoveIf([](const IBuffDebuff& held) { return held.Type() == BuffDebuffType::Guts; });
  RequestPlayActivationVfx({guts->EffectVfxNames().ActivationVfxNames});
  return true;
}

}  // namespace Vorlan::Domain::InGame::Model
