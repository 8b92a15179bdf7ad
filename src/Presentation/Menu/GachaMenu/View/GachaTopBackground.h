#pragma once

#include <string>
#include <utility>
#include <vector>

#include "App/Behaviours/TextScroller.h"
#include "App/Sound/ISoundPlayer.h"
#include "Core/Routine.h"
#include "Domain/Menu/GachaMenu/Model/Gacha.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Pager.h"
#include "Presentation/Unit/View/UnitImages.h"

namespace Vorlan::Presentation::InGame::View {
class SpecialSkillCutinAnimator;
}  // namespace Vorlan::Presentation::InGame::View

/// What stands behind the gacha's top page: a lineup's plain picture, or the show of its pick-up heroes and their panel.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;

/// The plain background of the top page, as the background's presenter drives it.
class IGachaTopBgRenderer {
 public:
  virtual ~IGachaTopBgRenderer() = default;
  /// The lineup's name, line and points, over whichever background it has.
  virtual void ShowLineup(const Model::GachaInfo& gachaInfo) = 0;
  virtual void LoadImage(const std::string& imageName) = 0;
  virtual void SetEnable(bool isEnabled) = 0;
  /// Begins the pixels of the hidden picture, for its coming back.
  virtual void Prefetch() = 0;
};

/// The show of a pick-up lineup's heroes.
class IGachaTopPickupBgRenderer {
 public:
  virtual ~IGachaTopPickupBgRenderer() = default;
  /// Null before the first lineup.
  [[nodiscard]] virtual const Model::GachaFeature* CurrentGachaFeature() const = 0;
  virtual void Initialize(const std::vector<Model::GachaFeature>& features) = 0;
  virtual void SetEnable(bool isEnabled) = 0;
  virtual void Play(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences) = 0;
  virtual void Release() = 0;
  /// While the show is off, readies the first hero's cut-in of a lineup whose show is about to start: loaded, with its pixels
  /// begun as its first frame shows them, for the show to take up rather than load anew.
  virtual void Prefetch(const std::vector<Model::GachaFeature>& features) = 0;
  virtual void NextPickup() = 0;
  virtual void PrevPickup() = 0;
};

class IGachaTopPickupBgObservable {
 public:
  virtual ~IGachaTopPickupBgObservable() = default;
  /// The index and the hero on show.
  [[nodiscard]] virtual Stream<std::pair<int, Model::GachaFeature>> OnChangeUnit() const = 0;
};

/// The pick-up panel: the hero on show, its dots and its video.
class IPickUpInfoRenderer {
 public:
  virtual ~IPickUpInfoRenderer() = default;
  virtual void SetName(const std::string& name, int index) = 0;
  virtual void SetMovieInfo(const std::string& title, const std::string& url) = 0;
  virtual void SetActive(bool isActive) = 0;
  virtual void SetPickupCount(int count) = 0;
};

class IPickUpInfoObservable {
 public:
  virtual ~IPickUpInfoObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
  /// The id of the hero's video on the video service.
  [[nodiscard]] virtual Stream<std::string> OnUrlTapped() const = 0;
  [[nodiscard]] virtual Stream<> OnNext() const = 0;
  [[nodiscard]] virtual Stream<> OnPrev() const = 0;
};

/// The plain picture behind the top page of a lineup without pick-up heroes, and the lineup's name and line.
class GachaTopBg final : public Engine::Component, public IGachaTopBgRenderer {
 public:
  static constexpr const char* BackgroundPathFormat = "Sprites/02_UI/011_Gacha/{0}";

  void ShowLineup(const Model::GachaInfo& gachaInfo) override;
  void LoadImage(const std::string& imageName) override;
  void SetEnable(bool isEnabled) override { backgroundImage_->Object().SetActive(isEnabled); }
  void Prefetch() override { Engine::PrefetchSubtree(backgroundImage_->Object()); }

 private:
  Engine::Ref<Common::View::ContentImage> backgroundImage_{this, "backgroundImage"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::Label> pointText_{this, "pointText"};
};

/// The show of a pick-up lineup's heroes, which runs by itself: each hero's cut-in, then the hero's picture on a band in its
/// colour with the lineup's line about it, then the next hero, and after the last the first again. The cut-ins of a lineup are
/// loaded when it is shown; until all have come (or failed, which leaves the picture alone) the show waits and the buttons do
/// nothing, and whatever arrives for an earlier lineup is dropped.
class GachaTopPickupBg final : public Engine::Component, public IGachaTopPickupBgRenderer, public IGachaTopPickupBgObservable {
 public:
  /// The longest that the show waits, in seconds, once all has come, for the pixels of the first cut-in.
  static constexpr double MostWaitForFirstCutin = 0.25;

