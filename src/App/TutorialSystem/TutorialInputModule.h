#pragma once

#include "Engine/Scene/Component.h"

namespace Vorlan::App::TutorialSystem {

/// Marks the object of a control that takes presses even while the tutorial blocks input.
class TutorialInputModuleIgnore final : public Engine::Component {};

/// Lets a tutorial block the pointer everywhere but on marked objects. Each scene with tutorials has one, so that a block never
/// outlasts its scene.
class TutorialInputModule final : public Engine::Component {
 public:
  /// Whether input is blocked.
  [[nodiscard]] bool IsSimulation() const { return isSimulation_; }
  void SetIsSimulation(bool blocks) { isSimulation_ = blocks; }
  [[nodiscard]] bool IsProcessableObject(const Engine::SceneObject* object) const;

 private:
  void OnEnable() override;

  bool isSimulation_ = false;
};

}  // namespace Vorlan::App::TutorialSystem
