#include <algorithm>

#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/Menu/QuestMenu/View/QuestChapters.h"
#include "Presentation/Menu/QuestMenu/View/QuestGenres.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Tutorial/Steps/StepWaits.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {
namespace {

using Domain::Quest::Model::GenreId;
using Domain::Quest::Model::QuestPtr;

constexpr std::string_view GenreList = R"(
<LoopScrollView component="QuestGenres" axis="horizontal" size="$width 400" id="loopScrollView">
  <Template id="questGenreObject">
    <Object component="QuestGenre Animator AnimatorHelper" width="200">
      <state name="Enter" duration="0.1"><track target="Move" alpha="0; 1"/></state>
      <state name="Decide" duration="0.2"/>
      <Object id="group" name="Move" component="CanvasGroup" anchor="fill">
        <Object id="button" component="Button" anchor="fill">
          <ContentImage id="banner" anchor="fill"/>
          <Label id="titleText"/><Label id="captionText"/>
          <Object id="eventDuration"><Label id="eventDurationText"/></Object>
        </Object>
        <NotificationBadge id="notificationBadge"/>
      </Object>
    </Object>
  </Template>
</LoopScrollView>)";

class QuestGenresTest : public Testing::EngineTest {
 protected:
  /// Which cells of the carousel play their entry now, from the left.
  std::string Playing() const {
    std::string playing;
    for (QuestGenre* cell : list_->Cells()) {
      playing += cell->Object().Require<ZqLibrary::Utilities::AnimatorHelper>().IsPlaying() ? 'x' : '.';
    }
    return playing;
  }

  void ShowGenres(int count) {
    list_ = &Carousel(count);
    Domain::Quest::Model::QuestGenres list;
    for (int i = 0; i < count; ++i) list.Datas.push_back({.ID = GenreId::Main});
    list_->Show(list);
    list_->OnEndedQuestGenresAnimation().Subscribe(lifetime_, [this] { ++ended_; });
    list_->StartAnimation();
    Step();
  }

  /// Exactly `count` cells of 200 fit in sight.
  QuestGenres& Carousel(int count) {
    std::string xml(GenreList);
    xml.replace(xml.find("$width"), 6, std::to_string(count * 200));
    return Build<QuestGenres>(xml);
  }

  QuestGenres* list_ = nullptr;
  int ended_ = 0;
};

TEST_F(QuestGenresTest, BannersComeInFromTheMiddleOutwardsInPairs) {
  ShowGenres(5);
  ASSERT_EQ(list_->Cells().size(), 5U);
  EXPECT_EQ(Playing(), ".....");
  StepSeconds(0.5F);
  EXPECT_EQ(Playing(), "..x..");
  StepSeconds(0.2F);
  EXPECT_EQ(Playing(), ".x.x.");
  StepSeconds(0.2F);
  EXPECT_EQ(Playing(), "x...x");
  EXPECT_EQ(ended_, 0);
  StepSeconds(0.2F);
  EXPECT_EQ(ended_, 1);
}

// Each banner, a picture too large to be made in the frame, comes in from a little smaller than it rests: its pixels are made
// while the carousel waits to begin, rather than in the frames in which each cell starts to show.
TEST_F(QuestGenresTest, TheBannersAreMadeBeforeTheyComeIn) {
  std::string xml(GenreList);
  xml.replace(xml.find("$width"), 6, "600");
  xml.replace(xml.find(R"(<track target="Move" alpha="0; 1"/>)"), 35, R"(<track target="Move" alpha="0; 1" scale="0.9; 1"/>)");
  xml.replace(xml.find(R"(<ContentImage id="banner" anchor="fill"/>)"), 41,
              R"(<ContentImage id="banner" anchor="fill"/><Image sprite="Sprites/Battle/AimReach" anchor="fill"/>)");
  list_ = &Build<QuestGenres>("<Canvas>" + xml + "</Canvas>");
  Domain::Quest::Model::QuestGenres genres;
  genres.Datas.resize(3, {.ID = GenreId::Main});
  list_->Show(genres);
  host_.Show();
  list_->StartAnimation();
  StepDrawnAndMade(20);
  // Past the wait of half a second, while they come in.
  ExpectNoFrameHeld(60, "the banners");
}

