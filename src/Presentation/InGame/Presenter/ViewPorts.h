#pragma once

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
