#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(GachaTop);
VORLAN_COMPONENT(GachaBanner);
VORLAN_COMPONENT(GachaBanners);
VORLAN_COMPONENT(GachaCostInfo);
VORLAN_COMPONENT(GachaButton);
VORLAN_COMPONENT(GachaButtons);
VORLAN_COMPONENT(ShopButton);
VORLAN_COMPONENT(GachaInfoButton);
VORLAN_COMPONENT(ModalGachaDetail);
VORLAN_COMPONENT(GachaTopBg);
VORLAN_COMPONENT(GachaTopPickupBg);
VORLAN_COMPONENT(PickUpInfo);

using Model::CostType;

namespace {

constexpr float SelectedBannerScale = 1.2F;
constexpr int PlainDrawCount = 10;

void SetActive(const Engine::OptionalRef<Engine::SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

void GachaTop::SetActive(bool isActive) {
  for (auto& view : views_) view.SetActive(isActive);
}

void GachaBanner::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(this); });
}

void GachaBanner::SetBanner(const Model::BannerInfo& info) {
  info_ = info;
  periodText_->SetText(info.HasPeriod() ? info.EndDate->ToString("～yyyy/MM/dd(ddd)HH:mm") : "");
  bannerImage_->Load({Format(AtlasPathFormat, info.ImageName), info.ImageName});
  SetCursor(false);
  newBadge_->Initialize(info.IsNew, 0);
}

void GachaBanner::SetCursor(bool isOn) {
  cursorImage_->SetActive(isOn);
  Object().SetLocalScale(isOn ? SelectedBannerScale : 1.0F);
}

void GachaBanners::SetBanners(int index, const std::vector<Model::BannerInfo>& infos) {
  banners_.clear();
  forwarding_.Clear();
  fixedBannerRoot_->DestroyChildren();
  scrollBannerRoot_->DestroyChildren();
  const bool isFixed = infos.size() < ScrollFrom;
  fixedBannerRoot_->SetActive(isFixed);
  scrollView_->SetActive(!isFixed);
  Engine::SceneObject& parent = isFixed ? *fixedBannerRoot_ : *scrollBannerRoot_;
  for (const auto& info : infos) {
    auto& banner = bannerTemplate_->Instantiate<GachaBanner>(parent);
    banner.Object().SetName(fmt::format("GachaBanner{}", info.LineUpId));
    banner.SetBanner(info);
    banner.OnTapped().Subscribe(forwarding_, [this](IGachaBannerRenderer* tapped) { tapped_.OnNext(tapped); });
    banners_.push_back(&banner);
  }
  if (index >= 0 && index < std::ssize(banners_)) SetActiveBanner(banners_[index]);
}

void GachaBanners::SetActiveBanner(const IGachaBannerRenderer* active) {
  for (auto* banner : banners_) banner->SetCursor(static_cast<const IGachaBannerRenderer*>(banner) == active);
}

void GachaCostInfo::SetText(int remainingCount, int limitCount, bool isDaily) {
  // A roll that may be made once, in all or a day, says only that; one with a larger limit shows what is left of it. The
  // object keeps its room without a limit, so that every button of a row is as tall.
  const std::string prefix = isDaily ? *DailyTextPrefix : "";
  onceTimeRoot_->SetActive(limitCount == 1);
  remainingRoot_->SetActive(limitCount > 1);
  onceTimeText_->SetText(prefix + *LimitText);
  remainingPrefixText_->SetText(prefix + *RemainingText);
  remainingCountText_->SetText(std::to_string(remainingCount));
  limitCountText_->SetText(fmt::format("/{}回", limitCount));
}

void GachaButton::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(cost_); });
}

