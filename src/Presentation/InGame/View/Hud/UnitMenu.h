#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Uses the hero's active skill. It takes no touch while the skill is cooling down, and shows how long that lasts.
class ActiveSkillButton final : public Engine::Component {
 public:
  void SetUnitData(Battle::IAllyUnit& unit);
  [[nodiscard]] Stream<> OnClick() const { return button_->OnClick(); }

 private:
  void ChangeEnabled(bool enable);
  void UpdateCoolTime(const Battle::CoolTime& coolTime, bool isEnabled);

  Lifetime unitLifetime_;
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Graphic> buttonGraphic_{this, "buttonGraphic"};
  Engine::Ref<Engine::Graphic> coolTimeFill_{this, "coolTimeFill"};
  Engine::Ref<Engine::SceneObject> coolTimeView_{this, "coolTimeView"};
  Engine::Ref<Engine::Label> coolTimeText_{this, "coolTimeText"};
  Engine::Field<Color> normalColor_{this, "normalColor", Color::White()};
  Engine::Field<Color> disableColor_{this, "disableColor", Color::Gray()};
};

/// Moves the hero to another point, while it may move.
class RelocateAllyButton final : public Engine::Component {
 public:
  void SetUnitData(Battle::IAllyUnit& unit);
  /// Only while the hero may move and is not held in place.
  [[nodiscard]] Stream<> OnClick() const;

 private:
  [[nodiscard]] bool CanRelocate() const;

  Battle::IAllyUnit* unit_ = nullptr;
  Lifetime unitLifetime_;
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Graphic> coolTimeFill_{this, "coolTimeFill"};
  Engine::Ref<Engine::SceneObject> coolTimeView_{this, "coolTimeView"};
  Engine::Ref<Engine::Label> coolTimeText_{this, "coolTimeText"};
};

/// The commands of a hero on the field: its active and special skills, a move to another point and its withdrawal, which asks
/// first. Either a fixed panel with the hero's face, or one without that follows the hero on the screen.
class UnitMenu final : public Engine::Component {
 public:
  void Construct(App::Modal::IModalSystem& modals, App::Sound::ISoundPlayer& sounds, Service::IUnitResourceLoader& loader);

  [[nodiscard]] Stream<SpecialSkillRangeSelectRequestForm> OnStartAimingAsObservable() const {
    return specialSkillButton_->OnStartAimingAsObservable();
  }
  [[nodiscard]] Stream<Vector3> OnDecideAimAsObservable() const { return specialSkillButton_->OnDecideAimAsObservable(); }

  [[nodiscard]] Stream<> OnDecideActiveSkillAsObservable() const { return activeSkillButton_->OnClick(); }
  [[nodiscard]] Stream<Battle::IAllyUnit*> OnWithdrawalAsObservable() const { return withdrawal_; }
  [[nodiscard]] Stream<Battle::IAllyUnit*> OnRelocateAsObservable() const;
  [[nodiscard]] Stream<Battle::IAllyUnit*> OnOpen() const { return opened_; }
  [[nodiscard]] Stream<> OnClose() const { return closed_; }
  [[nodiscard]] Battle::IAllyUnit* Unit() const { return unit_; }
  /// The fixed panel, as opposed to the one that follows its hero.
  [[nodiscard]] bool IsFunctionClose_UnitFit() const { return *isFunctionCloseUnitFit_; }

  void OpenMenu(Battle::IAllyUnit& unit);
  void CloseMenu();

 private:
  void Awake() override;
  void LateUpdate() override;
  void ConfirmWithdrawal();

  App::Modal::IModalSystem* modals_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  Service::IUnitResourceLoader* loader_ = nullptr;
  Battle::IAllyUnit* unit_ = nullptr;
  Subject<Battle::IAllyUnit*> withdrawal_;
  Subject<Battle::IAllyUnit*> opened_;
  Subject<> closed_;
  Lifetime iconLoad_;
  Lifetime question_;
  Engine::Field<bool> isFunctionCloseUnitFit_{this, "IsFunctionClose_UnitFit", true};
  Engine::OptionalRef<Engine::SceneObject> portrait_{this, "portrait"};
  Engine::Ref<Engine::Image> unitIcon_{this, "unitIcon"};
  Engine::Ref<ActiveSkillButton> activeSkillButton_{this, "activeSkillButton"};
  Engine::Ref<Engine::Button> withdrawalButton_{this, "withdrawalButton"};
  Engine::Ref<RelocateAllyButton> relocateButton_{this, "relocateButton"};
  Engine::Ref<SpecialSkillButton> specialSkillButton_{this, "specialSkillButton"};
};
using IUnitMenu = UnitMenu;

}  // namespace Vorlan::Presentation::InGame::View
