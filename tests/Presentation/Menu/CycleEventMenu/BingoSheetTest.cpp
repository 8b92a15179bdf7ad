#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::View {
namespace {

/// A bingo sheet of three squares, built as the quest menu builds its own.
class BingoSheet : public Testing::UiTest {
 protected:
  BingoSheet() {
    Show(R"(
      <Object name="Bingo" component="Bingo" size="400 400">
        <Label id="sheetCountText" name="SheetCount"/>
        <Button id="infoButton" text="報酬一覧"/>
        <Repeat count="3"><Include src="Prefabs/Menu/Quest/BingoSquare" id="squares" name="Square$number"/></Repeat>
        <Include src="Prefabs/Menu/Quest/BingoSquare" id="completeSquare"/>
        <Label id="hitCountText" name="HitCount"/>
        <Object id="completedAnimator" component="Animator AnimatorHelper"><state name="MarathonEvent_CompText" duration="0.1"/>
          <Object id="completedObject"/></Object>
        <Object id="rootRewards"><Template id="lineTemplates"><Object name="Line"/></Template></Object>
      </Object>)");
    bingo_ = &Find<Bingo>("Bingo");
    bingo_->OnShowGetReward().Subscribe(lifetime_, [this] { ++rewardSounds_; });
    bingo_->SetSquares(std::vector<Domain::Item::Model::Reward>(3), {});
  }
  /// Whether the square is marked hit, and the pose of its mark.
  std::string Square(int number) const {
    const auto& band = Below(Find(fmt::format("Bingo/Square{}", number)), "Hit");
    return fmt::format("{} {}", band.ActiveSelf(), band.Parent()->Require<Engine::Animator>().CurrentState());
  }

  Bingo* bingo_ = nullptr;
  int rewardSounds_ = 0;
};

// A square already hit when the page opens is posed at rest; a roll's hit plays. Each found id is heard, an unknown one is not.
TEST_F(BingoSheet, HitsAreHeardOncePerFoundIdAndPosedByWhenTheyCame) {
  EXPECT_EQ(bingo_->HitSquare({2, 9, 2}, true), 1);
  EXPECT_EQ(rewardSounds_, 2);
  EXPECT_EQ(Square(2), "true Pass_ItemGetBand_Gotten");
  EXPECT_EQ(bingo_->HitSquare({3}, false), 2);
  EXPECT_EQ(Square(3), "true Pass_ItemGetBand_Get");
  EXPECT_EQ(Square(1).substr(0, 5), "false");
}

// The player's data give -1 for the sheet and its hits while the event has no roulette record; the sheet does not show them.
TEST_F(BingoSheet, ASheetNumberAndHitCountOfNoRecordAreNotShown) {
  bingo_->SetSheetId(3);
  bingo_->UpdateCompleted(5);
  EXPECT_EQ(TextBelow(bingo_->Object(), "SheetCount"), "3周目");
  EXPECT_EQ(TextBelow(bingo_->Object(), "HitCount"), "5");
  bingo_->SetSheetId(-1);
  bingo_->UpdateCompleted(-1);
  EXPECT_EQ(TextBelow(bingo_->Object(), "SheetCount"), "");
  EXPECT_EQ(TextBelow(bingo_->Object(), "HitCount"), "0");
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::View
