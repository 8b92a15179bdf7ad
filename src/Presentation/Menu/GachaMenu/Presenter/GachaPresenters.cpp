/*
 * Connects the summon menu's views to its services: each presenter subscribes in its constructor
 * or in Render and answers taps by calling a use case or another view. GachaTop::Show is the
 * centre, rereading the selected lineup and passing it to every part of the page; a banner tap and
 * the closing of the results both lead back to it. GachaEmissary swaps the page for the summon and
 * then for the results. Subscriptions are bound to a lifetime, and work spread over frames has its
 * own, so that newer work can cancel older. The selected lineup may be null and is looked up
 * afresh at each use.
 */
#include "Presentation/Menu/GachaMenu/Presenter/GachaPresenters.h"

#include "App/Extensions/CustomUrlOpener.h"
#include "Config/Global.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Domain/Modal/Model/WebViewParameters.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Menu::GachaMenu::Presenter {

namespace Model = Domain::Menu::GachaMenu::Model;

// Keeps references only, so the services and views must outlive this presenter. Construction just
// sets visibility and subscriptions; the lineup's contents come with the first Show.
GachaTop::GachaTop(UseCase::IGachaService& service, Model::IGacha& gacha, UseCase::IGachaTopBgRenderable& background,
                   View::IGachaTopRenderer& top, View::IGachaResultRenderer& result, View::IGachaButtonsRenderer& buttons,
                   View::IWishListRenderer& wish, View::IPickUpInfoRenderer& pickUpInfo, View::IGachaBannersRenderer& banners,
                   View::IShopButtonRenderer& shopButton, Unit::View::ISeriesImageRenderer& seriesImage,
                   Domain::Home::UseCase::IHeaderRender& header, App::BackKey::IBackKeyManager& backKeys,
                   View::IGachaEmissaryObservable& summon, View::IGachaResultButtonsObservable& resultButtons,
                   Domain::User::Model::IUserGachas& seen, const Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                   const FrameLoop& loop)
    : service_(service),
      gacha_(gacha),
      background_(background),
      top_(top),
      result_(result),
      buttons_(buttons),
      wish_(wish),
      pickUpInfo_(pickUpInfo),
      banners_(banners),
      shopButton_(shopButton),
      seriesImage_(seriesImage),
      header_(header),
      backKeys_(backKeys),
      seen_(seen),
      passes_(passes),
      loop_(loop) {
  // While a summon and its result are up, the back key only says that it cannot be used.
  summon.OnOpened().Subscribe(lifetime_, [this] {
    // Kept in a list so that UnRegisterBackKeys can take it out again when the results close or
    // the top is shown.
    backKeyActions_.push_back(backKeys_.RegisterAction(lifetime_, App::BackKey::BackKeyActionType::OtherAction,
                                                       [this](const auto&) { backKeys_.ShowToast(); }));
  });
  // Show also unregisters, and GachaResultButtons may call it for the same close. The order does
  // not matter, because the second call finds an empty list.
  resultButtons.OnClose().Subscribe(lifetime_, [this] { UnRegisterBackKeys(); });
  // What the results hid comes back when they close: its pixels are made while the player reads them.
  resultButtons.OnShow().Subscribe(lifetime_, [this] {
    top_.Prefetch();
    header_.Prefetch();
    if (const auto* info = gacha_.SelectGachaInfo()) background_.Prefetch(*info);
  });
  top_.Show();
  result_.Hide();
}

