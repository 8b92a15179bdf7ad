/*
 * Checks the quest menu's scenario book at three levels: one chapter cell, the chapter list with
 * its timing, and the presenter that decides when the list is filled. The first two put layouts on
 * a screen through UiTest, step frames and read the objects back by name. Both depend on the
 * current Preferences, where a played unlock is kept as 1 under a key made of the quest kind's
 * number and the chapter id. The presenter's fixture needs no screen, because it stands in for the
 * views itself. Chapter() makes the models for all three.
 */
#include <gtest/gtest.h>

#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/Menu/QuestMenu/Presenter/ScenarioBook.h"
#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Menu/QuestMenu/View/ScenarioBook.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {
namespace {

using Domain::Master::Model::QuestType;
using ChapterModel = Domain::Quest::Model::ScenarioBookChapter;
using Domain::Quest::Model::ScenarioBookEpisode;

// Makes one episode per entry of `unlocked`, with quest ids counted from 1: {true, false} gives
// quest 1 open and quest 2 locked. An empty vector gives a chapter without episodes.
ChapterModel Chapter(QuestType kind, int id, std::string title, std::vector<bool> unlocked) {
  ChapterModel chapter{.ID = id, .QuestType = kind, .Title = std::move(title), .ImageName = "chapter_avenue"};
  int quest = 0;
  for (const bool isUnlock : unlocked) {
    chapter.Episodes.Datas.push_back(
        ScenarioBookEpisode{.QuestType = kind, .QuestId = ++quest, .ChapterId = id, .Title = "話", .IsUnlock = isUnlock});
  }
  return chapter;
}

/// A chapter cell of the game's own template.
class BookChapterCell : public Testing::UiTest {
 protected:
  // The cell and its sound component get their dependencies by hand here, as no container injects
  // them. Both need them before a test asks for the unlock animation.
  BookChapterCell() {
    Show(R"(<Include src="Prefabs/Menu/Quest/ScenarioBookChapterCell" name="Cell" size="900 128"/>)");
    cell_ = &Find<ScenarioBookChapter>("Cell");
    cell_->Construct(Engine::Preferences::Current());
    Part("Move").Require<QuestClearUnlockAnimationSound>().Construct(sounds_);
  }

  // Searches inactive objects too, because the tests ask about parts such as Lock while they are
  // off. The result is dereferenced unchecked, so the name must exist in the prefab.
  Engine::SceneObject& Part(std::string_view name) const {
    return *cell_->Object().FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
  }
  bool IsOn(std::string_view name) const { return Part(name).ActiveInHierarchy(); }

