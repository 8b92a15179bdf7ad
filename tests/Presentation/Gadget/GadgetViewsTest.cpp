/*
 * Shows the gadget views and modals from their real templates or from markup, fills them with
 * gadgets and sub-skills made up here, and reads back which parts are visible, what the labels say
 * and what a tap reports. MakeGadget and SubSkill supply the models, while Part, Visible and
 * TextOf look into the scene by path. GadgetAwakingModal adds the opening of the level-up modal to
 * that. A Step usually stands between filling a view and reading it or tapping it.
 */
#include <gtest/gtest.h>

#include "Domain/Menu/GadgetMenu/Model/GadgetMenu.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Gadget/View/GadgetModals.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"
#include "Presentation/Menu/GadgetMenu/View/SubSkillSet.h"
#include "Presentation/Team/View/GadgetEquipViews.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Gadget::View {
namespace {

using Domain::Gadget::Model::Gadget;
using Domain::Gadget::Model::GadgetSubSkill;
using Domain::Gadget::Model::GadgetSubSkillRank;
using Domain::Gadget::Model::Slot;

// The id and name are the same for every sub-skill made here, so tests tell them apart by rank,
// amount or pointer.
std::shared_ptr<GadgetSubSkill> SubSkill(GadgetSubSkillRank rank, int amount) {
  auto subSkill = std::make_shared<GadgetSubSkill>();
  subSkill->GadgetSubSkillId = 7;
  subSkill->Name = "鉄壁のコア";
  subSkill->Amount = amount;
  subSkill->Rank = rank;
  return subSkill;
}

/// A gadget at `rank` whose slots open at 0, 3 and 5; the first holds an UR sub-skill.
GadgetPtr MakeGadget(int rank, std::size_t slotCount = 3) {
  Gadget::Values values{.Id = 2, .Name = "夜目のゴーグル", .ImageName = "gadget_goggles", .Rank = rank};
  const int releases[] = {0, 3, 5};
  // slotCount may be 3 at most, the number of release ranks above. With 0 the gadget has no slot
  // to hold a sub-skill, hence the check after the loop.
  for (std::size_t i = 0; i < slotCount; ++i)
    values.SubSkillSlots.push_back(
        {.Id = static_cast<int>(i) + 1, .ReleaseRank = releases[i], .GadgetRank = rank, .SubSkill = nullptr});
  if (slotCount > 0) values.SubSkillSlots[0].SubSkill = SubSkill(GadgetSubSkillRank::UR, 1);
  return std::make_shared<Gadget>(std::move(values));
}

class GadgetViews : public Testing::UiTest {
 protected:
  /// The object at `path` whose last step may be switched off.
  static Engine::SceneObject& Part(std::string_view path) {
    // Only the last step is searched for with inactive objects included. For
    // "Window/Buttons/SkipButton", Find resolves "Window/Buttons" and the search beneath it looks
    // for "SkipButton".
    const auto cut = path.rfind('/');
    const std::string_view name = path.substr(cut + 1);
    auto* found = Find(path.substr(0, cut))
                      .FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include);
    return *Engine::Handle(found);
  }
  // Asks about the whole hierarchy, so a part that is on under a switched-off parent counts as
  // hidden.
  static bool Visible(std::string_view path) { return Part(path).ActiveInHierarchy(); }
  static std::string TextOf(std::string_view path) { return Find<Engine::Label>(path).Text(); }
};

