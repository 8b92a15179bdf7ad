/*
 * Tests the small widgets of the reinforcement screens, mostly on inline layouts that name the
 * labels to be read, and the awakening window both as a bare gauge and from its real prefab. Most
 * cases set a value and read the text at once. Those that depend on layout or animation step the
 * stage first, since positions, the gauge and the closing take effect over time.
 */
#include <cmath>
#include <limits>

#include "Domain/Item/Model/Item.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Menu/UnitReinforceMenu/View/SkillLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitDetail.h"
#include "Presentation/Unit/View/AwakingModals.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation {
namespace {

class ReinforceWidgets : public Testing::UiTest {
 protected:
  // Takes a name or a path of names joined by slashes, and needs a label at its end.
  std::string TextOf(std::string_view path) { return Find<Engine::Label>(path).Text(); }
};

TEST_F(ReinforceWidgets, TheCoinLineTurnsToTheInactiveColourWhenCoinsFallShort) {
  Show(R"(<Row name="Coins" component="CoinConsumption" activeColor="white" deactiveColor="#ff0000">
            <Label id="needCoin" name="Need"/><Label id="posessionCoinBefore" name="Before"/>
            <Label id="posessionCoinAfter" name="After"/></Row>)");
  auto& coins = Find<Menu::UnitReinforceMenu::View::CoinConsumption>("Coins");
  const struct {
    int need;
    std::uint64_t held;
    const char* after;
    Color color;
  } cases[] = {{1200, 500, "-700", *Color::ParseHtml("#ff0000")}, {1200, 1200, "0", Color::White()}};
  // The coins held are unsigned and the need is a signed int, so the difference has to be taken as
  // signed: 500 - 1200 must read -700 and not wrap round to a huge number. Holding exactly the
  // 1,200 needed leaves 0 and counts as enough.
  for (const auto& [need, held, after, color] : cases) {
    coins.SetCoin(need, held);
    EXPECT_EQ(TextOf("Need"), "1,200");
    EXPECT_EQ(TextOf("After"), after);
    EXPECT_EQ(Find<Engine::Label>("After").GetColor(), color) << held;
  }
}

TEST_F(ReinforceWidgets, TheStonesShowTheNextAwakeningOrADashAtTheTop) {
  Show(R"(<Row name="Stones" component="UnitRarityInfo"><ItemIcon id="itemIcon"/>
            <Label id="amount" name="Amount"/><Label id="next" name="Next"/></Row>)");
  auto& stones = Find<Menu::UnitReinforceMenu::View::UnitRarityInfo>("Stones");
  using Domain::Menu::UnitReinforceMenu::Model::UnitRarity;
  // Has no next rarity, which is what makes its next amount a dash. As the first case's next
  // rarity it holds 450, so the 200 expected there can only come from NextAmount.
  const auto top = std::make_shared<UnitRarity>(UnitRarity{.Rarity = 10, .Amount = 450});
  const struct {
    std::shared_ptr<const UnitRarity> rarity;
    const char *amount, *next;
  } cases[] = {
      {std::make_shared<UnitRarity>(UnitRarity{.Rarity = 4, .Amount = 150, .NextAmount = 200, .NextRarity = top}), "150", "200"},
      {top, "450", "-"},
      {nullptr, "0", "-"}};
  for (const auto& [rarity, amount, next] : cases) {
    stones.SetRarity(rarity);
    EXPECT_EQ(TextOf("Stones/Amount"), amount);
    EXPECT_EQ(TextOf("Stones/Next"), next);
  }
}

TEST_F(ReinforceWidgets, EmptyMaterialSlotsTakeNoRoomSoThatACentredRowKeepsTheMaterialsInItsMiddle) {
  Show(R"(<Row name="Needs" justify="center" width="800" gap="28">
            <Repeat count="4"><Include src="Prefabs/Menu/UnitReinforce/NeedItem"/></Repeat></Row>)");
  const auto slots = Engine::Stage::Current().FindComponents<Menu::UnitReinforceMenu::View::SkillLevelUpNeedItem>();
  ASSERT_EQ(slots.size(), 4);
  const auto book =
      std::make_shared<Domain::Item::Model::Item>(Domain::Item::Model::ItemType::UnitSkillLevelItem, 1, "書", "", "");
  // The first two slots get the book and the last two get null, which empties a slot whatever
  // amount comes with it.
  for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot]->SetIcon(slot < 2 ? book : nullptr, 9);
  Step();
  const Rect first = Engine::ScreenRect(slots[0]->Object());
  const Rect second = Engine::ScreenRect(slots[1]->Object());
  // The middle of the two filled slots must be the middle of the row. If the two empty ones still
  // took up room, the pair would sit to the left of it.
  EXPECT_NEAR((first.x + second.Max().x) / 2, Engine::ScreenRect(Find("Needs")).Center().x, 0.5);
  EXPECT_FALSE(slots[3]->Object().ActiveSelf());

