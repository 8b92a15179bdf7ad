#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::TutorialSystem {

/// Marks the object of a control that takes presses even while the tutorial blocks input.
class TutorialInputModuleIgnore final : public Engine::Component {};

/// Marks a panel of a scene that stands over the scene as a modal does, such as a hero's detail over the battle: it is treated
/// as a modal by the tutorial input module.
class TutorialInputModuleOverlay final : public Engine::Component {};

/// Lets a tutorial block the pointer everywhere but on marked objects. Each scene with tutorials has one, so that a block never
/// outlasts its scene. A modal (or a marked panel) that was already open when the block began, such as a question the player had
/// opened while the input was free, is not the lesson's: it still answers and closes, so a lesson that waits for it to go is not
/// left waiting for ever. A modal that opens while the block holds is the lesson's own (it came from the tap the lesson pointed
/// at) and is blocked with the rest, unless a marked panel of the player's from before the block still stands, or a modal of
/// theirs does and the last press that went through was theirs rather than on the lesson's marked target: it came from that.
class TutorialInputModule final : public Engine::Component {
 public:
  /// Whether input is blocked.
  [[nodiscard]] bool IsSimulation() const { return isSimulation_; }
  void SetIsSimulation(bool blocks);
  [[nodiscard]] bool IsProcessableObject(const Engine::SceneObject* object) const;

 private:
  void OnEnable() override;

  bool isSimulation_ = false;
  /// The modals and marked panels that were open when the block began.
  std::vector<Engine::Handle<Engine::SceneObject>> openBefore_;
  /// Whether the last press that went through under the block was on something of the player's, not on a marked object.
  bool pressedThePlayers_ = false;
};

/// Whether nothing that the player may tap and close stands over `object`: no modal above the one it lies in (or any modal, for
/// an object of the scene), and no marked panel over the scene. A lesson that lifted its target above such a thing would lead the
/// player on with it still open, into another screen or scene that it was not made for. What the block holds from the player
/// (a modal that opened under it, the lesson's own) does not count, since only the lesson can see it go.
[[nodiscard]] bool IsClearOfThePlayersOverlays(const Engine::SceneObject& object);

}  // namespace Vorlan::App::TutorialSystem
