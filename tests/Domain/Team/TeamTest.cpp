/*
 * Checks how a team of slots holds units and gadgets, and how the automatic editors and sorters
 * fill and order them. TeamTest owns one empty team and turns slots into lists of ids, with 0 for
 * an empty place, so that whole line-ups compare at once. GadgetEditTest adds two placed units and
 * a fixed stock of gadgets to it. Units and gadgets are often built anew with a known id, so many
 * results rest on matching by id and not by object. Changes are announced through streams, whose
 * subscriptions the fixture's lifetime holds.
 */
#include <gmock/gmock.h>

#include "Core/Log.h"
#include "Domain/Team/Model/GadgetAutoEdit.h"
#include "Domain/Team/Model/GadgetReplaceConfirmParameters.h"
#include "Domain/Team/Model/GadgetSort.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Team/Model/Teams.h"
#include "Domain/Team/Model/UnitsReplacement.h"
#include "Domain/User/Model/MainTeam.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Team::Model {
namespace {

using Gadget::Model::TargetType;
using InGame::Model::UnitAttribute;
using InGame::Model::UnitType;
using testing::ElementsAre;
using Testing::IdsOf;
using Testing::MakeGadget;
using Testing::MakeUnit;

class TeamTest : public testing::Test {
 protected:
  void Place(int slot, std::int64_t unitId) { team_->ReplaceUnit(slot, MakeUnit({.id = unitId})); }
  Slot& At(int slot) { return *team_->Slots().at(slot); }

  /// The unit ids of the first slots.
  std::vector<std::int64_t> Lineup(int count = Team::MaxSlotCount) {
    UnitList units;
    for (int slot = 0; slot < count; ++slot) units.push_back(At(slot).Unit());
    return IdsOf(units);
  }

  std::vector<int> GadgetsOf(int slot) {
    GadgetList gadgets;
    for (const auto& place : At(slot).GadgetSlots()) gadgets.push_back(place->Gadget());
    return IdsOf(gadgets);
  }

  // Subscribes before Execute, because the announcement comes during the run, and expects exactly
  // one that carries the requested type.
  void AutoEdit(AutoEditType type, UnitList owned) {
    TeamAutoEdit edit;
    std::vector<AutoEditType> announced;
    edit.OnAutoEdit().Subscribe(lifetime_, [&](AutoEditType done) { announced.push_back(done); });
    edit.SetTeam(team_);
    edit.SetUnits(std::move(owned));
    edit.Execute(type);
    EXPECT_THAT(announced, ElementsAre(type));
  }