TEST_F(GadgetViews, SlotsShowTheirSubSkillTheirEmptinessOrTheirLockAndOnlyOpenOnesAnswer) {
  Show(R"(<Include src="Prefabs/Menu/Gadget/GadgetSubSkill" name="Page"/>)");
  auto& page = Find<View::GadgetSubSkill>("Page");
  const auto& taps = Record(page.OnClickSlot());
  page.SetGadget(MakeGadget(3));
  page.Show();
  Step();
  struct Case {
    const char* slot;
    bool set, empty, lock, tappable;
  };
  // The gadget is at rank 3. Slot 1 opens at 0 and holds the sub-skill; slot 2 opens at 3, and
  // reaching that rank exactly is enough; slot 3 opens at 5, so it is locked, with its empty look
  // still on beneath the lock.
  for (const auto& [slot, set, empty, lock, tappable] :
       {Case{"GadgetSubSkillSlot1", true, false, false, true}, Case{"GadgetSubSkillSlot2", false, true, false, true},
        Case{"GadgetSubSkillSlot3", false, true, true, false}}) {
    const std::string at(slot);
    EXPECT_EQ(Visible(at + "/SlotButton/Set"), set) << slot;
    EXPECT_EQ(Visible(at + "/SlotButton/Empty"), empty) << slot;
    EXPECT_EQ(Visible(at + "/SlotButton/Lock"), lock) << slot;
    EXPECT_EQ(Part(at + "/SlotButton").Require<Engine::Button>().Interactable(), tappable) << slot;
  }
  // A slot shows its sub-skill without the number owned.
  EXPECT_FALSE(Find("GadgetSubSkillSlot1")
                   .FindIf([](Engine::SceneObject& o) { return o.Name() == "Amount"; }, Engine::Inactive::Include)
                   ->ActiveSelf());
  EXPECT_EQ(TextOf("GadgetSubSkillSlot3/SlotButton/Lock/Row/ReleaseCondition"), "5");

  robot_.Tap("GadgetSubSkillSlot2");
  robot_.Tap("GadgetSubSkillSlot1");
  // Taps report the slot's position counted from 0, not its Id, which starts at 1: the second slot
  // gives 1 and the first gives 0.
  EXPECT_EQ(taps, (std::vector<int>{1, 0}));

  // A gadget that lacks a slot leaves that one locked and blank.
  page.SetGadget(MakeGadget(5, 2));
  Step();
  // Rank 5 would open a third slot if the gadget had one, so this lock comes from the slot being
  // absent. The release rank 5 left by the gadget before must be cleared as well.
  EXPECT_TRUE(Visible("GadgetSubSkillSlot3/SlotButton/Lock"));
  EXPECT_FALSE(Find<Engine::Button>("GadgetSubSkillSlot3/SlotButton").Interactable());
  EXPECT_EQ(TextOf("GadgetSubSkillSlot3/SlotButton/Lock/Row/ReleaseCondition"), "");
}

TEST_F(GadgetViews, ARowGroupsTheThousandsAndTakesTheNameOfItsRank) {
  Show(R"(<GadgetSubSkillScrollItem name="Row"/>)");
  auto& row = Find<GadgetSubSkillScrollItem>("Row");
  row.SetSubSkill(SubSkill(GadgetSubSkillRank::SR, 12345));
  Step();
  // Filling the row renames the object, so from here on paths must start with the new name; the
  // reference to the row still holds.
  EXPECT_EQ(row.Object().Name(), "SubSkillSR");
  EXPECT_EQ(TextOf("SubSkillSR/Row/Amount"), "12,345");
}

TEST_F(GadgetViews, AnOwnedSubSkillShowsItsNumberAndADropOfATableNone) {
  Show(R"(<UserSubSkillItem name="Cell" touch="Button"/>)");
  auto& cell = Find<UserSubSkillItem>("Cell");
  const auto& taps = Record(cell.OnClick());
  const auto owned = SubSkill(GadgetSubSkillRank::UR, 1234);
  cell.SetSubSkill(owned);
  Step();
  EXPECT_TRUE(Visible("Cell/Count"));
  EXPECT_EQ(TextOf("Cell/Count"), "1,234");
  robot_.Tap("Cell");
  // Shared pointers compare by identity, so the click must hand on the very sub-skill that was
  // set, not an equal one.
  EXPECT_EQ(taps, (std::vector<Domain::Gadget::Model::GadgetSubSkillPtr>{owned}));

  // What a quest may drop comes without a number owned.
  cell.SetSubSkill(SubSkill(GadgetSubSkillRank::UR, 0));
  Step();
  // An amount of 0 hides the count instead of showing "0", and it must do so on a cell that showed
  // a number before.
  EXPECT_FALSE(Visible("Cell/Count"));
}

