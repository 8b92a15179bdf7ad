#include <gtest/gtest.h>

#include "Presentation/Menu/GachaMenu/View/GachaEmissary.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Fakes/ScriptedRandom.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {
namespace {

using App::Sound::Se;
using Color = Table::ButtonColorType;

/// The summon of a roll, made by its creator from the game's template, with one row for each lottery.
class GachaEmissaryTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Object name="Creator" component="GachaEmissaryCreator" anchor="fill"
                    gachaEmissaryTemplate="Prefabs/Menu/Gacha/GachaEmissary" skipButton="@skip"/>
            <Button id="skip" name="Skip" size="100" anchor="top-right"/>)");
    table_.Rarity_1_Table = {{Table::ButtonConfirmedType::None, false, false, false, 100}};
    table_.Rarity_4_Table = {{Table::ButtonConfirmedType::Rarity4Over, true, false, false, 100}};
    table_.Low_Rarity_Button_Table = {{Color::Gray, Color::Gray, Color::Gray, 100}};
    table_.Rarity_4_Button_Table = {{Color::Silver, Color::Gold, Color::Rainbow, 100}};
    table_.Emissary_Table = {{Table::EmissaryType::Smoke, 100}};
    creator_ = &Find<GachaEmissaryCreator>("Creator");
    creator_->Construct(sounds_, table_, random_);
  }

  static Model::GachaItem Hero(std::int64_t id, int rarity) {
    return {.Unit = Testing::MakeUnit({.id = id, .rarity = {.Rarity = rarity}})};
  }

  /// The colour that a seal shows, 0 for none.
  static int ColorOf(int seal) {
    auto& button = Find(fmt::format("TapButton{}", seal));
    for (int color = 1; color <= 4; ++color) {
      if (Below(button, fmt::format("Color{}", color)).ActiveSelf()) return color;
    }
    return 0;
  }

  static void Tap(int seal) { Below(Find(fmt::format("TapButton{}", seal)), "Seal").Require<Engine::Button>().Click(); }

  Table table_;
  Testing::ScriptedRandom random_;
  Testing::RecordedSounds sounds_;
  GachaEmissaryCreator* creator_ = nullptr;
};

/// The summon stands for the best hero of the roll, counted among all its entries; each tap colours every broken seal with its
/// own colour and sound, and the scan after the third closes the summon once.
TEST_F(GachaEmissaryTest, ItAimsAtTheBestHeroAndTheSealsTakeTheColourOfEachTap) {
  const auto result =
      std::make_shared<Model::GachaResult>(Model::GachaResult{.GachaItems = {{}, {}, {}, Hero(2, 4), Hero(3, 3), Hero(4, 4)}});
  const auto& closed = Record(creator_->OnClosed());
  random_.QueueInts({0});
  creator_->Show(result);
  ASSERT_TRUE(result->ConfirmedProbabillity);
  EXPECT_EQ(result->ConfirmedProbabillity->TargetIndex, 3) << "the items before it count";
  StepSeconds(2.5F);

  Tap(2);
  EXPECT_EQ(ColorOf(2), 2) << "silver";
  EXPECT_EQ(sounds_.effects.back(), App::Sound::SoundSeMap::GetFilePath(Se::GachaEmissaryTab1));
  Tap(1);
  EXPECT_EQ(ColorOf(1), 3) << "gold";
  EXPECT_EQ(ColorOf(2), 3) << "the earlier seal follows";
  EXPECT_EQ(sounds_.effects.back(), App::Sound::SoundSeMap::GetFilePath(Se::GachaEmissaryTab2RareGold));
  Tap(1);
  EXPECT_EQ(ColorOf(3), 0) << "a broken seal takes no second tap";
  Tap(3);
  EXPECT_EQ(ColorOf(1), 4);
  EXPECT_EQ(ColorOf(2), 4);
  EXPECT_EQ(ColorOf(3), 4) << "rainbow";
  EXPECT_EQ(sounds_.effects.back(), App::Sound::SoundSeMap::GetFilePath(Se::GachaEmissaryTab3RareRainbow));
  EXPECT_TRUE(closed.empty()) << "the scan runs first";
  StepSeconds(4);
  EXPECT_EQ(closed, std::vector<bool>{false});
}

/// A skip closes the summon at once and only once; a roll of items alone aims at its first entry and shows no crest.
TEST_F(GachaEmissaryTest, ASkipClosesItOnceAndARollOfItemsAimsAtItsFirstEntry) {
  const auto result = std::make_shared<Model::GachaResult>(Model::GachaResult{.GachaItems = {{}, {}}});
  const auto& closed = Record(creator_->OnClosed());
  creator_->Show(result);
  ASSERT_TRUE(result->ConfirmedProbabillity);
  EXPECT_EQ(result->ConfirmedProbabillity->TargetIndex, 0);
  EXPECT_EQ(result->ConfirmedProbabillity->ButtonTable.Button3, Color::Gray) << "the lottery of rarity 1";
  EXPECT_FALSE(Below(Find("Creator"), "SeriesCrest").Require<Common::View::ContentImage>().IsVisible());
  auto& skip = Find<Engine::Button>("Skip");
  skip.Click();
  skip.Click();
  StepSeconds(5);
  EXPECT_EQ(closed, std::vector<bool>{true});
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
