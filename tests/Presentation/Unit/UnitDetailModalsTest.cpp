/*
 * Opens the unit detail modals from their own prefabs and checks their texts, visible rows,
 * buttons and reported events. Open replaces the modal on the screen and hands it its parameters;
 * Part, Text, Tappable and Press then reach into the shown modal by object name. The cases cover
 * the detail itself, the three paging info modals, parameters of the wrong type and the conversion
 * of awakening stones.
 */
#include "Engine/Ui/ScrollView.h"
#include "Presentation/Unit/View/AwakingModals.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

using namespace Domain::Unit::Model;
using Domain::InGame::Model::TimeUnit;

class UnitDetailModals : public Testing::UiTest {
 protected:
  // Modal is the component looked for in the prefab. A base class will do, which lets one loop
  // open several kinds of modal.
  template <class Modal>
  Modal& Open(std::string_view prefab, std::shared_ptr<App::Modal::Parameters> parameters) {
    // The former modal goes first and a frame passes, so that its parts are off the screen before
    // the next one is built.
    if (shown_) shown_->Destroy();
    Step();
    shown_ = &Build(fmt::format(R"(<Canvas><Include src="{}"/></Canvas>)", prefab));
    auto& modal = *shown_->GetComponentInChildren<Modal>(Engine::Inactive::Include);
    modal.Initialize(std::move(parameters));
    // Gives the modal a second's worth of frames at 60 a second to fill and open before anything
    // is read or pressed.
    Step(60);
    return modal;
  }

