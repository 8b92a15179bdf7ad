/*
 * Checks how an in-app link is judged, followed and parsed. One table runs each link through both
 * the check and the linker, so the verdict on a link can be compared with the place it leads to.
 * The recording doubles note a menu or the profile as text, while the service doubles mainly
 * satisfy constructors. The later tests drive the real menu transition for a cycle event link and
 * the parser for messages sent by a web page.
 */
#include <gmock/gmock.h>

#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/AppLinker/UseCase/AppLinkerMenuTransition.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Engine/Device/Browser.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Fakes/HomeServiceStub.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::AppLinker::UseCase {
namespace {

using Model::LinkType;

/// Writes down where each link led.
struct Places final : IAppLinkerMenuTransition, Profile::UseCase::IModalProfileRenderable {
  // Joins the menu's name and its arguments with bars, so an empty argument stays visible:
  // "Quest//7" is noted as "Quest||7".
  void Do(App::Menu menu, std::span<const std::string> args) override {
    std::string place = std::string(EnumName(menu));
    for (const std::string& arg : args) place += "|" + arg;
    visited.push_back(place);
  }
  // Noted in lower case, which tells this route from a menu passed to Do. The completion is left
  // uncalled.
  void RequestProfile(Completion<>) override { visited.emplace_back("profile"); }
  std::vector<std::string> visited;
};

/// Owns the unit 1001 alone.
struct Units final : Testing::UnitServiceStub {
  // A null pointer is how the check learns that a unit is not owned, and this is why 9001 fails in
  // the table while 1001 passes.
  UnitPtr RequestGetUserUnit(std::int64_t unitId) const override { return unitId == 1001 ? Testing::MakeUnit() : nullptr; }
};

// One row of the table: a link as type and text, the verdict expected from the check, and the
// place expected from the linker.
struct Case {
  LinkType type;
  std::string link;
  LinkCheck check;
  /// Where following it leads; empty when nowhere.
  std::string place;
};

// The check and the linker read the same link independently, so each row pins both. A menu may be
// written in another case, as "quest", or as a number, as 2 for Quest, yet "profile" is refused
// while "Profile" works. The two answers may differ: Reinforce/9001 fails the check but the linker
// would still open it, and a web view link passes without visiting a menu.
TEST(AppLinks, TheCheckAgreesWithWhereALinkLeads) {
  // The second field of a verdict is a message. Reinforce/1001 carries it although its check
  // passes, so the message alone must not be read as a refusal. "abc" is no unit id and passes
  // without one.
  const std::vector<Case> cases = {
      {LinkType::InAppLink, "quest/1/2/1005", {true}, "Quest|1|2|1005"},
      {LinkType::InAppLink, "Quest//7", {true}, "Quest||7"},
      {LinkType::InAppLink, "Reinforce/1001", {true, "このユニットを所持していません"}, "Reinforce|1001"},
      {LinkType::InAppLink, "Reinforce/9001", {false, "このユニットを所持していません"}, "Reinforce|9001"},
      {LinkType::InAppLink, "Reinforce/abc", {true}, "Reinforce|abc"},
      {LinkType::InAppLink, "2", {true}, "Quest"},
      {LinkType::InAppLink, "Profile", {true}, "profile"},
      {LinkType::InAppLink, "profile", {false}, ""},
      {LinkType::InAppLink, "", {false}, ""},
      {LinkType::None, "Gacha", {false}, ""},
      {LinkType::Webview, "https://example.test/news", {true}, ""},
      {LinkType::InAppLink, "cycleevent", {true}, "CycleEvent"},
      // A number may name no menu at all.
      {LinkType::InAppLink, "99", {false}, ""},
  };
  // Serves both the modal displayer and the linker, so either route ends in the same list.
  Places places;
  Units units;
  AppLinkerModalDisplayer modals(places);
  Engine::Browser browser;
  AppLinker linker(places, modals, browser);
  const CheckAppLinkerTransition check(units);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const Model::AppLinker link{c.type, c.link};
    EXPECT_EQ(check.Do(link), c.check);
    // One recorder serves the whole table, so the places of the previous link have to go first.
    places.visited.clear();
    linker.Do(link);
    // An empty place must become an empty list and not a list with one empty string. Comparing
    // whole lists also catches a link that is followed twice.
    EXPECT_EQ(places.visited, c.place.empty() ? std::vector<std::string>{} : std::vector{c.place});
  }
  EXPECT_TRUE(Testing::WasLogged("The link 99 leads to no menu."));
}