// The banners' pictures come from the content while the carousel waits to bring them in. The last banner, wrapped round to the
// left of the first, shows only a sliver once it has grown from smaller than it rests: its pixels are made as the picture comes,
// posed as the entry shows it, rather than in the frame in which the sliver first shows.
TEST_F(QuestGenresTest, ABannerWhosePictureComesWhileItWaitsIsMadeBeforeItComesIn) {
  Testing::MountPackedContent();
  std::string xml(GenreList);
  xml.replace(xml.find(R"(size="$width 400")"), 17, R"(size="1334 500" gap="28" padding="12 40")");
  xml.replace(xml.find(R"(width="200")"), 11, R"(width="380")");
  xml.replace(xml.find(R"(<track target="Move" alpha="0; 1"/>)"), 35, R"(<track target="Move" alpha="0; 1" scale="0.9; 1"/>)");
  xml.replace(xml.find(R"(duration="0.1")"), 14, R"(duration="0.3" ease="out-back")");
  list_ = &Build<QuestGenres>("<Canvas>" + xml + "</Canvas>");
  Domain::Quest::Model::QuestGenres genres;
  for (const char* banner :
       {"quest_bnr_main", "quest_bnr_reinforce", "quest_bnr_main_scn", "quest_bnr_event_scn", "quest_bnr_scn"})
    genres.Datas.push_back({.ID = GenreId::Main, .ImageName = banner});
  list_->Show(genres);
  host_.Show();
  list_->StartAnimation();
  const auto cells = list_->Cells();
  ASSERT_TRUE(std::ranges::any_of(cells, [](QuestGenre* cell) { return Engine::ScreenRect(cell->Object()).x < 0; }))
      << "No banner is wrapped round to the left.";
  StepDrawnAndMade(20);
  ExpectNoFrameHeld(60, "the banners");
}

TEST_F(QuestGenresTest, AnEvenNumberStartsWithTheTwoInTheMiddle) {
  ShowGenres(4);
  StepSeconds(0.5F);
  EXPECT_EQ(Playing(), ".xx.");
  StepSeconds(0.2F);
  EXPECT_EQ(Playing(), "x..x");
}

constexpr std::string_view QuestCell = R"(
<Object component="Quest Animator AnimatorHelper" size="600 100">
  <state name="Enter" duration="0.2"/>
  <Object id="parentObject" name="Move" component="Animator" anchor="fill">
    <state name="QuestUnlockStop_Animation" duration="0.01"/>
    <state name="Tab_QuestUnlock_Animation" duration="0.9"/>
    <Object id="unlockAnimatorHelper" component="AnimatorHelper" animator="@parentObject" active="false"/>
    <Object id="button" component="Button" anchor="fill">
      <ContentImage id="banner"/>
      <Object id="difficulty" component="QuestLevel"><Repeat count="5"><Object id="sprites"/></Repeat></Object>
      <Label id="numberText"/><Label id="nameText"/><Label id="costText"/><Label id="recommendPowerText"/>
      <Object id="newIconObject"/><Object id="lockObject"/>
      <Object id="autoBaseIconObject"/><Object id="autoIconObject"/><Object id="skipBaseIconObject"/><Object id="skipIconObject"/>
      <Repeat count="3"><Object id="missionIconObjects"/></Repeat>
    </Object>
  </Object>
</Object>)";

/// Quest 4 of main chapter 2, with one mission cleared.
QuestPtr MainQuest(bool isLocked, const Domain::User::Model::QuestSkipTicket& tickets) {
  auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>>();
  row->ChapterId = 2;
  row->QuestId = 4;
  auto quest = std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{.ID = 4,
                                                                                         .ChapterID = 2,
                                                                                         .RecommendPower = 123456,
                                                                                         .QuestSkip = {false, false, 0, tickets},
                                                                                         .UnlockCondition = {!isLocked}});
  quest->QuestMissions.Missions.emplace_back(1, 1, true, Domain::Item::Model::Reward{});
  quest->Battle.Quest = row;
  return quest;
}

class QuestCellTest : public Testing::EngineTest {
 protected:
  QuestCellTest() { cell_.Construct(Engine::Preferences::Current()); }

  QuestPtr MakeQuest(bool isLocked) { return MainQuest(isLocked, tickets_); }

  bool IsOn(const char* id) const {
    return cell_.Object()
        .FindIf([id](Engine::SceneObject& o) { return o.Name() == id; }, Engine::Inactive::Include)
        ->ActiveSelf();
  }

  Domain::User::Model::QuestSkipTicket tickets_;
  Quest& cell_ = Build<Quest>(QuestCell);
};

TEST_F(QuestCellTest, AQuestOpenedSinceTheLastVisitUnlocksOnceByItsKindsName) {
  cell_.Show(MakeQuest(false));
  Step();
  EXPECT_EQ(cell_.PreferencesKey(), "QuestUnlockAnimation_Main_2_4");
  EXPECT_EQ(cell_.Object().Name(), "Quest4");
  EXPECT_TRUE(IsOn("LockObject")) << "waits for its unlock";
  EXPECT_FALSE(IsOn("NewIconObject"));
  EXPECT_TRUE(cell_.PlayUnlockAnimation(true));
  EXPECT_EQ(Engine::Preferences::Current().GetInt("QuestUnlockAnimation_Main_2_4"), 1);
  StepSeconds(1);
  EXPECT_FALSE(IsOn("LockObject"));
  EXPECT_TRUE(IsOn("NewIconObject"));
  EXPECT_FALSE(cell_.PlayUnlockAnimation(true)) << "only once";
}