// Safe to repeat: it sets every part of the page on both paths, so nothing from the previously
// selected lineup remains.
void GachaTop::Show() {
  gacha_.StartGachaTopUpdate();
  header_.Visible(true);
  top_.Show();
  result_.Hide();
  auto* info = gacha_.SelectGachaInfo();
  // Without any open lineup the top stays empty.
  if (!info) {
    shopButton_.SetActive(false);
    buttons_.SetButtons({}, {}, false);
    pickUpInfo_.SetActive(false);
    seriesImage_.SetActive(false);
    // With an empty list there is no valid index, so -1 stands for no selection.
    banners_.SetBanners(-1, {});
    background_.Hide();
    wish_.SetWishUnit({});
    // Both ways out of Show release the back key, since a missing lineup must not leave it
    // blocked.
    return UnRegisterBackKeys();
  }
  shopButton_.SetActive(info->IsGachaPoint);
  // Prices and the user's holdings are both drawn from the same cost list, so the buttons get
  // matching data.
  buttons_.SetButtons(info->GachaCosts, service_.RequestUserCosts(info->GachaCosts), passes_.IsAdSkip());
  pickUpInfo_.SetActive(info->IsPickUp());
  seriesImage_.SetActive(info->IsPickUp());
  banners_.SetBanners(gacha_.SelectIndex(), gacha_.BannerInfos());
  background_.Initialize(*info);
  wish_.SetWishUnit(info->WishUnit);
  UnRegisterBackKeys();
  // The lineup is recorded as seen only after SetBanners has run, so the banners of this pass were
  // given the state from before it.
  seen_.RegisterUserGacha(info->BannerInfo.LineUpId);
  info->BannerInfo.UpdateRegisterUserGacha();
  // Other lineups have no pick-up hero whose detail could be opened from here.
  if (info->IsPickUp()) ReadDetailAhead();
}

void GachaTop::ReadDetailAhead() {
  // The pick-up's hero detail opens at a tap, in whose frame its markup would otherwise be read and built; it is read in
  // pieces after the frames that open the top, which make the pick-up's own pictures.
  readingDetail_.Clear();
  // Show can run again before the wait is over, for example at a banner tap. The older wait was
  // dropped just above, so only the newest goes on.
  loop_.After(ReadDetailAfterFrames).Subscribe(readingDetail_, [this] {
    // The prefab's name can be had without a unit, so no hero has to be loaded for it.
    const std::string address = Domain::Unit::Model::UnitDetailParameters(nullptr).PrefabName();
    // Bound to readingDetail_, so Hide and the next Show can also stop a reading that is half
    // done.
    Start(readingDetail_, Engine::Template::ReadAhead(loop_, address, DetailObjectsReadAFrame));
  });
}

// Stops the reading ahead and puts the page back to its opening state: top and header visible,
// results hidden.
void GachaTop::Hide() {
  readingDetail_.Clear();
  top_.Show();
  result_.Hide();
  header_.Visible(true);
}

// The manager takes actions out by type and not by object. Clearing the list afterwards makes a
// further call do nothing.
void GachaTop::UnRegisterBackKeys() {
  for (const auto& action : backKeyActions_) backKeys_.UnRegisterAction(action->Type);
  backKeyActions_.clear();
}

GachaTopBg::GachaTopBg(View::IGachaTopBgRenderer& background, View::IGachaTopPickupBgRenderer& pickup,
                       View::IGachaTopPickupBgObservable& pickupShow, View::IPickUpInfoRenderer& info,
                       Unit::View::ISeriesImageRenderer& seriesImage, App::Sound::ISoundPlayer& soundPlayer,
                       const Domain::User::Model::IReadUserPreferences& preferences)
    : background_(background),
      pickup_(pickup),
      info_(info),
      seriesImage_(seriesImage),
      soundPlayer_(soundPlayer),
      preferences_(preferences) {
  // Each hero change in the pick-up show brings its index and feature, which keeps the panel's
  // texts and the logo in step with the picture.
  pickupShow.OnChangeUnit().Subscribe(
      lifetime_, [this](const std::pair<int, Model::GachaFeature>& shown) { SetUnitInfo(shown.first, shown.second); });
}