TEST_F(GadgetViews, ARankWithoutASpriteIsLoggedAndKeepsTheImage) {
  Show(R"(<Include src="Prefabs/Menu/Gadget/GadgetRank" name="Rank"/>)");
  auto& rank = Find<Menu::GadgetMenu::View::GadgetRank>("Rank");
  rank.SetRank(2);
  const auto shown = Find<Engine::Image>("Rank/Rank").GetSprite();
  ASSERT_NE(shown, nullptr);
  // Neither 6 nor 0 may replace or clear the sprite that rank 2 left.
  rank.SetRank(6);
  rank.SetRank(0);
  EXPECT_EQ(Find<Engine::Image>("Rank/Rank").GetSprite(), shown);
  // Counts only the warnings that name rank 6, of which there must be exactly one; what rank 0
  // logs is not looked at.
  EXPECT_EQ(std::ranges::count_if(Testing::LoggedLines(Log::Level::Warning),
                                  [](const std::string& line) { return line.find("ランク6の画像") != std::string::npos; }),
            1);
}

TEST_F(GadgetViews, TheConfirmationShowsTheGadgetAsTheListDoesButOnlyTheListsRowAnswersATap) {
  // Named as the list names a row made from its template.
  Show(R"xml(<GadgetSelectItem name="GadgetItemCell(Clone)"/>)xml");
  const auto gadget = MakeGadget(3);
  // The tap is recorded on the gadget itself: the row passes its click on to the model it shows.
  const auto& taps = Record(gadget->OnClick());
  Find<Menu::GadgetMenu::View::GadgetSelectItem>("GadgetItemCell(Clone)").Show(gadget);
  Step();
  EXPECT_NE(Engine::Stage::Current().Find("GadgetItemCell/GadgetLargeIcon/Icon"), nullptr);
  robot_.Tap("GadgetItemCell");
  EXPECT_EQ(taps.size(), 1U);
  // The list's wording is kept here to be compared with the confirmation's, so the test does not
  // fix the text itself.
  const std::string listed = TextOf("GadgetItemCell/Column/MainSkillDetailText");

  Show(R"(<Include src="Prefabs/App/Modal/GadgetMenu/ModalSubSkillSetConfirm"/>)");
  auto& modal = *Engine::Stage::Current().FindComponent<Menu::GadgetMenu::View::ModalSubSkillSetConfirm>();
  modal.Initialize(std::make_shared<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters>(
      gadget, nullptr, SubSkill(GadgetSubSkillRank::SR, 2), [] {}));
  modal.Open();
  Step();
  EXPECT_EQ(TextOf("Window/Gadget/Column/Row/GadgetName"), "夜目のゴーグル");
  EXPECT_EQ(TextOf("Window/Gadget/Column/MainSkillDetailText"), listed);
  EXPECT_TRUE(Visible("Window/Gadget/Row/SubSkill1/Rank"));
  // The null parameter stands for the sub-skill set so far, so the side that shows the state
  // before has to show its empty look.
  EXPECT_TRUE(Visible("Window/Row/Object/BeforeEmpty"));
  // Guides look for the list's row by its name, so the confirmation's row has neither that name nor a button.
  EXPECT_EQ(modal.Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "GadgetItemCell"; }), nullptr);
  EXPECT_EQ(Find("Window/Gadget").GetComponent<Engine::Button>(), nullptr);
}