void GachaButton::SetUp(const Model::GachaCost& cost, const Model::UserGachaCost& userCost, bool isAdSkip) {
  cost_ = cost;
  costInfo_->SetText(cost.RemainingRollCount, cost.RollLimit(), cost.DailyRollCountLimit > 0);
  costIcon_->SetIcon(cost.CostType, cost.Item);
  // Diamonds stay pressable when short: the confirmation then offers the shop.
  const bool isDiamond = cost.CostType == CostType::Diamond || cost.CostType == CostType::PaidDiamond;
  button_->SetInteractable(isDiamond ? cost.IsRemainingRoll() : cost.IsGachaButtonActive(userCost.Amount));
  if (cost.Amount == 0) {
    amountText_->SetText("無料");
  } else if (cost.CostType == CostType::Advert) {
    amountText_->SetText("広告視聴");
  } else {
    amountText_->SetText(FormatNumber(cost.Amount, "N0"));
  }
  if (cost.CostType == CostType::GachaTicket) {
    countText_->SetText("チケット");
  } else if (cost.OutPerRoll > PlainDrawCount) {
    countText_->SetText(Format("10回 + {0}回", cost.OutPerRoll - PlainDrawCount));
  } else {
    countText_->SetText(Format("{0}回", cost.OutPerRoll));
  }
  const bool isAdSkipShown = cost.CostType == CostType::Advert && isAdSkip;
  View::SetActive(adSkipBg_, isAdSkipShown);
  View::SetActive(normalIconBg_, !isAdSkipShown);
}

void GachaButtons::SetButtons(const std::vector<Model::GachaCost>& costs, const std::vector<Model::UserGachaCost>& owned,
                              bool isAdSkip) {
  forwarding_.Clear();
  button13Root_->DestroyChildren();
  button4Root_->DestroyChildren();
  constexpr std::size_t GridFrom = 4;
  Engine::SceneObject& parent = costs.size() < GridFrom ? *button13Root_ : *button4Root_;
  button13Root_->SetActive(&parent == &*button13Root_);
  button4Root_->SetActive(&parent == &*button4Root_);
  for (const auto& cost : costs) {
    auto& source = cost.CostType == CostType::PaidDiamond ? gachaButtonSpTemplate_ : gachaButtonTemplate_;
    auto& button = source->Instantiate<GachaButton>(parent);
    button.Object().SetName(fmt::format("GachaButton{}", cost.GachaSettingId));
    const auto userCost = std::ranges::find_if(owned, [&cost](const Model::UserGachaCost& candidate) {
      return candidate.CostType == cost.CostType &&
             (cost.CostType != CostType::GachaTicket || candidate.GachaTicketId == cost.GachaTicketId);
    });
    button.SetUp(cost, userCost == owned.end() ? Model::UserGachaCost{cost.CostType, cost.GachaTicketId, 0} : *userCost,
                 isAdSkip);
    button.OnTapped().Subscribe(forwarding_, [this](const Model::GachaCost& tapped) { tapped_.OnNext(tapped); });
  }
}

void GachaTopBg::ShowLineup(const Model::GachaInfo& gachaInfo) {
  Object().SetActive(true);
  nameText_->SetText(gachaInfo.Name);
  descriptionText_->SetText(gachaInfo.GachaFeatures.empty() ? "" : gachaInfo.GachaFeatures.front().Description);
  pointText_->Object().SetActive(gachaInfo.IsGachaPoint);
  pointText_->SetText(Format("{0} {1}pt", gachaInfo.GachaPointName, gachaInfo.GachaPoint));
}

void GachaTopBg::LoadImage(const std::string& imageName) {
  if (!imageName.empty()) backgroundImage_->Load({Format(BackgroundPathFormat, imageName), imageName});
}

// The pick-up show.

namespace {
constexpr const char* PickUpUnitState = "Gacha_PickUpUnit";
}  // namespace

void GachaTopPickupBg::Awake() {
  // The picture's animation has ended: on to the next hero.
  animator_->OnStateFinish().Subscribe(lifetime_, [this](const std::string& state) {
    if (state == PickUpUnitState && !isReleased_) NextPickup();
  });
}

void GachaTopPickupBg::OnDisable() {
  loadingImage_->SetActive(false);
  Release();
}