  // An emptied slot is only switched off, so an item given later must bring it back.
  slots[3]->SetIcon(book, 9);
  EXPECT_TRUE(slots[3]->Object().ActiveSelf());
}

TEST_F(ReinforceWidgets, ASkillsDetailNamesItsNextLevelOrStandsAloneAtTheTop) {
  // Two rows share the id maxLevelInactiveObj, so both belong to the same part of the component
  // and are hidden together at the top level.
  Show(R"(<Column name="Detail" component="SkillLevelUpDetail">
            <Label id="skillName" name="Name"/><Label id="skillDetail" name="Text"/><Label id="skillLevel" name="Level"/>
            <Row id="maxLevelInactiveObj" name="Next"><Label id="skillNextLevel" name="NextLevel"/></Row>
            <Row id="maxLevelInactiveObj" name="Max"><Label id="skillMaxLevel" name="MaxLevel"/></Row></Column>)");
  auto& detail = Find<Menu::UnitReinforceMenu::View::SkillLevelUpDetail>("Detail");
  const Domain::Unit::Model::Skill skill{.Name = "突撃", .Detail = "前へ", .Level = 3};
  // With a next level the name and the text are the next skill's, while the level stays the
  // current 3. Without one, all three come from the current skill and the maximum of 10 is not
  // shown.
  detail.SetSkill(skill, Domain::Unit::Model::Skill{.Name = "突撃改", .Detail = "さらに前へ", .Level = 4}, 10);
  for (const auto& [path, text] :
       {std::pair{"Detail/Name", "突撃改"}, std::pair{"Detail/Text", "さらに前へ"}, std::pair{"Detail/Level", "3"},
        std::pair{"Detail/Next/NextLevel", "4"}, std::pair{"Detail/Max/MaxLevel", "10"}})
    EXPECT_EQ(TextOf(path), text) << path;
  detail.SetSkill(skill, std::nullopt, 10);
  EXPECT_EQ(TextOf("Detail/Name"), "突撃");
  EXPECT_EQ(TextOf("Detail/Text"), "前へ");
  EXPECT_EQ(TextOf("Detail/Level"), "3");
  EXPECT_FALSE(Below(Find("Detail"), "Next").ActiveSelf());
  EXPECT_FALSE(Below(Find("Detail"), "Max").ActiveSelf());
}