TEST_F(GadgetViews, TheSetListHeadsEachRankGroupInItsColourAndSaysWhenThereIsNone) {
  Show(R"(<Include src="Prefabs/App/Modal/GadgetMenu/ModalSubSkillSet"/>)");
  auto& list = *Engine::Stage::Current().FindComponent<Menu::GadgetMenu::View::GadgetSubSkillScrollView>();
  auto& modal = Engine::Stage::Current().FindComponent<Menu::GadgetMenu::View::ModalSubSkillSet>()->Object();
  // Looks the text up with inactive objects included, since it has to be found while it is
  // switched off too.
  const auto empty = [&modal] {
    return modal.FindIf([](Engine::SceneObject& o) { return o.Name() == "EmptyText"; }, Engine::Inactive::Include)->ActiveSelf();
  };
  using Group = Domain::Gadget::Model::SortedGadgetSubSkill;
  list.Show({Group{"UR", {SubSkill(GadgetSubSkillRank::UR, 1)}}, Group{"Rare", {SubSkill(GadgetSubSkillRank::Rare, 3)}}});
  Step();
  EXPECT_FALSE(empty());
  std::vector<Color> lines;
  // The lines are met in the order of the groups, so the colours also prove that UR stands above
  // Rare.
  list.Object().ForEach([&](Engine::SceneObject& object) {
    if (object.Name() == "Line") lines.push_back(object.Require<Engine::Panel>().GetColor());
  });
  EXPECT_EQ(lines, (std::vector{*Color::ParseHtml("#60340B"), *Color::ParseHtml("#5C3D2A")}));
  // Showing an empty list after a filled one also checks that the earlier groups' headings go.
  list.Show({});
  Step();
  EXPECT_TRUE(empty());
  EXPECT_EQ(list.Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Subject"; }), nullptr);
}

TEST_F(GadgetViews, AnEmptyPlaceShowsItsOneLineAloneAndAGadgetBringsBackItsNameAndSkill) {
  Show(R"(<Include src="Prefabs/Menu/Team/EquippedGadget" name="Detail"/>)");
  auto& detail = Find<Team::View::EquippedGadget>("Detail");
  // Gathers the texts of the labels that can be seen, in scene order. Comparing whole lists
  // catches a line too many as well as one missing, even a blank one.
  const auto shownTexts = [&detail] {
    std::vector<std::string> texts;
    detail.Object().ForEach([&texts](Engine::SceneObject& each) {
      const auto* label = each.GetComponent<Engine::Label>();
      if (label && each.ActiveInHierarchy()) texts.push_back(label->Text());
    });
    return texts;
  };
  detail.SetGadget(MakeGadget(3), false);
  Step();
  const std::vector<std::string> withGadget = shownTexts();
  ASSERT_FALSE(withGadget.empty());
  EXPECT_EQ(withGadget.front(), "夜目のゴーグル");

  // No blank name or skill lines stand above the empty place's line.
  detail.SetEmpty();
  Step();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"サブスキルなし"});

  detail.SetGadget(MakeGadget(3), false);
  Step();
  // Goes back from the empty state to the same content, which fails if SetEmpty leaves anything
  // switched off or its own line on.
  EXPECT_EQ(shownTexts(), withGadget);
}

/// The awakening modal's real template.
// Outside a lesson the list opens from the highest rank down, and its first tap on the order button turns it round.
TEST_F(GadgetViews, TheSetListsOrderButtonTurnsTheListRoundFromTheOrderItOpenedIn) {
  using Domain::OrderType;
  for (const OrderType opened : {OrderType::Descending, OrderType::Ascending}) {
    SCOPED_TRACE(static_cast<int>(opened));
    auto& root = Build(R"(<Canvas><Include src="Prefabs/App/Modal/GadgetMenu/ModalSubSkillSet"/></Canvas>)");
    Step();
    auto sort = std::make_shared<Domain::Gadget::Model::GadgetSubSkillSort>();
    sort->SetOrderType(opened);
    // Given in the same order in both rounds, so the order shown has to come from the sort.
    const Domain::Gadget::Model::GadgetSubSkillList owned = {SubSkill(GadgetSubSkillRank::UR, 1),
                                                             SubSkill(GadgetSubSkillRank::Common, 1)};
    root.GetComponentInChildren<Menu::GadgetMenu::View::ModalSubSkillSet>(Engine::Inactive::Include)
        ->Initialize(std::make_shared<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters>(owned, *sort));
    Step(30);
    // Rows are named after their rank, as in SubSkillUR. SubSkills starts the same way without
    // being a row, so it is passed over.
    const auto firstRow = [&root] {
      return root.FindIf([](Engine::SceneObject& o) { return o.Name().starts_with("SubSkill") && o.Name() != "SubSkills"; })
          ->Name();
    };
    EXPECT_EQ(firstRow(), opened == OrderType::Descending ? "SubSkillUR" : "SubSkillCommon");
    robot_.Tap("OrderButton");
    Step(30);
    // The tap has to change the sort object made above, not only the order of the rows on screen.
    EXPECT_NE(sort->OrderType(), opened);
    EXPECT_EQ(firstRow(), opened == OrderType::Descending ? "SubSkillCommon" : "SubSkillUR");
    // The button names the order now in force: a list opened in descending order reads 昇順,
    // ascending, after the tap.
    EXPECT_EQ(Find("OrderButton").GetComponentInChildren<Engine::Label>()->Text(),
              opened == OrderType::Descending ? "昇順" : "降順");
    // The next round builds a canvas of its own. With this one left standing, there would be two
    // buttons named OrderButton to tap and find.
    root.Destroy();
    Step();
  }
}