const Model::GachaFeature* GachaTopPickupBg::CurrentGachaFeature() const {
  return index_ < gachaFeatures_.size() ? &gachaFeatures_[index_] : nullptr;
}

void GachaTopPickupBg::SetEnable(bool isEnabled) {
  if (!isEnabled) Release();
  Object().SetActive(isEnabled);
}

void GachaTopPickupBg::Initialize(const std::vector<Model::GachaFeature>& features) {
  loadingImage_->SetActive(true);
  const int loadId = ++currentGachaLoadId_;
  gachaFeatures_ = features;
  index_ = 0;
  if (!features.empty()) LoadImage(features.front());
  LoadMovie(features, loadId);
  HidePicture();
}

void GachaTopPickupBg::LoadImage(const Model::GachaFeature& feature) {
  unitMainView_->LoadImage(feature.Unit ? feature.Unit->Profile().ResourceId.Value : "");
  descriptionText_->SetText(feature.Description);
  bandImage_->SetColor(feature.BandColor);
}

void GachaTopPickupBg::LoadMovie(const std::vector<Model::GachaFeature>& features, int loadId) {
  Release();
  slots_.assign(features.size(), {});
  loadedCount_ = 0;
  isLoadCompleted_ = features.empty();
  isReleased_ = false;
  for (std::size_t i = 0; i < features.size(); ++i) {
    const auto& unit = features[i].Unit;
    if (!unit) {
      Loaded(loadId, i, nullptr);
      continue;
    }
    // A cut-in that fails to load leaves its hero with the picture alone.
    ZqLibrary::ContentDelivery::ObjectTemplateManager::GetAsync(
        loads_, Domain::Unit::Model::AssetPaths::SpecialSkillCutIn(unit->Profile().ResourceId), 0,
        [this, loadId, i](const Engine::TemplatePtr& cutin) { Loaded(loadId, i, cutin); },
        [this, loadId, i](const std::string&) { Loaded(loadId, i, nullptr); });
  }
}

void GachaTopPickupBg::Loaded(int loadId, std::size_t index, const Engine::TemplatePtr& cutin) {
  if (loadId != currentGachaLoadId_ || isReleased_ || index >= slots_.size()) return;
  if (cutin) {
    auto& object = cutin->Instantiate(*movieRoot_);
    auto* animator = object.GetComponent<InGame::View::SpecialSkillCutinAnimator>();
    if (animator) {
      auto& group = object.GetOrAddComponent<Engine::CanvasGroup>();
      group.SetAlpha(0);
      slots_[index] = {Engine::Handle(*animator), Engine::Handle(group)};
      const std::int64_t unitId = gachaFeatures_[index].UnitId;
      animator->OnFinishPlayVideo().Subscribe(loads_, [this, unitId, index, loadId] {
        const auto* current = CurrentGachaFeature();
        if (isReleased_ || loadId != currentGachaLoadId_ || !current || current->UnitId != unitId) return;
        if (auto* group = slots_[index].group.Get()) group->SetAlpha(0);
        ShowPicture();
      });
    } else {
      Log::Error("The cut-in of {} has no animator.", gachaFeatures_[index].UnitId);
      object.Destroy();
    }
  }
  isLoadCompleted_ = ++loadedCount_ == slots_.size();
  if (isLoadCompleted_) loadingImage_->SetActive(false);
}

void GachaTopPickupBg::Play(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences) {
  // A newer lineup's show replaces the old one's, which never resumes.
  playing_.Clear();
  Core::Start(playing_, Playing(soundPlayer, preferences));
}

Routine GachaTopPickupBg::Playing(App::Sound::ISoundPlayer& soundPlayer,
                                  const Domain::User::Model::IReadUserPreferences& preferences) {
  HidePicture();
  while (!isLoadCompleted_) co_await NextFrame();
  if (isReleased_ || gachaFeatures_.empty()) co_return;
  for (const Slot& slot : slots_) {
    if (auto* cutin = slot.cutin.Get()) cutin->Initialize(soundPlayer, preferences);
  }
  PlayCurrent();
}