// Exactly one of the two backgrounds is enabled on either path, so switching between a plain
// lineup and a pick-up leaves no old picture behind.
void GachaTopBg::Initialize(const Model::GachaInfo& gachaInfo) {
  // The panel and the logo are shown or hidden by the top page; the rest of them follows the hero on show.
  background_.ShowLineup(gachaInfo);
  if (!gachaInfo.IsPickUp()) {
    info_.SetPickupCount(0);
    pickup_.SetEnable(false);
    background_.SetEnable(true);
    background_.LoadImage(gachaInfo.FeatureImageName);
    return;
  }
  // The count comes before SetUnitInfo, which addresses the panel by index: three heroes mean
  // indices 0 to 2.
  info_.SetPickupCount(static_cast<int>(gachaInfo.GachaFeatures.size()));
  pickup_.SetEnable(true);
  pickup_.Initialize(gachaInfo.GachaFeatures);
  pickup_.Play(soundPlayer_, preferences_);
  background_.SetEnable(false);
  // Fills in the first hero directly, without relying on a change event. It needs a feature to
  // read, so a lineup that says it is a pick-up must have at least one.
  SetUnitInfo(0, gachaInfo.GachaFeatures.front());
}

void GachaTopBg::Prefetch(const Model::GachaInfo& gachaInfo) {
  // A pick-up's show is made anew when it comes back, with the cut-in that it opens with readied now.
  if (gachaInfo.IsPickUp()) return pickup_.Prefetch(gachaInfo.GachaFeatures);
  // Needs no lineup here: Initialize has already told the plain background which image to load.
  background_.Prefetch();
}

void GachaTopBg::Hide() {
  background_.SetEnable(false);
  pickup_.SetEnable(false);
}

// A feature without a unit still goes through every setter, with empty text for name and logo, so
// those of the previous hero do not stay on the panel.
void GachaTopBg::SetUnitInfo(int index, const Model::GachaFeature& feature) {
  info_.SetName(feature.Unit ? feature.Unit->Profile().SummaryDetailName() : "", index);
  info_.SetMovieInfo(feature.MoviesTitle, feature.MoviesUrl);
  seriesImage_.LoadImage(feature.Unit ? feature.Unit->Profile().SeriesImageName : "");
}

PickUpInfo::PickUpInfo(const Domain::Unit::UseCase::IUnitService& units, View::IPickUpInfoObservable& info,
                       Domain::Unit::UseCase::IUnitDetailRenderable& detail, View::IGachaTopPickupBgRenderer& pickup,
                       View::IGachaTopPickupBgObservable& show, App::Modal::IModalSystem& modals, const Config::Global& settings,
                       const FrameLoop& loop, Engine::Browser& browser)
    : units_(units), modals_(modals), settings_(settings), browser_(browser), loop_(loop) {
  // The detail and the pick-up view are captured by reference and must outlive the subscription.
  // The hero is asked for at the tap, as the show moves on by itself or by the arrows.
  info.OnTapped().Subscribe(lifetime_, [this, &detail, &pickup] {
    // The hero on show now.
    const auto* feature = pickup.CurrentGachaFeature();
    if (!feature) return;
    // Without a status for the hero the tap does nothing.
    if (auto parameters = DetailOf(feature->UnitId)) detail.Render(std::move(parameters));
  });
  // The tap's frame would otherwise set and lay out the detail's many texts and make their letters and the hero's marks.
  show.OnChangeUnit().Subscribe(lifetime_, [this](const std::pair<int, Model::GachaFeature>& shown) {
    // Only the hero on show is readied: moving quickly from the first to the third cancels the
    // work for the first two.
    readying_.Clear();
    Start(readying_, ReadyingDetail(shown.second.UnitId));
  });
  info.OnUrlTapped().Subscribe(lifetime_, [this](const std::string& videoId) {
    // An empty page means that there was no video id, and no browser is opened.
    if (const std::string page = VideoPage(settings_, videoId); !page.empty())
      App::Extensions::CustomUrlOpener::Open(browser_, page);
  });
  info.OnNext().Subscribe(lifetime_, [&pickup] { pickup.NextPickup(); });
  info.OnPrev().Subscribe(lifetime_, [&pickup] { pickup.PrevPickup(); });
}

// Used by both the tap and the rehearsal, so that what is readied is built from the same kind of
// parameters as what is opened. Gives null when the service has no such unit.
std::shared_ptr<Domain::Unit::Model::UnitDetailParameters> PickUpInfo::DetailOf(std::int64_t unitId) const {
  auto unit = units_.RequestGetUnitGachaPickUpStatus(unitId);
  return unit ? std::make_shared<Domain::Unit::Model::UnitDetailParameters>(std::move(unit), true) : nullptr;
}

