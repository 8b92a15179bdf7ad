/*
 * Draws the home menu: turning banners, the auto quest button, the chosen heroes and the
 * promotional shop modal. Banners come up in a fixed order: the pages are built while hidden, a
 * delay makes them visible and triggers the opening animation, and the end of that animation
 * starts the timer that turns them. The auto quest button derives its look from the run and the
 * clock, and changes animations only when that look changes. Heroes appear once their picture is
 * known to exist. Work still pending from an earlier Show is cleared before new content is set up.
 */
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"

#include "App/Extensions/DateTimeExtensions.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Animation/Tweens.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Menu::HomeMenu::View {

using Common::View::SpriteAddress;
using Domain::Menu::HomeMenu::Model::HomeBanner;

VORLAN_COMPONENT(Banner);
VORLAN_COMPONENT(Banners);
VORLAN_COMPONENT(AutoQuestButton);
VORLAN_COMPONENT(CalenderButton);
VORLAN_COMPONENT(PassButton);
VORLAN_COMPONENT_AS(CampaignButton, "HomeMenuCampaignButton");
VORLAN_COMPONENT(SelectUnit);
VORLAN_COMPONENT(SelectUnits);
VORLAN_COMPONENT(ModalPromotionalShopItem);

namespace {
constexpr const char* BannerFolder = "Sprites/02_UI/016_Home/HomeBanner";
}  // namespace

void Banner::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    // Reads the banner at the time of the tap. A page shown by image name alone holds none, so
    // tapping it reports nothing.
    if (banner_) tapped_.OnNext(*banner_);
  });
}

void Banner::Show(const HomeBanner& banner) {
  banner_ = banner;
  Object().SetActive(true);
  image_->Load(SpriteAddress::In(BannerFolder, banner.ImageName));
}

void Banner::Show(const std::string& imageName) {
  // Drops the banner of an earlier Show, whose link would otherwise still answer a tap on the new
  // picture.
  banner_.reset();
  Object().SetActive(true);
  image_->Load(SpriteAddress::In(BannerFolder, imageName));
}

// Works through the canvas group, so the object itself stays active. Alpha alone would leave an
// invisible banner that still takes taps, hence the other two settings. Without a group it does
// nothing.
void Banners::SetVisible(bool isVisible) {
  if (auto* group = Object().GetComponent<Engine::CanvasGroup>()) {
    group->SetAlpha(isVisible ? 1 : 0);
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);
  }
}

void Banners::Show(const std::vector<HomeBanner>& banners) {
  // Ends the delay, turning timer and page subscriptions of the previous Show; otherwise a second
  // call would leave two timers turning the pages.
  timers_.Clear();
  if (animator_) {
    // Subscribed before the delayed trigger below, so the end of the opening can't be missed.
    // First keeps a later exit from the same state from starting a second interval.
    animator_->OnStateExit(*bannerOpenAnimationName_).First().Subscribe(timers_, [this](const std::string&) {
      Loop().Interval(*scrollAnimationTime_).Subscribe(timers_, [this] { Advance(); });
    });
  } else {
    Log::Info("Banners: no opening animation, so they do not turn by themselves.");
  }
  contents_->DestroyChildren();
  pages_ = static_cast<int>(banners.size());
  scrollSnapRect_->SetDefaultPosition(0, 0);
  SetVisible(false);
  isUserSnapped_ = false;
  for (const HomeBanner& banner : banners) {
    auto& page = page_->Instantiate<Banner>(*contents_);
    page.Show(banner);
    // Held in timers_ like the rest, so Hide ends the taps as well as the turning.
    page.OnTapped().Subscribe(timers_, [this](const HomeBanner& tapped) { tapped_.OnNext(tapped); });
  }
  pagerGroup_->Initialize(pages_, 1);
  // The scroll counts pages from 0 and the pager from 1: landing on page 0 sets pager page 1.
  scrollSnapRect_->FinishSnapAction = [this](int horizontal, int) { pagerGroup_->SetPage(horizontal + 1); };
  scrollSnapRect_->EndDragAction = [this](int, int) { isUserSnapped_ = true; };
  scrollSnapRect_->SetStatus(pages_, 0, App::ScrollRect::ScrollSnapRect::DefaultPagerDistance);
  // By this time the pages, pager and scroll state are set, so the banners become visible
  // complete.
  Loop().Timer(*bannerEnabledDelay_).Subscribe(timers_, [this] {
    SetVisible(true);
    if (animator_) animator_->SetTrigger(*bannerEnabledTrigger_);
  });
}

// After a drag by the user, one turn is skipped: a drag between ticks 3 and 4 makes tick 4 only
// reset the flag, and tick 5 turns the page again.
void Banners::Advance() {
  if (isUserSnapped_) {
    isUserSnapped_ = false;
    return;
  }
  if (pages_ > 0) scrollSnapRect_->ShowNextRight(true);
}

void Banners::Hide() {
  SetVisible(false);
  isUserSnapped_ = false;
  timers_.Clear();
}

// Keeps the addresses and not copies, so both objects must outlive their use here; in return
// UpdateShow always reads current values.
void AutoQuestButton::Show(const Domain::User::Model::AutoQuestBattle& autoQuestBattle, const App::Time::IGameTime& gameTime) {
  autoQuestBattle_ = &autoQuestBattle;
  gameTime_ = &gameTime;
  UpdateShow();
}