void GachaTopPickupBg::PlayCurrent() {
  if (index_ >= slots_.size()) return;
  auto* cutin = slots_[index_].cutin.Get();
  if (auto* group = slots_[index_].group.Get()) group->SetAlpha(1);
  if (cutin) {
    cutin->Play();
  } else {
    ShowPicture();
  }
  changed_.OnNext({static_cast<int>(index_), gachaFeatures_[index_]});
}

void GachaTopPickupBg::Move(int step) {
  // Until every cut-in is in, the buttons wait with the show.
  if (isReleased_ || !isLoadCompleted_ || gachaFeatures_.empty()) return;
  if (auto* cutin = slots_[index_].cutin.Get()) cutin->Skip();
  const auto count = static_cast<int>(gachaFeatures_.size());
  index_ = static_cast<std::size_t>((static_cast<int>(index_) + step + count) % count);
  UpdatePickup();
}

void GachaTopPickupBg::UpdatePickup() {
  LoadImage(gachaFeatures_[index_]);
  HidePicture();
  PlayCurrent();
}

void GachaTopPickupBg::ShowPicture() {
  animator_->Object().SetActive(true);
  animator_->SetEnabled(true);
  animator_->Play(PickUpUnitState);
}

void GachaTopPickupBg::HidePicture() {
  animator_->SetEnabled(false);
  animator_->Object().SetActive(false);
}

void GachaTopPickupBg::Release() {
  loads_.Clear();
  playing_.Clear();
  for (const Slot& slot : slots_) {
    if (auto* cutin = slot.cutin.Get()) {
      cutin->Skip();
      cutin->Object().Destroy();
    }
  }
  slots_.clear();
  isReleased_ = true;
}

// The pick-up panel.

void PickUpInfo::SetName(const std::string& name, int index) {
  titleText_->SetText(name);
  pagerGroup_->SetPage(index + 1);
}

void PickUpInfo::SetMovieInfo(const std::string& /*title*/, const std::string& url) {
  url_ = url;
  videoButton_->Object().SetActive(!url.empty());
}

void PickUpInfo::SetActive(bool isActive) {
  Object().SetActive(isActive);
  infoRoot_->SetActive(isActive);
}

void PickUpInfo::SetPickupCount(int count) {
  const bool isPaged = count >= 2;
  nextButton_->Object().SetActive(isPaged);
  prevButton_->Object().SetActive(isPaged);
  pagerGroup_->Object().SetActive(isPaged);
  if (isPaged) pagerGroup_->Initialize(count, 1);
}

std::string ModalGachaDetail::Url(const Model::GachaDetail& detail, int tab) {
  const std::string& base = detail.Urls[tab == 0 ? 0 : 1];
  if (tab == 0) return fmt::format("{}?GachaLineupId={}", base, detail.GachaLineUpId);
  const std::string wish = detail.WishUnitId >= 1 ? fmt::format("&WishUnitId={}", detail.WishUnitId) : "";
  return fmt::format("{}?GachaLineupId={}{}", base, detail.GachaLineUpId, wish);
}

void ModalGachaDetail::OnStart() {
  ModalView::OnStart();
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int tab) { LoadUrl(tab); });
  OnOpened().Subscribe(lifetime_, [this] { LoadUrl(tabGroup_->NowSelectId()); });
  OnCloseAnimationStart().Subscribe(lifetime_, [this] { webView_->Close(); });
}

void ModalGachaDetail::OnInitialize(Model::ModalGachaDetailParameters& parameters) {
  parameters_ = &parameters;
  tabGroup_->Initialize(0);
}

void ModalGachaDetail::LoadUrl(int tab) {
  if (!parameters_) return;
  webView_->Initialize();
  webView_->LoadURL(Url(*parameters_, tab), parameters_->UserId, parameters_->Uuid, parameters_->UuidHash);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
