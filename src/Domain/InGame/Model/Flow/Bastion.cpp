/*
 * Applies damage and recovery to the bastion's hit points and publishes each.
 */
#include "Domain/InGame/Model/Flow/Bastion.h"

#include "Domain/InGame/Model/Flow/Quest.h"

namespace Vorlan::Domain::InGame::Model {

Bastion::Bastion(const IQuest& quest) : hp_(Model::HP(static_cast<float>(quest.Life()))) {}

void Bastion::Damage(int damage) {
  // Invincibility is checked here and not in Take, which lets ForceDeath pass it.
  if (!isInvincible_) Take(static_cast<float>(damage));
}

void Bastion::RecoverFull() {
  hp_.Reboot();
  onRecover_.OnNext();
}

void Bastion::Take(float damage) {
  hp_.Damage(Model::Damage(damage));
  onDamage_.OnNext({hp_.IsDead()});
}

}  // namespace Vorlan::Domain::InGame::Model