Routine PickUpInfo::ReadyingDetail(std::int64_t unitId) {
  // A hero passed over during this wait is cancelled before its markup is read or its status
  // requested.
  co_await Next(loop_.After(ReadyDetailAfterFrames));
  // Its markup, unless the top has read it already, in pieces.
  co_await Engine::Template::ReadAhead(loop_, Domain::Unit::Model::UnitDetailParameters(nullptr).PrefabName(),
                                       GachaTop::DetailObjectsReadAFrame);
  // The status is requested last, once the hero has stayed on show long enough to be worth it.
  if (auto parameters = DetailOf(unitId)) co_await modals_.Rehearse(std::move(parameters));
}

std::string PickUpInfo::VideoPage(const Config::Global& settings, std::string_view videoId) {
  // The id comes from the server: encoded, it stays the page's query value and cannot change the address.
  if (videoId.empty()) return "";
  // An id such as a&b becomes a%26b, so its ampersand does not begin a second query parameter.
  return fmt::format("{}/watch?v={}", settings.VideoUrl(), Text::UrlEncode(videoId));
}

GachaBanners::GachaBanners(Model::IGacha& gacha, View::IGachaBannersObservable& banners, UseCase::IGachaTopRendarable& top) {
  banners.OnTapped().Subscribe(lifetime_, [&gacha, &top](View::IGachaBannerRenderer* banner) {
    const auto infos = gacha.BannerInfos();
    // Looked up by lineup id instead of the banner's position, because the list may have changed
    // since the banners were drawn.
    const auto found = std::ranges::find(infos, banner->BannerInfo().LineUpId, &Model::BannerInfo::LineUpId);
    // A lineup that is no longer listed is ignored, and the selection stays as it was.
    if (found == infos.end()) return;
    // The index must be set before Show, which reads the selection to fill the page.
    gacha.SetGachaInfoIndex(static_cast<int>(found - infos.begin()));
    // Laying the top out again destroys the banners, this one too, at the end of the frame.
    top.Show();
  });
}

ShopButton::ShopButton(Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop, View::IShopButtonObservable& button) {
  button.OnTapped().Subscribe(lifetime_, [&shop] {
    shop.Do(Domain::AppLinker::Model::ShopArgument{.ShopType = Domain::Menu::ShopMenu::Model::ShopType::Exchange});
  });
}

GachaInfoButton::GachaInfoButton(Model::IGacha& gacha, View::IGachaInfoButtonObservable& button,
                                 UseCase::IModalGachaDetailRenderable& modal, const UseCase::IGachaService& service,
                                 const Domain::User::Model::IUser& user) {
  button.OnTapped().Subscribe(lifetime_, [&gacha, &modal, &service, &user] {
    // Read at the tap and not at construction, so the modal describes the lineup selected at that
    // moment.
    const auto* info = gacha.SelectGachaInfo();
    if (!info) return;
    modal.Render(std::make_shared<Model::ModalGachaDetailParameters>(
        info->LineUpId, info->WishUnit.UnitId(), service.GetWebViewURLs(), user.UserID(), user.UUID(), user.UUIDHash()));
  });
}

WishListButton::WishListButton(Model::IGacha& gacha, View::IWishListObservable& panel, UseCase::IWishListDisplayer& displayer) {
  panel.OnTapped().Subscribe(lifetime_, [&gacha, &displayer] {
    // The displayer gets only the lineup's id; with nothing selected the tap has no effect.
    if (const auto* info = gacha.SelectGachaInfo()) displayer.Do(info->LineUpId);
  });
}