TEST_F(QuestCellTest, BackFromABattleTheNewlyOpenedQuestShowsOpenAtOnce) {
  cell_.Show(MakeQuest(false));
  Step();
  EXPECT_TRUE(cell_.PlayUnlockAnimation(false));
  EXPECT_FALSE(IsOn("LockObject"));
  EXPECT_TRUE(IsOn("NewIconObject"));
}

TEST_F(QuestCellTest, ALockedQuestKeepsItsLockAndConsumesNothing) {
  cell_.Show(MakeQuest(true));
  Step();
  EXPECT_TRUE(IsOn("LockObject"));
  EXPECT_FALSE(cell_.PlayUnlockAnimation(true));
  EXPECT_EQ(Engine::Preferences::Current().GetInt(cell_.PreferencesKey()), 0);
  EXPECT_EQ(cell_.Object()
                .FindIf([](Engine::SceneObject& o) { return o.Name() == "RecommendPowerText"; })
                ->Require<Engine::Label>()
                .Text(),
            "123,456");
}

// An event's quest may be skipped once its record is held, which is not the same as its clear.
TEST_F(QuestCellTest, TheSkipMarkLightsWhenTheQuestMeetsTheSkipConditionRatherThanWhenItIsCleared) {
  for (const bool isConditionMet : {false, true}) {
    auto quest = MakeQuest(false);
    quest->IsCleared = !isConditionMet;
    quest->QuestSkip = {true, isConditionMet, 30, tickets_};
    cell_.Show(quest);
    EXPECT_EQ(IsOn("SkipIconObject"), isConditionMet);
  }
}

/// A quest and a chapter as their lists make them, from their own templates.
class QuestListCells : public Testing::EngineTest {};

// A tap on a locked quest or chapter asks what opens it, which its list tells: the lock drawn over it lets the tap through.
TEST_F(QuestListCells, ALockedQuestOrChapterTakesTheTapThatAsksWhatOpensIt) {
  Domain::User::Model::QuestSkipTicket tickets;
  const QuestPtr quest = MainQuest(true, tickets);
  auto& root = Build(R"(<Canvas><Column size="1200 400" gap="20">
    <Include src="Prefabs/Menu/Quest/QuestCell"/><Include src="Prefabs/Menu/Quest/QuestChapterCell"/>
  </Column></Canvas>)");
  auto& questCell = *root.GetComponentInChildren<Quest>();
  auto& chapterCell = *root.GetComponentInChildren<QuestChapter>();
  questCell.Construct(Engine::Preferences::Current());
  chapterCell.Construct(Engine::Preferences::Current());
  questCell.Show(quest);
  chapterCell.Show({.ID = 2, .Quests = {{quest}}});
  ASSERT_TRUE(chapterCell.Chapter().IsLock());
  std::vector<std::string> tapped;
  questCell.OnClick().Subscribe(lifetime_, [&](const QuestPtr&) { tapped.emplace_back("quest"); });
  chapterCell.OnClick().Subscribe(lifetime_, [&](QuestChapter*) { tapped.emplace_back("chapter"); });
  Step();
  robot_.Tap("Quest4");
  robot_.Tap("QuestChapter2");
  EXPECT_EQ(tapped, (std::vector<std::string>{"quest", "chapter"}));
}

// The list names the cell that a tap on a locked quest came from, so that what opens it is told over that cell: told over the
// list's middle, it stood away from the quest tapped and over another, often the very quest that it named.
TEST_F(QuestListCells, AQuestListNamesTheLockedCellThatWasTapped) {
  Domain::User::Model::QuestSkipTicket tickets;
  const QuestPtr locked = MainQuest(true, tickets);
  const auto open = std::make_shared<Domain::Quest::Model::Quest>(*MainQuest(false, tickets));
  open->ID = 3;
  auto& root = Build(R"(<Canvas><Column component="Quests" size="1254 700" gap="14">
    <Row><Button id="backButton" size="80 80"/><Button id="homeButton" size="80 80"/></Row>
    <Include id="questChapter" src="Prefabs/Menu/Quest/QuestChapterCell"/>
    <ScrollView grow="1"><Column id="questParent" gap="12" padding="14 14">
      <Template id="questObject"><Include src="Prefabs/Menu/Quest/QuestCell"/></Template>
    </Column></ScrollView>
  </Column></Canvas>)");
  auto& list = *root.GetComponentInChildren<Quests>();
  list.Construct(Engine::Preferences::Current());
  root.GetComponentInChildren<QuestChapter>()->Construct(Engine::Preferences::Current());
  list.Show({.ID = 2, .Quests = {{open, locked}}}, true);
  std::vector<Engine::SceneObject*> cells;
  std::vector<QuestPtr> opened;
  list.OnLock().Subscribe(lifetime_, [&](const Presenter::LockedTap<QuestPtr>& tap) { cells.push_back(tap.Cell); });
  list.OnClick().Subscribe(lifetime_, [&](const QuestPtr& quest) { opened.push_back(quest); });
  StepSeconds(1);
  robot_.Tap("Quest4");
  robot_.Tap("Quest3");
  EXPECT_EQ(cells, std::vector{root.FindIf([](Engine::SceneObject& o) { return o.Name() == "Quest4"; })});
  EXPECT_EQ(opened, std::vector{QuestPtr(open)});
}

