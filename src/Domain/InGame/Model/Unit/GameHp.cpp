/*
 * Changes hit points and publishes each change. Damage, death, healing and revival work out a new
 * value and pass it to `Change`, which stores it before telling listeners; a new maximum goes out
 * on a stream of its own.
 */
#include "Domain/InGame/Model/Unit/GameHp.h"

#include <algorithm>

#include "Core/Math.h"

namespace Vorlan::Domain::InGame::Model {

ChangeHPDifference GameHp::Damage(Model::Damage damage) {
  // A hit on the dead is recorded for the caller but not published.
  if (IsDead()) return {TruncateToInt<std::int64_t>(-damage.Value()), current_, current_};
  return Change(-damage.Value(), std::max(current_.Value() - damage.Value(), 0.0f));
}

ChangeHPDifference GameHp::Death() { return IsDead() ? NoDamage(current_) : Change(-current_.Value(), 0); }

void GameHp::Heal(Model::Heal heal) {
  if (IsDead()) return;
  // Above the maximum a heal must not cut: at 150 of 100 it leaves 150, yet is still published.
  Change(heal.Value(), Rate() < 1 ? std::min(max_.Value(), current_.Value() + heal.Value()) : current_.Value());
}

void GameHp::Revival(RevivalRate rate) {
  if (!IsDead()) return;
  const float amount = max_.Value() * rate.Value().Normalized();
  Change(amount, std::min(max_.Value(), amount));
}

void GameHp::SetMaxHP(HP maxHP) {
  const float limit = maxHP.Value();
  float current = current_.Value();
  // Uses the old maximum, so it must run before `max_` is set. Raising 100 to 200 takes 50 to 100;
  // at 150 of 100, raising to 120 keeps 150 rather than 180.
  if (limit > max_.Value()) current = std::min(Rate() * limit, std::max(limit, current));
  max_ = maxHP;
  // Lowering 100 to 40 at full health leaves 80.
  current_ = HP(std::min(MaxOverHPRate * limit, current));
  onChangedMaxHp_.OnNext({max_, current_});
}

void GameHp::Reboot() {
  current_ = max_;
  onChanged_.OnNext(NoDamage(current_));
}

ChangeHPDifference GameHp::Change(float ordered, float current) {
  const ChangeHPDifference change{TruncateToInt<std::int64_t>(ordered), current_, HP(current)};
  current_ = change.After;
  onChanged_.OnNext(change);
  return change;
}

}  // namespace Vorlan::Domain::InGame::Model