/// The awakening gauge, which the top level feeds with rates that are no numbers.
class AwakingGauge : public ReinforceWidgets {
 protected:
  AwakingGauge() {
    Show(R"(<Object name="Modal" component="ModalUnitAwakingLevelUp">
              <RewardIcon id="reward"/><UnitIcon id="unitIcon"/><FillGauge id="awakingGauge" name="Gauge"/>
              <Label id="awakingLevelText" name="Level"/><Object id="levelUpParticle"/>
              <Object id="gaugeAnimator" component="Animator AnimatorHelper"><state name="eff_GaugeMax" duration="0.1"/></Object>
            </Object>)");
  }
  // Steps two seconds, longer than the 1.5 passed in, so the text and fill are read after the
  // routine has run. The modal and the list of sounds persist between calls; a test that counts
  // sounds must clear them or expect the sum.
  std::string Play(int before, float beforeRate, int after, float afterRate) {
    auto& modal = Find<Unit::View::ModalUnitAwakingLevelUp>("Modal");
    modal.Construct(sounds_);
    modal.StartRoutine(modal.PlayAwakingGauge(before, beforeRate, after, afterRate, 1.5F));
    StepSeconds(2);
    return TextOf("Level");
  }
  float Fill() { return Find<Common::View::Gauge>("Gauge").FillAmount(); }

  Testing::RecordedSounds sounds_;
};

TEST_F(AwakingGauge, CountsEachLevelGained) {
  // The label is set first because the window starts from a text already on show; here it matches
  // the level the play begins at.
  Find<Engine::Label>("Level").SetText("覚醒Lv2");
  EXPECT_EQ(Play(2, 0.3F, 4, 0.5F), "覚醒Lv4");
  EXPECT_FLOAT_EQ(Fill(), 0.5F);
  // From 2 to 4 is two levels gained, hence two sounds, one for each time the gauge fills on the
  // way.
  EXPECT_EQ(sounds_.effects.size(), 2U);
}

TEST_F(AwakingGauge, NeverShowsALevelBeyondTheOneReachedAndFillsAtTheTop) {
  // NaN compares false with every number, itself included, so a plain comparison with such a rate
  // cannot tell when the gauge is full.
  const float noNumber = std::numeric_limits<float>::quiet_NaN();
  const float infinite = std::numeric_limits<float>::infinity();
  Find<Engine::Label>("Level").SetText("覚醒Lv3");
  // The gauge fills to the end here, yet no level was gained, so the text must stay at 3 and not
  // move on to 4.
  EXPECT_EQ(Play(3, 0.2F, 3, 1.0F), "覚醒Lv3");
  // The level gained is the only flash: the top level's endless rate fills the gauge without one.
  sounds_.effects.clear();
  EXPECT_EQ(Play(9, noNumber, 10, infinite), "覚醒Lv10");
  EXPECT_FLOAT_EQ(Fill(), 1.0F);
  EXPECT_EQ(sounds_.effects.size(), 1U);
  // Starts and ends at the top, with the two odd rates swapped. The sounds were not cleared since
  // the play before, so a count still at 1 means this one added none.
  EXPECT_EQ(Play(10, infinite, 10, noNumber), "覚醒Lv10");
  EXPECT_FLOAT_EQ(Fill(), 1.0F);
  EXPECT_EQ(sounds_.effects.size(), 1U);
}

TEST_F(ReinforceWidgets, TheAwakeningWindowClosesAtATapBesideIt) {
  auto& root = Build(R"(<Canvas><Include src="Prefabs/App/Modal/ModalUnitAwakingLevelUp"/></Canvas>)");
  Step();
  auto& modal = *root.GetComponentInChildren<Unit::View::ModalUnitAwakingLevelUp>(Engine::Inactive::Include);
  Testing::RecordedSounds sounds;
  // The sounds go in before Initialize, which hands over the levels and rates the window plays.
  modal.Construct(sounds);
  modal.Initialize(
      std::make_shared<Domain::Unit::Model::ModalUnitAwakingLevelUpParameters>(Testing::MakeUnit(), 30, 2, 2, 0.2F, 0.6F));
  // Lets the window open and its gauge play out before the tap; levels 2 to 2 with rates 0.2 to
  // 0.6 make a play without a gain.
  StepSeconds(3);
  bool closed = false;
  // Subscribed only after that wait, so a window that had closed by itself would leave the flag
  // false and fail the test.
  modal.OnClosed().Subscribe(lifetime_, [&] { closed = true; });
  robot_.TapAt({12, 12});
  StepSeconds(2);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Vorlan::Presentation
