/*
 * Fills the campaign modal with made-up campaigns and mission sheets and checks what it lists, in
 * which order, and what a tap on a locked sheet reports. Open replaces the modal shown before and
 * steps the new one until it can be read; Listed then turns the banners into words for their kind
 * and state. The banners share one fixed current time, so nothing depends on the clock.
 */
#include <gtest/gtest.h>

#include "Presentation/Home/View/Campaign.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;

const DateTime Now = DateTime::Parse("2030-04-01 12:00:00");

Model::CampaignBanner Campaign(int id) {
  Model::CampaignBanner banner{.CampaignBannerId = id, .NowDateTime = Now};
  banner.ImageName = "campaign_training";
  banner.EndDate = Now.AddDays(14);
  return banner;
}

Model::PanelMissionBanner Sheet(int id, bool complete, bool unlocked = true) {
  return {.SheetId = id,
          .HeaderImage = "campaign_panel_1",
          .EndDate = Now.AddDays(14),
          .IsComplete = complete,
          .IsUnlock = unlocked,
          .NowDateTime = Now};
}

/// The modal's real template, filled with campaigns made up here.
class CampaignList : public Testing::UiTest {
 protected:
  ModalCampaign& Open(Model::Campaigns campaigns) {
    // A test may open the modal several times. The old canvas is destroyed and a step taken before
    // the next is built, so lookups do not meet two modals.
    if (shown_) shown_->Destroy();
    Step();
    shown_ = &Build(R"(<Canvas><Include src="Prefabs/App/Modal/Home/ModalCampaign"/></Canvas>)");
    auto& modal = *shown_->GetComponentInChildren<ModalCampaign>(Engine::Inactive::Include);
    modal.Initialize(std::make_shared<Model::ModalCampaignParameter>(std::move(campaigns)));
    Step(60);
    return modal;
  }

  // Runs before the test body, so the packed content is mounted by the time a modal is built and
  // filled.
  void SetUp() override { Testing::MountPackedContent(); }

  /// The banners as they stand in the list, from the top: a campaign, or a sheet running, complete or locked.
  static std::vector<std::string> Listed(ModalCampaign& modal) {
    std::vector<std::string> listed;
    for (Engine::SceneObject* banner : Below(modal.Object(), "CampaignList").Children()) {
      if (!banner->ActiveSelf()) continue;
      if (banner->GetComponent<CampaignButton>()) listed.emplace_back("campaign");
      if (!banner->GetComponent<PanelMissionButton>()) continue;
      const auto shown = [&](std::string_view part) {
        return banner->FindIf([part](Engine::SceneObject& o) { return o.Name() == part && o.ActiveSelf(); });
      };
      // Completed is asked first, so it wins over Locked; a sheet that shows neither mark is
      // running.
      listed.emplace_back(shown("Completed") ? "complete" : shown("Locked") ? "locked" : "running");
    }
    return listed;
  }

  Engine::SceneObject* shown_ = nullptr;
};

TEST_F(CampaignList, TheEmptyStateTakesTheListsPlaceOnlyWithNeitherCampaignsNorSheets) {
  struct Case {
    Model::Campaigns campaigns;
    bool empty;
  };
  // The last case holds a single sheet that is already complete: it still fills the list and keeps
  // the empty state away.
  const Case cases[] = {
      {{}, true}, {{.CampaignBanners = {Campaign(1)}}, false}, {{.PanelMissionBanners = {Sheet(1, true)}}, false}};
  for (const Case& c : cases) {
    // The loop variable is a reference into the array, so the difference is the index of the case.
    SCOPED_TRACE(&c - cases);
    ModalCampaign& modal = Open(c.campaigns);
    EXPECT_EQ(Below(modal.Object(), "CampaignsEmpty").ActiveInHierarchy(), c.empty);
    EXPECT_EQ(Listed(modal).size(), c.empty ? 0u : 1u);
    EXPECT_TRUE(Below(modal.Object(), "CancelButton").ActiveInHierarchy());
  }
}

TEST_F(CampaignList, TheSheetStillToCompleteComesFirstThenTheCampaignsThenTheOtherSheets) {
  ModalCampaign& modal = Open({.CampaignBanners = {Campaign(1), Campaign(2)},
                               .PanelMissionBanners = {Sheet(1, true), Sheet(2, false), Sheet(3, false, false)}});
  EXPECT_FALSE(Below(modal.Object(), "CampaignsEmpty").ActiveInHierarchy());
  // Sheet 2 moves ahead of the campaigns, while 1 and 3 follow them in the order given. The words
  // carry no ids, so the order of the two campaigns among themselves is not checked.
  EXPECT_EQ(Listed(modal), (std::vector<std::string>{"running", "campaign", "campaign", "complete", "locked"}));
}

// A locked sheet is tapped to learn what opens it: its lock, drawn over the banner, lets the tap through, and the tap names the
// banner, over which the answer goes rather than over the list's middle.
TEST_F(CampaignList, ALockedSheetTakesTheTapThatAsksWhatOpensIt) {
  ModalCampaign& modal = Open({.PanelMissionBanners = {Sheet(1, false), Sheet(3, false, false)}});
  std::vector<int> tapped;
  Engine::SceneObject* banner = nullptr;
  modal.OnClickPanelMissionBanner().Subscribe(lifetime_, [&](const ModalCampaign::SheetTap& tap) {
    tapped.push_back(tap.Sheet.SheetId);
    banner = tap.Banner;
  });
  robot_.Tap("Locked");
  EXPECT_EQ(tapped, std::vector{3});
  // Sheet 1 is still to complete and so stands first, which leaves the locked sheet as the last
  // child.
  EXPECT_EQ(banner, Below(modal.Object(), "CampaignList").Children().back());
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