// Opens the modal and handles its OK button. A new hero goes to the server first; only the success
// callback changes the lineup on the client and closes the modal.
void ModalWishList::Render(std::shared_ptr<Model::ModalWishListParameters> parameters) {
  auto* opened = modals_.Open(parameters);
  auto* modal = dynamic_cast<View::IModalWishListObservable*>(opened);
  if (!modal) return;
  // The modal may close while a change is asked for.
  const Engine::Handle<App::Modal::AbstractModal> handle(*opened);
  // Resolves the handle at each use, giving null once the modal is gone, so late answers from the
  // service do not touch a destroyed view.
  const auto view = [handle] { return dynamic_cast<View::IModalWishListObservable*>(handle.Get()); };
  // The modal can outlive this presenter, which goes with the home scene: then it answers only its close.
  modal->OnOkButton().Subscribe(opened->GetLifetime(), lifetime_.Guard([this, parameters, view](std::int64_t unitId) {
    // Confirming the hero already chosen just closes: no request is made and OnClose is not
    // called, since nothing has changed.
    if (unitId == parameters->WishList.SelectUnitId) {
      if (auto* open = view()) open->Close();
      return;
    }
    // The lineup is updated before OnClose is called, so that the callback already finds the new
    // hero. The selection is looked up again because it may have changed or vanished during the
    // request.
    const auto chosen = [this, parameters, view](const Domain::Unit::Model::UnitPtr& unit) {
      if (auto* info = gacha_.SelectGachaInfo()) info->WishUnit.UpdateUnit(unit);
      CallIfPresent(parameters->OnClose);
      if (auto* open = view()) open->Close();
    };
    // One change at a time: a second tap would spend a second change.
    if (auto* open = view()) open->SetOkInteractable(false);
    // On failure the modal stays open and OK works again, so the player can retry. Success does
    // not enable it, as the modal closes.
    service_.RequestWishSelect(lifetime_, parameters->WishList.LineupId, unitId, chosen, [view] {
      Log::Error("ウィッシュリスト設定に失敗");
      if (auto* open = view()) open->SetOkInteractable(true);
    });
  }));
}

void ModalNoSetWishListConfirm::Render(std::shared_ptr<Model::ModalNoSetWishListConfirmParameters> parameters) {
  auto* opened = modals_.Open(parameters);
  auto* modal = dynamic_cast<View::IModalNoSetWishListConfirmObservable*>(opened);
  if (!modal) return;
  const Engine::Handle<App::Modal::AbstractModal> handle(*opened);
  // Writes only when the box is ticked; an unticked box leaves the stored preference as it is.
  const auto keep = [this](bool isOn) {
    if (isOn) preferences_.SetDailyCheckWishUnit(true);
  };
  // Goes through the handle because the callbacks run before it and may already have caused the
  // modal to close.
  const auto close = [handle] {
    if (auto* open = dynamic_cast<View::IModalNoSetWishListConfirmObservable*>(handle.Get())) open->Close();
  };
  auto& lifetime = opened->GetLifetime();
  // The tick is saved before the callback runs, so whatever the callback starts already sees the
  // new preference.
  modal->OnSelectWishList().Subscribe(lifetime, [parameters, keep, close](bool isOn) {
    keep(isOn);
    CallIfPresent(parameters->OnSelectWithList);
    close();
  });
  modal->OnGachaRoll().Subscribe(lifetime, [parameters, keep, close](bool isOn) {
    keep(isOn);
    CallIfPresent(parameters->OnGachaRoll);
    close();
  });
  // Closing without a choice still saves the tick, but neither starts a roll nor opens the wish
  // list.
  modal->OnClose().Subscribe(lifetime, keep);
}

