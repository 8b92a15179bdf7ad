/*
 * Tests the detail tab from both sides of its streams. The first fixture shows the real pages with
 * their row templates, taps them through the robot and records what they emit. The second replaces
 * the pages with subjects, feeds the same kinds of events to the presenter and inspects the modals
 * that the real displayers open. Recording has to begin before the taps, and a page has to be
 * shown before its buttons can be tapped.
 */
#include "Engine/Net/HttpClient.h"
#include "Presentation/Menu/UnitReinforceMenu/Presenter/UnitReinforcePresenters.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitDetail.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {
namespace {

using namespace Domain::Unit::Model;

/// The pages of the reinforcement screen's detail tab, each on its own, with the real row templates.
class ReinforceDetail : public Testing::UiTest {
 protected:
  // Copies the sample's skills and profile, changes the copies and builds a new unit from them and
  // the untouched parts. Each movie adds one title and one address at the same index, so the two
  // lists stay equally long. A movie is just the short key, such as "b", that the page turns into
  // a full link.
  static UnitPtr Hero(std::vector<std::string> movies = {}, Unisons unisons = {}) {
    auto sample = Testing::MakeUnit({.unisons = std::move(unisons)});
    auto skills = sample->Skills();
    skills.SpecialSkill = {.Name = "落日", .Level = 2, .SkillType = SkillType::Special};
    skills.ActiveSkill = {.Name = "突撃", .Level = 3, .SkillType = SkillType::Active};
    skills.PassiveSkillList = {{.Name = "鉄壁", .Level = 1, .SkillType = SkillType::Passive1}};
    auto profile = sample->Profile();
    for (const std::string& movie : movies) {
      profile.MoviesTitle.push_back(movie + " 紹介");
      profile.MoviesUrl.push_back(movie);
    }
    return std::make_shared<Domain::Unit::Model::Unit>(profile, sample->Status(), sample->RarityStatus(), sample->ClassStatus(),
                                                       skills, sample->Unisons());
  }

  // Counts by the start of the name, so numbered or suffixed copies are included. The name is the
  // only thing tested here; that hidden objects go uncounted rests on which objects ForEach
  // visits.
  static int CountActive(std::string_view root, std::string_view name) {
    int count = 0;
    Find(root).ForEach([&](Engine::SceneObject& object) { count += object.Name().starts_with(name); });
    return count;
  }
};

TEST_F(ReinforceDetail, TheSpecialSkillAsksForTheAwakeningAndEachRowForItsOwnSkill) {
  Show(R"(<Column name="Skills" component="SkillList" size="900 700">
            <SpecialSkillDetail id="specialSkill"/>
            <LoopScrollView id="scrollRect" grow="1"><Template id="row"><SkillListScrollItem/></Template></LoopScrollView>
          </Column>)");
  auto& page = Find<SkillList>("Skills");
  // Both are references to lists that keep growing, so the sizes read later include taps made
  // after this point.
  const auto& special = Record(page.OnSpecialSkillInfo());
  const auto& skills = Record(page.OnSkillInfo());
  const UnitPtr hero = Hero();
  page.Show(hero);
  Step(2);

  robot_.Tap("SpecialSkillInfoButton");
  Step(2);
  ASSERT_EQ(special.size(), 1U);
  EXPECT_EQ(special[0], hero);
  // The rows are the special skill first, then the active skill and the passive one.
  for (const auto& [row, type] :
       {std::pair{"SkillInfoButton[0]", SkillType::Special}, std::pair{"SkillInfoButton[2]", SkillType::Passive1}}) {
    robot_.Tap(row);
    Step(2);
    ASSERT_FALSE(skills.empty()) << row;
    EXPECT_EQ(skills.back().first, hero);
    EXPECT_EQ(skills.back().second.SkillType, type) << row;
  }
  // Two row taps make two entries, and the awakening stream still has its one from the button
  // above. The row of the special skill therefore reports as a skill, although it shows the same
  // skill as that button.
  EXPECT_EQ(skills.size(), 2U);
  EXPECT_EQ(special.size(), 1U);
}

TEST_F(ReinforceDetail, AUnisonRowAsksForItsUnitsAndAUnitWithoutUnisonsShowsTheEmptyState) {
  Show(R"(<Object name="Unisons" component="UnizonInfo" size="900 600">
            <LoopScrollView id="scrollRect" anchor="fill"><Template id="row"><UnisonScrollItem/></Template></LoopScrollView>
            <Object id="empty" name="Empty"/>
          </Object>)");
  auto& page = Find<UnizonInfo>("Unisons");
  const auto& asked = Record(page.OnUnisonInfo());
  const auto first = std::make_shared<Unison>(7, 2, "双刃", "攻撃力+10%", "2体編成");
  const auto second = std::make_shared<Unison>(8, 3, "三連", "HP+5%", "3体編成");
  // A missing entry among them is skipped.
  page.Show(Hero({}, {{first, nullptr, second}}));
  Step(2);
  // Three entries with one null give two rows, and the rows are numbered without a gap: index 1
  // below is the second unison, not the missing one.
  EXPECT_EQ(CountActive("Unisons", "UnisonInfoButton"), 2);
  EXPECT_FALSE(Find("Unisons").Find("Empty")->ActiveSelf());
  robot_.Tap("UnisonInfoButton[1]");
  Step(2);
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0], second);

  // The last unit's unisons no longer report.
  page.Show(Hero());
  Step(2);
  // The old unison's row is gone, so its event is raised directly. The count stays at 1 only if
  // the page dropped its subscription when it was given the next unit.
  second->OnSelect();
  EXPECT_EQ(asked.size(), 1U);
  EXPECT_TRUE(Find("Unisons").Find("Empty")->ActiveSelf());
}

