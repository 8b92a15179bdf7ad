#pragma once

#include <vector>

#include "App/Behaviours/TextScroller.h"
#include "App/Sound/ISoundPlayer.h"
#include "App/WebView/WebViewObject.h"
#include "Domain/Menu/GachaMenu/Model/GachaParameters.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Pager.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitImages.h"

namespace Vorlan::Presentation::InGame::View {
class SpecialSkillCutinAnimator;
}  // namespace Vorlan::Presentation::InGame::View

/// The gacha's top page: the banners of the lineups, the roll buttons and the background.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;

/// The objects that make up the top page.
class IGachaTopRenderer {
 public:
  virtual ~IGachaTopRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// A lineup's banner.
class IGachaBannerRenderer {
 public:
  virtual ~IGachaBannerRenderer() = default;
  [[nodiscard]] virtual const Model::BannerInfo& BannerInfo() const = 0;
  virtual void SetBanner(const Model::BannerInfo& info) = 0;
  virtual void SetCursor(bool isOn) = 0;
};

class IGachaBannerObservable {
 public:
  virtual ~IGachaBannerObservable() = default;
  [[nodiscard]] virtual Stream<IGachaBannerRenderer*> OnTapped() const = 0;
};

/// The row of banners, one for each open lineup.
class IGachaBannersRenderer {
 public:
  virtual ~IGachaBannersRenderer() = default;
  /// `index` is the lineup on show.
  virtual void SetBanners(int index, const std::vector<Model::BannerInfo>& infos) = 0;
  virtual void SetActiveBanner(const IGachaBannerRenderer* active) = 0;
};

class IGachaBannersObservable {
 public:
  virtual ~IGachaBannersObservable() = default;
  [[nodiscard]] virtual Stream<IGachaBannerRenderer*> OnTapped() const = 0;
};

/// The roll buttons, one for each way to pay.
class IGachaButtonsRenderer {
 public:
  virtual ~IGachaButtonsRenderer() = default;
  /// `owned` holds what the player has of each cost.
  virtual void SetButtons(const std::vector<Model::GachaCost>& costs, const std::vector<Model::UserGachaCost>& owned,
                          bool isAdSkip) = 0;
};

class IGachaButtonsObservable {
 public:
  virtual ~IGachaButtonsObservable() = default;
  [[nodiscard]] virtual Stream<Model::GachaCost> OnTapped() const = 0;
};

/// The way to the exchange.
class IShopButtonRenderer {
 public:
  virtual ~IShopButtonRenderer() = default;
  virtual void SetActive(bool isActive) = 0;
};

class IShopButtonObservable {
 public:
  virtual ~IShopButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

class IGachaInfoButtonObservable {
 public:
  virtual ~IGachaInfoButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

/// The objects that make up the top page, shown and hidden together.
class GachaTop final : public Engine::Component, public IGachaTopRenderer {
 public:
  void Show() override { SetActive(true); }
  void Hide() override { SetActive(false); }

 private:
  void SetActive(bool isActive);

  Engine::RefList<Engine::SceneObject> views_{this, "views"};
};

/// One lineup's banner, enlarged while it is the one on show.
class GachaBanner final : public Engine::Component, public IGachaBannerRenderer, public IGachaBannerObservable {
 public:
  static constexpr const char* AtlasPathFormat = "Sprites/02_UI/011_Gacha/{0}";

  [[nodiscard]] const Model::BannerInfo& BannerInfo() const override { return info_; }
  void SetBanner(const Model::BannerInfo& info) override;
  void SetCursor(bool isOn) override;
  [[nodiscard]] Stream<IGachaBannerRenderer*> OnTapped() const override { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> periodText_{this, "periodText"};
  Engine::Ref<Engine::SceneObject> cursorImage_{this, "cursorImage"};
  Engine::Ref<Common::View::NotificationBadge> newBadge_{this, "newBadge"};
  Model::BannerInfo info_;
  Subject<IGachaBannerRenderer*> tapped_;
};

/// The row of banners: fixed for up to three, scrolling for more.
class GachaBanners final : public Engine::Component, public IGachaBannersRenderer, public IGachaBannersObservable {
 public:
  static constexpr std::size_t ScrollFrom = 4;

  void SetBanners(int index, const std::vector<Model::BannerInfo>& infos) override;
  void SetActiveBanner(const IGachaBannerRenderer* active) override;
  [[nodiscard]] Stream<IGachaBannerRenderer*> OnTapped() const override { return tapped_; }

 private:
  Engine::TemplateRef bannerTemplate_{this, "bannerTemplate"};
  Engine::Ref<Engine::SceneObject> scrollBannerRoot_{this, "scrollBannerRoot"};
  /// Shown only while the banners scroll, since it would take the taps of the fixed ones.
  Engine::Ref<Engine::SceneObject> scrollView_{this, "scrollView"};
  Engine::Ref<Engine::SceneObject> fixedBannerRoot_{this, "fixedBannerRoot"};
  std::vector<GachaBanner*> banners_;
  Lifetime forwarding_;
  Subject<IGachaBannerRenderer*> tapped_;
};

/// The notes under a roll button: how many rolls are left of a limited one.
class GachaCostInfo final : public Engine::Component {
 public:
  void SetText(int remainingCount, int limitCount, bool isDaily);

