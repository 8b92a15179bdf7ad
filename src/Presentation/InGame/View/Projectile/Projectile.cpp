/*
 * Gives each shot of the battle a visible object that follows its model. The spawner hears of a
 * shot, loads the projectile template for the attacker's unit id, creates the object at the start
 * position and hands the model over through Spwan. From then on LateUpdate copies the model's
 * position, until completion releases the model and destroys the object. The movement classes are
 * stateless formulas for a point between start and end.
 */
#include "Presentation/InGame/View/Projectile/Projectile.h"

#include <algorithm>
#include <cmath>

#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View::Projectile {

VORLAN_COMPONENT_AS(Projectile, "Projectile");
VORLAN_COMPONENT(ProjectileParticle);
VORLAN_COMPONENT(ProjectileSpawner);

namespace {

constexpr float DegreesPerRadian = 57.29578f;

// The angle points from `to` back to `from`: a flight from (0, 0) to (1, 0) gives 180 degrees.
float AngleFrom(Vector2 from, Vector2 to) { return std::atan2(from.y - to.y, from.x - to.x) * DegreesPerRadian; }

}  // namespace

void Projectile::Awake() { Service::SetRendererLayer(Object(), Service::InGameLayer::Projectile); }

void Projectile::Spwan(Battle::ProjectilePtr projectile) {
  projectile_ = std::move(projectile);
  // The template loads asynchronously, so the shot may be over before its view exists; the view
  // then goes at once.
  if (projectile_->IsCompleted()) return Object().Destroy();
  projectile_->OnCompleted().Subscribe(lifetime_, [this] {
    projectile_.reset();
    Object().Destroy();
  });
  Object().SetRotation(AngleFrom(projectile_->StartPosition(), projectile_->EndPosition()));
}

void Projectile::LateUpdate() {
  if (!projectile_) return;
  const Vector2 current = projectile_->CurrentPosition();
  const Vector3 here = Object().Position();
  const float dx = current.x - here.x;
  const float dy = current.y - here.y;
  // Steps shorter than about 0.001 units are skipped, because so small a difference gives no
  // dependable direction. The position stays too, so slow movement adds up until it passes the
  // limit.
  if (dx * dx + dy * dy < 1.0000001e-6f) return;
  Object().SetRotation(AngleFrom(here.XY(), current));
  Object().SetPosition({current.x, current.y, 0});
}

void ProjectileParticle::OnEnable() {
  for (auto* particles : Object().GetComponentsInChildren<Engine::ParticleSystem>()) {
    particles->SetSortingOrder(Service::InGameLayer::Projectile);
  }
}

void ProjectileSpawner::Construct(const Battle::IProjectilePool& projectilePool,
                                  Service::IUnitResourceLoader& unitResourceLoader) {
  projectilePool.OnShot().Subscribe(lifetime_, [this, &unitResourceLoader](const Battle::ProjectilePtr& projectile) {
    // The callback holds its own copy of the pointer, since it may run after the shot's handler
    // has returned.
    const auto onLoaded = [this, projectile](const Engine::TemplatePtr& source) {
      const Vector2 start = projectile->StartPosition();
      Engine::SceneObject& object =
          source->Instantiate({.scene = &GetStage().ActiveScene(), .position = Vector3{start.x, start.y, 0}});
      object.SetActive(true);
      object.Require<Projectile>().Spwan(projectile);
    };
    StartRoutine(unitResourceLoader.LoadProjectilePrefabAsync(projectile->Attacker().AttackerUnitId(), onLoaded));
  });
}

Vector2 Linear::MoveLerp(Vector2 start, Vector2 end, float t) const {
  const float c = std::clamp(t, 0.0f, 1.0f);
  return start + (end - start) * c;
}

Vector2 Parabolic::MoveLerp(Vector2 start, Vector2 end, float t) const {
  const float c = std::clamp(t, 0.0f, 1.0f);
  const float rise = end.y - start.y;
  // The bend is zero at both ends and strongest halfway, where 4 * (0.25 - 0.5) = -1. A shot from
  // height 0 to 2 is thus at 1 - 2 = -1 at t = 0.5, and one from 2 to 0 is at 3.
  return {start.x + (end.x - start.x) * c, start.y + rise * c + rise * 4 * (t * t - t)};
}

}  // namespace Vorlan::Presentation::InGame::View::Projectile
