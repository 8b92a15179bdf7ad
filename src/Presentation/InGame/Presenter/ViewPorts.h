#pragma once

#include <functional>

#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Engine {
class SceneObject;
}

// What presenters and effects know of the views on the field.
namespace Vorlan::Presentation::InGame::Presenter {

class IHasCenterPoint {
 public:
  virtual ~IHasCenterPoint() = default;
  /// The middle of the body.
  [[nodiscard]] virtual Engine::SceneObject& CenterPoint() const = 0;
};

class IHasShootPoint {
 public:
  virtual ~IHasShootPoint() = default;
  /// Where projectiles leave.
  [[nodiscard]] virtual Engine::SceneObject& ShootPoint() const = 0;
};

/// Leads from an enemy's view to its model.
class IEnemyUnit {
 public:
  virtual ~IEnemyUnit() = default;
  [[nodiscard]] virtual Battle::IEnemyUnit& Unit() const = 0;
};

/// Leads from a fort's view to its model.
class IEnemyFort {
 public:
  virtual ~IEnemyFort() = default;
  [[nodiscard]] virtual Battle::IEnemyFort& Model() const = 0;
};

/// Plays a hero's active skill on its figure.
class IActiveSkillAnimator {
 public:
  virtual ~IActiveSkillAnimator() = default;
  [[nodiscard]] virtual bool IsTarget(const Battle::IAllyUnit& ally) const = 0;
  /// `onImpact` runs at the moment in which the skill hits, `onComplete` when it has been shown.
  virtual void Play(std::function<void()> onImpact, std::function<void()> onComplete) = 0;
};

/// Finds the active-skill animator of a hero on the field.
class IActiveSkillAnimators {
 public:
  virtual ~IActiveSkillAnimators() = default;
  /// A hero whose figure shows no skill, or has none yet, gets one that runs both callbacks at once.
  [[nodiscard]] virtual IActiveSkillAnimator& Get(const Battle::IAllyUnit& ally) = 0;
};

/// A figure at rest, as the hero in hand is shown before it is placed.
class IUnitIdleAnimation {
 public:
  virtual ~IUnitIdleAnimation() = default;
  virtual void Idle(bool isRight) = 0;
};

/// Where an interaction asks for the player's panning and zooming to be forbidden while it lasts.
class ICameraView {
 public:
  virtual ~ICameraView() = default;
  virtual void ChangePanAndZoomEnable(bool enable) = 0;
};

/// The nearest `T` at or above the object under the pointer; null also when there is no such object.
template <class T>
T* TryGetComponentInParent(auto* hit) {
  return hit ? hit->template GetComponentInParent<T>() : nullptr;
}

}  // namespace Vorlan::Presentation::InGame::Presenter
