#include <optional>

#include "Engine/Graphics/RasterJobs.h"
#include "Presentation/LoginBonus/View/LoginBonusTopView.h"
#include "Presentation/LoginBonus/View/NormalLoginBonus.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/BusyRasterisers.h"
#include "Support/Screen/OwnPictures.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::LoginBonus::View {
namespace {

// The game's own sheets, on a bare page.
constexpr const char* Markup = R"(
<Object name="Top" component="LoginBonusTopView" anchor="fill" normalLoginBonus="Prefabs/Menu/LoginBonus/NormalLoginBonus"
        sortieLoginBonus="Prefabs/Menu/LoginBonus/SortieLoginBonus">
  <Object id="bonusParents" anchor="fill"/>
  <Object id="optionObject" name="Pages">
    <Button id="prevButton" name="Prev" size="60"/>
    <Button id="nextButton" name="Next" size="60" x="200"/>
    <Label id="pageText" name="PageText"/>
  </Object>
</Object>)";

Model::LoginBonusTopViewModel Sheet(int id, bool isLogin, int days = 2, int today = 1) {
  Model::LoginBonusTopViewModel sheet{
      .LoginBonusSettingId = id, .LoginBonusSheetGroupId = id, .IsLogin = isLogin, .IsAdReward = true};
  sheet.LoginBonusSheetGroup.LoginBonusAdRewardGroupId = id;
  for (int day = 1; day <= days; ++day) {
    // No item: the master data does not know it, so the reward has no picture to wait for.
    const Model::LoginBonusRewardModel reward{.SequenceNum = day, .IsLogin = isLogin};
    sheet.LoginBonusRewardCellModels.push_back(
        {.Days = day, .Normal = reward, .AdReward = reward, .IsTodayReward = day == today, .IsNormal = true});
  }
  return sheet;
}

class LoginBonusTop : public Testing::UiTest {
 protected:
  LoginBonusTop() {
    Show(Markup);
    view_ = &Find<LoginBonusTopView>("Top");
  }

  [[nodiscard]] std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (auto* sheet : Find("Top/BonusParents").GetComponentsInChildren<NormalLoginBonus>(Engine::Inactive::Include)) {
      shown.push_back(sheet->Object().ActiveInHierarchy());
    }
    return shown;
  }

  /// Both sheets have a close button of that name, so the shown one is aimed at by place.
  void TapShownClose() {
    for (auto* sheet : Find("Top/BonusParents").GetComponentsInChildren<NormalLoginBonus>()) {
      for (auto* button : sheet->Object().GetComponentsInChildren<Engine::Button>()) {
        if (button->Object().Name() == "CloseButton") return robot_.TapAt(Engine::ScreenRect(button->Object()).Center());
      }
    }
    ADD_FAILURE() << "No sheet is shown.";
  }

  LoginBonusTopView* view_ = nullptr;
};

TEST_F(LoginBonusTop, AtTheLoginEachCloseShowsTheNextSheetAndTheLastLeaves) {
  const auto& closed = Record(view_->OnClose());
  view_->Show({Sheet(1, true), Sheet(2, true, 3, 0)});
  StepSeconds(2);
  EXPECT_EQ(Shown(), (std::vector{true, false}));
  // The page controls are not found while hidden.
  EXPECT_EQ(Engine::Stage::Current().Find("Top/Pages"), nullptr);

  TapShownClose();
  Step();
  EXPECT_EQ(Shown(), (std::vector{false, true}));
  EXPECT_TRUE(closed.empty());

  // The second sheet has no day for today, and so nothing to stamp.
  StepSeconds(2);
  TapShownClose();
  EXPECT_EQ(closed.size(), 1U);
}

