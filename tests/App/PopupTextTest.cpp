#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/PopupTextSystem.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Engine/Template/Template.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::App::PopupTextSystem {
namespace {

struct NoModals final : Modal::IObservable {
  [[nodiscard]] Stream<> OnOpen() const override { return opened; }
  [[nodiscard]] Stream<> OnClose() const override { return closed; }
  [[nodiscard]] Stream<Modal::AbstractModal*> OnOpenModal() const override { return modal; }
  Subject<> opened, closed;
  Subject<Modal::AbstractModal*> modal;
};

/// The game's popup over a list that shows a cell whole and the top half of the next.
class PopupTexts : public Testing::UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Object name="List" component="Mask" size="600 300">
      <Column anchor="fill" justify="start"><Object name="First" size="600 200"/><Object name="Second" size="600 200"/></Column>
    </Object>)");
  }

  /// Where the balloon of the message told over that object stands, once it has risen.
  Rect Told(std::string_view over, PopupPlace place = PopupPlace::Over) {
    popups_.Show(Find(over), "クリアすると解放されます", place);
    StepSeconds(0.3F);
    const Rect balloon = Engine::ScreenRect(Find("PopupText/Balloon"));
    StepSeconds(2);
    return balloon;
  }

  NoModals modals_;
  PopupTextSystem popups_{Engine::Template::Load("Prefabs/App/PopupText"), modals_};
};

// A message over a cell that its list shows only in part stands in the middle of the part in sight: in the cell's middle, it
// stood on the list's edge, half over what lies below the list. Over a cell wholly in sight it stands in the cell's middle.
TEST_F(PopupTexts, StandOverThePartOfTheirObjectInSight) {
  const Rect list = Engine::ScreenRect(Find("List"));
  const Rect seen = Engine::ScreenRect(Find("Second")).Intersection(list);
  ASSERT_EQ(Engine::ScreenRect(Find("First")).Intersection(list), Engine::ScreenRect(Find("First")));
  ASSERT_EQ(seen.height, Engine::ScreenRect(Find("Second")).height / 2);
  const Vector2 second = Told("Second").Center();
  EXPECT_NEAR(second.y, seen.Center().y, 1);
  EXPECT_NEAR(second.x, seen.Center().x, 1);
  const Vector2 first = Told("First").Center();
  EXPECT_NEAR(first.y, CenterOf("First").y, 1);
}

// What a locked cell needs is told beside it, so that its lock stays in sight: below the cell where the list has room, and
// above the part in sight of one that the list's edge cuts. Either way it stays within the list.
TEST_F(PopupTexts, StandBesideTheirObjectWithinItsList) {
  const Rect list = Engine::ScreenRect(Find("List"));
  const Rect first = Engine::ScreenRect(Find("First"));
  const Rect below = Told("First", PopupPlace::Beside);
  EXPECT_NEAR(below.y + below.height, first.y, 1);
  EXPECT_NEAR(below.Center().x, first.Center().x, 1);
  const Rect above = Told("Second", PopupPlace::Beside);
  EXPECT_NEAR(above.y, first.y, 1);
  for (const Rect& balloon : {below, above}) {
    EXPECT_EQ(balloon.Intersection(list), balloon);
  }
}

// Beside a locked cell between others, or cut by the list's edge, there is no room that covers no other cell: the message
// stands over the part of the cell in sight, and over no other.
TEST_F(PopupTexts, StandOverACellBetweenOthersRatherThanOverTheOthers) {
  Show(R"(<Object name="Cells" component="Mask" anchor="bottom" size="600 400">
    <Column anchor="fill" justify="start">
      <Repeat each="Above, Locked, Cut"><Object name="$item" component="Button" size="600 150"/></Repeat>
    </Column>
  </Object>)");
  const Rect list = Engine::ScreenRect(Find("Cells"));
  const auto seen = [&list](const char* cell) { return Engine::ScreenRect(Find(cell)).Intersection(list); };
  for (const char* cell : {"Locked", "Cut"}) {
    const Rect balloon = Told(cell, PopupPlace::Beside);
    EXPECT_GT(balloon.Intersection(seen(cell)).height, balloon.height / 2) << cell;
    for (const char* other : {"Above", "Locked", "Cut"}) {
      if (other != std::string_view(cell)) EXPECT_TRUE(balloon.Intersection(seen(other)).IsEmpty()) << cell << " " << other;
    }
  }
}