  // Declared before the lifetime, so on destruction the subscriptions end before the team goes.
  TeamPtr team_ = std::make_shared<Team>(1, false, "A");
  Lifetime lifetime_;
};

TEST_F(TeamTest, PowerAndDeckCountUnitsAndGadgetsAndSkipEmptyPlaces) {
  EXPECT_TRUE(team_->IsEmpty());
  EXPECT_EQ(team_->TotalPower(), 0);

  Place(0, 10);
  team_->ReplaceUnit(5, MakeUnit({.id = 11, .rarity = {.Level = 11}}));
  // The second sub skill has rank 0, so the deck gadget below lists 101 and 103 but no 102.
  At(5).ReplaceGadget(1, MakeGadget({.id = 7, .rank = 4, .subSkillRanks = {4, 0, 1}}));
  EXPECT_EQ(team_->TotalPower(), 980 + 1280 + 225);

  const auto deck = team_->DeckSlots();
  // Empty slots are closed up, so slot 5 becomes entry 1 of the deck. The size must hold before
  // that entry is read.
  ASSERT_EQ(deck.size(), 2);
  EXPECT_EQ(deck[1].DeckUnit, At(5).Unit());
  EXPECT_THAT(deck[1].DeckGadgets, ElementsAre(Unit::Model::OutGameDeckGadget{7, {101, 103}}));
}

TEST_F(TeamTest, UnitsSwapButGadgetsStayUnlessTheirSlotEmpties) {
  Place(0, 10);
  Place(1, 11);
  At(0).ReplaceGadget(0, MakeGadget({.id = 7}));

  // Unit 10 already stands in slot 0, so the two units trade places, while gadget 7 belongs to the
  // slot and stays there.
  Place(1, 10);
  EXPECT_THAT(Lineup(3), ElementsAre(11, 10, 0));
  EXPECT_EQ(team_->FindSlotByGadget(*MakeGadget({.id = 7})).get(), &At(0));

  // Slot 2 has no unit to give back, so slot 0 empties and loses gadget 7. The empty slot then
  // ignores gadget 8 too.
  Place(2, 11);
  EXPECT_THAT(Lineup(3), ElementsAre(0, 10, 11));
  At(0).ReplaceGadget(1, MakeGadget({.id = 8}));
  EXPECT_THAT(GadgetsOf(0), ElementsAre(0, 0, 0));
  // A team has twelve slots, numbered 0 to 11.
  EXPECT_THROW(Place(12, 10), Failure);
}

TEST_F(TeamTest, CopyTakesOverAStoredTeamOfAnyShape) {
  Place(0, 10);
  Place(2, 11);
  At(2).ReplaceGadget(2, MakeGadget({.id = 7}));
  // The stored team has just one slot with one gadget place. They go by their own numbers, 2 and
  // 1, not by their position in the list; whatever the source lacks is emptied.
  const auto onlySlot =
      std::make_shared<Slot>(2, MakeUnit({.id = 20}), std::vector{std::make_shared<GadgetSlot>(1, MakeGadget({.id = 8}))});

  team_->Copy(*std::make_shared<Team>(2, true, "B", std::vector{onlySlot}));
  EXPECT_THAT(Lineup(3), ElementsAre(0, 0, 20));
  EXPECT_THAT(GadgetsOf(2), ElementsAre(0, 8, 0));
  EXPECT_EQ(team_->Name(), "A");
}

TEST_F(TeamTest, TeamsRelayChangesAndRememberTheMainTeam) {
  Engine::Preferences store;
  User::Model::MainTeam mainTeam(store);
  const auto first = std::make_shared<Team>(4, false, "B");
  Teams teams({first, team_}, mainTeam);
  TeamPtr changed;
  TeamPtr main;
  teams.OnChange().Subscribe(lifetime_, [&](const TeamPtr& team) { changed = team; });
  teams.OnChangeMainTeam().Subscribe(lifetime_, [&](const TeamPtr& team) { main = team; });
  // With no main team stored yet, the first of the list is the current one.
  EXPECT_EQ(teams.FindCurrentTeam(), first);

  teams.SetCurrentTeam(first);
  // A second MainTeam on the same store reads the id back, which proves it was saved and not just
  // remembered.
  EXPECT_EQ(User::Model::MainTeam(store).TeamID(), 4);
  teams.SetCurrentTeam(team_);
  EXPECT_EQ(main, team_);
  teams.ReplaceUnit(3, MakeUnit());
  // Taking the value out clears it, so the next check cannot pass on an old announcement.
  EXPECT_EQ(std::exchange(changed, nullptr), team_);
  At(3).GadgetSlots()[0]->ReplaceGadget(MakeGadget());
  EXPECT_EQ(std::exchange(changed, nullptr), team_);

  // After this the team still changes, but Teams no longer passes its changes on.
  teams.Dispose();
  team_->ReplaceEventBonus(3, 30);
  EXPECT_EQ(team_->DeckSlots().at(0).DeckUnit->EventBonus(), 30);
  team_->Reset();
  EXPECT_EQ(changed, nullptr);
}

TEST_F(TeamTest, PickingTheUnitOfTheSelectedSlotTakesItOut) {
  UnitsReplacement replacement;
  // Nothing selected and nothing picked count as the same unit.
  EXPECT_TRUE(replacement.IsSameUnit());
  Place(2, 10);
  replacement.SetSelectSlot(team_->Slots()[2]);
  EXPECT_FALSE(replacement.IsSameUnit());
  replacement.SetAfterUnit(MakeUnit({.id = 10}));
  // Picking the unit that is already in the slot yields null, which stands for emptying it. The
  // match is by id, as this is a new object.
  EXPECT_EQ(replacement.ReplaceUnit(), nullptr);
  replacement.SetAfterUnit(MakeUnit({.id = 11}));
  EXPECT_EQ(replacement.ReplaceUnit(), replacement.AfterUnit());
}

TEST_F(TeamTest, AutoEditPutsTheBestAtTheChosenValueFirst) {
  // Each of these is weaker than the champion in all but the value asked for.
  const UnitPtr champion = MakeUnit({.id = 1, .rarity = {.AttackCoolTime = 2000}, .unitClass = {.Level = 9}});
  const std::pair<AutoEditType, Testing::SampleUnit> cases[] = {
      {AutoEditType::TotalPower, {.rarity = {.Level = 99}}},
      {AutoEditType::Level, {.rarity = {.Level = 2}}},
      {AutoEditType::Rarity, {.rarity = {.Rarity = 2}}},
      {AutoEditType::HP, {.rarity = {.BaseHP = 1}}},
      {AutoEditType::Attack, {.rarity = {.BaseAttack = 1}}},
      {AutoEditType::AttackRange, {.rarity = {.AttackRange = 1}}},
      {AutoEditType::AttackSpeed, {.rarity = {.AttackCoolTime = 1999}}},
      {AutoEditType::SpecialAttack, {.rarity = {.SpecialAttack = 1}}},
      {AutoEditType::PhysicsDefense, {.rarity = {.BasePhysicsDefense = 1}}},
      {AutoEditType::EnergyDefense, {.rarity = {.BaseEnergyDefense = 1}}},
      {AutoEditType::CriticalRate, {.rarity = {.CriticalRate = 1}}},
      {AutoEditType::CriticalDamageRate, {.rarity = {.CriticalDamageRate = 1}}},
      {AutoEditType::BlockLevel, {.unitClass = {.BlockLevel = 1}}},
      {AutoEditType::PowerAttribute, {.attribute = UnitAttribute::Power}},
      {AutoEditType::SpeedAttribute, {.attribute = UnitAttribute::Speed}},
      {AutoEditType::TechniqueAttribute, {.attribute = UnitAttribute::Technique}},
      {AutoEditType::BodyAttribute, {.attribute = UnitAttribute::Body}},
      {AutoEditType::IntellectAttribute, {.attribute = UnitAttribute::Intellect}},
  };
  for (auto [type, specialist] : cases) {
    specialist.id = 2;
    // Placed units are kept by the editor, so without a reset the first round's line-up would
    // stand for all later ones.
    team_->Reset();
    AutoEdit(type, {champion, MakeUnit(specialist)});
    EXPECT_THAT(Lineup(3), ElementsAre(2, 1, 0)) << EnumName(type);
  }
}

TEST_F(TeamTest, AutoEditBreaksTiesAndLeavesPlacedUnitsAlone) {
  Place(1, 9);
  const UnitPtr withBonus = MakeUnit({.id = 7});
  // A bonus of zero still ranks above having no bonus at all.
  withBonus->SetEventBonus(0);
  AutoEdit(AutoEditType::EventBonus, {MakeUnit({.id = 1}), MakeUnit({.id = 2}), MakeUnit({.id = 3, .obtainedOn = 1}),
                                      MakeUnit({.id = 4, .specialSkillLevel = 2}), MakeUnit({.id = 5, .rarity = {.Level = 11}}),
                                      MakeUnit({.id = 6, .rarity = {.Rarity = 2}}), withBonus, MakeUnit({.id = 9})});
  // Unit 9 keeps slot 1 and is not placed twice. Ties in the bonus fall to rarity (6), level (5),
  // special skill level (4), the time obtained (3) and at last the lower id (1 before 2).
  EXPECT_THAT(Lineup(9), ElementsAre(7, 9, 6, 5, 4, 3, 1, 2, 0));
}

TEST_F(TeamTest, BalanceFillsTheQuotasBeforeTakingTheStrongest) {
  UnitList owned;  // The id is ten times the type plus a number; a higher id is stronger.
  for (const UnitType type : EnumValues<UnitType>()) {
    for (int id = ToNumber(type) * 10 + 1; id % 10 <= 4; ++id)
      owned.push_back(MakeUnit({.id = id, .rarity = {.Level = id}, .unitClass = {.UnitType = type}}));
  }
  AutoEdit(AutoEditType::Balance, owned);
  // The quotas are three of type 5, two of type 1, three of type 2 and two of type 3. The last two
  // places go to the strongest left over, 51 and 44.
  EXPECT_THAT(Lineup(), ElementsAre(54, 53, 52, 14, 13, 24, 23, 22, 34, 33, 51, 44));

  team_->Reset();
  for (int slot = 0; const int id : {51, 52, 53, 11}) Place(slot++, id);
  AutoEdit(AutoEditType::Balance, owned);
  // Placed units count towards the quotas: type 5 is already full and type 1 needs only 14, so 54
  // has to wait for the free places.
  EXPECT_THAT(Lineup(), ElementsAre(51, 52, 53, 11, 14, 24, 23, 22, 34, 33, 54, 44));
}

TEST(AutoEditParameters, LetGoOfAnEditorThatIsGone) {
  auto editor = std::make_unique<TeamAutoEdit>();
  const AutoEditParameters parameters(*editor);
  EXPECT_EQ(parameters.TeamAutoEdit(), editor.get());
  // The parameters do not keep the editor alive, but they notice its end and give null instead of
  // a dangling pointer.
  editor.reset();
  EXPECT_EQ(parameters.TeamAutoEdit(), nullptr);
}

class GadgetEditTest : public TeamTest {
 protected:
  GadgetEditTest() {
    Place(0, 10);
    Place(4, 11);
    edit_.SetGadgets(owned_);
    edit_.OnAutoEdit().Subscribe(lifetime_, [this] { ++runs_; });
  }

