#include <gtest/gtest.h>

#include "Engine/Storage/Preferences.h"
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
  BookChapterCell() {
    Show(R"(<Include src="Prefabs/Menu/Quest/ScenarioBookChapterCell" name="Cell" size="900 128"/>)");
    cell_ = &Find<ScenarioBookChapter>("Cell");
    Part("Move").Require<QuestClearUnlockAnimationSound>().Construct(sounds_);
  }

  Engine::SceneObject& Part(std::string_view name) const {
    return *cell_->Object().FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
  }
  bool IsOn(std::string_view name) const { return Part(name).ActiveInHierarchy(); }

  Testing::RecordedSounds sounds_;
  ScenarioBookChapter* cell_ = nullptr;
};

TEST_F(BookChapterCell, ANewlyOpenedChapterPlaysItsUnlockOnceUnderTheKindsNumber) {
  cell_->Show(Chapter(QuestType::Main, 2, "常夜の女王", {true, false}));
  Step();
  EXPECT_FALSE(IsOn("Lock"));
  EXPECT_TRUE(cell_->PlayUnlockAnimation());
  EXPECT_TRUE(IsOn("Lock"));
  EXPECT_EQ(Engine::Preferences::Current().GetInt("ScenarioBookChapterUnlockAnimation_1_2"), 1);
  StepSeconds(1.5F);
  EXPECT_FALSE(IsOn("Lock"));

  cell_->Show(Chapter(QuestType::Main, 2, "常夜の女王", {true, false}));
  EXPECT_FALSE(cell_->PlayUnlockAnimation());
  EXPECT_FALSE(IsOn("Lock"));
}

TEST_F(BookChapterCell, ALockedOrEmptyChapterStaysLockedAndAnEventChapterHidesItsTitle) {
  cell_->Show(Chapter(QuestType::CycleEvent, 1, "", {}));
  Step();
  EXPECT_TRUE(IsOn("Lock"));
  EXPECT_FALSE(cell_->PlayUnlockAnimation());
  EXPECT_FALSE(IsOn("TitleText"));
  EXPECT_EQ(Part("UnlockedEpisodes").Require<Engine::Label>().Text(), "0");
  EXPECT_EQ(Part("Episodes").Require<Engine::Label>().Text(), "0");
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
