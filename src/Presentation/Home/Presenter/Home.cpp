/*
 * Steers the home scene with two presenters that share no members. Home sends taps to the menus
 * and keeps the bar in step with the current menu; the coming-soon check in Open and OpenShop can
 * stop a tap on its way. HomeGreeting either greets at once or first waits for the login bonus
 * menu to be visited and left. Both work through subscriptions made in their constructors.
 */
#include "Presentation/Home/Presenter/Home.h"

#include "App/Modal/AbstractModal.h"
#include "Core/FrameLoop.h"
#include "Domain/Home/UseCase/HomeBadges.h"
#include "Domain/Modal/Model/ErrorParameters.h"

namespace Vorlan::Presentation::Home::Presenter {

using App::MenuManager::TransitionMenu;

namespace {

constexpr int DiamondLineupId = 2;

/// Passes badges straight to the bar's view, locked or not.
class UnmaskedBar final : public Domain::Home::UseCase::IGlobalMenuRenderable {
 public:
  explicit UnmaskedBar(View::GlobalMenu& bar) : bar_(bar) {}
  void SetQuestButtonEventView(const std::string& name) override { bar_.SetQuestButtonEventView(name); }
  void SetBadgeNotification(View::GlobalButtonType button, bool isActive, int counter) override {
    bar_.SetBadgeNotification(button, isActive, counter);
  }