  Engine::Field<std::string> DailyTextPrefix{this, "dailyTextPrefix", "1日"};
  Engine::Field<std::string> LimitText{this, "limitText", "1回限定"};
  Engine::Field<std::string> RemainingText{this, "remainingText", "残り"};

 private:
  Engine::Ref<Engine::SceneObject> remainingRoot_{this, "remainingRoot"};
  Engine::Ref<Engine::SceneObject> onceTimeRoot_{this, "onceTimeRoot"};
  Engine::Ref<Engine::Label> remainingPrefixText_{this, "remainingPrefixText"};
  Engine::Ref<Engine::Label> remainingCountText_{this, "remainingCountText"};
  Engine::Ref<Engine::Label> limitCountText_{this, "limitCountText"};
  Engine::Ref<Engine::Label> onceTimeText_{this, "onceTimeText"};
};

/// One way to pay for a roll. The result screen's roll-again button is one too.
class GachaButton final : public Engine::Component {
 public:
  void SetUp(const Model::GachaCost& cost, const Model::UserGachaCost& userCost, bool isAdSkip);
  [[nodiscard]] Stream<Model::GachaCost> OnTapped() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<GachaCostInfo> costInfo_{this, "costInfo"};
  Engine::Ref<Item::View::CostIcon> costIcon_{this, "costIcon"};
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::OptionalRef<Engine::SceneObject> normalIconBg_{this, "normalIconBg"};
  Engine::OptionalRef<Engine::SceneObject> adSkipBg_{this, "adSkipBg"};
  Model::GachaCost cost_;
  Subject<Model::GachaCost> tapped_;
};

/// The roll buttons of the lineup on show: a row of up to three, or a grid of more.
class GachaButtons final : public Engine::Component, public IGachaButtonsRenderer, public IGachaButtonsObservable {
 public:
  void SetButtons(const std::vector<Model::GachaCost>& costs, const std::vector<Model::UserGachaCost>& owned,
                  bool isAdSkip) override;
  [[nodiscard]] Stream<Model::GachaCost> OnTapped() const override { return tapped_; }

 private:
  Engine::TemplateRef gachaButtonTemplate_{this, "gachaButtonTemplate"};
  Engine::TemplateRef gachaButtonSpTemplate_{this, "gachaButtonSpTemplate"};
  Engine::Ref<Engine::SceneObject> button13Root_{this, "button13Root"};
  Engine::Ref<Engine::SceneObject> button4Root_{this, "button4Root"};
  Lifetime forwarding_;
  Subject<Model::GachaCost> tapped_;
};

/// The way to the exchange of a lineup that collects points.
class ShopButton final : public Engine::Component, public IShopButtonRenderer, public IShopButtonObservable {
 public:
  void SetActive(bool isActive) override { Object().SetActive(isActive); }
  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
};

/// Opens the lineup's detail and odds.
class GachaInfoButton final : public Engine::Component, public IGachaInfoButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
};

/// The lineup's detail page and the page of its odds, in a web view with a tab for each. Any close closes the web view first.
class ModalGachaDetail final : public Modal::View::ModalView<Model::ModalGachaDetailParameters> {
 public:
  /// The page of a tab: the odds for the wished hero, when there is one.
  [[nodiscard]] static std::string Url(const Model::GachaDetail& detail, int tab);

 private:
  void OnStart() override;
  void OnInitialize(Model::ModalGachaDetailParameters& parameters) override;
  void OnTouchOutArea() override { Close(); }
  void LoadUrl(int tab);

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::Ref<App::WebView::WebViewObject> webView_{this, "webView"};
  Model::ModalGachaDetailParameters* parameters_ = nullptr;
};

/// The plain background of the top page, as the background's presenter drives it.
class IGachaTopBgRenderer {
 public:
  virtual ~IGachaTopBgRenderer() = default;
  /// The lineup's name, line and points, over whichever background it has.
  virtual void ShowLineup(const Model::GachaInfo& gachaInfo) = 0;
  virtual void LoadImage(const std::string& imageName) = 0;
  virtual void SetEnable(bool isEnabled) = 0;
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
  void Initialize(const std::vector<Model::GachaFeature>& features) override;
  void SetEnable(bool isEnabled) override;
  void Play(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences) override;
  void Release() override;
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
  void OnDestroy() override { Release(); }
  void LoadImage(const Model::GachaFeature& feature);
  void LoadMovie(const std::vector<Model::GachaFeature>& features, int loadId);
  void Loaded(int loadId, std::size_t index, const Engine::TemplatePtr& cutin);
  Routine Playing(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences);
  void Move(int step);
  void UpdatePickup();
  void PlayCurrent();
  void ShowPicture();
  void HidePicture();

  Engine::Ref<Engine::Animator> animator_{this, "animator"};
  Engine::Ref<Unit::View::UnitMainView> unitMainView_{this, "unitMainView"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::Graphic> bandImage_{this, "bandImage"};
  Engine::Ref<Engine::SceneObject> movieRoot_{this, "movieRoot"};
  Engine::Ref<Engine::SceneObject> loadingImage_{this, "loadingImage"};
  std::vector<Model::GachaFeature> gachaFeatures_;
  std::size_t index_ = 0;
  bool isLoadCompleted_ = false;
  bool isReleased_ = true;
  /// Tells the loads of one lineup from those of an earlier one.
  int currentGachaLoadId_ = 0;
  std::size_t loadedCount_ = 0;
  std::vector<Slot> slots_;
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
