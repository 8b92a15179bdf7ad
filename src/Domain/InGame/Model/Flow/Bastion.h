#pragma once

#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Unit/GameHp.h"

namespace Vorlan::Domain::InGame::Model {

class IQuest;

/// What the player defends. The battle is lost when it falls.
class IBastion {
 public:
  struct DamageResult {
    bool IsDead = false;
  };

  virtual ~IBastion() = default;
  [[nodiscard]] virtual const IGameHp& HP() const = 0;
  [[nodiscard]] virtual bool IsInvincible() const = 0;
  /// Also publishes for a bastion that has already fallen.
  [[nodiscard]] virtual Stream<DamageResult> OnDamage() const = 0;
  [[nodiscard]] virtual Stream<> OnRecover() const = 0;

  /// Does nothing while the bastion is invincible.
  virtual void Damage(int damage) = 0;
  virtual void RecoverFull() = 0;
  virtual void SetInvincible(bool isInvincible) = 0;
  /// Makes it fall, invincible or not.
  virtual void ForceDeath() = 0;
};

/// Has the quest's life as its hit points. One per battle.
class Bastion final : public IBastion {
 public:
  explicit Bastion(const IQuest& quest);

  [[nodiscard]] const IGameHp& HP() const override { return hp_; }
  [[nodiscard]] bool IsInvincible() const override { return isInvincible_; }
  [[nodiscard]] Stream<DamageResult> OnDamage() const override { return onDamage_; }
  [[nodiscard]] Stream<> OnRecover() const override { return onRecover_; }

  void Damage(int damage) override;
  void RecoverFull() override;
  void SetInvincible(bool isInvincible) override { isInvincible_ = isInvincible; }
  void ForceDeath() override { Take(hp_.CurrentHP().Value()); }

 private:
  void Take(float damage);

  GameHp hp_;
  bool isInvincible_ = false;
  Subject<DamageResult> onDamage_;
  Subject<> onRecover_;
};

}  // namespace Vorlan::Domain::InGame::Model