 private:
  View::GlobalMenu& bar_;
};

}  // namespace

Home::Home(const Routes& routes, const App::MenuManager::IMenuSystemObservable& menuEvents, View::GlobalMenu& bar,
           View::IHeaderObservable& headerButtons, Domain::Home::UseCase::IHeaderRenderable& header,
           Domain::Home::UseCase::IHomeService& home, App::Sound::ISoundPlayer& sound)
    : routes_(routes), menuEvents_(menuEvents), bar_(bar), header_(header), home_(home) {
  bar.OnTouchedButton().Subscribe(lifetime_, [this](App::Menu menu) { Open(menu); });
  headerButtons.OnClickMission().Subscribe(lifetime_, [this] { Open(App::Menu::NormalMission); });
  headerButtons.OnClickRecoveryStamina().Subscribe(lifetime_, [this] { routes_.stamina.Do(); });
  headerButtons.OnClickPurchaseDiamond().Subscribe(lifetime_, [this] { OpenShop({.ShopLineupId = DiamondLineupId}); });
  menuEvents.OnMenuChanged().Subscribe(lifetime_, [this](const TransitionMenu& change) { OnMenuChanged(change); });
  menuEvents.OnMenuChangeStart().Subscribe(lifetime_, [this](const TransitionMenu& change) {
    // The bar is hidden as soon as a change starts, but rendered only when it is reported as
    // changed. Between Home and Quest it stays up.
    if (!Enters(App::Menu::Home, change) && !Enters(App::Menu::Quest, change)) bar_.Hide();
  });
  sound.PlayBgmWithId(App::Sound::Bgm::Home, {.IsFadeOut = true});
}

void Home::Open(App::Menu menu) {
  if (!routes_.comingSoon.Admits(menu)) return;
  // The cases are menus that need an argument or a service of their own; the rest take a plain
  // transition.
  switch (menu) {
    case App::Menu::Quest:
      return routes_.menus.Transition(menu, home_.GetEventLineups());
    case App::Menu::Gacha:
      return routes_.gacha.Do();
    case App::Menu::Shop:
      return OpenShop({});
    case App::Menu::ExchangeShop:
      return OpenShop({.ShopType = Domain::Menu::ShopMenu::Model::ShopType::Exchange});
    case App::Menu::NormalMission:
      return routes_.missions.Do();
    default:
      return routes_.menus.Transition(menu);
  }
}

void Home::OpenShop(const Domain::AppLinker::Model::ShopArgument& argument) {
  // Shop is checked here as well as in Open, because the header's diamond button comes here
  // directly. A tap on ExchangeShop must therefore be admitted twice, first as ExchangeShop and
  // then as Shop.
  if (routes_.comingSoon.Admits(App::Menu::Shop)) routes_.shop.Do(argument);
}

void Home::OnMenuChanged(const TransitionMenu& change) {
  const bool isQuest = Enters(App::Menu::Quest, change);
  if (isQuest || Enters(App::Menu::Home, change)) bar_.Render(isQuest);
  // Only a scene that begins in the quest menu goes on from here. A change from Home to Quest has
  // a PrevMenu and returns.
  if (!isQuest || change.PrevMenu) return;
  // The home menu, which fetches the badges otherwise, has not been loaded.
  const auto showBadges = [this](const Domain::Menu::HomeMenu::Model::Home& home) {
    // ShowShellBadges takes the bar as an IGlobalMenuRenderable, so the view is wrapped for this
    // one call.
    UnmaskedBar bar(bar_);
    Domain::Home::UseCase::ShowShellBadges(home.BadgeNotifications, header_, bar);
  };
  home_.RequestHome(lifetime_, showBadges, {});
}

bool Home::Enters(App::Menu menu, const TransitionMenu& change) const { return menuEvents_.IsMatchMenu(menu, change.NextMenu); }

HomeGreeting::HomeGreeting(Domain::Home::UseCase::IMenuTransition& menus,
                           const App::MenuManager::IMenuSystemObservable& menuEvents,
                           const Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService& loginBonus,
                           const Domain::Tutorial::Model::IReadTutorialFlags& tutorial,
                           Domain::Title::UseCase::ITitleSettingsService& title, App::SceneManager::ISceneSystem& scenes,
                           const Popups& popups, Engine::Stage& stage)
    : menus_(menus),
      tutorial_(tutorial),
      title_(title),
      scenes_(scenes),
      popups_(popups),
      loop_(stage.Loop()),
      homeMenuChanged_(stage, "HomeMenuChanged") {
  // With no visit to the login bonus menu ahead, the subscriptions below would have nothing to
  // wait for, so the greeting happens now.
  if (!loginBonus.HasLoginBonus() || !View::ComingSoon::Exists(App::Menu::LoginBonus)) {
    Greet();
    return;
  }
  menuEvents.OnMenuChanged()
      .First([&](const TransitionMenu& change) {
        // Asked again at the change, since the answer may differ from the one the constructor got.
        // First lets a single match through, so later returns to Home do not open the bonus again.
        return menuEvents.IsMatchMenu(App::Menu::Home, change.NextMenu) && loginBonus.HasLoginBonus();
      })
      .Subscribe(lifetime_, [this](const TransitionMenu&) { OpenLoginBonus(); });
  menuEvents.OnMenuChanged().Subscribe(lifetime_, [&, this](const TransitionMenu& change) {
    if (menuEvents.IsMatchMenu(App::Menu::LoginBonus, change.PrevMenu)) Greet();
  });
}

// Waits for the first frame without a running tutorial, then makes one transition.
void HomeGreeting::OpenLoginBonus() {
  // Never inside the notice of the last change, whose later subscribers would hear of the two changes in the wrong order.
  loop_.OnUpdate().First([this] { return !tutorial_.IsRunningTutorial(); }).Subscribe(lifetime_, [this] {
    menus_.Transition(App::Menu::LoginBonus, true);
  });
}

void HomeGreeting::Greet() {
  // A changed title comes before everything else: the pop-ups are skipped and the marker is not
  // placed.
  if (title_.IsUpdateTitle()) return ReturnToTitle();
  popups_.promotion.ShowPromotionalShopItem();
  popups_.passes.ShowExpirationPass();
  // Placed last, so that whatever waits for the marker starts after both pop-ups have been asked
  // for.
  homeMenuChanged_.Place();
}

void HomeGreeting::ReturnToTitle() {
  auto* modal = popups_.modals.Open(
      std::make_shared<Domain::Modal::Model::ErrorMessageParameters>("更新があります", "更新があったのでタイトルに戻ります"));
  // The title is loaded when the message is closed, not when it opens, which leaves the player
  // time to read it.
  if (modal) modal->OnClosed().Subscribe(lifetime_, [this] { scenes_.LoadScene(App::Scene::Title); });
}

}  // namespace Vorlan::Presentation::Home::Presenter