TEST_F(ReinforceDetail, VideoLinksAreMadeAsNeededAndKeptForTheNextUnit) {
  // The settings take their address from this server, so the link expected at the end is built on
  // the same base as the one the page makes.
  Testing::LocalServer server;
  Config::Global settings{Testing::SampleSettings(server.Url())};
  Show(R"(<Column name="Detail" component="DetailInfo" size="1000 600">
            <SeriesImage id="titleImage"/><Label id="info"/>
            <Row id="contetntRoot" name="Links"><Template id="videoThumbnail"><VideoThumbnail name="VideoLink"/></Template></Row>
          </Column>)");
  auto& page = Find<DetailInfo>("Detail");
  // The page needs the settings and the client before its first Show, as it has no others to build
  // links with.
  page.Construct(settings, Engine::HttpClient::Current());
  const auto& taps = Record(page.OnVideoLinkTap());
  page.Show(Hero());
  Step();
  // The template itself does not count as a child, so a unit without movies leaves the row empty.
  EXPECT_EQ(Find("Links").ChildCount(), 0);
  page.Show(Hero({"a", "b", "c"}));
  Step();
  EXPECT_EQ(CountActive("Detail", "VideoLink"), 3);
  page.Show(Hero({"x"}));
  Step();
  // Going from three movies to one hides two links and destroys none: three children remain and
  // one is counted.
  EXPECT_EQ(Find("Links").ChildCount(), 3);
  EXPECT_EQ(CountActive("Detail", "VideoLink"), 1);
  page.Show(Hero({"a", "b"}));
  Step();
  robot_.Tap("VideoLink[1]");
  Step();
  // The second link has by now been filled for two units. A single report shows that filling it
  // again replaced the earlier subscription and did not add another.
  ASSERT_EQ(taps.size(), 1U);
  EXPECT_EQ(taps[0], server.Url("/watch?v=b"));
}

/// The detail tab's presenter between fake pages and the real displayers, which look up what their modals show.
class DetailInfoTaps : public testing::Test {
 protected:
  // One object implements all four interfaces the presenter takes. Its streams are subjects the
  // tests push into, and ChangeView notes each index, so the order of the tab changes can be
  // checked too.
  struct Pages final : IUnitDetailRenderer, IUnitDetailObservable, IUnitDetailStatusObservable, IUnitDetailTabGroupObservable {
    [[nodiscard]] Stream<UnisonPtr> OnUnisonInfo() const override { return unisons; }
    [[nodiscard]] Stream<std::string> OnVideoLinkTap() const override { return links; }
    void ChangeView(int index) override { shown.push_back(index); }
    void SetUnitRarity(const Model::UnitRarityPtr&) override {}
    [[nodiscard]] Stream<std::pair<UnitPtr, Skill>> OnSkillInfo() const override { return skills; }
    [[nodiscard]] Stream<UnitPtr> OnSpecialSkillInfo() const override { return special; }
    [[nodiscard]] Stream<std::int64_t> OnArousalDetail() const override { return arousal; }
    [[nodiscard]] Stream<UnitPtr> OnInformation() const override { return information; }
    [[nodiscard]] Stream<int> OnTapped() const override { return tabs; }