// A lesson that points at a newly opened quest lifts the cell once its unlock has ended: lifted while it played, the copy left in
// the list kept the unlock's pose, and its lock showed through the lifted cell.
TEST_F(QuestListCells, ALessonOnANewlyOpenedQuestWaitsUntilItsLockHasGone) {
  Domain::User::Model::QuestSkipTicket tickets;
  auto& root = Build(R"(<Canvas><Column size="1200 200"><Include src="Prefabs/Menu/Quest/QuestCell"/></Column></Canvas>)");
  auto& cell = *root.GetComponentInChildren<Quest>();
  cell.Construct(Engine::Preferences::Current());
  cell.Show(MainQuest(false, tickets));
  const auto* lock = root.FindIf([](Engine::SceneObject& o) { return o.Name() == "Lock"; }, Engine::Inactive::Include);
  const Tutorial::Steps::Wait lesson = Tutorial::Steps::Waits(Engine::Stage::Current(), FrameLoop::Current()).QuestCell("Quest4");
  Testing::ExpectErrorLog("SoundPlayer is not initialized.");
  cell.PlayEnterAnimation();
  int frames = 0;
  for (; frames < 300 && !lesson->Poll(); ++frames) {
    // The list starts the unlocks once every cell has come in.
    if (frames == 40) ASSERT_TRUE(cell.PlayUnlockAnimation(true));
    Step();
  }
  EXPECT_GT(frames, 40 + 50) << "it waits out the unlock";
  EXPECT_FALSE(lock->ActiveInHierarchy());
}

constexpr std::string_view ChapterList = R"(
<Canvas><Column component="QuestChapters" size="1200 700">
  <Button id="backButton" size="40 40"/><Button id="homeButton" size="40 40"/>
  <Object id="tabGroup" component="QuestChapterTabGroup" height="56">
    <Row id="commonTabGroup" component="TabGroup" anchor="fill">
      <Repeat count="2"><Tab id="tabs" component="QuestChapterTab"><NotificationBadge id="notificationBadge"/></Tab></Repeat>
    </Row>
  </Object>
  <LoopScrollView id="loopScrollView" grow="1">
    <Template id="questChapterObject"><Include src="Prefabs/Menu/Quest/QuestChapterCell"/></Template>
  </LoopScrollView>
</Column></Canvas>)";

// Back from a battle the chapters are shown for a moment only on the way to the quests, hidden: their list is built when they
// are next shown, at rest, and only then takes the touch lock of its unlocks, which it gives back in the same frame.
class QuestChapterList : public Testing::EngineTest {};

TEST_F(QuestChapterList, ChaptersShownHiddenAreBuiltAtRestWhenTheyNextShow) {
  auto& view = Build<QuestChapters>(ChapterList);
  // As the menu's container injects each cell that the list makes.
  view.Object().GetComponentInChildren<App::ScrollRect::LoopScrollView>()->OnCreated<QuestChapter>().Subscribe(
      lifetime_, [](QuestChapter* cell) { cell->Construct(Engine::Preferences::Current()); });
  Domain::User::Model::QuestSkipTicket tickets;
  const QuestPtr quest = MainQuest(false, tickets);
  Engine::Preferences::Current().SetInt("QuestChapterUnlockAnimation_Main_2", 1);
  std::vector<std::string> told;
  view.OnStartedAnimation().Subscribe(lifetime_, [&] { told.emplace_back("started"); });
  view.OnEndedAnimation().Subscribe(lifetime_, [&] { told.emplace_back("ended"); });
  view.Show({{"メイン・ノーマル", {{{.ID = 2, .Quests = {{quest}}}}}}}, 0, true);
  Step();
  EXPECT_FALSE(view.Object().ActiveSelf());
  EXPECT_TRUE(view.Cells().empty());
  EXPECT_TRUE(told.empty());
  view.Show();
  Step();
  ASSERT_EQ(view.Cells().size(), 1U);
  EXPECT_FALSE(view.Cells()[0]->Object().Require<ZqLibrary::Utilities::AnimatorHelper>().IsPlaying());
  EXPECT_EQ(told, (std::vector<std::string>{"started", "ended"}));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
