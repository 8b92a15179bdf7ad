/*
 * Drives the home scene's greeting through menu changes and checks when it asks for the login
 * bonus menu and when the pop-ups follow. The test pushes pairs of the menu left and the menu
 * entered into the fake menus' changed stream, then steps frames where the greeting has to wait.
 * Flags in the fakes steer it, and the transition log, the pass counter and a marker object on the
 * stage show what it did.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/Home/Presenter/Home.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/HomeServiceStub.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/ScreenMenus.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Home {
namespace {

using App::MenuManager::IMenu;
using App::MenuManager::MenuParameter;
using App::MenuManager::TransitionMenu;

/// Notes the menus asked for, and a flag passed with one.
struct Transitions final : Domain::Home::UseCase::IMenuTransition {
  void Initialize(App::Menu, std::any) override {}
  // The type is tested before the cast, as any_cast by value throws on a mismatch. Another kind of
  // argument, or none, is logged as false, so only "true" proves that a flag came along.
  void Transition(App::Menu menu, std::any argument) override {
    log.push_back(
        fmt::format("to {} {}", static_cast<int>(menu), argument.type() == typeid(bool) ? std::any_cast<bool>(argument) : false));
  }
  void Return() override {}
  std::vector<std::string> log;
};

// Answers whether a bonus is due from a flag that the test turns on and off. The requests never
// call their completions, so nothing arrives later to change the answer.
struct Bonus final : Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService {
  void RequestLogin(Lifetime&, Completion<bool>, Completion<>) override {}
  void RequestLoginBonusList(Lifetime&, Completion<Domain::Menu::LoginBonusMenu::Model::LoginBonuses>, Completion<>,
                             bool) override {}
  void RequestLoginBonusAdReward(Lifetime&, int,
                                 Completion<Domain::Menu::LoginBonusMenu::Model::LoginBonuses,
                                            Domain::Menu::LoginBonusMenu::Model::LoginBonusAdRewardGroupModel>,
                                 Completion<>) override {}
  void Clear() override {}
  bool HasLoginBonus() const override { return due; }
  bool HasNormalLoginBonus() const override { return false; }
  const Domain::Menu::LoginBonusMenu::Model::LoginBonuses& GetLoginBonusList() const override { return list; }
  bool due = true;
  Domain::Menu::LoginBonusMenu::Model::LoginBonuses list;
};

// Only running varies. The greeting reads it again while frames pass, so clearing it is enough to
// end the wait.
struct Tutorial final : Domain::Tutorial::Model::IReadTutorialFlags {
  bool IsSummaryTutorialFinish() const override { return true; }
  bool IsVorlanStrondSelectFinish() const override { return true; }
  bool IsRunningTutorial() const override { return running; }
  bool IsRunningAdditionalTutorial() const override { return false; }
  bool running = false;
};

// The rest of what the greeting is built with, which stays out of these cases: the title has not changed, and no promoted item
// is due.
struct Title final : Domain::Title::UseCase::ITitleSettingsService {
  bool IsUpdateTitle() override { return false; }
};

struct Scenes final : App::SceneManager::ISceneSystem {
  bool IsLoading() const override { return false; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return "Home"; }
  void LoadScene(App::Scene, std::any) override {}
  void AddScene(App::Scene, std::any) override {}
};

struct Passes final : Domain::UsefulPass::UseCase::IModalUsefulPassRenderable {
  void ShowExpirationPass() override { ++shown; }
  void ShowPurchasedPass() override {}
  int shown = 0;
};

struct MenuSys final : App::MenuManager::IMenuSystem {
  Stream<> InitialSettingMenu(App::Menu, std::any) override { return {}; }
  Stream<> TransitionToMenu(App::Menu, std::any) override { return {}; }
  Stream<> ReturnToPreviousMenu() override { return {}; }
  void ReadAhead(std::vector<App::Menu>) override {}
  void ReadyToShow(App::Menu) override {}
};

// Needed, as is MenuSys, only to build the shop transition. No request completes, and the queries
// return empty values.
struct Shops final : Domain::Menu::ShopMenu::UseCase::IShopService {
  using Order = Domain::Menu::ShopMenu::UseCase::IShopService::Order;
  void RequestShopLineup(Lifetime&, Domain::Api::Model::Reading, Completion<Domain::Menu::ShopMenu::Model::Shops>,
                         Completion<>) override {}
  void RequestExchangeLineup(Lifetime&, Domain::Api::Model::Reading, Completion<Domain::Menu::ShopMenu::Model::ExchangeShops>,
                             Completion<>) override {}
  void RequestShopPurchase(Lifetime&, std::int64_t, int, Completion<Domain::Menu::ShopMenu::Model::ShopItemPtr>,
                           Completion<>) override {}
  void RequestGachaPointPurchase(Lifetime&, int, const Order&, Completion<Domain::Menu::ShopMenu::Model::ExchangeShop>,
                                 Completion<>) override {}
  void RequestUnitCoinPurchase(Lifetime&, int, const Order&, Completion<Domain::Menu::ShopMenu::Model::ExchangeShop>,
                               Completion<>) override {}
  std::vector<Domain::Menu::ShopMenu::Model::ShopTab> RequestShopTabs() const override { return {}; }
  std::string GetPaymentServiceUrl() const override { return {}; }
  std::string GetTradeUrl() const override { return {}; }
};

/// What greets the player in a new home scene, with the login bonus due unless a test says otherwise.
class HomeGreeting : public Testing::EngineTest {
 protected:
  // Builds the greeting in the test body, so a test can set the fakes before it exists. A second
  // call would destroy the previous greeting first.
  void Make() {
    greeting_.emplace(transitions_, menus_, bonus_, tutorial_, title_, scenes_,
                      Presenter::HomeGreeting::Popups{modals_, promotion_, passes_}, Engine::Stage::Current());
  }
  bool Marker() const { return Engine::Stage::Current().Find("HomeMenuChanged") != nullptr; }

  // Members are built in this order and destroyed in reverse. The store comes before the two
  // records that use it, the shop transition before the promotion, and the greeting is last, so it
  // goes before everything it refers to.
  Testing::ScreenMenus menus_{App::Menu::Home, App::Menu::Quest, App::Menu::LoginBonus, App::Menu::Team};
  Transitions transitions_;
  Bonus bonus_;
  Tutorial tutorial_;
  Title title_;
  Scenes scenes_;
  Passes passes_;
  Testing::KeptModals modals_;
  MenuSys menuSystem_;
  Shops shopService_;
  Testing::HomeServiceStub home_;
  Engine::Preferences store_;
  Domain::User::Model::UserShops seenShops_{store_};
  Domain::User::Model::UserPreferences preferences_{store_};
  Domain::Menu::ShopMenu::UseCase::TransitionShopMenu shop_{menuSystem_, shopService_, home_, seenShops_};
  Testing::FixedGameTime time_;
  Domain::Menu::HomeMenu::UseCase::ModalPromotionalShopItem promotion_{modals_, home_, preferences_, shop_, time_};
  std::optional<Presenter::HomeGreeting> greeting_;
};

// The day's login bonus opens at the first arrival at home at which it is due, once a lesson has ended, and once a scene. Each
// leaving of its menu brings the pop-ups; the marker that the lessons wait for comes with the first.
TEST_F(HomeGreeting, TheLoginBonusWaitsForHomeAndTheLessonAndOpensOnce) {
  Make();
  // The first menu of the scene has nothing before it, hence the null. It is not home, so this
  // arrival must not open the bonus although it is due.
  menus_.changed.OnNext({nullptr, menus_.Screen(App::Menu::Quest)});
  bonus_.due = false;
  // An arrival with nothing due must not use up the one opening of the scene, which the later
  // arrival still needs.
  menus_.changed.OnNext({menus_.Screen(App::Menu::Quest), menus_.Screen(App::Menu::Home)});
  Step(3);
  EXPECT_TRUE(transitions_.log.empty()) << "at home with no bonus due";
  bonus_.due = true;
  tutorial_.running = true;
  menus_.changed.OnNext({menus_.Screen(App::Menu::Team), menus_.Screen(App::Menu::Home)});
  Step(5);
  EXPECT_TRUE(transitions_.log.empty()) << "during the lesson";
  tutorial_.running = false;
  // No menu changes here: the arrival made during the lesson is still waiting, and a single step
  // after the flag falls completes it.
  Step();
  EXPECT_EQ(transitions_.log, (std::vector<std::string>{"to 14 true"}));
  // The bonus is still marked due, so what holds back a second request is that this scene has
  // already opened it.
  menus_.changed.OnNext({menus_.Screen(App::Menu::Quest), menus_.Screen(App::Menu::Home)});
  Step(3);
  EXPECT_EQ(transitions_.log.size(), 1U) << "once a scene";
  EXPECT_FALSE(Marker());
  EXPECT_EQ(passes_.shown, 0);

  // No frame is stepped before the checks, so the marker and the pop-ups must come within the
  // change itself.
  menus_.changed.OnNext({menus_.Screen(App::Menu::LoginBonus), menus_.Screen(App::Menu::Home)});
  EXPECT_TRUE(Marker());
  EXPECT_EQ(passes_.shown, 1);
  // A second leaving raises the count from 1 to 2, so the pop-ups are not limited to once a scene
  // as the opening is.
  menus_.changed.OnNext({menus_.Screen(App::Menu::LoginBonus), menus_.Screen(App::Menu::Home)});
  EXPECT_EQ(passes_.shown, 2);
  EXPECT_TRUE(modals_.opened.empty());
}

}  // namespace
}  // namespace Vorlan::Presentation::Home