    Subject<UnisonPtr> unisons;
    Subject<std::string> links;
    Subject<std::pair<UnitPtr, Skill>> skills;
    Subject<UnitPtr> special;
    Subject<std::int64_t> arousal;
    Subject<UnitPtr> information;
    Subject<int> tabs;
    std::vector<int> shown;
  };

  /// Knows unit 7 only: two awakening levels, three class levels and two skill levels.
  struct Units final : Testing::UnitServiceStub {
    [[nodiscard]] UnitList RequestGetUnitArousalStatus(std::int64_t unitId) const override {
      return unitId == 7 ? UnitList{Hero(), Hero()} : UnitList{};
    }
    [[nodiscard]] std::vector<ClassStatus> RequestGetUnitClassStatuses(std::int64_t unitId, int) const override {
      return unitId == 7 ? std::vector<ClassStatus>(3, ClassStatus(ClassStatus::Values{})) : std::vector<ClassStatus>{};
    }
    [[nodiscard]] std::vector<Skills> RequestGetUnitSkills(std::int64_t unitId) const override {
      Skills skills = Hero()->Skills();
      // Needs the sample unit to have at least one passive skill. The name set here is how the
      // test recognises that the passive slot was looked up.
      skills.PassiveSkillList[0].Name = "鉄壁";
      return unitId == 7 ? std::vector<Skills>(2, skills) : std::vector<Skills>{};
    }
  };

  // Static, so that the nested Units can call it without an instance of the fixture.
  static UnitPtr Hero() { return Testing::MakeUnit({.id = 7}); }

  // Members are built from the top down and destroyed in reverse: the displayers refer to the
  // service and the modals, and the presenter to the pages and the displayers, so each must stay
  // below what it uses.
  Pages pages_;
  Units units_;
  Testing::RecordedModals<ModalArousalInfoParameters> arousalModals_;
  Testing::RecordedModals<ModalUnitClassInfoParameters> classModals_;
  Testing::RecordedModals<ModalUnitSkillInfoParameters> skillModals_;
  Domain::Unit::UseCase::UnitArousalInfoDisplayer arousal_{units_, arousalModals_};
  Domain::Unit::UseCase::UnitClassInfoDisplayer classInfo_{units_, classModals_};
  Domain::Unit::UseCase::UnitSkillInfoDisplayer skillInfo_{units_, skillModals_};
  Presenter::UnitDetail presenter_{pages_, pages_, pages_, pages_, arousal_, classInfo_, skillInfo_};
};

TEST_F(DetailInfoTaps, EachTapOpensItsModalWithWhatTheUnitHas) {
  auto hero = Testing::MakeUnit({.id = 7});
  // Two routes lead to the same modal, one carrying the unit and the other only its id. Each must
  // open it once, with both awakening levels.
  pages_.special.OnNext(hero);
  pages_.arousal.OnNext(7);
  ASSERT_EQ(arousalModals_.opened.size(), 2U);
  for (const auto& opened : arousalModals_.opened) EXPECT_EQ(opened->Units.size(), 2U);

  pages_.information.OnNext(hero);
  ASSERT_EQ(classModals_.opened.size(), 1U);
  EXPECT_EQ(classModals_.opened[0]->ClassStatusList.size(), 3U);

  // The tapped skill carries a slot and no name, so the name found below must come from the
  // service's list: Passive1 picks the first passive skill, once for each of the two levels.
  pages_.skills.OnNext({hero, Skill{.SkillType = SkillType::Passive1}});
  ASSERT_EQ(skillModals_.opened.size(), 1U);
  ASSERT_EQ(skillModals_.opened[0]->SkillList.size(), 2U);
  // The skill of the slot that was tapped, at each level.
  EXPECT_EQ(skillModals_.opened[0]->SkillList[1].Name, "鉄壁");

  pages_.tabs.OnNext(2);
  EXPECT_EQ(pages_.shown, std::vector<int>{2});
}

// The service answers with empty lists for unit 8, and an empty list must open no modal at all,
// not one without contents.
TEST_F(DetailInfoTaps, AUnitWithNothingToShowOpensNothing) {
  const auto stranger = Testing::MakeUnit({.id = 8});
  pages_.special.OnNext(stranger);
  pages_.information.OnNext(stranger);
  pages_.skills.OnNext({stranger, Skill{.SkillType = SkillType::Active}});
  EXPECT_TRUE(arousalModals_.opened.empty());
  EXPECT_TRUE(classModals_.opened.empty());
  EXPECT_TRUE(skillModals_.opened.empty());
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