// Beside a tab with a control just below it and another up to its left, a message of one line would cover the one or the
// other; in more lines it stands above the tab between them.
TEST_F(PopupTexts, TakeMoreLinesToStandBesideTheirObjectBetweenControls) {
  Show(R"(<Object anchor="fill">
    <Object name="Slot" component="Button" anchor="top-left" inset="300 0 0 880" size="120 90"/>
    <Object name="Tab" component="Button" anchor="top-left" inset="400 0 0 1174" size="60 56"/>
    <Object name="Below" component="Button" anchor="top-left" inset="466 0 0 1044" size="250 60"/>
  </Object>)");
  popups_.Show(Find("Tab"), "この強化項目はメイン・ノーマル 黄昏の街 黒鉄の巨人をクリアする事で解放されます", PopupPlace::Beside);
  StepSeconds(0.3F);
  const Rect balloon = Engine::ScreenRect(Find("PopupText/Balloon"));
  const Rect tab = Engine::ScreenRect(Find("Tab"));
  EXPECT_NEAR(balloon.y, tab.y + tab.height, 1);
  EXPECT_GT(balloon.height, 2 * tab.height);
  for (const char* other : {"Slot", "Below"})
    EXPECT_TRUE(balloon.Intersection(Engine::ScreenRect(Find(other))).IsEmpty()) << other;
}

// A modal's veil takes the taps all over the screen behind its window. Beside a cell of the window a message stands over the
// veil, as everywhere, and covers no other control: it stands just below the cell, in one line.
TEST_F(PopupTexts, StandBesideTheirObjectOverAModalsVeil) {
  Show(R"(<Object anchor="fill">
    <Object name="Veil" component="Button" anchor="fill"/>
    <Object name="Cell" component="Button" size="600 100"/>
  </Object>)");
  const Rect cell = Engine::ScreenRect(Find("Cell"));
  const Rect over = Told("Cell");
  const Rect beside = Told("Cell", PopupPlace::Beside);
  EXPECT_NEAR(beside.y + beside.height, cell.y, 1);
  EXPECT_EQ(beside.height, over.height);
}

struct EntryCell final : Engine::Component, ScrollRect::IItemView<int> {
  void Show(const int& entry) override { shown = entry; }
  int shown = -1;
};
VORLAN_COMPONENT(EntryCell);

// A message told over a cell of a list that keeps only the cells in sight moves with the cell. Scrolled out within its time,
// the cell goes back to be filled with another entry, and the message must not come back with it over that entry.
TEST_F(PopupTexts, GoWithACellThatIsScrolledOutAndFilledAgain) {
  Show(R"(<LoopScrollView name="Chapters" size="300"/>)");
  auto& list = Find<ScrollRect::LoopScrollView>("Chapters");
  list.SetUp(Engine::Template::Parse(R"(<Object component="EntryCell" height="100"/>)", "Cell"), std::vector{0, 1, 2, 3, 4, 5});
  Step();
  const auto told = [] {
    std::vector<int> entries;
    for (const PopupText* popup : Engine::Stage::Current().FindComponents<PopupText>())
      entries.push_back(popup->Object().Parent()->Require<EntryCell>().shown);
    return entries;
  };
  Engine::SceneObject& first = *list.Scroll().CellAt(0);
  popups_.Show(first, "クリアすると解放されます", PopupPlace::Beside);
  Step();
  ASSERT_EQ(told(), std::vector{0});
  for (const float offset : {50.0F, 0.0F}) {
    list.Scroll().SetOffset({0, offset});
    Step();
    EXPECT_EQ(told(), std::vector{0}) << offset;
  }
  // The cells go back first and are taken again for the entries that come, all in the frame of the scroll.
  list.Scroll().SetOffset({0, 300});
  Step();
  EXPECT_EQ(told(), std::vector<int>{});
  ASSERT_TRUE(first.ActiveInHierarchy());
  EXPECT_NE(first.Require<EntryCell>().shown, 0);
}

}  // namespace
}  // namespace Vorlan::App::PopupTextSystem
