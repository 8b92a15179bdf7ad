#pragma once

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Presenter/InGameInput.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Asks for an aim to start, at a point of the screen in pixels: by dragging off the special-skill button, or by tapping it.
class SpecialSkillRangeSelectRequestForm {
 public:
  static constexpr float Threshold = 25.0F;

  SpecialSkillRangeSelectRequestForm(Vector2 selectStartScreenPos, bool isTapStart, bool isDragStart)
      : selectStartScreenPos_(selectStartScreenPos), isTapStart_(isTapStart), isDragStart_(isDragStart) {}
  static SpecialSkillRangeSelectRequestForm CreateDragStart(Vector2 pos) { return {pos, false, true}; }
  static SpecialSkillRangeSelectRequestForm CreateTapStart(Vector2 pos) { return {pos, true, false}; }

  [[nodiscard]] Vector2 SelectStartScreenPos() const { return selectStartScreenPos_; }
  [[nodiscard]] bool IsTapStart() const { return isTapStart_; }
  [[nodiscard]] bool IsDragStart() const { return isDragStart_; }

 private:
  Vector2 selectStartScreenPos_;
  bool isTapStart_;
  bool isDragStart_;
};

/// The unit menu's button of the hero's special skill. A drag off it starts an aim at once; a tap starts a tapped aim, or fires
/// a skill that hits around its owner. It takes touches only while the skill is ready.
class SpecialSkillButton final : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
 public:
  void Construct(const Battle::IInGameTutorialState& tutorialState) { tutorialState_ = &tutorialState; }

  [[nodiscard]] Stream<SpecialSkillRangeSelectRequestForm> OnStartAimingAsObservable() const { return onStartAiming_; }
  /// World positions.
  [[nodiscard]] Stream<Vector3> OnDecideAimAsObservable() const { return onDecideAim_; }
  [[nodiscard]] bool IsFunctionClose_DraggingStart() const { return tutorialState_ && tutorialState_->IsRunningTutorial(); }

  void SetUnitData(Battle::IAllyUnit& unit);

  [[nodiscard]] bool TakesPointer() const override { return buttonSprite_->IsRaycastTarget(); }
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  void Awake() override;
  void ChangeEnabled(bool enable);
  void UpdateCoolTime(const Battle::CoolTime& coolTime);
  void RefreshFill();
  [[nodiscard]] bool IsSinglePointer(const Engine::PointerEvent& event) const;

  Engine::Ref<Engine::Graphic> buttonSprite_{this, "buttonSprite"};
  Engine::Ref<Engine::Graphic> coolTimeFill_{this, "coolTimeFill"};
  Engine::Ref<Engine::SceneObject> coolTimeView_{this, "coolTimeView"};
  Engine::Ref<Engine::Label> coolTimeText_{this, "coolTimeText"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Field<Color> inCoolTimeCostColor_{this, "inCoolTimeCostColor", Color::Gray()};
  Engine::Field<Color> notCoolTimeCostColor_{this, "notCoolTimeCostColor", Color::White()};
  Engine::Ref<Engine::SceneObject> enabledView_{this, "enabledView"};
  Subject<SpecialSkillRangeSelectRequestForm> onStartAiming_;
  Subject<Vector3> onDecideAim_;
  Battle::IAllyUnit* unit_ = nullptr;
  bool isHold_ = false;
  Vector2 pointerDownPosition_;
  const Battle::IInGameTutorialState* tutorialState_ = nullptr;
  Lifetime unitLifetime_;
};

/// Aims a special skill on the field: a circle of the reach around the hero, and the circle that the skill would hit under the
/// finger. Releasing within reach fires, anywhere else gives up. Field clicks wait while it aims and shortly after it gives up.
class ISpecialSkillRangeSelector {
 public:
  virtual ~ISpecialSkillRangeSelector() = default;
  /// World positions.
  [[nodiscard]] virtual Stream<Vector3> OnDecideAimAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Battle::SpecialSkillCancelReason> OnCancelAimingAsObservable() const = 0;
  [[nodiscard]] virtual bool IsAiming() const = 0;
  /// No aim runs and the short lock after a cancelled one is over.
  [[nodiscard]] virtual bool IsDisabled() const = 0;
  virtual void SetUnitData(Battle::IAllyUnit& unit) = 0;
  virtual void StartAim(const SpecialSkillRangeSelectRequestForm& form) = 0;
  /// Ends the lock on field clicks at once.
  virtual void SetForceDisabled() = 0;
  /// Readies the circles of an aim of `ally`'s special skill as they would first show, without showing them.
  virtual void Prefetch(const Battle::IAllyUnit& ally) = 0;
};

