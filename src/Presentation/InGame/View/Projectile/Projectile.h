#pragma once

#include "Core/Math.h"
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Engine/Scene/Component.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"

namespace Vorlan::Presentation::InGame::View::Projectile {

/// Draws one shot of the battle where its model is, turned so that its x axis points back along the flight, until the model
/// completes. Each shot has a view of its own, which destroys itself.
class Projectile final : public Engine::Component {
 public:
  void Spwan(Battle::ProjectilePtr projectile);

 private:
  void Awake() override;
  void LateUpdate() override;

  Battle::ProjectilePtr projectile_;
};

/// Keeps the particles of a projectile on the projectiles' layer.
class ProjectileParticle final : public Engine::Component {
  void OnEnable() override;
};

/// Gives every shot of the battle a view, from its shooter's projectile template.
class ProjectileSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IProjectilePool& projectilePool, Service::IUnitResourceLoader& unitResourceLoader);
};

/// A way from `start` to `end`, `t` of the way along it.
class IProjectileMovement {
 public:
  virtual ~IProjectileMovement() = default;
  [[nodiscard]] virtual Vector2 MoveLerp(Vector2 start, Vector2 end, float t) const = 0;
};

class Linear final : public IProjectileMovement {
 public:
  [[nodiscard]] Vector2 MoveLerp(Vector2 start, Vector2 end, float t) const override;
};

/// Bends by the difference in height, so that a level shot flies straight.
class Parabolic final : public IProjectileMovement {
 public:
  [[nodiscard]] Vector2 MoveLerp(Vector2 start, Vector2 end, float t) const override;
};

}  // namespace Vorlan::Presentation::InGame::View::Projectile