  Testing::RecordedSounds sounds_;
  ScenarioBookChapter* cell_ = nullptr;
};

// One open episode out of two is enough for the chapter to count as open. The lock is off after
// Show, comes on when the animation starts, and is gone again within 1.5 s.
TEST_F(BookChapterCell, ANewlyOpenedChapterPlaysItsUnlockOnceUnderTheKindsNumber) {
  cell_->Show(Chapter(QuestType::Main, 2, "常夜の女王", {true, false}));
  Step();
  EXPECT_FALSE(IsOn("Lock"));
  EXPECT_TRUE(cell_->PlayUnlockAnimation());
  EXPECT_TRUE(IsOn("Lock"));
  // The record is written when the animation starts, not when it ends: no frame has been stepped
  // since PlayUnlockAnimation. Leaving halfway therefore does not bring the animation back.
  EXPECT_EQ(Engine::Preferences::Current().GetInt("ScenarioBookChapterUnlockAnimation_1_2"), 1);
  StepSeconds(1.5F);
  EXPECT_FALSE(IsOn("Lock"));

  // The same chapter shown again finds the 1 under its key, so the call returns false and the lock
  // is not switched on for a second run.
  cell_->Show(Chapter(QuestType::Main, 2, "常夜の女王", {true, false}));
  EXPECT_FALSE(cell_->PlayUnlockAnimation());
  EXPECT_FALSE(IsOn("Lock"));
}

// With no episodes nothing can be open, so the lock stays, the unlock is refused and both counters
// read "0" instead of being left blank.
TEST_F(BookChapterCell, ALockedOrEmptyChapterStaysLockedAndAnEventChapterHidesItsTitle) {
  cell_->Show(Chapter(QuestType::CycleEvent, 1, "", {}));
  Step();
  EXPECT_TRUE(IsOn("Lock"));
  EXPECT_FALSE(cell_->PlayUnlockAnimation());
  EXPECT_FALSE(IsOn("TitleText"));
  EXPECT_EQ(Part("UnlockedEpisodes").Require<Engine::Label>().Text(), "0");
  EXPECT_EQ(Part("Episodes").Require<Engine::Label>().Text(), "0");
}

/// The chapter list of the quest menu's own layout, over a book of five chapters: the four that fit are made.
class BookChapterList : public Testing::UiTest {
 protected:
  BookChapterList() {
    Show(R"(
      <Object name="Chapters" component="ScenarioBookChapters" size="1200 620">
        <Column anchor="fill" gap="14">
          <Row gap="16" align="center">
            <BackButton id="backButton"/>
            <HomeButton id="homeButton"/>
            <Mask size="440 80"><ContentImage id="bannerImage" anchor="fill"/></Mask>
          </Row>
          <LoopScrollView id="loopScrollView" name="List" grow="1" gap="14" padding="14 14">
            <Template id="chapterObject"><Include src="Prefabs/Menu/Quest/ScenarioBookChapterCell"/></Template>
          </LoopScrollView>
        </Column>
      </Object>)");
    view_ = &Find<ScenarioBookChapters>("Chapters");
    // As the menu's container injects each cell that the list makes.
    view_->Object().GetComponentInChildren<App::ScrollRect::LoopScrollView>()->OnCreated<ScenarioBookChapter>().Subscribe(
        lifetime_, [](ScenarioBookChapter* cell) { cell->Construct(Engine::Preferences::Current()); });
    // Makes a handler that notes its event with the frame number. `what` is copied into the
    // handler, which outlives this constructor, while frame_ is read when the event fires.
    const auto note = [this](std::string what) {
      return [this, what] { events_.push_back(fmt::format("{} {}", what, frame_)); };
    };
    view_->OnStartedAnimation().Subscribe(lifetime_, note("started"));
    view_->OnEndedAnimation().Subscribe(lifetime_, note("ended"));
    view_->OnClickChapter().Subscribe(
        lifetime_, [this](const ChapterModel& chapter) { events_.push_back(fmt::format("chapter {} {}", chapter.ID, frame_)); });
  }

  /// Shows a book in which only chapter `newlyOpen` has not played its unlock yet.
  void ShowBook(int newlyOpen) {
    Domain::Quest::Model::ScenarioBookChapters book;
    for (int id = 1; id <= 5; ++id) {
      book.Datas.push_back(Chapter(QuestType::Main, id, "章", {true}));
      Engine::Preferences::Current().SetInt(fmt::format("ScenarioBookChapterUnlockAnimation_1_{}", id), id == newlyOpen ? 0 : 1);
    }
    view_->Show(book, true);
    // The sounds are handed over after Show because the cells that carry them are made by it. This
    // must come before the first frame is stepped, as an unlock may play from then on.
    for (auto* sound : view_->Object().GetComponentsInChildren<QuestClearUnlockAnimationSound>()) sound->Construct(sounds_);
  }
  /// Steps frames of 1/60 s; what happens during the n-th is noted with n.
  void Frames(int count) {
    for (; count > 0; --count) {
      // Counted before the step, so an event raised by Show or Click, ahead of any step, is noted
      // with 0 and one in the first step with 1.
      ++frame_;
      Step();
    }
  }

