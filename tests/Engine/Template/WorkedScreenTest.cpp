// The screen that docs/templates.md works through: its markup is read from there, its classes are copied from there.

#include <span>

#include "Core/Text.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Support/Files/SourceFiles.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

struct Quest {
  std::string name;
  std::size_t stars = 0;
};

class QuestCell final : public Component {
 public:
  // Sets every star either on or off, so the result does not depend on how the prefab left them.
  // More stars in the quest than images in the cell simply light them all.
  void Show(const Quest& quest) {
    title_->SetText(quest.name);
    for (std::size_t i = 0; i < stars_.size(); ++i) stars_[i].SetActive(i < quest.stars);
  }

 private:
  Ref<Label> title_{this, "title"};
  RefList<Image> stars_{this, "stars"};
};

class QuestList final : public Component {
 public:
  Stream<> OnBack() const { return backButton_->OnClick(); }
  void Show(std::span<const Quest> quests) {
    // Clears the cells of an earlier call first; without it, showing a second list would append to
    // the old one.
    list_->DestroyChildren();
    for (const Quest& quest : quests) cell_->Instantiate<QuestCell>(*list_).Show(quest);
  }

 private:
  Ref<SceneObject> list_{this, "list"};
  Ref<Button> backButton_{this, "backButton"};
  // Holds a template rather than an object of the screen, from which Show makes one cell for each
  // quest.
  TemplateRef cell_{this, "cell"};
};

VORLAN_COMPONENT(QuestCell);
VORLAN_COMPONENT(QuestList);

/// The first block of markup in the document.
std::string WorkedMarkup() {
  const std::string document = Testing::ReadSourceFile("docs/templates.md");
  const auto [before, rest] = Text::Cut(document, "```xml\n");
  const auto [markup, after] = Text::Cut(rest, "```");
  // An empty rest means that no block of XML was found, and an empty after that it is not closed
  // or that nothing follows it.
  if (rest.empty() || after.empty()) Fail("docs/templates.md has no markup");
  return std::string(markup);
}

using WorkedScreen = Testing::EngineTest;

TEST_F(WorkedScreen, ListsTheQuestsWithTheirStarsAndGoesBack) {
  SceneObject& canvas = Build("<Canvas/>");
  auto& view = Template::Parse(WorkedMarkup(), "Prefabs/QuestList")->Instantiate<QuestList>({.parent = &canvas});
  int backs = 0;
  view.OnBack().Subscribe(lifetime_, [&] { ++backs; });
  const Quest quests[] = {{"夕暮れの大通り", 3}, {"高架下の攻防", 1}};
  view.Show(quests);
  // Shown twice on purpose: the list must still hold two cells, not four.
  view.Show(quests);
  Step();

  EXPECT_EQ(Testing::Sight::FindAll("List").at(0)->ChildCount(), 2);
  EXPECT_THAT(Testing::Sight::TextsOf(view.Object()), testing::IsSupersetOf({"メインクエスト", "高架下の攻防", "戻る"}));
  // Three stars of the first quest and one of the second; those switched off are not found.
  EXPECT_EQ(Testing::Sight::FindAll("Stars").size(), 4);
  EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::IsEmpty());
  robot_.Tap("戻る");
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace Vorlan::Engine
