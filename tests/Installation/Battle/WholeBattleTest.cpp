/*
 * Plays complete battles without a screen and checks how they end. One suite runs a fixed plan
 * with five heroes under three ways to clear a quest, once with the team on the field and once
 * with an empty field that is then continued. The other suite makes up a plan from a seed, plays
 * it with commands drawn from the same generator and inspects the field after each step. It then
 * clears the field to see what still follows the clock. Both suites start from the same town,
 * whose routes and points are referred to by index, so the order in which they are added matters.
 */
#include <cmath>
#include <set>
#include <string>

#include "Domain/InGame/UseCase/Flow/ContinueBattle.h"
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Installation/Battle/SystemsFixture.h"

namespace Vorlan::Testing {
namespace {

constexpr auto Shoot = AttackActionType::Shoot;
constexpr std::array AllTypes = {UnitType::Tank, UnitType::Melee, UnitType::Shooter, UnitType::Healer, UnitType::Charger};

/// Two ground lanes that join, a flight path, a fort's site on the lane, and eight points along the lanes.
BattlePlan Town(QuestClearType clearType) {
  BattlePlan plan;
  plan.Quest.Clear = clearType;
  // Indexes follow the order of these calls: 0 and 1 are the ground lanes, which share their way
  // from (4, 0) on, 2 is the flight path and 3 the fort's site. The constants below and the
  // literal route numbers in the plans rely on it.
  plan.AddRoute({{0, 0}, {2, 0}, {4, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {12, 0}});
  plan.AddRoute({{0, 3}, {2, 2}, {4, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {12, 0}});
  plan.Routes[plan.AddRoute({{0, -2}, {12, -2}})].IsGround = false;
  plan.AddRoute({{2, 0}}, DirectionType::Stay);
  // The points get the indexes 0 at (7, 0) to 7 at (2, 0) in this order. The attribute is computed
  // from the count before the point is added, so the eight points run through 0, 1, 2, 0, 1, 2, 0,
  // 1.
  for (const Vector2 at : {Vector2{7, 0}, {8, 0}, {10, 0}, {9, 0}, {6, 0}, {4, 0}, {2, 2}, {2, 0}}) {
    plan.AddPlace(at, static_cast<UnitAttribute>(plan.Places.size() % 3));
  }
  return plan;
}
constexpr int FlightPath = 2;
constexpr int FortSite = 3;

bool IsOver(HeadlessBattle& battle) { return IsEnd(battle.Mode()); }

/// A quest that a full team wins and an empty field loses.
class WholeBattleTest : public ::testing::TestWithParam<QuestClearType> {
 protected:
  // `plan` already holds the town when this body runs, as its member initialiser comes first.
  // Heroes take their slots from the order of AllTypes: 0 tank, 1 melee, 2 shooter, 3 healer, 4
  // charger.
  WholeBattleTest() {
    plan.Quest.Seconds = 90;
    for (const UnitType type : AllTypes) {
      const int range = type == UnitType::Shooter || type == UnitType::Healer ? 600 : 200;
      plan.Heroes.push_back(
          {.Type = type, .Cost = 2, .HP = 3000, .AttackRange = range, .BlockLevel = 3, .BlockRange = 100, .Speed = 30000});
    }
    // The keys are slots: the melee hero gets the active skill and the shooter the special one.
    // Together with plain attacks and the poison they supply the four damage types that the first
    // test expects.
    plan.Skills.Active[1] = {.Range = Pixel(400),
                             .CoolTime = PartRate::CreateNormalize(5),
                             .DamageRate = PartRate::CreateHundred(10),
                             .AttackContinuousCount = 1,
                             .Effects = {{EffectType::Poison, PartRate::One}}};
    plan.Skills.Special[2] = {
        .CoolTime = CoolTime(5), .Attack = Attack(500), .CostPoint = ISpecialSkillPointPaid(1), .AttackRange = Pixel(2000)};
    plan.Waves.AddFort(1, {.Route = FortSite});
    plan.Waves.Add(1, {.HP = 3000, .SpawnLimit = 4, .SpawnInterval = 2000});
    plan.Waves.Add(1, {.Route = FlightPath,
                       .Action = Shoot,
                       .Move = GroundOrAir::Air,
                       .Attack = 50,
                       .AttackRange = 300,
                       .SpawnLimit = 2,
                       .SpawnInterval = 5000});
    plan.Waves.Add(2, {.Route = 1, .Action = Shoot, .Attack = 50, .AttackRange = 300, .SpawnLimit = 3});
    plan.Waves.Add(2, {.IsBoss = true, .HP = 9000, .ConditionValue = 3000});
  }

  // Uses the slot as the point too, so the team stands on points 0 to 4 and leaves 5 to 7 free. A
  // failed ASSERT leaves this helper alone; the calling test goes on.
  void PlaceTeam() {
    for (int slot = 0; slot < std::ssize(plan.Heroes); ++slot) ASSERT_NE(battle->Place(slot, slot), nullptr);
  }

  // Declaration order matters here: `battle` is built from `plan` and `random`, which therefore
  // outlive it, while `lifetime` comes last and is destroyed first.
  BattlePlan plan = Town(GetParam());
  SeededRandom random{7};
  std::optional<HeadlessBattle> battle;
  Lifetime lifetime;
};

TEST_P(WholeBattleTest, AFullTeamWinsByEveryMeans) {
  battle.emplace(plan, random);
  std::set<DamageType> damageDealt;
  // Subscribed before Begin, so that enemies spawned from the very start are covered. Each spawned
  // enemy gets its own damage subscription, and the set keeps one entry for each type however many
  // hits land.
  battle->Get<EnemySpawner>().OnSpawned().Subscribe(lifetime, [&](const IEnemyUnit* enemy) {
    enemy->DamageStatus().OnDamage().Subscribe(
        lifetime, [&](const DamageResults& hits) { damageDealt.insert(hits.DamageResource.DamageType); });
  });
  battle->Begin();
  PlaceTeam();
  // A copy of the list, since the healer leaves it below. `team[3]` therefore stays the hero that
  // was withdrawn, not the one placed in its stead.
  const auto team = battle->Allies();
  battle->Run(11);
  battle->UseSpecialSkill(*team[2], {6, 0});
  battle->Run(1);
  // Point 5 is the first that PlaceTeam left free. None as the failure reason means that the move
  // was accepted.
  EXPECT_EQ(battle->Relocate(*team[0], 5), RequestRelocateFailerReason::None);
  battle->Get<WithdrawalAlly>().Do(*team[3]);
  battle->Run(3);
  // The same slot and point as before the withdrawal: both the hero and its place must have become
  // available again.
  EXPECT_NE(battle->Place(3, 3), nullptr);

  ASSERT_TRUE(battle->RunUntil([&] { return IsOver(*battle); }));
  ASSERT_EQ(battle->Outcome.Wins.size(), 1);
  const auto& win = battle->Outcome.Wins[0];
  EXPECT_EQ(win.Life, 3);
  // The spawn limits give 4 + 2 + 3 = 9, and the fort and the boss make up the other two.
  EXPECT_EQ(win.EnemyDefeatCount, 11);
  // Compares two conditions: the record must equal the full 90 seconds when the quest is won by
  // time, and must differ from it otherwise.
  EXPECT_EQ(win.RecordTime == 90, IsTimeUp(GetParam()));
  using enum DamageType;
  // A set iterates in ascending order, so this list has to follow the order of the enum's values
  // as well as name the right types.
  EXPECT_THAT(damageDealt, ElementsAre(NormalAttack, ActiveSkillAttack, SpecialSkillAttack, Disorder));
  // Whoever is not a tank must have had a target at some time, including the healer that was
  // withdrawn early.
  for (const IAllyUnit* ally : team)
    EXPECT_FALSE(ally->AttackStatus().PrevAttackTargets().empty() && ally->UnitType() != UnitType::Tank);
}

TEST_P(WholeBattleTest, AnEmptyFieldLosesAndAContinueTurnsItRound) {
  battle.emplace(plan, random);
  battle->Begin();
  ASSERT_TRUE(battle->RunUntil([&] { return IsOver(*battle); }));
  EXPECT_EQ(battle->Outcome.Defeats, 1);
  EXPECT_THAT(battle->Outcome.Wins, IsEmpty());

  // The battle that was lost goes on, rather than a new one being made. The defeat count therefore
  // has to stay at 1 while the win is added to it.
  battle->Get<ContinueBattle>().DoByDiamond();
  PlaceTeam();
  ASSERT_TRUE(battle->RunUntil([&] { return IsOver(*battle); }));
  EXPECT_EQ(battle->Outcome.Defeats, 1);
  EXPECT_EQ(battle->Outcome.Wins.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ClearTypes, WholeBattleTest,
                         ::testing::Values(QuestClearType::ClearAllWave, QuestClearType::DefeatAllBoss, QuestClearType::TimeUp),
                         [](const auto& clearType) { return EnumName(clearType.param); });

/// Makes up a battle from every kind of unit, skill, condition and effect that master data may hold.
class RandomPlanner {
 public:
  // Keeps a reference, so the planner moves the caller's generator forward. Adding or dropping a
  // draw here changes the plan and all later commands of a seed.
  explicit RandomPlanner(IRandom& random) : random_(random) {}

  BattlePlan Plan() {
    BattlePlan plan = Town(OneOf(EnumValues<QuestClearType>()));
    plan.Quest.BastionLife = 6;
    plan.Quest.Seconds = 45;
    // This becomes route 4, the fifth one, which AnyFoe picks by that number for some ground
    // enemies.
    plan.AddRoute({{2, 2}, {4, 0}, {6, 0}}, OneOf(std::array{DirectionType::Loop, DirectionType::PingPong, DirectionType::Stay}));
    for (int slot = 0; slot < 10; ++slot) {
      plan.Heroes.push_back(AnyHero());
      if (Sometimes()) plan.Skills.Active[slot] = AnyActiveSkill();
      if (Sometimes()) plan.Skills.Special[slot] = AnySpecialSkill();
      plan.Skills.Passive[slot] = {AnyAutoSkill(), AnyAutoSkill()};
      plan.Skills.Enemy[slot] = {AnyAutoSkill()};
    }
    for (int wave = 1; wave <= 3; ++wave) {
      // Order 9 keeps the fort apart from the foes, which use 1 to 4.
      if (Sometimes()) plan.Waves.AddFort(wave, {.OrderId = 9, .Route = FortSite});
      for (int order = 1; order <= 4; ++order) plan.Waves.Add(wave, AnyFoe(order, /*mayBeAlready=*/wave > 1));
    }
    if (Sometimes())
      plan.Skills.Gimmicks = {AnyGimmick(ConditionType::GimmickAlways), AnyGimmick(ConditionType::GimmickCoolTime)};
    return plan;
  }

 private:
  // Both ends are included: `Range` leaves out its upper bound, hence the + 1. Number(0, 2) gives
  // 0, 1 or 2.
  int Number(int min, int max) { return random_.Range(min, max + 1); }
  float Amount(int min, int max) { return static_cast<float>(Number(min, max)); }
  // True in two cases out of three, for a draw of 1 or 2.
  bool Sometimes() { return Number(0, 2) > 0; }
  TimeUnit Seconds() { return TimeUnit::CreateSeconds(Amount(0, 6)); }
  template <class Values>
  std::ranges::range_value_t<Values> OneOf(const Values& values) {
    // `values` must not be empty, as the upper bound would be -1. A value that is listed twice is
    // twice as likely.
    return values[Number(0, static_cast<int>(std::size(values)) - 1)];
  }

  Hero AnyHero() {
    return {.Type = OneOf(AllTypes),
            .Class = OneOf(EnumValues<ClassType>()),
            .Attribute = static_cast<UnitAttribute>(Number(0, 2)),
            .Cost = Number(1, 5),
            .HP = Number(300, 3000),
            .Attack = Number(0, 600),
            .AttackCoolTime = Number(0, 1500),
            .AttackRange = Number(0, 500),
            .TargetCount = Number(1, 3),
            .ContinuousCount = Number(1, 3),
            .CriticalRate = Number(0, 8000),
            .BlockLevel = Number(0, 3),
            .BlockRange = Number(0, 200),
            .Speed = 30000,
            .RelocatePreparingTime = Number(0, 1) * 1000};
  }

  Foe AnyFoe(int orderId, bool mayBeAlready) {
    // The first order is what the others wait for. None comes during the opening, when the idle clock is measured.
    const auto condition = static_cast<EnemySpawnCondition>(orderId == 1 ? 1 : Number(1, mayBeAlready ? 4 : 3));
    const bool flies = Number(0, 4) == 0;
    // A flier takes the flight path and shoots, without drawing for either. Of the ground foes two
    // in five take each lane and one in five route 4, and a third of them shoot. Skill ids 10 to
    // 15 match none of the ten enemy skills that Plan fills in.
    return {.OrderId = orderId,
            .Route = flies ? FlightPath : OneOf(std::array{0, 0, 1, 1, 4}),
            .Action = flies || !Sometimes() ? Shoot : AttackActionType::Melee,
            .Move = flies ? GroundOrAir::Air : GroundOrAir::Ground,
            .IsBoss = Number(0, 9) == 0,
            .HP = Amount(200, 3000),
            .Attack = Amount(0, 500),
            .AttackRange = Amount(50, 400),
            .Speed = Amount(1, 6) / 3,
            .BlockLevel = Number(1, 2),
            .SpawnLimit = Number(1, 4),
            .SpawnInterval = Amount(0, 3000),
            .Condition = condition,
            .ConditionValue = Number(0, 5000),
            .ConditionTarget = 1,
            .SkillId = Number(0, 15)};
  }

  std::vector<SkillEffectOrder> AnyEffects() {
    std::vector<SkillEffectOrder> effects;
    // The first pass is certain and each further one has an even chance, so the result is never
    // empty. AnySpecialSkill relies on that when it takes element 0.
    while (effects.empty() || Number(0, 1) == 0) {
      const EffectType type = OneOf(EnumValues<EffectType>());
      const EndConditionType end = OneOf(EnumValues<EndConditionType>());
      const int value = IsAdditionStatusUpDown(type) ? Number(0, 2) : Number(0, 12000);
      // The last argument depends on how the effect ends: a time of up to 6000 milliseconds, or
      // else a small number up to 3.
      effects.push_back(SkillEffectOrder::Create(type, value, Sometimes(), end,
                                                 end == EndConditionType::Time ? Number(0, 6000) : Number(0, 3)));
    }
    return effects;
  }

  TargetType AnyAim(bool mayDraw) {
    using enum TargetType;
    // Without `mayDraw` the random aim is ruled out. With it, one case in three is InRangeRandom.
    // Auras and the additional effects of special skills pass false.
    return mayDraw && !Sometimes() ? InRangeRandom : OneOf(std::array{InRange, InRangeWithoutSelf, InRangeWithoutAttackRange0});
  }
  TargetSide AnySide() { return OneOf(std::array{TargetSide::Companion, TargetSide::Opponent}); }

  ActiveSkillOrder AnyActiveSkill() {
    return {.Range = Pixel(Amount(0, 500)),
            .TargetSide = AnySide(),
            .TargetType = AnyAim(true),
            .TargetValue = Number(0, 3),
            .CoolTime = PartRate::CreateNormalize(Amount(1, 8)),
            .DamageRate = PartRate::One,
            .AttackContinuousCount = Number(0, 2),
            .Effects = AnyEffects()};
  }

  SpecialSkillOrder AnySpecialSkill() {
    return {.CoolTime = CoolTime(Amount(0, 9)),
            .Attack = Attack(900),
            .CostPoint = ISpecialSkillPointPaid(0.5f),
            .AttackRange = Pixel(400),
            .Effects = AnyEffects(),
            .AdditionalEffects = {{AnyEffects()[0], AnySide(), AnyAim(false)}}};
  }

  AutoSkillOrder AnyAutoSkill() {
    using enum ConditionType;
    const bool isAura = !Sometimes();
    const ConditionType condition =
        isAura ? OneOf(std::array{Exists, WhileOverHp, WhileUnderHp, WhileBlocking, AllyWithinRange, EnemyWithinRange})
               : OneOf(std::array{OnSpawn, CoolTime, UnderHp, KillCount, SpecialSkillCount, CriticalCount, BlockCount, OnAttack,
                                  NotDamageTime});
    const bool isSelf = !Sometimes();
    // An effect on the unit itself needs the companion side, so the side is drawn only for the
    // other aims. The condition's value is drawn without regard to its kind: KillCount may ask for
    // 1 kill or for 5000.
    return {.Range = Pixel(Amount(0, 500)),
            .TargetSide = isSelf ? TargetSide::Companion : AnySide(),
            .TargetType = isSelf ? TargetType::Self : AnyAim(!isAura),
            .TargetValue = Number(0, 2),
            .ConditionType = condition,
            .ConditionValue = OneOf(std::array{1, 2, 5000}),
            .SkillCountLimit = Number(0, 3),
            .FirstCoolTime = Seconds(),
            .CoolTime = Seconds(),
            .Effects = AnyEffects()};
  }

  GimmickOrder AnyGimmick(ConditionType condition) {
    // The added unit keeps the cool time above zero even when Seconds draws 0, which the first
    // cool time may well be.
    return {.TargetSide = OneOf(EnumValues<GimmickTargetSide>()),
            .ConditionType = condition,
            .ConditionValue = Number(0, 1) * 4000,
            .FirstCoolTime = Seconds(),
            .CoolTime = Seconds().Sum(TimeUnit::One),
            .Effects = AnyEffects()};
  }

  IRandom& random_;
};

/// Plays a made-up battle by random but legal commands, and checks the field as it goes.
class RandomBattle {
 public:
  explicit RandomBattle(int seed) : random_(static_cast<std::uint64_t>(seed)) {}

  /// Returns a transcript.
  std::string Play() {
    const auto& forts = battle_.Get<ISpawnedUnitList>().GetFortList();
    // `forts` refers to the battle's own list, so each onset is looked up among the forts standing
    // at that moment.
    battle_.Get<OnsetPointCollections>().OnOnset().Subscribe(lifetime_, [this, &forts](const OnsetResult& onset) {
      if (FindIn(forts, onset.UnitIndex)) ++fortOutbreaks_;
    });
    battle_.Begin();
    // The baseline for the leak check below. It must be read before the first Run, while no unit
    // follows the clock yet.
    const std::size_t idleSubscribers = battle_.Clock().SubscriberCount();
    for (int continues = 0; !::testing::Test::HasFailure();) {
      battle_.Run(0.25f);
      Inspect();
      if (IsPlay(battle_.Mode())) Command();
      if (!IsOver(battle_)) continue;
      // A win ends the battle at once. The first defeat finds `continues` at 0, raises it to 1 and
      // is continued; the second finds 1 and ends the loop.
      if (!battle_.Outcome.Wins.empty() || continues++ > 0) break;
      Number(2) == 0 ? battle_.Get<ContinueBattle>().DoByAd() : battle_.Get<ContinueBattle>().DoByDiamond();
    }
    ClearField();
    EXPECT_EQ(battle_.Clock().SubscriberCount(), idleSubscribers) << "something of a departed unit still follows the clock";
    // With the test's own subscription ended and the scene closed, even the idle subscribers
    // counted at the start must be gone.
    lifetime_.End();
    battle_.CloseScene();
    EXPECT_EQ(battle_.Clock().SubscriberCount(), 0);
    return transcript_;
  }

  /// Forts carry no ailments, and the battle logs each outbreak on one as an error.
  [[nodiscard]] int FortOutbreaks() const { return fortOutbreaks_; }

 private:
  // Unlike the planner's Number this takes a count and gives 0 to count - 1, an index. The count
  // must not be 0, which is why Command returns early without allies.
  int Number(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }

  void Command() {
    TryPlace(Number(plan_.Heroes.size()), Number(plan_.Places.size()));
    if (battle_.Allies().empty()) return;
    IAllyUnit& ally = *battle_.Allies()[Number(battle_.Allies().size())];
    // The 24 values exclude one another, so a withdrawn ally gets no second command: 0 withdraws,
    // 1 changes the speed, 4 to 7 relocate and 8 to 11 use the special skill. The other 14 do
    // nothing.
    const int choice = Number(24);
    if (choice == 0) battle_.Get<WithdrawalAlly>().Do(ally);
    if (choice == 1) battle_.Get<TimeScaleController>().CycleSpeed();
    if (choice / 4 == 1 && !IsRelocating(ally)) battle_.Relocate(ally, Number(plan_.Places.size()));
    if (choice / 4 == 2 && ally.SpecialSkill() && ally.SpecialSkill()->Enabled().Value())
      battle_.UseSpecialSkill(ally, {random_.Range(0.0f, 12.0f), 0});
  }

  void TryPlace(int slot, int point) {
    // Keeps the command legal: the hero must be affordable, out of its cool time and not on the
    // field, and the point neither taken nor reserved. Otherwise the step passes without a
    // placement.
    const DeckUnit& hero = *battle_.Get<IDeck>().Get(InDeckIndex(slot));
    const auto& places = battle_.Get<IAllyPlaces>();
    const bool isReady = battle_.Get<IPlayerCost>().Enough(hero.Cost()) && !hero.CoolTime().Value().IsInCoolTime() &&
                         !battle_.Get<ISpawnedUnitList>().Find(hero.Index());
    if (isReady && !places.IsPlaced(*plan_.Places[point]) && !places.IsReserved(*plan_.Places[point])) battle_.Place(slot, point);
  }

  void Inspect() {
    EXPECT_EQ(battle_.Get<IAllyCounter>().SpawnCount().Value(), std::ssize(battle_.Allies()));
    EXPECT_TRUE(battle_.Get<IDirectlyEffectRemovable>().Collection().IsEmpty());
    for (const IAllyUnit* ally : battle_.Allies()) Inspect(*ally);
    for (IEnemyUnit* enemy : battle_.Enemies()) {
      Inspect(*enemy);
      // Blocking is recorded on both sides. If an enemy has a blocker, that ally must still be on
      // the field and list the enemy exactly once.
      const IAllyUnit* blocker = BlockerOf(*enemy);
      EXPECT_TRUE(!blocker || (!blocker->IsDespawned() && std::ranges::count(blocker->BlockStatus().BlockUnits(), enemy) == 1));
    }
  }

  void Inspect(const IBattleUnit& unit) {
    const float hp = unit.HP().CurrentHP().Value();
    const Position at = unit.Position().Value();
    // One sum serves for four checks, since an infinite or NaN term leaves the total infinite or
    // NaN.
    EXPECT_TRUE(std::isfinite(hp + at.X() + at.Y() + unit.AttackStatus().AffectedAttack().Value().Value()));
    EXPECT_FALSE(unit.IsDead() || unit.IsDespawned());
    transcript_ += fmt::format("{} {} {} {};", unit.UnitIndex().Value(), hp, at.X(), at.Y());
  }

  /// Takes every unit off the field and lets every countdown and projectile run out.
  void ClearField() {
    // Iterates over a copy, because a withdrawal changes the list. The same goes for the kills
    // below, which are repeated after each step to catch enemies that spawn meanwhile.
    for (IAllyUnit* ally : std::vector(battle_.Allies())) battle_.Get<WithdrawalAlly>().Do(*ally);
    battle_.Clock().ChangeScale(20);
    for (int frame = 0; frame < 200; ++frame) {
      battle_.Run();
      for (IEnemyUnit* enemy : std::vector(battle_.Enemies())) enemy->Kill();
    }
  }

  // Initialised from top to bottom: the generator first makes the plan, then serves the battle and
  // the commands. The seed thus settles the whole course.
  SeededRandom random_;
  BattlePlan plan_ = RandomPlanner(random_).Plan();
  HeadlessBattle battle_{plan_, random_};
  std::string transcript_;
  int fortOutbreaks_ = 0;
  Lifetime lifetime_;
};

TEST(RandomBattleTest, TheSameSeedGivesTheSameBattle) {
  const std::string first = RandomBattle(1).Play();
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole transcripts.
  EXPECT_TRUE(first == RandomBattle(1).Play());
  EXPECT_FALSE(first == RandomBattle(2).Play());
}

TEST(RandomBattleTest, AnyBattleEndsWithoutAnErrorOrALeak) {
  constexpr std::string_view FortOutbreak = "対象のユニットが見つかりませんでした。";
  AllowErrorLog(FortOutbreak);
  // Grows over all seeds, as the logged lines are compared as one list from the first seed on. A
  // battle with two outbreaks on forts adds the message twice, one with none adds nothing.
  std::vector<std::string> expected;
  for (int seed = 1; seed <= 24 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    RandomBattle battle(seed);
    battle.Play();
    expected.insert(expected.end(), battle.FortOutbreaks(), std::string(FortOutbreak));
    EXPECT_EQ(LoggedLines(Log::Level::Error), expected);
  }
}

}  // namespace

}  // namespace Vorlan::Testing