GachaButton::GachaButton(View::IGachaButtonsObservable& buttons, UseCase::IOpenModalGachaConfirm& confirm, Model::IGacha& gacha,
                         const Domain::User::Model::IUserPreferences& preferences, UseCase::NoSetWishListConfirmDisplayer& noWish,
                         UseCase::IWishListDisplayer& wishList) {
  buttons.OnTapped().Subscribe(lifetime_, [&, this](const Model::GachaCost& cost) {
    const auto* info = gacha.SelectGachaInfo();
    // The reminder is for one case only: a selected lineup whose wish is empty, with the
    // preference not set. With a hero wished for, the preference set or no lineup, the confirm
    // opens at once.
    if (!info || !info->WishUnit.IsWishEmpty() || preferences.DailyCheckWishUnit()) return confirm.Do(cost);
    // Guarded, because the reminder keeps these callbacks and could call them after this presenter
    // has gone.
    const Completion<> choose = lifetime_.Guard([&gacha, &wishList] {
      if (const auto* selected = gacha.SelectGachaInfo()) wishList.Do(selected->LineUpId);
    });
    // The cost is copied, as the tap's reference need not last until the player answers the
    // reminder.
    const Completion<> roll = lifetime_.Guard([&confirm, cost] { confirm.Do(cost); });
    noWish.Do(choose, roll);
  });
}

// Opens either kind of confirm, but only the paid one gets the trade page link: the free kind is
// recognised by its parameters' type.
void ModalGachaConfirm::Render(std::shared_ptr<App::Modal::ClosableParameters> parameters) {
  const bool isFree = dynamic_cast<const Model::ModalFreeGachaConfirmParameters*>(parameters.get()) != nullptr;
  auto* modal = modals_.Open(parameters);
  if (isFree || !modal) return;
  if (auto* confirm = dynamic_cast<View::IModalGachaConfirmObservable*>(modal)) {
    // The address and the user's ids are read when the link is tapped, so they are those of that
    // moment.
    confirm->OnTradeWebview().Subscribe(lifetime_, [this] {
      modals_.Open(std::make_shared<Domain::Modal::Model::WebViewParameters>(TradeWebviewTitle, service_.GetTradeWebviewURL(),
                                                                             user_.UserID(), user_.UUID(), user_.UUIDHash()));
    });
  }
}

GachaEmissary::GachaEmissary(View::IGachaTopRenderer& top, View::IGachaEmissaryRenderer& summon,
                             View::IGachaResultRenderer& result, View::IGachaEmissaryObservable& summonEvents,
                             UseCase::IGachaTopBgRenderable& background, Domain::Home::UseCase::IHeaderRender& header,
                             const Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                             Domain::Home::UseCase::IReviewRequestRenderable& review)
    : top_(top), summon_(summon), result_(result), background_(background), header_(header), review_(review) {
  // The closing event brings only whether the summon was skipped, so the result comes from
  // gachaResult_, kept by Show. The ad-skip pass is checked at closing and not at construction.
  summonEvents.OnClosed().Subscribe(lifetime_, [this, &passes](bool isSkip) { Hide(gachaResult_, isSkip, passes.IsAdSkip()); });
}

// Takes the whole page away, header included, so that the summon has the screen to itself. The
// result is stored first, since the closing event needs it.
void GachaEmissary::Show(const Model::GachaResultPtr& result) {
  gachaResult_ = result;
  background_.Hide();
  summon_.Show(result);
  result_.Hide();
  top_.Hide();
  header_.Visible(false);
}

// The top stays hidden beneath the results and returns through GachaTop::Show when they close. A
// null result ends the summon without opening them. The review request is passed along as a
// callback, for the result view to call.
void GachaEmissary::Hide(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip) {
  summon_.Hide();
  if (result) result_.Show(result, isSkip, isAdSkip, [this] { review_.ShowReviewRequest(); });
  top_.Hide();
}

GachaResultButtons::GachaResultButtons(UseCase::IOpenModalGachaConfirm& confirm, View::IGachaResultButtonsObservable& buttons,
                                       UseCase::IGachaTopRendarable& top,
                                       Domain::Notification::UseCase::IMissionClearedNotificationDisplayer& banners) {
  // Rolling again from the results goes straight to the confirm, without the empty wish reminder
  // that GachaButton may show.
  buttons.OnGacha().Subscribe(lifetime_, [&confirm](const Model::GachaCost& cost) { confirm.Do(cost); });
  buttons.OnClose().Subscribe(lifetime_, [&top] { top.Show(); });
  // Turns the mission notices on once the results are shown.
  buttons.OnShow().Subscribe(lifetime_, [&banners] { banners.SetIsActive(true); });
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::Presenter