TEST_F(LoginBonusTop, PagesWrapAroundOutsideTheLogin) {
  view_->Show({Sheet(1, false), Sheet(2, false), Sheet(3, false)});
  StepSeconds(1);
  EXPECT_TRUE(Find("Top/Pages").ActiveInHierarchy());
  EXPECT_EQ(Find<Engine::Label>("Top/Pages/PageText").Text(), "1/3");
  robot_.Tap("Prev");
  EXPECT_EQ(Find<Engine::Label>("Top/Pages/PageText").Text(), "3/3");
  EXPECT_EQ(Shown(), (std::vector{false, false, true}));
  robot_.Tap("Next");
  EXPECT_EQ(Find<Engine::Label>("Top/Pages/PageText").Text(), "1/3");
  EXPECT_EQ(Shown(), (std::vector{true, false, false}));
}

TEST_F(LoginBonusTop, RemovingEmptiesTheScreenAndAShowAfterItWaitsAgain) {
  view_->Show({Sheet(1, false)});
  StepSeconds(1);
  view_->Remove();
  Step();
  EXPECT_TRUE(Shown().empty());
  view_->Show({Sheet(4, false, 0)});
  StepSeconds(1);
  // A sheet without days is ready at once.
  EXPECT_EQ(Shown(), (std::vector{true}));
}

TEST_F(LoginBonusTop, OnAPathsLastDayTheHeroStrikesTheFoeBeforeTheRewardIsGiven) {
  // The sample's own figures.
  Testing::MountPackedContent();
  const auto& received = Record(view_->OnReceiveReward());
  auto sheet = Sheet(5, true, 2, 2);
  sheet.IsAdReward = false;
  sheet.IsComplete = true;
  for (auto& cell : sheet.LoginBonusRewardCellModels) cell.IsNormal = false;
  using namespace Domain::Unit::Model;
  sheet.LoginBonusSheetGroup.Unit = UiUnitModel{ResourceId::FromNumber(1015001201), UnitType::Melee};
  sheet.LoginBonusSheetGroup.UnitEnemy = UiEnemyModel{ResourceId::FromNumber(2001900101)};
  const auto part = [](std::string_view name) {
    return Find("Top").FindIf([name](Engine::SceneObject& each) { return each.Name() == name; }, Engine::Inactive::Include);
  };
  view_->Show({sheet});
  StepSeconds(0.3F);
  const auto* hero = part("Hero")->GetComponentInChildren<Unit::View::UISkeletonUnit>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Object().LocalScale(), (Vector3{0.8F, 0.8F, 1}));
  ASSERT_TRUE(part("Foe")->ActiveInHierarchy());
  EXPECT_TRUE(received.empty());

  StepSeconds(8);
  EXPECT_FALSE(part("Foe")->ActiveInHierarchy());
  EXPECT_EQ(received.size(), 1U);
}

class LoginBonusIcon : public Testing::UiTest {};

/// A reward received just now darkens first and is stamped after; its amount shows only where the day asks for it.
TEST_F(LoginBonusIcon, AReceivedRewardIsStampedOnceItHasDarkened) {
  Show(R"(<Include src="Prefabs/Menu/LoginBonus/RewardIcon" name="Icon"/>)");
  auto& icon = Find<LoginBonusItemIcon>("Icon");
  const auto& animator = *Find("Icon").GetComponentInChildren<Engine::Animator>();
  for (const bool isShown : {false, true}) {
    SCOPED_TRACE(isShown ? "amount shown" : "amount hidden");
    icon.SetData({.SequenceNum = 1,
                  .IsDisplayAmountText = isShown,
                  .Status = Model::LoginBonusItemIconStatus::NowGet,
                  .Reward = {nullptr, 3}});
    icon.Show(false);
    StepSeconds(0.1F);
    EXPECT_NE(animator.CurrentState(), "LoginBonus_ItemGetBand_Get") << "stamped while it darkens";
    StepSeconds(0.2F);
    EXPECT_EQ(animator.CurrentState(), "LoginBonus_ItemGetBand_Get");
    EXPECT_EQ(Below(Find("Icon"), "AmountRow").ActiveSelf(), isShown);
    EXPECT_EQ(TextBelow(Find("Icon"), "Amount"), "3");
    StepSeconds(1);
  }
}

