#pragma once

#include <vector>

#include "App/WebView/WebViewObject.h"
#include "Domain/Menu/GachaMenu/Model/GachaParameters.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The gacha's top page: the banners of the lineups, the roll buttons and the lineup's detail.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;

/// The objects that make up the top page.
class IGachaTopRenderer {
 public:
  virtual ~IGachaTopRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Begins the pixels of the hidden page, for its coming back.
  virtual void Prefetch() = 0;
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
  void Prefetch() override;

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

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
