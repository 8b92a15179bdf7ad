/*
 * Opens the mission detail modal from its template and checks how its move button behaves without
 * a link, with a link that the check refuses, and with one that it allows. Each test passes a
 * detail with its own callbacks to Open, then reads parts of the scene by object name or taps them
 * with the robot. The effect of a tap is read from the stream that OnMove publishes and from the
 * PopupText callback.
 */
#include <gtest/gtest.h>

#include "Presentation/Home/View/ModalMissionDetail.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;
using Domain::AppLinker::Model::AppLinker;
using Domain::AppLinker::Model::LinkType;

/// The detail's real template, opened with a mission made up here.
class MissionDetailView : public Testing::UiTest {
 protected:
  void Open(Model::MissionDetail detail) {
    Show(R"(<Include src="Prefabs/App/Modal/Mission/ModalMissionDetailNormal"/>)");
    modal_ = Engine::Stage::Current().FindComponent<ModalMissionDetail>();
    modal_->Initialize(std::make_shared<Model::ModalMissionDetailParameters>(std::move(detail)));
    Step(60);
  }
  Engine::SceneObject& Part(std::string_view name) const {
    // Inactive objects are searched too, since the tests ask for parts, such as the banner, that
    // are hidden at that moment.
    return *Engine::Handle(modal_->Object().FindIf([name](Engine::SceneObject& object) { return object.Name() == name; },
                                                   Engine::Inactive::Include));
  }

  ModalMissionDetail* modal_ = nullptr;
};

TEST_F(MissionDetailView, AMissionWithoutALinkOrBannerShowsItsTextAndADisabledMoveButton) {
  // The check would allow a link, so the disabled button comes from the missing link alone.
  Open({.MissionText = "クエストに勝つ", .CheckTransition = [](const AppLinker&) { return std::pair{true, std::string()}; }});
  EXPECT_EQ(Part("ContentText").Require<Engine::Label>().Text(), "クエストに勝つ");
  EXPECT_FALSE(Part("Banner").ActiveInHierarchy());
  EXPECT_FALSE(Part("MoveButton").Require<Engine::Button>().Interactable());
}

TEST_F(MissionDetailView, ATapOnARefusedMoveButtonTellsTheReasonOverTheModal) {
  struct Case {
    std::optional<AppLinker> link;
    std::string reason;
    std::size_t popups;
  };
  // A refusal with a reason gives one popup and a refusal with an empty reason gives none. Without
  // a link the tap stays silent as well, even though the check has the text "ignored" ready.
  for (const Case& c : {Case{AppLinker{LinkType::InAppLink, "Reinforce/9"}, "このユニットを所持していません", 1},
                        Case{AppLinker{LinkType::InAppLink, "Nowhere"}, "", 0}, Case{std::nullopt, "ignored", 0}}) {
    std::vector<std::pair<const Engine::SceneObject*, std::string>> shown;
    Open({.Banner = {.AppLinker = c.link},
          .CheckTransition = [&c](const AppLinker&) { return std::pair{false, c.reason}; },
          .PopupText = [&shown](Engine::SceneObject& parent, const std::string& text) { shown.emplace_back(&parent, text); }});
    EXPECT_FALSE(Part("MoveButton").Require<Engine::Button>().Interactable());
    const auto& moved = Record(modal_->OnMove());
    robot_.TapAt(Engine::ScreenRect(Part("MoveButton")).Center());
    Step(10);
    EXPECT_TRUE(moved.empty());
    ASSERT_EQ(shown.size(), c.popups) << c.reason;
    if (c.popups > 0) {
      // The popup hangs on the modal's own object, not on the button that was tapped.
      EXPECT_EQ(shown[0].first, &modal_->Object());
      EXPECT_EQ(shown[0].second, c.reason);
    }
    // The callbacks point at this turn's `shown`, and Open finds the modal by type, so the old
    // modal must be gone before the next turn.
    modal_->Object().Destroy();
    Step(1);
  }
}

TEST_F(MissionDetailView, AnAllowedLinkShowsTheBannerAndTheMoveButtonPublishesIt) {
  Open({.MissionText = "クエストに勝つ",
        .Banner = {.ImageName = "mission_bnr", .AppLinker = AppLinker{LinkType::InAppLink, "Quest"}},
        .CheckTransition = [](const AppLinker&) { return std::pair{true, std::string()}; }});
  EXPECT_TRUE(Part("Banner").ActiveInHierarchy());
  ASSERT_TRUE(Part("MoveButton").Require<Engine::Button>().Interactable());
  EXPECT_FALSE(Part("DeactiveButton").ActiveInHierarchy());
  // Recording starts before the tap, so that the single publication is caught.
  const auto& moved = Record(modal_->OnMove());
  robot_.TapAt(Engine::ScreenRect(Part("MoveButton")).Center());
  Step(10);
  ASSERT_EQ(moved.size(), 1U);
  EXPECT_EQ(moved[0].AppLinker->Link, "Quest");
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