/// Writes down each menu that is opened; the others' services answer nothing.
struct Menus final : App::MenuManager::IMenuSystem {
  Stream<> InitialSettingMenu(App::Menu, std::any) override { return {}; }
  // The parameter is dropped: a test sees which menu was opened, but not what was handed to it.
  Stream<> TransitionToMenu(App::Menu menu, std::any) override {
    opened.push_back(menu);
    return {};
  }
  Stream<> ReturnToPreviousMenu() override { return {}; }
  void ReadAhead(std::vector<App::Menu>) override {}
  void ReadyToShow(App::Menu) override {}
  std::vector<App::Menu> opened;
};

// Needed because the transitions under test take a mission service. No completion is called, so
// whatever waits for a mission list does not go on.
struct Missions final : Menu::HomeMenu::UseCase::IMissionService {
  void RequestMissionList(Lifetime&, Api::Model::Reading, Completion<Menu::HomeMenu::Model::MissionLists>,
                          Completion<>) override {}
  void RequestMissionRecieve(Lifetime&, int, std::vector<int>, Completion<Menu::HomeMenu::Model::NormalMissionReceived>,
                             Completion<>) override {}
  void RequestPanelMission(Lifetime&, int, Completion<Menu::HomeMenu::Model::PanelMission>, Completion<>) override {}
};

// Requests leave their completions uncalled, and the plain getters return default values.
struct Gachas final : Menu::GachaMenu::UseCase::IGachaService {
  using GachaInfo = Menu::GachaMenu::Model::GachaInfo;
  void RequestGachaLineUp(Lifetime&, Api::Model::Reading, Completion<std::vector<GachaInfo>>, Completion<>) override {}
  void RequestGachaRoll(Lifetime&, const Menu::GachaMenu::UseCase::RollOrder&, Completion<Menu::GachaMenu::Model::GachaResultPtr>,
                        Completion<>) override {}
  void RequestWishList(Lifetime&, int, Completion<Menu::GachaMenu::Model::WishList>, Completion<>) override {}
  void RequestWishSelect(Lifetime&, int, std::int64_t, Completion<Unit::Model::UnitPtr>, Completion<>) override {}
  Menu::GachaMenu::Model::UserGachaCost RequestUserCost(const Menu::GachaMenu::Model::GachaCost&) const override { return {}; }
  std::array<std::string, 2> GetWebViewURLs() const override { return {}; }
  std::string GetTradeWebviewURL() const override { return {}; }
};

struct Shops final : Menu::ShopMenu::UseCase::IShopService {
  using Order = Menu::ShopMenu::UseCase::IShopService::Order;
  void RequestShopLineup(Lifetime&, Api::Model::Reading, Completion<Menu::ShopMenu::Model::Shops>, Completion<>) override {}
  void RequestExchangeLineup(Lifetime&, Api::Model::Reading, Completion<Menu::ShopMenu::Model::ExchangeShops>,
                             Completion<>) override {}
  void RequestShopPurchase(Lifetime&, std::int64_t, int, Completion<Menu::ShopMenu::Model::ShopItemPtr>, Completion<>) override {}
  void RequestGachaPointPurchase(Lifetime&, int, const Order&, Completion<Menu::ShopMenu::Model::ExchangeShop>,
                                 Completion<>) override {}
  void RequestUnitCoinPurchase(Lifetime&, int, const Order&, Completion<Menu::ShopMenu::Model::ExchangeShop>,
                               Completion<>) override {}
  std::vector<Menu::ShopMenu::Model::ShopTab> RequestShopTabs() const override { return {}; }
  std::string GetPaymentServiceUrl() const override { return {}; }
  std::string GetTradeUrl() const override { return {}; }
};

// The getter returns a copy of a public field, so a test may change the running events between two
// transitions.
struct Events final : Testing::HomeServiceStub {
  std::vector<EventLineup> GetEventLineups() const override { return lineups; }
  std::vector<EventLineup> lineups;
};