  // Searches the whole modal unless a narrower root is given. Rows reuse the same part names, such
  // as CoolTime in both ActiveSkill and PassiveSkill1, so those need their row as the root. The
  // part must exist, hidden or not.
  Engine::SceneObject& Part(std::string_view name, Engine::SceneObject* under = nullptr) const {
    return *Engine::Handle(
        (under ? under : shown_)->FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  }
  std::string Text(std::string_view row, std::string_view name) const {
    return Part(name, &Part(row)).Require<Engine::Label>().Text();
  }
  std::string Text(std::string_view name) const { return Part(name).Require<Engine::Label>().Text(); }
  bool Tappable(std::string_view name) const { return Part(name).Require<Engine::Button>().Interactable(); }
  void Press(std::string_view name, Engine::SceneObject* under = nullptr) {
    // Taps a point on the screen, not the button itself, so the part must have been scrolled into
    // view.
    robot_.TapAt(Engine::ScreenRect(Part(name, under)).Center());
    Step(10);
  }

  // Null until the first Open, so Part needs an opened modal or a root of its own.
  Engine::SceneObject* shown_ = nullptr;
};

/// A hero with a 5 % critical rate and half again as much critical damage, an active skill without cool times, one passive
/// and one unison.
UnitPtr Hero() {
  // Both rates are in ten-thousandths: 500 reads as 5%, and 5000 is the extra damage on top of the
  // normal 1, shown as 1.5 times.
  RarityStatus::Values rarity{.Level = 12, .MaxLevel = 40, .CriticalRate = 500, .CriticalDamageRate = 5000};
  Unisons unisons{{std::make_shared<Unison>(7, 2, "双刃", "攻撃力+10%", "2体編成")}};
  auto sample = Testing::MakeUnit({.rarity = rarity, .unisons = unisons});
  // A copy, so the changes below do not reach the sample; the unit returned is built anew from the
  // sample's other parts and these skills.
  auto skills = sample->Skills();
  skills.ActiveSkill = {.Name = "突撃", .Level = 2, .SkillType = SkillType::Active};
  skills.PassiveSkillList = {
      {.Name = "鉄壁", .Level = 3, .CoolTime = TimeUnit::CreateSeconds(12), .SkillType = SkillType::Passive1}};
  return std::make_shared<Domain::Unit::Model::Unit>(sample->Profile(), sample->Status(), sample->RarityStatus(),
                                                     sample->ClassStatus(), skills, sample->Unisons());
}

TEST_F(UnitDetailModals, TheDetailShowsTheValuesAndOnlyTheRowsThatTheUnitHas) {
  const UnitPtr hero = Hero();
  // The mark for full reinforcement is the one thing that differs between the passes; every other
  // expectation holds for both.
  for (const bool isMax : {false, true}) {
    auto& modal = Open<ModalUnitDetail>("Prefabs/App/Modal/ModalUnitDetail", std::make_shared<UnitDetailParameters>(hero, isMax));
    EXPECT_EQ(Part("MaxReinforceMark").ActiveSelf(), isMax);
    EXPECT_EQ(Text("CriticalRate"), "5%");
    EXPECT_EQ(Text("CriticalDamageRate"), "1.5倍");
    // Cool times that were never set read as a dash, not as zero seconds.
    EXPECT_EQ(Text("ActiveSkill", "FirstCoolTime"), "ー");
    EXPECT_EQ(Text("ActiveSkill", "CoolTime"), "ー");
    EXPECT_EQ(Text("PassiveSkill1", "CoolTime"), "12秒");
    EXPECT_EQ(Text("ClassFeatures", "SearchRange"), "ー");
    EXPECT_EQ(Text("ClassFeatures", "Speed"), "ー");
    EXPECT_FALSE(Part("PassiveSkill2").ActiveSelf());
    EXPECT_TRUE(Part("Unison1").ActiveSelf());
    EXPECT_FALSE(Part("Unison2").ActiveSelf());
    EXPECT_FALSE(Part("NoUnison").ActiveSelf());

    const auto& skills = Record(modal.OnOpenSkillInfo());
    const auto& specials = Record(modal.OnOpenSpecialSkillInfo());
    const auto& visuals = Record(modal.OnOpenUnitVisual());
    // This click is reported by the unison in the model, not by the modal. The hero is shared by
    // both passes, so each pass takes a fresh record and expects one click in it.
    const auto& unisons = Record(hero->Unisons().UnisonList[0]->OnClick());
    // One end of the scroll brings the skill and visual buttons under the tap; the unison's button
    // needs the other end, set further down.
    Part("DetailScroll").Require<Engine::ScrollView>().SetNormalizedPosition({0, 1});
    Step();
    Press("SkillInfoButton", &Part("PassiveSkill1"));
    Press("SpecialSkillInfoButton");
    Press("UnitVisualButton");
    ASSERT_EQ(skills.size(), 1U);
    // The event carries the unit together with the skill pressed, so the receiver can tell which
    // row it came from.
    EXPECT_EQ(skills[0].first, hero);
    EXPECT_EQ(skills[0].second.Name, "鉄壁");
    EXPECT_EQ(specials, std::vector{hero});
    EXPECT_EQ(visuals, std::vector{hero});
    Part("DetailScroll").Require<Engine::ScrollView>().SetNormalizedPosition({0, 0});
    Step();
    Press("UnisonInfoButton", &Part("Unison1"));
    EXPECT_EQ(unisons.size(), 1U);
  }
}

TEST_F(UnitDetailModals, AUnitWithoutUnisonsShowsTheEmptyState) {
  auto hero = Testing::MakeUnit();
  Open<ModalUnitDetail>("Prefabs/App/Modal/ModalUnitDetail", std::make_shared<UnitDetailParameters>(hero));
  for (const char* row : {"Unison1", "Unison2", "Unison3"}) EXPECT_FALSE(Part(row).ActiveSelf()) << row;
  EXPECT_TRUE(Part("NoUnison").ActiveSelf());
}

TEST_F(UnitDetailModals, ThePagingModalsStartOnTheFirstEntryAndStopAtBothEnds) {
  // Levels run from 1 to 3 in list order, so the level text tells which page is showing.
  std::vector<Skill> skills;
  for (int level = 1; level <= 3; ++level) skills.push_back({.Name = "突撃", .Level = level});
  std::vector<ClassStatus> classes;
  for (int level = 1; level <= 3; ++level) classes.emplace_back(ClassStatus::Values{.Level = level, .Name = "剣士"});
  const struct {
    const char* prefab;
    // Makes parameters from the first n entries, so the same case can open with three pages or
    // with one.
    std::function<std::shared_ptr<App::Modal::Parameters>(std::size_t)> parameters;
    const char* format;
  } cases[] = {
      {"Prefabs/App/Modal/Unit/ModalUnitSkillInfo",
       [&](std::size_t n) {
         return std::make_shared<ModalUnitSkillInfoParameters>(std::vector(skills.begin(), skills.begin() + n));
       },
       "スキルLv {}"},
      {"Prefabs/App/Modal/Unit/ModalUnitSpecialSkillInfo",
       [&](std::size_t n) {
         return std::make_shared<ModalUnitSpecialSkillInfoParameters>(std::vector(skills.begin(), skills.begin() + n));
       },
       "スキルLv {}"},
      {"Prefabs/App/Modal/Unit/ModalUnitClassInfo",
       [&](std::size_t n) {
         return std::make_shared<ModalUnitClassInfoParameters>(std::vector(classes.begin(), classes.begin() + n));
       },
       "タイプLv {}"},
  };
  for (const auto& [prefab, parameters, format] : cases) {
    SCOPED_TRACE(prefab);
    Open<Modal::View::ModalBase>(prefab, parameters(3));
    EXPECT_EQ(Text("LevelText"), fmt::format(fmt::runtime(format), 1));
    EXPECT_FALSE(Tappable("LeftButton"));
    // Two steps from page 1 reach page 3, the last, where the right button goes dead; one step
    // back then shows page 2.
    Press("RightButton");
    Press("RightButton");
    EXPECT_EQ(Text("LevelText"), fmt::format(fmt::runtime(format), 3));
    EXPECT_TRUE(Tappable("LeftButton"));
    EXPECT_FALSE(Tappable("RightButton"));
    Press("LeftButton");
    EXPECT_EQ(Text("LevelText"), fmt::format(fmt::runtime(format), 2));

    // A single entry is the first and the last at once, so neither button may be pressed.
    Open<Modal::View::ModalBase>(prefab, parameters(1));
    EXPECT_FALSE(Tappable("LeftButton"));
    EXPECT_FALSE(Tappable("RightButton"));
  }
}

TEST_F(UnitDetailModals, AModalGivenOtherParametersLogsAndStaysEmpty) {
  // Expected before the modals open, because the errors are logged while they take their
  // parameters.
  Testing::ExpectErrorLog("ModalUnitSkillInfo : Parameter が ModalUnitSkillInfoParameters にキャストできません");
  Testing::ExpectErrorLog("型が違うよ");
  // Valid parameters, but for a different modal: the cast fails on the type, not on a null
  // pointer.
  const auto other = std::make_shared<UnitVisualParameters>(Testing::MakeUnit());
  Open<ModalUnitSkillInfo>("Prefabs/App/Modal/Unit/ModalUnitSkillInfo", other);
  EXPECT_EQ(Text("LevelText"), "");
  Open<ModalUnitClassInfo>("Prefabs/App/Modal/Unit/ModalUnitClassInfo", other);
  EXPECT_EQ(Text("LevelText"), "");
}

// The game opens it only for a hero whose awakening is already at its top, which no sample account reaches.
TEST_F(UnitDetailModals, TheStoneConversionShowsThePointsGainedAndTheBalanceBeforeAndAfter) {
  // The last argument is the balance after the conversion. The one before is worked out from it:
  // 5,000 less the 1,200 gained is 3,800.
  Open<ModalConversionAwakingStone>("Prefabs/App/Modal/ModalConversionAwakingStone",
                                    std::make_shared<ModalConversionAwakingStoneParameters>(
                                        "1015001201", 10, Domain::Item::Model::Reward{.Amount = 1200}, 5000));
  EXPECT_EQ(Text("AcquiredPoint"), "1,200");
  EXPECT_EQ(Text("BeforePoint"), "3,800");
  EXPECT_EQ(Text("AfterPoint"), "5,000");
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