// Opens the level-up modal for a rise from one level to another, with a gadget already at the new
// level, and counts the level pips it has switched on.
class GadgetAwakingModal : public GadgetViews {
 protected:
  ModalGadgetAwakingLevelup& Open(int before, int after) {
    Show(R"(<Include src="Prefabs/App/Modal/ModalGadgetAwakingLevelup"/>)");
    auto* modal = Engine::Stage::Current().FindComponent<ModalGadgetAwakingLevelup>();
    modal->Initialize(std::make_shared<Domain::Gadget::Model::GadgetAwakingLevelUpParameters>(MakeGadget(after), before, after));
    modal->Open();
    Step();
    return *modal;
  }
  /// How many pips whose names start with `prefix` are switched on.
  static int Pips(ModalGadgetAwakingLevelup& modal, std::string_view prefix) {
    int count = 0;
    // Counts by each pip's own switch with inactive objects included, so a pip counts even while a
    // parent of it is hidden.
    modal.Object().ForEach(
        [&](Engine::SceneObject& object) { count += object.Name().starts_with(prefix) && object.ActiveSelf() ? 1 : 0; },
        Engine::Inactive::Include);
    return count;
  }
};

TEST_F(GadgetAwakingModal, SaysWhatTheNewLevelBrings) {
  const std::string twoLines = "メインスキル強化\nサブスキル設定可能数UP";
  // The second line, about sub-skill slots, comes when the rise reaches or passes level 2 or level
  // 5. From 0 to 3 passes 2 and from 2 to 5 reaches 5, so both have it; from 2 to 3 starts at 2
  // and does not.
  const struct {
    int before, after;
    std::string text;
  } cases[] = {{1, 2, twoLines}, {0, 3, twoLines}, {2, 3, "メインスキル強化"}, {3, 4, "メインスキル強化"},
               {4, 5, twoLines}, {2, 5, twoLines}, {5, 6, "メインスキル強化"}};
  for (const auto& [before, after, text] : cases)
    EXPECT_EQ(ModalGadgetAwakingLevelup::AwakingText(before, after), text) << before << "→" << after;
}

TEST_F(GadgetAwakingModal, ShowsTheLevelsAsPipsAndAMaxMarkBeyondThem) {
  const struct {
    int before, after, beforePips, afterPips;
    // The pips end at 5. A rise to 6 therefore shows no pips for the new level, and the Max mark
    // takes their place.
    bool max;
  } cases[] = {{2, 3, 2, 3, false}, {4, 5, 4, 5, false}, {5, 6, 5, 0, true}};
  for (const auto& [before, after, beforePips, afterPips, max] : cases) {
    auto& modal = Open(before, after);
    EXPECT_EQ(Pips(modal, "BeforeLevel"), beforePips) << after;
    EXPECT_EQ(Pips(modal, "AfterLevel"), afterPips) << after;
    EXPECT_EQ(
        modal.Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "Max"; }, Engine::Inactive::Include)->ActiveSelf(),
        max)
        << after;
  }
}

TEST_F(GadgetAwakingModal, OffersSkipWhileItPlaysThenTheWindowsCloseButton) {
  auto& modal = Open(1, 2);
  EXPECT_TRUE(modal.IsDuringOpenAnimation());
  EXPECT_TRUE(Visible("Window/Buttons/SkipButton"));
  EXPECT_FALSE(Visible("Window/CloseButton"));
  // Skipping ends the animation but leaves the modal open; the two buttons change places.
  robot_.Tap("SkipButton");
  Step(2);
  EXPECT_FALSE(modal.IsDuringOpenAnimation());
  EXPECT_FALSE(Visible("Window/Buttons/SkipButton"));
  EXPECT_TRUE(Visible("Window/CloseButton"));
  // Recording begins here, after the skip, and both counts are read after the tap on the close
  // button.
  const auto& finished = Record(modal.OnFinishAnimation());
  const auto& closed = Record(modal.OnClosed());
  // A handle can still be asked once the modal is destroyed, when the plain reference may no
  // longer be used.
  const Engine::Handle<ModalGadgetAwakingLevelup> shown(modal);
  robot_.Tap("Window/CloseButton");
  Step(2);
  EXPECT_EQ(finished.size(), 1U);
  // The common close, at once: the notice queue waits for it.
  EXPECT_EQ(closed.size(), 1U);
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace Vorlan::Presentation::Gadget::View