  Testing::RecordedSounds sounds_;
  ScenarioBookChapters* view_ = nullptr;
  std::vector<std::string> events_;
  int frame_ = 0;
};

// Touches are held from the first cell's entry to the end of the unlocks: a tenth of a second a cell, a second more when one
// plays. The choice is told only once the tapped chapter's copy has gone.
TEST_F(BookChapterList, CellsEnterATenthOfASecondApartAndANewUnlockHoldsTouchesASecondLonger) {
  ShowBook(0);
  Frames(60);
  // Four cells at 0.1 s are 0.4 s, or 24 frames of 1/60 s. The unlock phase is announced even when
  // nothing is new, so it starts and ends within frame 24.
  EXPECT_EQ(events_, (std::vector<std::string>{"started 0", "ended 24", "started 24", "ended 24"})) << "4 cells, none new";

  events_.clear();
  frame_ = 0;
  ShowBook(3);
  Frames(120);
  // Entry again ends at 24, then the one unlock adds 1 s, or 60 frames: 24 + 60 = 84.
  EXPECT_EQ(events_, (std::vector<std::string>{"started 0", "ended 24", "started 24", "ended 84"}));
  EXPECT_EQ(Engine::Preferences::Current().GetInt("ScenarioBookChapterUnlockAnimation_1_3"), 1);

  events_.clear();
  frame_ = 0;
  view_->Object()
      .FindIf([](Engine::SceneObject& o) { return o.Name() == "ScenarioBookChapter2"; })
      ->GetComponentInChildren<Engine::Button>()
      ->Click();
  Frames(40);
  // The tap holds touches for half a second, 30 frames. The chapter is told in that same frame but
  // after "ended", so a listener is called with touches already released. In "chapter 2 30" the 2
  // is the chapter's id and the 30 the frame.
  EXPECT_EQ(events_, (std::vector<std::string>{"started 0", "ended 30", "chapter 2 30"}));
}

/// The chapter list's presenter over views that note what they are asked.
class BookChaptersPresenter : public ::testing::Test,
                              Presenter::IScenarioBookChaptersRenderer,
                              Presenter::IScenarioBookChaptersObservable,
                              Presenter::IScenarioBookGenresRenderer,
                              Presenter::IScenarioBookEpisodesRenderer,
                              Domain::Home::UseCase::IMenuTransition,
                              App::TouchSystem::ITouchEnableManager {
 protected:
  static Domain::Quest::Model::ScenarioBookChapters Book(QuestType kind, int chapters) {
    Domain::Quest::Model::ScenarioBookChapters book;
    for (int id = 1; id <= chapters; ++id) book.Datas.push_back(Chapter(kind, id, "", {true}));
    return book;
  }

  // Only the two Show overloads that concern the list leave a note: filling it notes the chapter
  // count and the header flag, showing it as it stands notes "again". The streams never fire, so
  // the presenter is driven by direct calls alone.
  void Show(const Domain::Quest::Model::ScenarioBookChapters& chapters, bool isMain) override {
    shown_.push_back(fmt::format("{} {}", chapters.Count(), isMain ? "main" : "event"));
  }
  void Show() override { shown_.emplace_back("again"); }
  void Hide() override {}
  void Show(const ChapterModel&) override {}
  [[nodiscard]] Stream<> OnStartedAnimation() const override { return none_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return none_; }
  [[nodiscard]] Stream<ChapterModel> OnClickChapter() const override { return chapter_; }
  [[nodiscard]] Stream<> OnBack() const override { return none_; }
  [[nodiscard]] Stream<> OnHome() const override { return none_; }
  void Initialize(App::Menu, std::any) override {}
  void Transition(App::Menu, std::any) override {}
  void Return() override {}
  void Disable(std::string_view) override {}
  void Enable(std::string_view) override {}
  void Clear() override {}

  Subject<> none_;
  Subject<ChapterModel> chapter_;
  std::vector<std::string> shown_;
  // Declared last, so the subjects and shown_ exist before the presenter is handed the fixture,
  // and are destroyed after it. The fixture is passed six times, once for each interface it
  // implements.
  Presenter::ScenarioBookChapters presenter_{*this, *this, *this, *this, *this, *this};
};

// Back from the episodes the list is filled again only with the book that a replay's return set; a book chosen among the books
// is shown as it was left, whatever an earlier return set.
TEST_F(BookChaptersPresenter, ABookChosenAmongTheBooksTakesItsHeaderFromTheChoiceAndIsNotFilledAgainOnTheWayBack) {
  presenter_.SetChapters(Book(QuestType::Main, 3));
  presenter_.Show();
  presenter_.Open(Book(QuestType::Main, 0), true);
  presenter_.Show();
  presenter_.Open(Book(QuestType::CycleEvent, 2), false);
  presenter_.Show();
  // SetChapters with the first Show accounts for "3 main". After that each Open fills the list
  // once, even with a book of 0 chapters, and the Show that follows it gives "again". The header
  // follows the flag given to Open: true for "main", false for "event".
  EXPECT_EQ(shown_, (std::vector<std::string>{"3 main", "0 main", "again", "2 event", "again"}));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