// Following the link replaces the destination in the shared ToHomeDTO and opens the quest menu.
// With two events running the first one counts, and quest 1005 from the earlier destination is
// cleared.
TEST(AppLinks, ALinkToTheCycleEventOpensTheRunningEventsPageAsTheWayBackFromItsBattlesDoes) {
  Menus menus;
  Missions missionService;
  Gachas gachaService;
  Shops shopService;
  Events home;
  Engine::Preferences store;
  User::Model::UserGachas seenGachas{store};
  User::Model::UserShops seenShops{store};
  Menu::GachaMenu::UseCase::TransitionGacheMenu toGacha{menus, gachaService, home, seenGachas};
  Menu::HomeMenu::UseCase::TransitionNormalMissionMenu toMissions{menus, missionService};
  Menu::ShopMenu::UseCase::TransitionShopMenu toShop{menus, shopService, home, seenShops};
  // Starts with a leftover destination, so a replaced value can be told from an untouched one.
  SceneDTO::ToHomeDTO toHome{.QuestType = Master::Model::QuestType::Main, .ChapterID = 2, .QuestID = 1005};
  // Works on toHome itself and not on a copy, as the expectations read its changes from the local
  // variable.
  AppLinkerMenuTransition transition{menus, toHome, missionService, toGacha, toMissions, toShop, home};

  // Ids and event ids all differ, so the expected chapter 7 can come from nothing but the EventId
  // of the first entry.
  home.lineups = {{.Id = 4, .EventId = 7}, {.Id = 5, .EventId = 8}};
  transition.Do(App::Menu::CycleEvent, {});
  EXPECT_EQ(toHome, (SceneDTO::ToHomeDTO{.QuestType = Master::Model::QuestType::CycleEvent, .ChapterID = 7}));
  EXPECT_EQ(menus.opened, std::vector{App::Menu::Quest});

  // With no event running, the quest menu opens at its start.
  home.lineups.clear();
  transition.Do(App::Menu::CycleEvent, {});
  // The whole destination returns to its defaults, so chapter 7 from the first link does not
  // linger.
  EXPECT_EQ(toHome, SceneDTO::ToHomeDTO{});
  EXPECT_EQ(menus.opened, (std::vector{App::Menu::Quest, App::Menu::Quest}));
}

// A message can fail at two steps: Parse gives nothing for text that is no JSON object, and
// TranslationAppLinker gives nothing for an object whose action names no link type.
TEST(AppLinks, APagesMessageIsAJsonObjectURLEncodedOrNotAndAnythingElseIsDropped) {
  using Model::WebViewCallbackResponse;
  const auto link = [](std::string_view message) {
    const auto response = WebViewCallbackResponse::Parse(message);
    return response ? response->TranslationAppLinker() : std::nullopt;
  };
  // The escapes stand for {"action":"InAppLink","data":"Gacha/12"}.
  EXPECT_EQ(link("%7B%22action%22%3A%22InAppLink%22%2C%22data%22%3A%22Gacha%2F12%22%7D"),
            (Model::AppLinker{LinkType::InAppLink, "Gacha/12"}));
  // An action may also be a number in quotes, here 3 for Url, and the unknown key x is ignored.
  EXPECT_EQ(link(R"({"action":"3","data":"https://example.test","x":1})"),
            (Model::AppLinker{LinkType::Url, "https://example.test"}));
  // A missing data key gives an empty link text and no failure.
  EXPECT_EQ(link(R"({"action":"Webview"})"), (Model::AppLinker{LinkType::Webview, ""}));
  // The last two are valid JSON, an array and a string, but not objects.
  for (const char* message : {"Gacha/12", "[1]", "\"InAppLink\""})
    EXPECT_EQ(WebViewCallbackResponse::Parse(message), std::nullopt);
  Testing::ExpectErrorLog("WebViewCallbackResponse から AppLinker への変換に失敗しました。");
  // Action names are matched with their case, unlike the menu name "quest" in a link.
  EXPECT_EQ(link(R"({"action":"inapplink","data":"Gacha"})"), std::nullopt);
}

}  // namespace
}  // namespace Vorlan::Domain::AppLinker::UseCase
