#include "Domain/Menu/HomeMenu/UseCase/HomeMenuTransition.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/Home/UseCase/HomeBadges.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

HomeMenuTransition::HomeMenuTransition(Home::UseCase::IHomeService& home, App::MenuManager::IMenuSystemObservable& menus,
                                       const Screen& screen, const Player& player, const Popups& popups, Engine::Stage& stage)
    : home_(home), screen_(screen), player_(player), popups_(popups), loop_(stage.Loop()), updated_(stage, "HomeUpdated") {
  using App::MenuManager::TransitionMenu;
  const auto isToHome = [&menus](const TransitionMenu& change) { return menus.IsMatchMenu(App::Menu::Home, change.NextMenu); };
  // The scene's first menu has no start of a change.
  const auto isFirstMenu = [](const TransitionMenu& change) { return change.PrevMenu == nullptr; };
  menus.OnMenuChangeStart().Where(isToHome).Subscribe(lifetime_, [this](const TransitionMenu&) { isArriving_ = true; });
  menus.OnMenuChanged().Where(isToHome).Subscribe(lifetime_, [this](const TransitionMenu&) { isArriving_ = false; });
  menus.OnMenuChanged()
      .Where(isFirstMenu)
      .Merge(menus.OnMenuChangeStart())
      .Where(isToHome)
      .Subscribe(lifetime_, [this](const TransitionMenu&) { Arrive(); });
  menus.OnMenuHideCompleted().Subscribe(lifetime_, [this, &menus](App::MenuManager::IMenu* menu) {
    if (!menus.IsMatchMenu(App::Menu::Home, menu) && !menus.IsMatchMenu(App::Menu::Quest, menu)) return;
    // The quest menu finishes hiding on the way back home, often after the home answer has shown the banners again.
    if (isArriving_) return;
    screen_.units.Hide();
    screen_.banners.Hide();
  });
  player_.profile.OnUpdateProfile().Subscribe(
      lifetime_, [this](const User::Model::UserProfile* profile) { screen_.units.Show(profile->GetHomeUnitPlace(), true); });
}

void HomeMenuTransition::Dispose() {
  deferred_.Clear();
  Subscriber::Dispose();
}

void HomeMenuTransition::Arrive() {
  deferred_.Clear();
  if (player_.tutorial.IsRunningTutorial()) {
    loop_.OnUpdate().First([this] { return !player_.tutorial.IsRunningTutorial(); }).Subscribe(deferred_, [this] { Refresh(); });
  } else {
    Refresh();
  }
  screen_.autoQuestButton.Show(player_.autoQuest);
  screen_.units.Show(player_.profile.GetHomeUnitPlace(), true);
}

void HomeMenuTransition::Refresh() {
  popups_.expiredItems.Do();
  home_.RequestHome(lifetime_, [this](const Model::Home& home) { Apply(home); }, [] { Log::Info("failed"); });
}

void HomeMenuTransition::Apply(const Model::Home& home) {
  screen_.banners.Show(home.HomeBanners);
  screen_.bar.SetQuestButtonEventView(home.EventLineups.empty() ? "" : home.EventLineups.front().FooterImageName);
  OpenAfterLogin(home.PanelMissionBanners);
  ShowBadges(home.BadgeNotifications);
  if (!home.PromotionalShopItems.empty() && player_.loginBonus.HasNormalLoginBonus() &&
      !player_.preferences.GetPromotionalShopItemReadId(home.PromotionalShopItems.front().ShopLineupId)) {
    player_.preferences.SetPromotionalShopItemRead(true);
  }
  screen_.passButton.SetIsOpenSeasonPass(home.IsSeasonPass);
  updated_.Place();
}

void HomeMenuTransition::OpenAfterLogin(const std::vector<Model::PanelMissionBanner>& sheets) {
  // The login bonus goes first; both checks run with the refresh after it. Its screen opens whenever it is due, also with no
  // bonus held: a start that quit before the screen showed asks for the list only as the screen opens, and a sheet opened
  // meanwhile would be refused by the menus' change to it and lost for the run.
  const bool isBonusDue = player_.loginBonus.HasLoginBonus();
  if (isBonusDue) {
    popups_.panelMission.UpdateCheckFlag(false);
    popups_.eventCalendar.UpdateCheckFlag(false);
  }
  if (!isBonusDue && !isArriving_) return CheckLoginOpen(sheets);
  // A menu that a check opens is refused while the menus are changing, and the refresh on the way back from the bonus is often
  // answered while its sheet is still hiding, before the bonus is let go: the checks wait for both.
  loop_.OnUpdate()
      .First([this] { return !player_.loginBonus.HasLoginBonus() && !isArriving_; })
      .Subscribe(deferred_, [this, sheets] { CheckLoginOpen(sheets); });
}

void HomeMenuTransition::CheckLoginOpen(const std::vector<Model::PanelMissionBanner>& sheets) {
  std::vector<int> unlocked;
  for (const auto& sheet : sheets) {
    if (sheet.IsUnlock) unlocked.push_back(sheet.SheetId);
  }
  const bool isOpened = popups_.panelMission.Check(unlocked);
  popups_.panelMission.Do(unlocked);
  if (!isOpened) popups_.eventCalendar.Do();
}

void HomeMenuTransition::ShowBadges(const std::vector<Home::Model::BadgeNotification>& badges) {
  using Home::UseCase::FindBadge;
  using Type = Home::Model::BadgeNotificationType;
  ShowShellBadges(badges, screen_.header, screen_.bar);
  if (const auto* badge = FindBadge(badges, Type::Campaign)) screen_.campaignButton.SetBadgeNotification(badge->Count > 0);
  if (const auto* badge = FindBadge(badges, Type::SeasonPass)) screen_.passButton.SetBadgeNotification(badge->Count);
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
