/*
 * Drives the profile's editing modals in their real templates: unit places, name and emblems, play
 * statistics and the emblem detail. The shared fixture opens a modal by prefab name and
 * initializes it with its parameters, and tests then click buttons or set fields and read the
 * edited state back from the view. Most views need a further Show call with the profile before
 * they have anything to edit; the unit choice takes all it needs from its parameters. Saves and
 * refusals arrive through callbacks or streams, which a test hooks up before it taps.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Home/View/ProfileEditors.h"
#include "Presentation/Home/View/PushUnitSelect.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using namespace Domain::Menu::HomeMenu::Model;
using Domain::Item::Model::Emblem;
using Domain::Item::Model::UserEmblem;
using Domain::Profile::Model::PlayInfo;
using Domain::PushUnit::Model::PushUnit;
using Domain::Unit::Model::UnitList;
using Domain::Unit::Model::UnitPtr;

/// The editors in their real templates.
class ProfileEditorsTest : public Testing::UiTest {
 protected:
  // The caller names the view type, and the parameters' type follows from the argument. The view
  // is looked up only after its template is shown, and is initialized before the steps that let it
  // settle. The reference returned belongs to the stage.
  template <class View, class Parameters>
  View& Open(std::string_view prefab, std::shared_ptr<Parameters> parameters) {
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/{}"/>)", prefab));
    auto* view = Engine::Stage::Current().FindComponent<View>();
    view->Initialize(std::move(parameters));
    Step(60);
    return *view;
  }
  // Finds hidden parts as well, so that a test can ask whether something like DisabledOkButton is
  // switched on.
  static Engine::SceneObject& Part(Engine::Component& view, std::string_view name) {
    return *view.Object().FindIf([name](Engine::SceneObject& object) { return object.Name() == name; },
                                 Engine::Inactive::Include);
  }
  // Clicks the component directly instead of pointing at a place on the screen, so what is drawn
  // over the button plays no part.
  static void Tap(Engine::SceneObject& object) { object.Require<Engine::Button>().Click(); }
  static void Tap(Engine::Component& view, std::string_view name) { Tap(Part(view, name)); }

  UnitPtr a_ = Testing::MakeUnit({.id = 11});
  UnitPtr b_ = Testing::MakeUnit({.id = 12});
  UnitPtr c_ = Testing::MakeUnit({.id = 13});
};

class UnitChoice : public ProfileEditorsTest {
 protected:
  // Hides the base template of the same name, hence the qualified call. The places are an ordered
  // list in which a null is an empty place, and the same three units are on offer in each test.
  ModalPushUnitSelect& Open(UnitList places, bool isHome = true) {
    return ProfileEditorsTest::Open<ModalPushUnitSelect>(
        "ModalPushUnitSelect", std::make_shared<ModalPushUnitParameters>(UnitList{a_, b_, c_}, std::move(places), isHome));
  }
  /// The list's row of that unit, or the row that takes one out.
  static void TapRow(ModalPushUnitSelect& view, const UnitPtr& unit) {
    // The places at the top use the same icon component as the list, so they are skipped by name;
    // otherwise a unit already placed could be found there first. A null unit asks for the row
    // whose Remove mark is showing.
    for (auto* cell : view.Object().GetComponentsInChildren<Unit::View::PushUnitIcon>()) {
      if (cell->Object().Name().starts_with("Place")) continue;
      const bool isRemove = cell->Object().Find("Remove")->ActiveInHierarchy();
      if (unit ? cell->GetUnit() == unit : isRemove) return Tap(cell->Object());
    }
    // Ends only this helper; the test that called it goes on.
    FAIL() << "no such row";
  }
  // An empty place comes out as 0, so {11, 0, 13} is a unit, a gap and a unit.
  static std::vector<std::int64_t> Ids(const ModalPushUnitSelect& view) { return Testing::IdsOf(view.Places()); }
};

TEST_F(UnitChoice, ARowFillsTheSelectedPlaceMovingAHeroThatStandsElsewhere) {
  auto& view = Open({a_, nullptr, c_});
  TapRow(view, b_);
  EXPECT_EQ(Ids(view), (std::vector<std::int64_t>{11, 0, 13})) << "no place is selected yet";

  Tap(view, "Place1");
  Tap(view, "Place1");
  EXPECT_EQ(view.SelectIndex(), 0) << "a second tap keeps the place selected";
  // Unit 13 stands in the third place and 11 in the selected first, so the two trade places.
  // Filling a place also clears the selection, back to -1.
  TapRow(view, c_);
  EXPECT_EQ(Ids(view), (std::vector<std::int64_t>{13, 0, 11}));
  EXPECT_EQ(view.SelectIndex(), -1);

  // The second place is empty and 13 stands in the first. The swap hands that emptiness back: {13,
  // 0, 11} becomes {0, 13, 11}.
  Tap(view, "Place2");
  TapRow(view, c_);
  EXPECT_EQ(Ids(view), (std::vector<std::int64_t>{0, 13, 11})) << "an empty place leaves the old one empty";
}

TEST_F(UnitChoice, NoHeroAtAllIsTurnedDownAndASaveCarriesTheSwitch) {
  auto& view = Open({a_, nullptr, nullptr}, false);
  const auto& saved = Record(view.OnClickOk());
  int refusals = 0;
  view.OnEmptyUnit().Subscribe(lifetime_, [&refusals] { ++refusals; });
  Tap(view, "Place1");
  // Takes out the one hero there was, so all three places are empty.
  TapRow(view, nullptr);
  EXPECT_TRUE(Part(view, "DisabledOkButton").ActiveSelf());
  // The OK button still answers a tap while the disabled look is showing, but the tap goes out on
  // OnEmptyUnit and nothing is saved.
  Tap(view, "OkButton");
  EXPECT_EQ(refusals, 1);
  EXPECT_TRUE(saved.empty());

  Tap(view, "Place3");
  TapRow(view, b_);
  EXPECT_FALSE(Part(view, "DisabledOkButton").ActiveSelf());
  Part(view, "CopyToggle").Require<Engine::Toggle>().SetIsOn(true);
  Tap(view, "OkButton");
  ASSERT_EQ(saved.size(), 1U);
  // The gaps are saved too, so a unit in the third place stays third.
  EXPECT_EQ(Testing::IdsOf(saved[0].PushUnits), (std::vector<std::int64_t>{0, 0, 12}));
  EXPECT_FALSE(saved[0].IsHome);
  EXPECT_TRUE(saved[0].IsCopy);
  EXPECT_EQ(Part(view, "Title").Require<Engine::Label>().Text(), "プロフィールユニット選択");
}

UserEmblem Owned(int id, std::string name) { return {.Emblem = {id, std::move(name), "", ""}, .Possession = true}; }

TEST_F(ProfileEditorsTest, TheNameIsCleanedAndAnEmptyOneCannotBeSaved) {
  auto& view = Open<ModalUserNameEmblemEdit>(
      "ModalProfileUserNameEmblem", std::make_shared<ModalProfileUserNameEmblemEditParameters>(Profile{.UserName = "A"}));
  std::vector<Profile> saves;
  int refusals = 0;
  view.OnEmptyName().Subscribe(lifetime_, [&refusals] { ++refusals; });
  // The last argument is the word filter, which the view applies to the name typed. The save
  // callback writes to a local list, so that list has to outlive the taps below.
  view.Show(
      Profile{.UserName = "A"}, {EmblemEntry{}}, [&saves](const Profile& profile) { saves.push_back(profile); }, {},
      [](std::string text) { return Text::Replace(text, "ばか", "**"); });
  auto& field = Part(view, "NameField").Require<Engine::InputField>();

  // The name is taken over when the field loses focus, so it is read after Unfocus. Blanks and the
  // line break at both ends go, and the filter turns what is left into "**隊長".
  field.Focus();
  field.SetText("  ばか隊長\n ");
  field.Unfocus();
  EXPECT_EQ(field.Text(), "**隊長");
  EXPECT_EQ(view.AfterProfileData().UserName, "**隊長");

  field.Focus();
  // A full-width blank and an ordinary one: both are trimmed, which leaves an empty name.
  field.SetText("　 ");
  field.Unfocus();
  EXPECT_TRUE(Part(view, "DisabledOkButton").ActiveSelf());
  Tap(view, "DecideButton");
  EXPECT_EQ(refusals, 1);
  EXPECT_TRUE(saves.empty());
}

TEST_F(ProfileEditorsTest, ChoosingAnEmblemWornInTheOtherSlotSwapsThem) {
  const Profile worn{.EmblemData1 = Emblem{1, "一", "", ""}, .EmblemData2 = Emblem{2, "二", "", ""}};
  auto& view = Open<ModalUserNameEmblemEdit>("ModalProfileUserNameEmblem",
                                             std::make_shared<ModalProfileUserNameEmblemEditParameters>(worn));
  view.Show(worn, {EmblemEntry{}, Owned(1, "一"), Owned(2, "二"), Owned(3, "三")}, {}, {}, {});
  Step(10);
  // The two slots show emblem names as well, so they are skipped by object name and only a row of
  // the list matches. The clickable part is the row's Button child, not the row itself.
  const auto cellOf = [&view](std::string_view name) -> Engine::SceneObject& {
    for (auto* cell : view.Object().GetComponentsInChildren<EmblemListCell>()) {
      const auto* label = cell->Object().Find("Button/Row/EmblemName");
      const bool isRow = !cell->Object().Name().starts_with("EmblemSlot");
      if (isRow && label && label->Require<Engine::Label>().Text() == name) return *cell->Object().Find("Button");
    }
    return *view.Object().Find("none");
  };
  // An empty slot reads as 0.
  const auto ids = [&view] {
    const auto& card = view.AfterProfileData();
    return std::pair(card.EmblemData1 ? card.EmblemData1->EmblemId : 0, card.EmblemData2 ? card.EmblemData2->EmblemId : 0);
  };

  // No slot has been tapped yet, so the choice goes to the first. Emblem 2 was worn in the second
  // slot, which receives emblem 1 in exchange: (1, 2) becomes (2, 1).
  Tap(cellOf("二"));
  EXPECT_EQ(ids(), std::pair(2, 1));
  // Emblem 3 is worn nowhere, so it simply replaces emblem 1 in the second slot.
  Tap(*Part(view, "EmblemSlot2").Find("Button"));
  Tap(cellOf("三"));
  EXPECT_EQ(ids(), std::pair(2, 3));
  Tap(*Part(view, "EmblemSlot1").Find("Button"));
  for (auto* cell : view.Object().GetComponentsInChildren<EmblemListCell>()) {
    if (cell->Object().Find("Button/Remove")->ActiveSelf()) Tap(*cell->Object().Find("Button"));
  }
  EXPECT_EQ(ids(), std::pair(0, 3)) << "none empties the selected slot alone";
}

TEST_F(ProfileEditorsTest, AReusedStatisticRowShowsTheChoiceBeingEdited) {
  const Profile card{.PlayInfoTypes = {2},
                     .PlayInfos = {{1, "ランク", 1234567, false}, {2, "ユニット", 5, true}, {3, "エンブレム", 2, false}}};
  auto& view = Open<ModalPlayInfoEdit>("ModalProfilePlayInfoEdit", std::make_shared<ModalPlayInfoEditParameters>(card));
  view.Show(card, {});
  Step(10);
  const auto toggles = view.Object().GetComponentsInChildren<Engine::Toggle>();
  ASSERT_EQ(toggles.size(), 3U);
  // Switched in turn, the choice goes from {2} to none, {1}, {1, 2} and back to {1}.
  toggles[1]->SetIsOn(false);
  toggles[0]->SetIsOn(true);
  toggles[1]->SetIsOn(true);
  toggles[1]->SetIsOn(false);
  // As when the rows scroll out of sight and back: each is drawn again from the list's entries.
  Part(view, "PlayInfoList").Require<App::ScrollRect::LoopScrollView>().RefreshCells();
  Step(2);
  // Redrawing sets the toggles from the entries, and that must not count as a choice by the
  // player; the types stay as last edited. The toggles found before the redraw are read again, as
  // the rows are reused.
  EXPECT_EQ(view.AfterProfileData().PlayInfoTypes, (std::vector<int>{1}));
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[2]->IsOn());
  EXPECT_EQ(toggles[0]->Object().Parent()->Find("ValueText")->Require<Engine::Label>().Text(), "1,234,567");
}

TEST_F(ProfileEditorsTest, TheEmblemDetailGivesTheDateWithoutLeadingZeros) {
  const UserEmblem emblem{.Emblem = {2, "巨人殺し", "第1章をクリアした証。", ""},
                          .CreatedAt = DateTime::Parse("2024-03-05 10:00:00")};
  auto& view = Open<ModalEmblemDetail>("ModalEmblemDetail", std::make_shared<ModalEmblemDetailParameters>(emblem));
  view.Show(emblem);
  EXPECT_EQ(Part(view, "Acquisition").Require<Engine::Label>().Text(), "入手日：2024年3月5日");
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