  // Listed by falling id, so an ordering by rising id cannot come from the input. Gadget 6 fits
  // neither placed unit.
  const GadgetList owned_ = {
      MakeGadget({.id = 6, .subSkillRanks = {4, 4, 4}, .target = TargetType::UnitId, .targetUnits = {99}, .series = 2}),
      MakeGadget({.id = 5, .subSkillRanks = {4, 4}, .target = TargetType::All, .targetUnits = {10, 11, 99}, .series = 1}),
      MakeGadget({.id = 4, .subSkillRanks = {4, 4}, .target = TargetType::Series, .targetUnits = {10, 11}, .series = 2}),
      MakeGadget({.id = 3, .subSkillRanks = {1}, .target = TargetType::UnitId, .targetUnits = {11}, .series = 1}),
      MakeGadget({.id = 2, .subSkillRanks = {2}, .target = TargetType::UnitId, .targetUnits = {11}, .series = 3}),
      MakeGadget({.id = 1, .target = TargetType::UnitGroup, .targetUnits = {10}, .series = 3}),
  };
  GadgetAutoEdit edit_;
  int runs_ = 0;
};

TEST_F(GadgetEditTest, OneSlotTakesTheClosestFitThatNobodyCarries) {
  edit_.Execute(At(4), *team_);
  // Gadgets 2 and 3 are made for unit 11, and the better sub skill puts 2 first. The series gadget
  // 4 then beats 5, which suits all units.
  EXPECT_THAT(GadgetsOf(4), ElementsAre(2, 3, 4));

  At(0).ReplaceGadget(1, owned_[5]);
  edit_.Execute(At(0), *team_);
  // The gadget placed by hand keeps its place, and 6 fills the last one although it does not fit.
  // Gadgets 2 to 4 are in use in slot 4.
  EXPECT_THAT(GadgetsOf(0), ElementsAre(5, 1, 6));
  edit_.Execute(At(1), *team_);
  // A slot without a unit still announces its run.
  EXPECT_EQ(runs_, 3);
}

TEST_F(GadgetEditTest, TheTeamHandsOutMadeToMeasureGadgetsBeforeLeftovers) {
  edit_.Execute(*team_);
  // Filling slot 0 alone would give it 1, 4 and 5. Across the team 5 goes to slot 4, and the
  // unfitting 6 ends up here.
  EXPECT_THAT(GadgetsOf(0), ElementsAre(1, 4, 6));
  EXPECT_THAT(GadgetsOf(4), ElementsAre(2, 3, 5));
  EXPECT_EQ(runs_, 1);
}

TEST_F(GadgetEditTest, TheListSortsByFitSubSkillsOrSeriesAndThenById) {
  GadgetSort sort;
  sort.SetGadgetList(owned_);
  EXPECT_THAT(IdsOf(sort.GetGadgets()), ElementsAre(1, 2, 3, 4, 5, 6));
  sort.SetUnit(At(0).Unit());
  // For unit 10 the order is group, series, then all; gadgets that do not fit follow by id.
  EXPECT_THAT(IdsOf(sort.GetGadgets()), ElementsAre(1, 4, 5, 2, 3, 6));
  EXPECT_THAT(IdsOf(sort.SetSortType(GadgetSortType::SubSkillRare).GetGadgets()), ElementsAre(6, 4, 5, 2, 3, 1));
  // The unit is still set but no longer counts: 3 comes before 5 within series 1, though only 5
  // fits.
  EXPECT_THAT(IdsOf(sort.SetSortType(GadgetSortType::Series).GetGadgets()), ElementsAre(3, 5, 4, 6, 1, 2));
}

TEST_F(TeamTest, AGadgetMoveIsConfirmedAtMostOnceAndNeverAfterClosing) {
  for (const bool closesFirst : {false, true}) {
    // The slots may be null because only the confirming is tested. Each round needs new
    // parameters, as closing or confirming is final.
    GadgetReplaceConfirmParameters parameters(nullptr, nullptr);
    int confirmations = 0;
    parameters.OnConfirmed().Subscribe(lifetime_, [&] { ++confirmations; });
    if (closesFirst) parameters.Close();
    parameters.Confirm();
    parameters.Confirm();
    EXPECT_EQ(confirmations, closesFirst ? 0 : 1);
  }
}

}  // namespace
}  // namespace Vorlan::Domain::Team::Model