// The first sheet waits for its pixels, made aside, rather than keep the screen still in the frame that shows it: a sheet
// without days shows as soon as its backdrop has come, and its pixels are begun only then.
TEST_F(LoginBonusTop, TheFirstSheetShowsOnceItsPicturesAreMade) {
  Testing::MountPackedContent();
  host_.Show();
  auto sheet = Sheet(1, true, 0);
  sheet.LoginBonusSheetGroup.BackGroundId = 1;
  // Frames on the game's own clock, each drawn. For the first few the threads that make pixels are kept busy, as on a loaded
  // machine, so that the sheet's pictures are not made in the frames that begin them; from then on what a frame begins is made
  // before the next, so that the half second that the sheet may wait is never reached, on however slow a machine.
  constexpr int BusyFrames = 10;
  std::optional<Testing::BusyRasterisers> busy(std::in_place);
  Testing::Robot game(host_, [&busy](Engine::Host& host) {
    host.Step();
    host.Show();
    if (!busy) Engine::RasterJobs::WaitUntilIdle();
  });
  view_->Show({sheet});
  for (int frame = 0; frame < 120 && Shown() != std::vector{true}; ++frame) {
    if (frame == BusyFrames) busy.reset();
    game.Step();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame waited for the first sheet's pictures, " << frame << " frames in.";
  }
  ASSERT_EQ(Shown(), (std::vector{true}));
  game.Step();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The first sheet's first frame waited for its pictures.";
}

// The first sheet waits for the pictures that its readying began and for nothing else: a picture whose pixels come only once
// it is let holds the sheet, half a second at most, when it lies on the sheet, and not when pictures are being made for another
// view all along.
TEST_F(LoginBonusTop, TheFirstSheetWaitsForItsOwnPicturesAlone) {
  host_.Show();
  Testing::Robot game(host_, [](Engine::Host& host) {
    host.Step();
    host.Show();
  });
  const int mostWait = static_cast<int>(60 * LoginBonusTopView::MostFirstSheetWait);
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "a picture on the sheet" : "one of another view");
    view_->Show({Sheet(own ? 2 : 1, false, 0)});
    Testing::GatedMeanwhile gated(own ? Find("Top/BonusParents").Children().back() : nullptr);
    // All but the held picture are made between frames, so that the sheet's wait is counted in frames alone.
    Testing::ExpectItWaitsForItsOwnAlone(
        gated, mostWait, [this] { return Shown() == std::vector{true}; },
        [&game, &gated] {
          game.Step();
          gated.AwaitOthers();
        });
    view_->Remove();
    game.Step();
  }
}

// At the login the path that follows the first sheet is drawn at once when that one closes: its backdrop, logo and hero were
// made while the first showed.
TEST_F(LoginBonusTop, TheNextSheetsPicturesAreMadeWhileTheFirstShows) {
  Testing::MountPackedContent();
  auto path = Sheet(5, true, 2, 2);
  path.IsAdReward = false;
  for (auto& cell : path.LoginBonusRewardCellModels) cell.IsNormal = false;
  using namespace Domain::Unit::Model;
  path.LoginBonusSheetGroup.Unit = UiUnitModel{ResourceId::FromNumber(1015001201), UnitType::Melee};
  host_.Show();
  view_->Show({Sheet(1, true), path});
  StepSeconds(2);
  host_.Show();
  Engine::RasterJobs::WaitUntilIdle();
  ASSERT_EQ(Shown(), (std::vector{true}));

  TapShownClose();
  Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The path's first frame waited for its pictures.";
  EXPECT_NE(Find("Top").GetComponentInChildren<Unit::View::UISkeletonUnit>(), nullptr);
}

}  // namespace
}  // namespace Vorlan::Presentation::LoginBonus::View