void AutoQuestButton::UpdateShow() {
  if (!autoQuestBattle_ || !gameTime_) return;
  if (!autoQuestBattle_->IsAuto.Value()) {
    button_->Object().SetActive(false);
    goingAnimator_->Object().SetActive(false);
    completedAnimator_->Object().SetActive(false);
    // Forgetting the look makes the next run set its images and animation afresh, even if it
    // starts in the same state as the last.
    look_ = Look::None;
    return;
  }
  button_->Object().SetActive(true);
  const TimeSpan left = autoQuestBattle_->GetTime(gameTime_->Now());
  const bool isEnded = left <= TimeSpan();
  const Look target = isEnded ? Look::Ended : Look::Running;
  // The images and animation are touched only on a change. Calling Play on each update would keep
  // restarting the animation.
  if (look_ != target) {
    look_ = target;
    baseImage_->SetActive(!isEnded);
    finishImage_->SetActive(isEnded);
    goingAnimator_->Object().SetActive(!isEnded);
    completedAnimator_->Object().SetActive(isEnded);
    remainText_->Object().SetActive(!isEnded);
    if (isEnded) {
      completedAnimator_->Play("AutoBattle_Completion");
    } else {
      goingAnimator_->Play("AutoBattle_OnGoing");
    }
  }
  // Set on every call, outside the test above, so the countdown moves while the look stays the
  // same: 1 hour, 5 minutes and 9 seconds reads 01:05:09.
  remainText_->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

void SelectUnit::Awake() { unitImage_->SetVisible(false); }

void SelectUnit::Show(std::int64_t resourceId) {
  // Drops the check for the previous hero, whose late answer could otherwise put the old picture
  // over the new one.
  check_.Clear();
  // An empty place leaves its row, so that the heroes who are there stand in the middle.
  Object().SetActive(resourceId != 0);
  if (resourceId == 0) return unitImage_->SetVisible(false);
  const std::string name = Format("Unit_MainView_{0}", resourceId);
  // Resource id 1020 gives the name Unit_MainView_1020, which is also the last part of the key.
  const std::string key = Format("Sprites/01_character/Strond/UnitMainView/{0}", name);
  ZqLibrary::ContentDelivery::SpriteManager::IsExists(ZqLibrary::ContentDelivery::ContentOf(*this), check_, key,
                                                      [this, key, name](bool exists) {
                                                        // A missing picture hides only the image; the object
                                                        // stays active and keeps its place in the row.
                                                        if (!exists) return unitImage_->SetVisible(false);
                                                        unitImage_->Load({key, name});
                                                        unitImage_->SetVisible(true);
                                                      });
}

void SelectUnits::Show(const std::array<std::int64_t, 3>& resourceIds, bool isHome) {
  // The presenter sends home and profile choices alike, and each view takes only the kind it is
  // set up for.
  if (isHome != *isHome_) return;
  for (std::size_t k = 0; k < selectUnits_.size() && k < resourceIds.size(); ++k) selectUnits_[k].Show(resourceIds[k]);
}

void SelectUnits::StartShowAnimation() {
  if (!group_) return;
  // Ends a fade still under way, so that two don't drive the same alpha.
  fade_.Clear();
  group_->SetAlpha(0);
  Engine::Tweens::Fade(fade_, *group_, 1, 0.5F).SetEase(Engine::Ease::OutBack);
}

void SelectUnits::Hide() {
  if (group_) group_->SetAlpha(0);
}

void ModalPromotionalShopItem::OnInitialize(Domain::Menu::HomeMenu::Model::PromotionalShopItemParameters& parameters) {
  const auto& item = parameters.PromotionalShopItem;
  // The handlers hold parameters by reference, so the object must stay alive as long as this
  // modal's subscriptions.
  shopButton_->OnClick().Subscribe(lifetime_, [this, &parameters] {
    parameters.OpenShop();
    Close();
  });
  // Reset without notifying, so that opening the modal does not itself call Read with false; only
  // the player's own switch does.
  readToggle_->SetIsOnWithoutNotify(false);
  readToggle_->OnValueChanged().Subscribe(lifetime_, [&parameters](bool isOn) { parameters.Read(isOn); });
  endDateRoot_->SetActive(item.EndDate.has_value());
  if (item.EndDate) endDate_->SetText(App::Extensions::GetRestTimeText(*item.EndDate, parameters.NowDateTime));
  // A limit below 1 hides the whole remaining count, though its texts are still filled in.
  remainingRoot_->SetActive(item.PurchaseCountLimit >= 1);
  remainingCount_->SetText(std::to_string(item.UserPurchaseCountLimit));
  remainingCountMax_->SetText(std::to_string(item.PurchaseCountLimit));
  // The home answer offers only items paid with the game's own cost; it carries no store price.
  costIcon_->SetActive(true);
  paidCostText_->SetActive(item.IsCostPaid);
  cost_->SetText(std::to_string(item.CostAmount));
  const bool isPack = item.ItemSize != 1;
  bannerImage_->Load(SpriteAddress::In("Sprites/02_UI/002_Shop", item.ImageName), [this, isPack](const Engine::SpritePtr&) {
    // A single item takes the size of its own sprite, which is known only once it has loaded. A
    // pack has a fixed size, which can be set at once.
    if (!isPack) bannerImage_->GetImage().SetNativeSize();
  });
  if (isPack) bannerImage_->Object().SetSize(*packBannerSize_);
}

}  // namespace Vorlan::Presentation::Menu::HomeMenu::View
