/*
 * Checks the placing of allies: the cost that pays for it, the deck and its spawn orders, and the
 * relocation from one point to another. A relocation reserves its target, prepares for a while,
 * moves until the unit's notifier reports the end, and then cools down. The tests follow these
 * steps through the map, which knows reserved and occupied points, and through the relocator.
 * Prices and selectable candidates are read live, so they change with the player's cost and the
 * unit's effects.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Support/Battle/BattleFixture.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;
using DeckTest = BattleFixture;

TEST_F(DeckTest, TheCostRefillsInBattleTimeUpToItsMaximum) {
  PlayerCost cost(time);
  TutorialPlayerCost tutorial(time);
  EXPECT_EQ(tutorial.Cost().Value(), 1000);
  time.ChangeScale(2);
  // At scale 2 one second of ticking is two seconds of battle, which yield 12 but not 13.
  Tick(1);
  EXPECT_TRUE(cost.Enough(SortieCost(12)));
  EXPECT_FALSE(cost.Enough(SortieCost(13)));
  // The tutorial starts at 1000, above the maximum of 999, and the first refill pulls it down. The
  // refund below is cut off at the same maximum.
  EXPECT_EQ(tutorial.Cost().Value(), 999);
  tutorial.DecreaseCost(SortieCost(2));
  tutorial.IncreaseCost(PlayerCostRecoverOnWithdrawal(SortieCost(8)));
  EXPECT_EQ(tutorial.Cost().Value(), 999);
}

TEST_F(DeckTest, WithdrawalsRaiseTheCostButNotTheRefundOfAnEarlierOrder) {
  const Deck deck(time, {Hero{}.Slot(7), Hero{.Cost = 823, .Speed = 15000}.Slot(8)});
  AddPlace({});
  const AllyPlaces map(units, places);
  const AllySpawnOrderFactory orders(deck, map);
  // One withdrawal raises the price by half: 823 becomes 1234.5, rounded up to 1235. The second
  // doubles it to 1646, and the third adds no more.
  deck.Get(InDeckIndex(1))->IncrementWithdrawalCount();
  const auto order = orders.Create(InDeckIndex(1), PositionId(0));
  EXPECT_EQ(order.UnitId(), AllyUnitId("8"));
  EXPECT_EQ(order.Speed(), Speed(1.5f));
  EXPECT_EQ(order.Cost().DisplayValue(), "1,235");
  for (int withdrawals = 2; withdrawals <= 3; ++withdrawals) {
    order.DeckUnit().IncrementWithdrawalCount();
    EXPECT_EQ(order.Cost().Value(), 1646);
  }
  // Half of the 1235 that applied when the order was created, rounded up. The price of the order
  // follows later withdrawals, the refund does not.
  EXPECT_EQ(order.CostRecoverValue().Value(), 618);
  EXPECT_THAT([&] { (void)orders.Create(InDeckIndex(2), PositionId(0)); }, FailsWith("no slot 2"));
  EXPECT_THAT([&] { (void)orders.Create(InDeckIndex(0), PositionId(1)); }, FailsWith("no placement point 1"));
}

TEST_F(DeckTest, TheTutorialDeckHoldsTheGivenHeroes) {
  struct Setting : ITutorialDeckSettable {
    std::vector<std::shared_ptr<const Domain::Unit::Model::IOutGameDeckUnit>> Get() const override {
      return {Hero{}.Slot(4).DeckUnit, Hero{}.Slot(5).DeckUnit};
    }
  };
  const TutorialDeck deck(time, Setting());
  // The index is the position in the returned list, counted from 0, and not the id of the hero.
  EXPECT_EQ(deck.Get(InDeckIndex(1))->UnitId(), AllyUnitId("5"));
  EXPECT_EQ(deck.Get(InDeckIndex(1))->Status().PassiveSkill2Level(), 1);
}

TEST_F(DeckTest, ACoolTimeRestartedAsItEndsRunsAtItsNormalSpeed) {
  auto& hero = AddDeckUnit({.ReSortieCoolTime = 2000});
  hero.StartCoolTime();
  EXPECT_THAT([&] { hero.StartCoolTime(); }, FailsWith("Already in cool time"));
  Tick(1, 2);
  hero.StartCoolTime();
  // A quarter of the 2 s. If the finished cool time still ran along with the new one, the progress
  // would be twice that.
  Tick(0.5f);
  EXPECT_EQ(hero.CoolTime().Value().Normalize(), 0.25f);
  // A cool time without length counts as finished, where a plain division would be 0 by 0.
  EXPECT_EQ(CoolTime(0).Normalize(), 1);
}

class RelocationTest : public BattleFixture {
 protected:
  RelocationPlacePtr Candidate(const IAllyUnit& ally, const IAllyPlace& place) {
    return std::make_shared<RelocationPlace>(ally, place, cost);
  }
  void Request(IAllyUnit& ally, const IAllyPlace& place) {
    // The reservation passes to the relocator, which gives it up when the move ends or the unit
    // dies.
    ally.Placement().Relocator().StartPrepare(Candidate(ally, place), map.Reserve(place));
  }
  IAllyUnit& AddAtHome(const Hero& hero = {}) { return AddAlly(AddDeckUnit(hero), home); }

  const IAllyPlace& home = AddPlace({0, 0}, UnitAttribute::Power);
  const IAllyPlace& near = AddPlace({3, 0}, UnitAttribute::Power);
  const IAllyPlace& far = AddPlace({21, 0});
  // Comes after the three places because it is built from the list that they are added to.
  AllyPlaces map{units, places};
  PlayerCost cost{time};
};

TEST_F(RelocationTest, ARelocationPreparesMovesAndCoolsDown) {
  auto& charger = dynamic_cast<IAllyCharger&>(AddAtHome({.Type = UnitType::Charger}));
  auto& relocator = charger.Placement().Relocator();
  auto& held = *AddEnemy().MoveStatus();
  const auto& possible = Record(relocator.CanRelocate());
  const auto& moves = Record(charger.Placement().OnRelocatingComplete());
  held.SetBlockedUnit(charger);
  charger.AttackStatus().AttackStart({});

  Request(charger, near);
  notifiers[&charger]->Notice();
  // Three quarters of the preparation of 1 s, and the notice just given does not shorten it. The
  // fourth tick starts the move.
  Tick(0.25f, 3);
  EXPECT_FALSE(relocator.InRelocating().Value());
  Tick();
  EXPECT_TRUE(relocator.InRelocating().Value());
  // Setting off frees the enemy that the charger was blocking.
  EXPECT_EQ(held.BlockedUnit(), nullptr);
  // On the way the unit still occupies its old point while the new one is reserved, so nobody else
  // can take either.
  EXPECT_TRUE(map.IsReserved(near) && map.IsPlaced(home));
  EXPECT_THAT([&] { Request(charger, far); }, FailsWith("Already in cool time"));

  // This notice ends the move: the reservation turns into an occupied point, home becomes free,
  // and the attack that was under way is dropped.
  notifiers[&charger]->Notice();
  EXPECT_TRUE(!map.IsReserved(near) && map.IsPlaced(near) && !map.IsPlaced(home));
  EXPECT_EQ(charger.BodyArea().Position(), Position(3, 0));
  EXPECT_TRUE(charger.CurrentDirectionLine().IsEqualsOnLine(near.DirectionPointLabel()));
  EXPECT_FALSE(charger.IsInAttackAnimation());
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0].From, &home);
  Tick(1);
  EXPECT_THAT(possible, ElementsAre(true, false));
  // The cool time outlasts the first second after the arrival and ends in this one.
  Tick(1);
  EXPECT_THAT(possible, ElementsAre(true, false, true));
}

TEST_F(RelocationTest, APreparationThatIsCutOrZeroTakesOneTick) {
  auto& cut = AddAtHome();
  auto& instant = AddAtHome({.RelocatePreparingTime = 0});
  Give(cut, BuffDebuffType::RelocatePrepareTimeCut);
  const auto& prepared =
      Record(cut.Placement().Relocator().OnCompletePrepare().Merge(instant.Placement().Relocator().OnCompletePrepare()));
  Request(cut, near);
  Request(instant, far);
  // Even without any time to wait, the preparation does not finish inside the request; it needs a
  // tick, however short.
  EXPECT_TRUE(prepared.empty());
  Tick(0.01f, 2);
  EXPECT_EQ(prepared.size(), 2);
}

TEST_F(RelocationTest, DeathReleasesTheReservationAndEndsThePreparation) {
  auto& ally = AddAtHome();
  const auto& prepared = Record(ally.Placement().Relocator().OnCompletePrepare());
  Request(ally, near);
  Hurt(ally, 5000);
  EXPECT_FALSE(map.IsReserved(near));
  // 2 s would be more than enough for the preparation, had the death not ended it.
  Tick(1, 2);
  EXPECT_TRUE(prepared.empty());
}

TEST_F(RelocationTest, CandidatesFollowTheCostAndThePrice) {
  auto& ally = AddAtHome();
  const AllyShooterState roof(9, {0.4f, 0}, UnitAttribute::None, "roof");
  const RelocationPlaceResult result{{Candidate(ally, home), Candidate(ally, far)}, {Candidate(ally, roof)}};
  // The search covers only the first list, so the roof in the second one is not found.
  EXPECT_EQ(result.TryGetMatch(roof.Id()), nullptr);
  EXPECT_FALSE(result.NotMatchAttackActionType[0]->CanSelect());
  EXPECT_FALSE(result.TryGetMatch(home.Id())->CanSelect());

  const auto distant = result.TryGetMatch(far.Id());
  EXPECT_EQ(distant->Cost().Value(), 11);
  EXPECT_FALSE(distant->CanSelect());
  // The same candidate becomes selectable once the refilled cost covers its price of 11; it need
  // not be created anew.
  Tick(1);
  EXPECT_TRUE(distant->CanSelect());
  Give(ally, BuffDebuffType::RelocateCostCut, 50000);
  EXPECT_EQ(distant->Cost().Value(), 6);
  // The price does not fall below 1, even for a distance of 0 and with the cut.
  EXPECT_EQ(result.TryGetMatch(home.Id())->Cost().Value(), 1);
}

TEST_F(RelocationTest, OnlyANewPointOfTheUnitsOwnAttributeEarnsItsBonus) {
  auto& ally = AddAtHome({.Attribute = UnitAttribute::Power});
  EXPECT_TRUE(UnitAttributeCondition::OnSortied(ally).IsMeet());
  // The pair names the old point first. Coming from far, the unit gains the attribute of home;
  // coming from near, it already had the same one.
  EXPECT_TRUE(UnitAttributeCondition::OnRelocated(ally, {&far, &home}).IsMeet());
  EXPECT_FALSE(UnitAttributeCondition::OnRelocated(ally, {&near, &home}).IsMeet());
  EXPECT_FALSE(UnitAttributeCondition::OnSortied(AddAtHome({.Attribute = UnitAttribute::Body})).IsMeet());
  // Neither this hero nor far is given an attribute, and that is not a match.
  EXPECT_FALSE(UnitAttributeCondition::OnSortied(AddAlly(AddDeckUnit({}), far)).IsMeet());
}

TEST_F(RelocationTest, AMapWithoutPointZeroIsReported) {
  // places[1] is near, so the point with id 0 is missing. This is logged and not thrown, and the
  // map still finds the point it has.
  ExpectErrorLog("PositionId 0 の AllyPosition が存在しません。");
  EXPECT_NE(AllyPlaces(units, {places[1]}).Get(near.Id()), nullptr);
}

}  // namespace
}  // namespace Vorlan::Testing
