/*
 * Fills the top page from the lineup models and passes taps back as streams. SetBanners and
 * SetButtons rebuild their rows from templates, and each new child's taps are forwarded through
 * the row's own subject, so listeners stay subscribed across rebuilds. Both clear the old
 * forwarding before destroying the children it belongs to. The detail dialog stores its parameters
 * in OnInitialize and loads a page when it opens or a tab is tapped.
 */
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"

#include "Core/Format.h"
#include "Engine/Ui/Canvas.h"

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

using Model::CostType;

namespace {

constexpr float SelectedBannerScale = 1.2F;
constexpr int PlainDrawCount = 10;

// For references that a layout may leave unset; an unset one is passed over.
void SetActive(const Engine::OptionalRef<Engine::SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

void GachaTop::SetActive(bool isActive) {
  for (auto& view : views_) view.SetActive(isActive);
}

void GachaTop::Prefetch() {
  for (auto& view : views_) Engine::PrefetchSubtree(view);
}

void GachaBanner::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(this); });
}

void GachaBanner::SetBanner(const Model::BannerInfo& info) {
  info_ = info;
  // EndDate is dereferenced only when HasPeriod() is true; otherwise the label is blanked, so no
  // earlier period stays on it.
  periodText_->SetText(info.HasPeriod() ? info.EndDate->ToString("～yyyy/MM/dd(ddd)HH:mm") : "");
  bannerImage_->Load({Format(AtlasPathFormat, info.ImageName), info.ImageName});
  // A banner starts unselected; GachaBanners marks the chosen one once the whole row exists.
  SetCursor(false);
  newBadge_->Initialize(info.IsNew, 0);
}

void GachaBanner::SetCursor(bool isOn) {
  cursorImage_->SetActive(isOn);
  Object().SetLocalScale(isOn ? SelectedBannerScale : 1.0F);
}

void GachaBanners::SetBanners(int index, const std::vector<Model::BannerInfo>& infos) {
  // These are bare pointers to the children destroyed below, so they are dropped first.
  banners_.clear();
  forwarding_.Clear();
  fixedBannerRoot_->DestroyChildren();
  scrollBannerRoot_->DestroyChildren();
  // Three banners give 3 < 4 and stand in the fixed root; a fourth moves them all to the scrolling
  // one.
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
  // An index outside the list, such as -1 or any index into an empty one, leaves no banner marked.
  if (index >= 0 && index < std::ssize(banners_)) SetActiveBanner(banners_[index]);
}

void GachaBanners::SetActiveBanner(const IGachaBannerRenderer* active) {
  // Matches by address, so passing null or a banner from before a rebuild takes the cursor off the
  // whole row.
  for (auto* banner : banners_) banner->SetCursor(static_cast<const IGachaBannerRenderer*>(banner) == active);
}

void GachaCostInfo::SetText(int remainingCount, int limitCount, bool isDaily) {
  // A roll that may be made once, in all or a day, says only that; one with a larger limit shows what is left of it, and one
  // without a limit shows nothing. The template keeps the room of a hidden one, so that every button of a row is as tall.
  Object().SetActive(limitCount > 0);
  // With the default texts, a daily limit of 1 reads "1日1回限定", and a limit of 1 in all reads
  // "1回限定".
  const std::string prefix = isDaily ? *DailyTextPrefix : "";
  onceTimeRoot_->SetActive(limitCount == 1);
  remainingRoot_->SetActive(limitCount > 1);
  onceTimeText_->SetText(prefix + *LimitText);
  remainingPrefixText_->SetText(prefix + *RemainingText);
  remainingCountText_->SetText(std::to_string(remainingCount));
  limitCountText_->SetText(std::to_string(limitCount));
}

void GachaButton::Awake() {
  // Sends the cost stored by the last SetUp, so a button set up again reports its new cost without
  // a new subscription.
  button_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(cost_); });
}

