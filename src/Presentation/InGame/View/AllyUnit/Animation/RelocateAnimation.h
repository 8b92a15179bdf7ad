#pragma once

#include <functional>
#include <string>

#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Plays the flash in which a hero leaves or reaches a point, at the battle's speed, and calls back when it has finished. A call
/// back does not come once the object is gone or switched off.
class RelocateAnimation final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time);

  void PlayRelocateStart(std::function<void()> onComplete) { Play(relocateStartAnimationName_, std::move(onComplete)); }
  void PlayRelocateEnd(std::function<void()> onComplete) { Play(relocateEndAnimationName_, std::move(onComplete)); }
  void PlayWithdrawal(std::function<void()> onComplete) { PlayRelocateStart(std::move(onComplete)); }
  void PlaySortie(std::function<void()> onComplete) { PlayRelocateEnd(std::move(onComplete)); }

 private:
  void Awake() override;
  void Play(const std::string& state, std::function<void()> onComplete);
  Routine WaitForEnd(std::string state, std::function<void()> onComplete);

  Engine::Field<std::string> relocateStartAnimationName_{this, "relocateStartAnimationName", "eff_UnitMoveEfect_Out"};
  Engine::Field<std::string> relocateEndAnimationName_{this, "relocateEndAnimationName", "eff_UnitMoveEfect_In"};
  Engine::Animator* animator_ = nullptr;
  const Battle::IInGameTime* time_ = nullptr;
};

/// Keeps the engine animator of its object at the battle's speed.
class AnimatorReferenceInGameSpeed final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time);

 private:
  void Awake() override;
  void OnEnable() override;

  Engine::Animator* animator_ = nullptr;
  const Battle::IInGameTime* time_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