class SpecialSkillRangeSelector final : public Engine::Component, public ISpecialSkillRangeSelector {
 public:
  /// World units of leeway beyond the reach, for the finger.
  static constexpr float SelectRangeTolerance = 2.0F;

  /// Real seconds from the start of a tapped aim until it follows the finger.
  class ActivationTimer {
   public:
    static constexpr float ActivationTime = 0.5F;
    [[nodiscard]] bool IsEnoughElapsedTime() const { return elapsedTime_ >= ActivationTime; }
    void Update(float dt) { elapsedTime_ += dt; }
    void Complete() { elapsedTime_ = ActivationTime; }
    void Reset() { elapsedTime_ = 0; }

   private:
    float elapsedTime_ = 0;
  };

  /// Real seconds since a cancel, during which field clicks are not taken.
  class DisablationTimer {
   public:
    static constexpr float DisablationTime = 0.2F;
    [[nodiscard]] bool IsDisabled() const { return elapsedTime_ >= DisablationTime; }
    void Update(float dt) { elapsedTime_ += dt; }
    void Complete() { elapsedTime_ = DisablationTime; }
    void Reset() { elapsedTime_ = 0; }

   private:
    float elapsedTime_ = DisablationTime;
  };

  void Construct(const Presenter::IInGameInputManager& input, const Domain::InGame::UseCase::IInGameStatusController& status,
                 const Battle::IInGameTutorialState& tutorialState);

  [[nodiscard]] Stream<Vector3> OnDecideAimAsObservable() const override { return onDecideAim_; }
  [[nodiscard]] Stream<Battle::SpecialSkillCancelReason> OnCancelAimingAsObservable() const override { return onCancelAim_; }
  [[nodiscard]] bool IsAiming() const override { return isAiming_; }
  [[nodiscard]] bool IsDisabled() const override { return disablationTimer_.IsDisabled(); }
  [[nodiscard]] bool CanDecide() const { return activationTimer_.IsEnoughElapsedTime(); }
  void SetUnitData(Battle::IAllyUnit& unit) override;
  void StartAim(const SpecialSkillRangeSelectRequestForm& form) override;
  void SetForceDisabled() override { disablationTimer_.Complete(); }
  void Prefetch(const Battle::IAllyUnit& ally) override;
  void StartDisablationTimer();

 private:
  void Update() override;
  void OnDrag(const Engine::PointerEvent& event);
  void OnPointerDown(const Engine::PointerEvent& event);
  void StopAim(const Engine::PointerEvent& event);
  void OnPaused();
  void Reset();
  void ShowAttackRange(bool show);
  /// In world units.
  [[nodiscard]] float SelectRadius() const;
  [[nodiscard]] Vector2 UnitPosition() const;
  [[nodiscard]] Vector3 GetClosestPosition(Vector2 world) const;
  [[nodiscard]] Vector3 GetClosestPosition(const Engine::PointerEvent& event) const;
  [[nodiscard]] bool IsUnitInRange(Vector2 screen) const;
  [[nodiscard]] bool IsImmobile() const;

  Engine::Ref<Engine::SpriteRenderer> selectRangeSprite_{this, "selectRangeSprite"};
  Engine::Ref<Engine::SpriteRenderer> attackRangeSprite_{this, "attackRangeSprite"};
  Engine::Ref<Engine::SpriteRenderer> attackArrow_{this, "attackArrow"};
  Subject<Vector3> onDecideAim_;
  Subject<Battle::SpecialSkillCancelReason> onCancelAim_;
  Battle::IAllyUnit* unit_ = nullptr;
  bool isAimEnable_ = false;
  bool isAiming_ = false;
  ActivationTimer activationTimer_;
  bool isPointerDown_ = false;
  DisablationTimer disablationTimer_;
  bool isDisablation_ = false;
  Lifetime attackRangeUpdate_;
  Lifetime unitLifetime_;
  const Battle::IInGameTutorialState* tutorialState_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