void GachaButton::SetUp(const Model::GachaCost& cost, const Model::UserGachaCost& userCost, bool isAdSkip) {
  cost_ = cost;
  costInfo_->SetText(cost.RemainingRollCount, cost.RollLimit(), cost.DailyRollCountLimit > 0);
  costIcon_->SetIcon(cost.CostType, cost.Item);
  // Diamonds stay pressable when short: the confirmation then offers the shop.
  const bool isDiamond = cost.CostType == CostType::Diamond || cost.CostType == CostType::PaidDiamond;
  // Other costs are also judged against the amount owned, while for diamonds only the rolls left
  // count.
  button_->SetInteractable(isDiamond ? cost.IsRemainingRoll() : cost.IsGachaButtonActive(userCost.Amount));
  // Tested before the cost type, so an advert roll with an amount of 0 reads "無料" and not "広告視聴".
  if (cost.Amount == 0) {
    amountText_->SetText("無料");
  } else if (cost.CostType == CostType::Advert) {
    amountText_->SetText("広告視聴");
  } else {
    amountText_->SetText(FormatNumber(cost.Amount, "N0"));
  }
  // A ticket's label does not give the number of draws. For the rest, what exceeds ten is set
  // apart: 11 reads "10回 + 1回", while 10 reads "10回".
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
  // Up to three costs share the row, and four or more go to the grid. Only the chosen root is
  // shown, found below by comparing addresses.
  Engine::SceneObject& parent = costs.size() < GridFrom ? *button13Root_ : *button4Root_;
  button13Root_->SetActive(&parent == &*button13Root_);
  button4Root_->SetActive(&parent == &*button4Root_);
  for (const auto& cost : costs) {
    auto& source = cost.CostType == CostType::PaidDiamond ? gachaButtonSpTemplate_ : gachaButtonTemplate_;
    auto& button = source->Instantiate<GachaButton>(parent);
    button.Object().SetName(fmt::format("GachaButton{}", cost.GachaSettingId));
    // Tickets come in several kinds, so they must match by ticket id as well; for the other costs
    // the type is enough.
    const auto userCost = std::ranges::find_if(owned, [&cost](const Model::UserGachaCost& candidate) {
      return candidate.CostType == cost.CostType &&
             (cost.CostType != CostType::GachaTicket || candidate.GachaTicketId == cost.GachaTicketId);
    });
    // A cost missing from the owned list counts as an amount of 0, so the button is still made and
    // SetUp decides whether it can be pressed.
    button.SetUp(cost, userCost == owned.end() ? Model::UserGachaCost{cost.CostType, cost.GachaTicketId, 0} : *userCost,
                 isAdSkip);
    button.OnTapped().Subscribe(forwarding_, [this](const Model::GachaCost& tapped) { tapped_.OnNext(tapped); });
  }
}

// Tab 0 uses the first address and any other tab the second. On tab 1, lineup 12 with wished unit
// 34 ends in "?GachaLineupId=12&WishUnitId=34"; a wish id below 1 leaves the second parameter out.
std::string ModalGachaDetail::Url(const Model::GachaDetail& detail, int tab) {
  const std::string& base = detail.Urls[tab == 0 ? 0 : 1];
  if (tab == 0) return fmt::format("{}?GachaLineupId={}", base, detail.GachaLineUpId);
  const std::string wish = detail.WishUnitId >= 1 ? fmt::format("&WishUnitId={}", detail.WishUnitId) : "";
  return fmt::format("{}?GachaLineupId={}{}", base, detail.GachaLineUpId, wish);
}

void ModalGachaDetail::OnStart() {
  ModalView::OnStart();
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int tab) { LoadUrl(tab); });
  // The first page waits for the dialog to have opened, and takes whichever tab is selected by
  // then.
  OnOpened().Subscribe(lifetime_, [this] { LoadUrl(tabGroup_->NowSelectId()); });
  OnCloseAnimationStart().Subscribe(lifetime_, [this] { webView_->Close(); });
}

void ModalGachaDetail::OnInitialize(Model::ModalGachaDetailParameters& parameters) {
  // Only the address is kept, and LoadUrl reads through it on later taps, so the parameters must
  // live as long as the dialog uses them.
  parameters_ = &parameters;
  tabGroup_->Initialize(0);
}

void ModalGachaDetail::LoadUrl(int tab) {
  // Nothing can be loaded until OnInitialize has supplied the parameters.
  if (!parameters_) return;
  webView_->Initialize();
  webView_->LoadURL(Url(*parameters_, tab), parameters_->UserId, parameters_->Uuid, parameters_->UuidHash);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