  void Initialize(const std::vector<Model::GachaFeature>& features) override;
  void SetEnable(bool isEnabled) override;
  void Play(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences) override;
  void Release() override;
  void Prefetch(const std::vector<Model::GachaFeature>& features) override;
  void NextPickup() override { Move(1); }
  void PrevPickup() override { Move(-1); }
  [[nodiscard]] const Model::GachaFeature* CurrentGachaFeature() const override;
  [[nodiscard]] Stream<std::pair<int, Model::GachaFeature>> OnChangeUnit() const override { return changed_; }

 private:
  struct Slot {
    Engine::Handle<InGame::View::SpecialSkillCutinAnimator> cutin;
    Engine::Handle<Engine::CanvasGroup> group;
  };

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override {
    Release();
    DropReadied();
  }
  void DropReadied();
  void LoadImage(const Model::GachaFeature& feature);
  void LoadMovie(const std::vector<Model::GachaFeature>& features, int loadId);
  void Loaded(int loadId, std::size_t index, const Engine::TemplatePtr& cutin);
  Routine Playing(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences);
  void Move(int step);
  void UpdatePickup();
  void PlayCurrent();
  void ShowPicture();
  /// The next hero's cut-in follows the picture, and its pixels, which went when it last ended, are made meanwhile.
  void PrefetchNextCutin();
  /// Begins the pixels of a hero's cut-in as its first frame shows them.
  void PrefetchCutin(std::size_t index);
  void HidePicture();

  Engine::Ref<Engine::Animator> animator_{this, "animator"};
  Engine::Ref<Unit::View::UnitMainView> unitMainView_{this, "unitMainView"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::Graphic> bandImage_{this, "bandImage"};
  /// The band's faded end, in the band's colour.
  Engine::Ref<Engine::Graphic> bandEnd_{this, "bandEnd"};
  Engine::Ref<Engine::SceneObject> movieRoot_{this, "movieRoot"};
  Engine::Ref<Engine::SceneObject> loadingImage_{this, "loadingImage"};
  std::vector<Model::GachaFeature> gachaFeatures_;
  std::size_t index_ = 0;
  bool isLoadCompleted_ = false;
  /// The show has played its first hero, after every cut-in came in and the first one's pixels were made.
  bool isShowing_ = false;
  bool isReleased_ = true;
  /// Tells the loads of one lineup from those of an earlier one.
  int currentGachaLoadId_ = 0;
  std::size_t loadedCount_ = 0;
  std::vector<Slot> slots_;
  /// The first hero's cut-in readied by `Prefetch`, until a show takes it up or it is dropped.
  struct Readied {
    std::int64_t unitId = 0;
    Engine::Handle<InGame::View::SpecialSkillCutinAnimator> cutin;
  } readied_;
  Lifetime readying_;
  Lifetime loads_;
  Lifetime playing_;
  Subject<std::pair<int, Model::GachaFeature>> changed_;
};

/// The pick-up panel: the hero on show with a dot for each hero, the ways to the next and the previous, the hero's introduction
/// video and its detail.
class PickUpInfo final : public Engine::Component, public IPickUpInfoRenderer, public IPickUpInfoObservable {
 public:
  void SetName(const std::string& name, int index) override;
  void SetMovieInfo(const std::string& title, const std::string& url) override;
  void SetActive(bool isActive) override;
  void SetPickupCount(int count) override;
  [[nodiscard]] Stream<> OnTapped() const override { return infoButton_->OnClick(); }
  [[nodiscard]] Stream<std::string> OnUrlTapped() const override {
    return videoButton_->OnClick().Select([this] { return url_; });
  }
  [[nodiscard]] Stream<> OnNext() const override { return nextButton_->OnClick(); }
  [[nodiscard]] Stream<> OnPrev() const override { return prevButton_->OnClick(); }

 private:
  Engine::Ref<App::Behaviours::TextScroller> titleText_{this, "titleText"};
  Engine::Ref<Engine::Button> videoButton_{this, "videoButton"};
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
  Engine::Ref<Engine::Button> prevButton_{this, "prevButton"};
  Engine::Ref<Engine::SceneObject> infoRoot_{this, "infoRoot"};
  Engine::Ref<Common::View::PagerGroup> pagerGroup_{this, "pagerGroup"};
  std::string url_;
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
