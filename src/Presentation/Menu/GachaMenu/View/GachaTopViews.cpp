#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"

#include "Core/Format.h"
#include "Core/Log.h"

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
VORLAN_COMPONENT(WishList);
VORLAN_COMPONENT(WishListScrollItem);
VORLAN_COMPONENT(ModalWishList);
VORLAN_COMPONENT(ModalNoSetWishListConfirm);
VORLAN_COMPONENT(GachaTopBg);
VORLAN_COMPONENT(ModalFreeGachaConfirm);
VORLAN_COMPONENT(ModalSingleTicketConfirm);
VORLAN_COMPONENT(ModalMultiTicketConfirm);
VORLAN_COMPONENT(ModalMultiTicketLuckConfirm);
VORLAN_COMPONENT(ModalCrystalConfirm);
VORLAN_COMPONENT(ModalCrystalLuckConfirm);

using Model::CostType;

namespace {

constexpr float SelectedBannerScale = 1.2F;
constexpr int PlainDrawCount = 10;

void SetText(const Engine::OptionalRef<Engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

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
  periodText_->SetText(info.HasPeriod() ? info.EndDate->ToString("〜yyyy/MM/dd(ddd)HH:mm") : "");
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
    banner.OnTapped().Subscribe(forwarding_, [this](GachaBanner* tapped) { tapped_.OnNext(tapped); });
    banners_.push_back(&banner);
  }
  if (index >= 0 && index < std::ssize(banners_)) SetActiveBanner(banners_[index]);
}

void GachaBanners::SetActiveBanner(const GachaBanner* active) {
  for (auto* banner : banners_) banner->SetCursor(banner == active);
}

void GachaCostInfo::SetText(int remainingCount, int limitCount, bool isDaily) {
  // A roll that may be made once shows only that; one with a larger limit shows what is left of it.
  const bool isOnce = limitCount == 1 && !isDaily;
  onceTimeRoot_->SetActive(limitCount >= 1 && isOnce);
  remainingRoot_->SetActive(limitCount >= 1 && !isOnce);
  onceTimeText_->SetText(*LimitText);
  remainingPrefixText_->SetText(isDaily ? *DailyTextPrefix + " " + *RemainingText : *RemainingText);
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

void GachaTopBg::Initialize(const Model::GachaInfo& gachaInfo) {
  Object().SetActive(true);
  if (!gachaInfo.FeatureImageName.empty())
    backgroundImage_->Load({Format(BackgroundPathFormat, gachaInfo.FeatureImageName), gachaInfo.FeatureImageName});
  nameText_->SetText(gachaInfo.Name);
  descriptionText_->SetText(gachaInfo.GachaFeatures.empty() ? "" : gachaInfo.GachaFeatures.front().Description);
  pointText_->Object().SetActive(gachaInfo.IsGachaPoint);
  pointText_->SetText(Format("{0} {1}pt", gachaInfo.GachaPointName, gachaInfo.GachaPoint));
}

void WishList::SetWishUnit(const Model::WishUnit& wishUnit) {
  Object().SetActive(wishUnit.IsWish);
  restCount_->SetText(std::to_string(wishUnit.SetCount));
  maxCount_->SetText(std::to_string(wishUnit.SetMaxCount));
  unitIcon_->Object().SetActive(wishUnit.Unit != nullptr);
  unitIcon_->SetUnit(wishUnit.Unit);
}

void WishListScrollItem::Show(const Domain::Unit::Model::UnitPtr& unit) {
  unit_ = unit;
  unitIcon_->SetUnit(unit);
}

void ModalWishList::OnInitialize(Model::ModalWishListParameters& parameters) {
  initialUnitId_ = selectUnitId_ = parameters.WishList.SelectUnitId;
  selectCursor_->SetActive(false);
  buttonText_->SetText(OKButtonText);
  content_->DestroyChildren();
  items_.clear();
  for (const auto& unit : parameters.WishList.Units) {
    if (!unit) continue;
    auto& item = item_->Instantiate<WishListScrollItem>(*content_);
    item.Object().SetName(fmt::format("WishListItem{}", unit->Profile().UnitID));
    item.Show(unit);
    const Engine::Handle<WishListScrollItem> handle(item);
    item.OnClick().Subscribe(lifetime_, [this, handle] {
      if (auto* tapped = handle.Get()) Choose(*tapped);
    });
    if (unit->Profile().UnitID == selectUnitId_) SetCursor(&item);
    items_.push_back(handle);
  }
}

void ModalWishList::Choose(WishListScrollItem& item) {
  const std::int64_t unitId = item.Unit() ? item.Unit()->Profile().UnitID : 0;
  if (unitId == selectUnitId_) {
    selectUnitId_ = 0;
    if (initialUnitId_ > 0) buttonText_->SetText(ClearButtonText);
    return SetCursor(nullptr);
  }
  selectUnitId_ = unitId;
  buttonText_->SetText(OKButtonText);
  SetCursor(&item);
}

void ModalWishList::SetCursor(WishListScrollItem* item) {
  if (!item) return selectCursor_->SetActive(false);
  selectCursor_->SetParent(&item->Object());
  selectCursor_->SetLocalPosition({});
  selectCursor_->SetActive(true);
}

void ModalNoSetWishListConfirm::OnStart() {
  ModalView::OnStart();
  selectButton_->OnClick().Subscribe(lifetime_, [this] { selected_.OnNext(isOn_); });
  rollButton_->OnClick().Subscribe(lifetime_, [this] { rolled_.OnNext(isOn_); });
  checkBox_->OnChange().Subscribe(lifetime_, [this](bool isOn) { isOn_ = isOn; });
  OnClosed().Subscribe(lifetime_, [this] { closed_.OnNext(isOn_); });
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

void ModalGachaConfirmBase::OnStart() {
  ModalBase::OnStart();
  executeButton_->OnClick().Subscribe(lifetime_, [this] {
    if (!confirmation_) return;
    // The close stops the modal's touches, so a second press cannot roll again.
    const Completion<int> execute = confirmation_->OnExecute;
    const int amount = amount_;
    Close();
    if (execute) execute(amount);
  });
  if (webviewButton_) webviewButton_->OnClick().Subscribe(lifetime_, [this] { tradeWebview_.OnNext(); });
}

void ModalGachaConfirmBase::OnInitialize(App::Modal::ClosableParameters& parameters) {
  const auto* confirmation = dynamic_cast<const Model::GachaConfirmation*>(&parameters);
  if (!confirmation || !Accepts(parameters)) return Log::Error("型が違うよ");
  confirmation_ = confirmation;
  const auto& cost = confirmation->GachaCost;
  title_->SetText(confirmation->GachaInfo.Name);
  limitCount_->SetText(fmt::format("{}回", cost.RemainingRollCount));
  View::SetActive(limitRoot_, cost.RollLimit() != 0);
  SetText(useAmount_, std::to_string(cost.Amount));
  SetAmounts(confirmation->UserGachaCost.Amount, confirmation->UserGachaCost.Amount - cost.Amount);
  View::SetActive(getGachaPointRoot_, confirmation->GachaInfo.IsGachaPoint);
  SetPoint(cost.OutPerRoll);
  for (auto& icon : itemIcons_) icon.SetIcon(cost.Item);
  OnConfirmation(*confirmation);
}

void ModalGachaConfirmBase::SetPoint(int count) {
  if (confirmation_ && confirmation_->GachaInfo.IsGachaPoint)
    SetText(pointName_, Format(PointFormat, confirmation_->GachaInfo.GachaPointName, count));
}

void ModalGachaConfirmBase::SetAmounts(int before, int after) {
  SetText(userItemAmountBefore_, std::to_string(before));
  SetText(userItemAmountAfter_, std::to_string(after));
}

void ModalFreeGachaConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  adSkipGroup_->SetActive(confirmation.IsAdSkipAvailable);
  adPlayGroup_->SetActive(!confirmation.IsAdSkipAvailable);
}

void ModalSingleTicketConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  const int owned = confirmation.UserGachaCost.Amount;
  itemAmountSelect_->OnChangeValue().Subscribe(lifetime_, [this, owned](int value) {
    amount_ = value;
    SetAmounts(owned, owned - value);
    SetPoint(value);
  });
  itemAmountSelect_->Initialize(1, std::min(owned, MostTicketsAtOnce));
}

void ModalMultiTicketLuckConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  SetAmounts(confirmation.UserGachaCost.Amount, confirmation.UserGachaCost.Amount - confirmation.GachaCost.Amount);
  executeButton_->SetInteractable(false);
  View::SetActive(getGachaPointRoot_, false);
}

void ModalCrystalConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  if (!confirmation.UserWallet) return Log::Error("The confirmation has no wallet.");
  const int paid = confirmation.UserWallet->PaidDiamond.Value();
  const int free = confirmation.UserWallet->FreeDiamond.Value();
  const int price = confirmation.GachaCost.Amount;
  SetAmounts(paid + free, paid + free - price);
  if (confirmation.GachaCost.CostType == CostType::PaidDiamond)
    return useCrystalInfo_->Initialize(paid, free, paid - price, free);
  // Free diamonds are spent first.
  if (free < price) return useCrystalInfo_->Initialize(paid, free, paid - (price - free), 0);
  useCrystalInfo_->Initialize(paid, free, paid, free - price);
}

void ModalCrystalLuckConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  if (!confirmation.UserWallet) return Log::Error("The confirmation has no wallet.");
  const int paid = confirmation.UserWallet->PaidDiamond.Value();
  const int free = confirmation.UserWallet->FreeDiamond.Value();
  const int price = confirmation.GachaCost.Amount;
  if (confirmation.GachaCost.CostType == CostType::PaidDiamond) {
    SetAmounts(paid, paid - price);
    useCrystalInfo_->Initialize(paid, free, paid - price, free);
  } else {
    SetAmounts(free + paid, free + paid - price);
    useCrystalInfo_->Initialize(paid, free, 0, free + paid - price);
  }
  executeButton_->SetInteractable(true);
  View::SetActive(getGachaPointRoot_, false);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
