#pragma once

#include <vector>

#include "App/BackKey/IBackKeyManager.h"
#include "App/Modal/IModalSystem.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/ReviewRequest.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaRoll.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaTransitions.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Menu/GachaMenu/View/GachaConfirms.h"
#include "Presentation/Menu/GachaMenu/View/GachaEmissary.h"
#include "Presentation/Menu/GachaMenu/View/GachaResult.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopBackground.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"
#include "Presentation/Menu/GachaMenu/View/GachaWishList.h"
#include "Presentation/Unit/View/SeriesImages.h"

namespace Vorlan::Engine {
class Browser;
}

/// The gacha menu's presenters: the top page, the roll buttons and their confirmations, the summon and the result's buttons.
namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Presentation::Menu::GachaMenu::Presenter {

namespace UseCase = Domain::Menu::GachaMenu::UseCase;

/// Lays the top page out for the selected lineup, and holds the back key while a summon and its result are up.
class GachaTop final : public UseCase::IGachaTopRendarable, public Subscriber {
 public:
  GachaTop(UseCase::IGachaService& service, Domain::Menu::GachaMenu::Model::IGacha& gacha,
           UseCase::IGachaTopBgRenderable& background, View::IGachaTopRenderer& top, View::IGachaResultRenderer& result,
           View::IGachaButtonsRenderer& buttons, View::IWishListRenderer& wish, View::IPickUpInfoRenderer& pickUpInfo,
           View::IGachaBannersRenderer& banners, View::IShopButtonRenderer& shopButton,
           Unit::View::ISeriesImageRenderer& seriesImage, Domain::Home::UseCase::IHeaderRender& header,
           App::BackKey::IBackKeyManager& backKeys, View::IGachaEmissaryObservable& summon,
           View::IGachaResultButtonsObservable& resultButtons, Domain::User::Model::IUserGachas& seen,
           const Domain::UsefulPass::UseCase::IUsefulPassService& passes, const FrameLoop& loop);
  ~GachaTop() override { UnRegisterBackKeys(); }

  /// A pick-up's hero detail is read ahead this many frames after the top shows, this many of its objects a frame.
  static constexpr int ReadDetailAfterFrames = 4;
  static constexpr int DetailObjectsReadAFrame = 16;

  void Show() override;
  void Hide() override;

 private:
  void UnRegisterBackKeys();
  void ReadDetailAhead();

  UseCase::IGachaService& service_;
  Domain::Menu::GachaMenu::Model::IGacha& gacha_;
  UseCase::IGachaTopBgRenderable& background_;
  View::IGachaTopRenderer& top_;
  View::IGachaResultRenderer& result_;
  View::IGachaButtonsRenderer& buttons_;
  View::IWishListRenderer& wish_;
  View::IPickUpInfoRenderer& pickUpInfo_;
  View::IGachaBannersRenderer& banners_;
  View::IShopButtonRenderer& shopButton_;
  Unit::View::ISeriesImageRenderer& seriesImage_;
  Domain::Home::UseCase::IHeaderRender& header_;
  App::BackKey::IBackKeyManager& backKeys_;
  Domain::User::Model::IUserGachas& seen_;
  const Domain::UsefulPass::UseCase::IUsefulPassService& passes_;
  const FrameLoop& loop_;
  std::vector<App::BackKey::BackKeyActionPtr> backKeyActions_;
  Lifetime readingDetail_;
};

/// A tapped banner shows its lineup.
class GachaBanners final : public Subscriber {
 public:
  GachaBanners(Domain::Menu::GachaMenu::Model::IGacha& gacha, View::IGachaBannersObservable& banners,
               UseCase::IGachaTopRendarable& top);
};

/// The way from a lineup that collects points to the exchange.
class ShopButton final : public Subscriber {
 public:
  ShopButton(Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop, View::IShopButtonObservable& button);
};

/// The background of the lineup on show: its plain picture, or the show of its pick-up heroes with their panel and series logo.
class GachaTopBg final : public UseCase::IGachaTopBgRenderable, public Subscriber {
 public:
  GachaTopBg(View::IGachaTopBgRenderer& background, View::IGachaTopPickupBgRenderer& pickup,
             View::IGachaTopPickupBgObservable& pickupShow, View::IPickUpInfoRenderer& info,
             Unit::View::ISeriesImageRenderer& seriesImage, App::Sound::ISoundPlayer& soundPlayer,
             const Domain::User::Model::IReadUserPreferences& preferences);
  void Initialize(const Domain::Menu::GachaMenu::Model::GachaInfo& gachaInfo) override;
  void Hide() override;
  void Prefetch(const Domain::Menu::GachaMenu::Model::GachaInfo& gachaInfo) override;

 private:
  void SetUnitInfo(int index, const Domain::Menu::GachaMenu::Model::GachaFeature& feature);

  View::IGachaTopBgRenderer& background_;
  View::IGachaTopPickupBgRenderer& pickup_;
  View::IPickUpInfoRenderer& info_;
  Unit::View::ISeriesImageRenderer& seriesImage_;
  App::Sound::ISoundPlayer& soundPlayer_;
  const Domain::User::Model::IReadUserPreferences& preferences_;
};

/// The pick-up panel's buttons: the detail of the hero on show at its best, its introduction video, the next and the previous.
/// The detail of each hero that comes on show is readied behind the show, for the tap that opens it.
class PickUpInfo final : public Subscriber {
 public:
  PickUpInfo(const Domain::Unit::UseCase::IUnitService& units, View::IPickUpInfoObservable& info,
             Domain::Unit::UseCase::IUnitDetailRenderable& detail, View::IGachaTopPickupBgRenderer& pickup,
             View::IGachaTopPickupBgObservable& show, App::Modal::IModalSystem& modals, const Config::Global& settings,
             const FrameLoop& loop, Engine::Browser& browser);

  /// A hero's detail is readied this many frames after the hero comes on show, past the first frames of its cut-in.
  static constexpr int ReadyDetailAfterFrames = 30;

  /// The watch page of a video of the video service, or empty for no video.
  [[nodiscard]] static std::string VideoPage(const Config::Global& settings, std::string_view videoId);

 private:
  /// The detail of the hero, at its best, as its tap opens it; null for a hero that the player cannot look up.
  [[nodiscard]] std::shared_ptr<Domain::Unit::Model::UnitDetailParameters> DetailOf(std::int64_t unitId) const;
  Routine ReadyingDetail(std::int64_t unitId);

  const Domain::Unit::UseCase::IUnitService& units_;
  App::Modal::IModalSystem& modals_;
  const Config::Global& settings_;
  Engine::Browser& browser_;
  const FrameLoop& loop_;
  Lifetime readying_;
};

/// Opens the lineup's detail and odds.
class GachaInfoButton final : public Subscriber {
 public:
  GachaInfoButton(Domain::Menu::GachaMenu::Model::IGacha& gacha, View::IGachaInfoButtonObservable& button,
                  UseCase::IModalGachaDetailRenderable& modal, const UseCase::IGachaService& service,
                  const Domain::User::Model::IUser& user);
};

/// Redraws the plate of the wished hero.
class WishList final : public UseCase::IWishListRenderable {
 public:
  explicit WishList(View::IWishListRenderer& panel) : panel_(panel) {}
  void SetWishUnit(const Domain::Menu::GachaMenu::Model::WishUnit& wishUnit) override { panel_.SetWishUnit(wishUnit); }

 private:
  View::IWishListRenderer& panel_;
};

/// The wish panel opens the list of heroes to wish for.
class WishListButton final : public Subscriber {
 public:
  WishListButton(Domain::Menu::GachaMenu::Model::IGacha& gacha, View::IWishListObservable& panel,
                 UseCase::IWishListDisplayer& displayer);
};

/// Opens the list of heroes to wish for, and asks the server for the change that the player confirms.
class ModalWishList final : public UseCase::IModalWishListRenderable, public Subscriber {
 public:
  ModalWishList(Domain::Menu::GachaMenu::Model::IGacha& gacha, App::Modal::IModalSystem& modals, View::IWishListRenderer& panel,
                UseCase::IGachaService& service)
      : gacha_(gacha), modals_(modals), panel_(panel), service_(service) {}
  void Render(std::shared_ptr<Domain::Menu::GachaMenu::Model::ModalWishListParameters> parameters) override;
  void SetWishUnit(const Domain::Menu::GachaMenu::Model::WishUnit& wishUnit) override { panel_.SetWishUnit(wishUnit); }

 private:
  Domain::Menu::GachaMenu::Model::IGacha& gacha_;
  App::Modal::IModalSystem& modals_;
  View::IWishListRenderer& panel_;
  UseCase::IGachaService& service_;
};

/// Opens the question before a roll of a lineup whose wish is empty, and keeps its check box for the day.
class ModalNoSetWishListConfirm final : public UseCase::IModalNoSetWishListConfirmRenderable, public Subscriber {
 public:
  ModalNoSetWishListConfirm(App::Modal::IModalSystem& modals, Domain::User::Model::IUserPreferences& preferences)
      : modals_(modals), preferences_(preferences) {}
  void Render(std::shared_ptr<Domain::Menu::GachaMenu::Model::ModalNoSetWishListConfirmParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  Domain::User::Model::IUserPreferences& preferences_;
};

/// A roll button opens the confirmation that fits its cost, after asking about an empty wish unless the player said not to today.
class GachaButton final : public Subscriber {
 public:
  GachaButton(View::IGachaButtonsObservable& buttons, UseCase::IOpenModalGachaConfirm& confirm,
              Domain::Menu::GachaMenu::Model::IGacha& gacha, const Domain::User::Model::IUserPreferences& preferences,
              UseCase::NoSetWishListConfirmDisplayer& noWish, UseCase::IWishListDisplayer& wishList);
};

/// Opens the confirmations of a roll; all but the free one link to the legal notice about trade.
class ModalGachaConfirm final : public UseCase::IModalGachaConfirmRendarable, public Subscriber {
 public:
  static constexpr const char* TradeWebviewTitle = "特定商取引法に基づく表記";

  ModalGachaConfirm(App::Modal::IModalSystem& modals, const UseCase::IGachaService& service,
                    const Domain::User::Model::IUser& user)
      : modals_(modals), service_(service), user_(user) {}
  void Render(std::shared_ptr<App::Modal::ClosableParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  const UseCase::IGachaService& service_;
  const Domain::User::Model::IUser& user_;
};

/// Switches the gacha menu from the top to the summon, and from the summon to the result.
class GachaEmissary final : public UseCase::IGachaEmissaryRenderable, public Subscriber {
 public:
  GachaEmissary(View::IGachaTopRenderer& top, View::IGachaEmissaryRenderer& summon, View::IGachaResultRenderer& result,
                View::IGachaEmissaryObservable& summonEvents, UseCase::IGachaTopBgRenderable& background,
                Domain::Home::UseCase::IHeaderRender& header, const Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                Domain::Home::UseCase::IReviewRequestRenderable& review);
  void Show(const Domain::Menu::GachaMenu::Model::GachaResultPtr& result) override;
  void Hide(const Domain::Menu::GachaMenu::Model::GachaResultPtr& result, bool isSkip, bool isAdSkip) override;

 private:
  View::IGachaTopRenderer& top_;
  View::IGachaEmissaryRenderer& summon_;
  View::IGachaResultRenderer& result_;
  UseCase::IGachaTopBgRenderable& background_;
  Domain::Home::UseCase::IHeaderRender& header_;
  Domain::Home::UseCase::IReviewRequestRenderable& review_;
  Domain::Menu::GachaMenu::Model::GachaResultPtr gachaResult_;
};

/// Close goes back to the top, roll again to the confirmation; the banners of cleared missions may show again.
class GachaResultButtons final : public Subscriber {
 public:
  GachaResultButtons(UseCase::IOpenModalGachaConfirm& confirm, View::IGachaResultButtonsObservable& buttons,
                     UseCase::IGachaTopRendarable& top,
                     Domain::Notification::UseCase::IMissionClearedNotificationDisplayer& banners);
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::Presenter
