#include <gmock/gmock.h>

#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::AppLinker::UseCase {
namespace {

using Model::LinkType;

/// Writes down where each link led.
struct Places final : IAppLinkerMenuTransition, Profile::UseCase::IModalProfileRenderable {
  void Do(App::Menu menu, std::span<const std::string> args) override {
    std::string place = std::string(EnumName(menu));
    for (const std::string& arg : args) place += "|" + arg;
    visited.push_back(place);
  }
  void RequestProfile(Completion<>) override { visited.emplace_back("profile"); }
  std::vector<std::string> visited;
};

/// Owns the unit 1001 alone.
struct Units final : Testing::UnitServiceStub {
  UnitPtr RequestGetUserUnit(std::int64_t unitId) const override { return unitId == 1001 ? Testing::MakeUnit() : nullptr; }
};

struct Case {
  LinkType type;
  std::string link;
  LinkCheck check;
  /// Where following it leads; empty when nowhere.
  std::string place;
};

TEST(AppLinks, TheCheckAgreesWithWhereALinkLeads) {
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
      // A cycle event is a page of the quest menu, and a number may name no menu at all.
      {LinkType::InAppLink, "CycleEvent", {false}, ""},
      {LinkType::InAppLink, "CycleEvent/3", {false}, ""},
      {LinkType::InAppLink, "99", {false}, ""},
  };
  Places places;
  Units units;
  AppLinkerModalDisplayer modals(places);
  AppLinker linker(places, modals);
  const CheckAppLinkerTransition check(units);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const Model::AppLinker link{c.type, c.link};
    EXPECT_EQ(check.Do(link), c.check);
    places.visited.clear();
    linker.Do(link);
    EXPECT_EQ(places.visited, c.place.empty() ? std::vector<std::string>{} : std::vector{c.place});
  }
  EXPECT_TRUE(Testing::WasLogged("The link CycleEvent leads to no menu."));
}

TEST(AppLinks, APagesMessageIsAJsonObjectURLEncodedOrNotAndAnythingElseIsDropped) {
  using Model::WebViewCallbackResponse;
  const auto link = [](std::string_view message) {
    const auto response = WebViewCallbackResponse::Parse(message);
    return response ? response->TranslationAppLinker() : std::nullopt;
  };
  EXPECT_EQ(link("%7B%22action%22%3A%22InAppLink%22%2C%22data%22%3A%22Gacha%2F12%22%7D"),
            (Model::AppLinker{LinkType::InAppLink, "Gacha/12"}));
  EXPECT_EQ(link(R"({"action":"3","data":"https://example.test","x":1})"),
            (Model::AppLinker{LinkType::Url, "https://example.test"}));
  EXPECT_EQ(link(R"({"action":"Webview"})"), (Model::AppLinker{LinkType::Webview, ""}));
  for (const char* message : {"Gacha/12", "[1]", "\"InAppLink\""})
    EXPECT_EQ(WebViewCallbackResponse::Parse(message), std::nullopt);
  Testing::ExpectErrorLog("WebViewCallbackResponse から AppLinker への変換に失敗しました。");
  EXPECT_EQ(link(R"({"action":"inapplink","data":"Gacha"})"), std::nullopt);
}

}  // namespace
}  // namespace Vorlan::Domain::AppLinker::UseCase
