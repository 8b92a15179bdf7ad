#pragma once

#include <string>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Unit::View {

/// How a close-up is filled and played.
class IUnitAcquireCloseUpRenderer {
 public:
  virtual ~IUnitAcquireCloseUpRenderer() = default;
  /// Fills the close-up and starts it.
  virtual void Setup(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& serifText) = 0;
  /// Ends when the close-up closes.
  virtual Routine Play() = 0;
  virtual void Close() = 0;
};

/// What a close-up tells those that wait for it.
class IUnitAcquireCloseUpObservable {
 public:
  virtual ~IUnitAcquireCloseUpObservable() = default;
  [[nodiscard]] virtual Stream<> OnClosed() const = 0;
};

/// The sounds of the close-up, played where its animation says so.
class UnitAcquireCloseUpAnimationSound final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void Initialize(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }

  void PlayUnitAcquireCloseUpStart();
  void PlayUnitAcquireCloseUp1();
  void PlayUnitAcquireCloseUp2();
  void PlayUnitNewGet();

 private:
  void Awake() override;

  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// The full-screen close-up of a hero that was just obtained: its line, a cut-in, and then the hero itself with its name, its
/// series, the light of its rarity and a new mark. A skip goes straight to the hero.
class UnitAcquireCloseUp final : public Engine::Component,
                                 public IUnitAcquireCloseUpRenderer,
                                 public IUnitAcquireCloseUpObservable {
 public:
  static constexpr const char* TextStateName = "Gacha_5_1_Text";
  static constexpr const char* CutinStateName = "Gacha_5_2_Cutin";
  static constexpr const char* MainVisualStateName = "Gacha_5_3_MainVisual";
  /// The longest that the close-up stays hidden, from its setup, for its hero's pictures to arrive and for the pixels of its
  /// first frames to be made.
  static constexpr double MostFirstFrameWait = 0.25;

  void Setup(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& serifText) override;
  Routine Play() override;
  void Skip();
  void Close() override;
  [[nodiscard]] Stream<> OnClosed() const override { return closed_; }
  [[nodiscard]] bool IsOpen() const { return isOpen_; }
  /// Whether the hero says a line first.
  [[nodiscard]] bool HasText() const { return hasText_; }

 private:
  void Awake() override;
  /// Ends once the hero's pictures have arrived and the pixels that the first frames of `state` draw are made, or once
  /// `MostFirstFrameWait` has passed.
  Routine Ready(const char* state);
  void PlayState(const char* state, std::function<void()> then);

  Engine::Ref<Engine::Label> serifText_{this, "serifText"};
  Engine::Ref<Engine::SceneObject> newMark_{this, "newMark"};
  Engine::RefList<Common::View::ContentImage> unitImages_{this, "unitImages"};
  Engine::Ref<Common::View::ContentImage> mainUnitImage_{this, "mainUnitImage"};
  /// The series logo; a plain image, so that a screen that binds its own series logo keeps only that one.
  Engine::Ref<Common::View::ContentImage> seriesImage_{this, "seriesImage"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  /// By rarity, from 0.
  Engine::RefList<Engine::SceneObject> rarityBackgrounds_{this, "rarityBackgrounds"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> animatorHelper_{this, "animatorHelper"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  bool isOpen_ = false;
  bool hasText_ = false;
  int loading_ = 0;  ///< The hero's pictures still to arrive.
  Subject<> closed_;
};

/// What the close-up's presenter gives it beyond its parameters.
class IModalUnitAcquireCloseUp {
 public:
  virtual void Initialize(App::Sound::ISoundPlayer& sounds) = 0;

 protected:
  ~IModalUnitAcquireCloseUp() = default;
};

/// The close-up as a modal, for a hero that was obtained anywhere but the gacha.
class ModalUnitAcquireCloseUp final : public Modal::View::ModalView<Domain::Unit::Model::ModalUnitAcquireCloseUpParameters>,
                                      public IModalUnitAcquireCloseUp {
 public:
  using ModalView::Initialize;
  void Initialize(App::Sound::ISoundPlayer& sounds) override;

 private:
  void OnStart() override;
  void OnInitialize(Domain::Unit::Model::ModalUnitAcquireCloseUpParameters& parameters) override;
  void OnPlayOpenAnimation() override { FinishOpenAnimation(); }
  void OnPlayCloseAnimation(bool) override { FinishCloseAnimation(); }

  Engine::Ref<UnitAcquireCloseUp> closeUp_{this, "closeUp"};
};

}  // namespace Vorlan::Presentation::Unit::View
