#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitIcon.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The modals that tell of a unit's awakening: the stones gained and the gauge, the close-up of the new level, the stones turned
/// into points, and the unit at each awakening level.
namespace Vorlan::Presentation::Unit::View {

namespace UnitModel = Domain::Unit::Model;

/// The awakening stones gained, and the gauge filling level by level.
class ModalUnitAwakingLevelUp final : public Modal::View::ModalView<UnitModel::ModalUnitAwakingLevelUpParameters> {
 public:
  static constexpr const char* IconPathFormat = "Sprites/01_character/Strond/UnitRarityItem/{0}";
  static constexpr float GaugeDuration = 1.5F;

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  /// At the top level the rates are not finite: the gauge then shows full, and the level never passes `afterLevel`.
  Routine PlayAwakingGauge(int beforeLevel, float beforeRate, int afterLevel, float afterRate, float duration);

 private:
  void OnStart() override;
  void OnInitialize(UnitModel::ModalUnitAwakingLevelUpParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void SetLevel(int level);

  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Common::View::Gauge> awakingGauge_{this, "awakingGauge"};
  Engine::Ref<Engine::Label> awakingLevelText_{this, "awakingLevelText"};
  Engine::Ref<Engine::SceneObject> levelUpParticle_{this, "levelUpParticle"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> gaugeAnimator_{this, "gaugeAnimator"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  bool isPlaying_ = false;
};

/// The close-up's animation, seen from its modal.
class IUnitAwakingLevelUpRenderer {
 public:
  virtual void Setup(const std::string& resourceId, int beforeLevel, int afterLevel) = 0;
  virtual Routine Play() = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitAwakingLevelUpRenderer() = default;
};
class IUnitAwakingLevelUpObservable {
 public:
  /// The player has closed it.
  [[nodiscard]] virtual Stream<> OnFinishAnimation() const = 0;

 protected:
  ~IUnitAwakingLevelUpObservable() = default;
};

/// Plays the sound of the new level, when the close-up's animation says so.
class UnitAwakingLevelUpAnimationSound final : public Engine::Component {
 public:
  void Initialize(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void PlayUnitAwakingLevelUp();

 private:
  void Awake() override;

  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// The full-screen animation of an awakening, with its own skip and close buttons.
class UnitAwakingLevelUp final : public Engine::Component,
                                 public IUnitAwakingLevelUpRenderer,
                                 public IUnitAwakingLevelUpObservable {
 public:
  static constexpr const char* LowerAnimationState = "Awaking_LevelUp_2Line";
  static constexpr const char* UpperAnimationState = "Awaking_LevelUp_3Line";
  static constexpr const char* AwakingTextLower = "ステータスUP\n必殺技強化";
  static constexpr const char* AwakingTextUpper = "レベル上限解放\n";
  static constexpr int UpperLevelThreshould = 5;
  static constexpr const char* IconPathFormat = "Sprites/01_character/Strond/UnitMainView/{0}";

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void Setup(const std::string& resourceId, int beforeLevel, int afterLevel) override;
  Routine Play() override;
  void Hide() override { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnFinishAnimation() const override { return finished_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::ContentImage> unitImage_{this, "unitImage"};
  Engine::Ref<Engine::Label> awakingText_{this, "awakingText"};
  Engine::RefList<Engine::SceneObject> beforeAwakingLevels_{this, "beforeAwakingLevels"};
  Engine::RefList<Engine::SceneObject> afterAwakingLevels_{this, "afterAwakingLevels"};
  Engine::Ref<Engine::SceneObject> afterAwakingLevelMax_{this, "afterAwakingLevelMax"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> animatorHelper_{this, "animatorHelper"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  std::string currentState_;
  int level_ = 0;
  bool isOpen_ = false;
  Subject<> finished_;
};

/// What the close-up's presenter gives it beyond its parameters.
class IModalUnitAwakingLevelUpCloseUpRenderer {
 public:
  virtual void Initialize(App::Sound::ISoundPlayer& sounds) = 0;

 protected:
  ~IModalUnitAwakingLevelUpCloseUpRenderer() = default;
};

class ModalUnitAwakingLevelUpCloseUp final : public Modal::View::ModalView<UnitModel::ModalUnitAwakingLevelUpCloseUpParameters>,
                                             public IModalUnitAwakingLevelUpCloseUpRenderer {
 public:
  using ModalView::Initialize;
  void Initialize(App::Sound::ISoundPlayer& sounds) override { animationSound_->Initialize(sounds); }

 private:
  void OnStart() override;
  void OnInitialize(UnitModel::ModalUnitAwakingLevelUpCloseUpParameters& parameters) override;
  void OnPlayOpenAnimation() override;
  void OnPlayCloseAnimation(bool) override { FinishCloseAnimation(); }

  Engine::Ref<UnitAwakingLevelUp> unitAwakingLevelUp_{this, "unitAwakingLevelUp"};
  Engine::Ref<UnitAwakingLevelUpAnimationSound> animationSound_{this, "unitAwakingLevelUpAnimationSound"};
};

/// The stones beyond the top awakening, turned into points.
class ModalConversionAwakingStone final : public Modal::View::ModalView<UnitModel::ModalConversionAwakingStoneParameters> {
 private:
  void OnInitialize(UnitModel::ModalConversionAwakingStoneParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Item::View::Reward> beforeReward_{this, "beforeReward"};
  Engine::Ref<Item::View::Reward> afterReward_{this, "afterReward"};
  Engine::Ref<Engine::Label> acquiredPoint_{this, "acquiredPoint"};
  Engine::Ref<Engine::Label> beforePoint_{this, "beforePoint"};
  Engine::Ref<Engine::Label> afterPoint_{this, "afterPoint"};
};

/// What the arousal info's presenter hands it.
class IModalArousalInfoRenderer {
 public:
  virtual void Show(const UnitModel::UnitList& units) = 0;

 protected:
  ~IModalArousalInfoRenderer() = default;
};

/// A unit's status and special skill at each awakening level, paged with left and right.
class ModalArousalInfo final : public Modal::View::ModalView<UnitModel::ModalArousalInfoParameters>,
                               public IModalArousalInfoRenderer {
 public:
  void Show(const UnitModel::UnitList& units) override;

 private:
  void OnStart() override;
  // The presenter hands over the units once the modal is open.
  void OnInitialize(UnitModel::ModalArousalInfoParameters&) override {}
  void ShowEntry();

  Engine::Ref<UnitStatus> unitStatus_{this, "unitStatus"};
  Engine::Ref<SpecialSkillDetail> specialSkillDetail_{this, "specialSkillDetail"};
  Engine::Ref<Engine::Label> arousalLevelValue_{this, "arousalLevelValue"};
  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<Engine::Button> leftButton_{this, "leftButton"};
  Engine::Ref<Engine::Button> rightButton_{this, "rightButton"};
  UnitModel::UnitList units_;
  int index_ = 0;
};

}  // namespace Vorlan::Presentation::Unit::View
