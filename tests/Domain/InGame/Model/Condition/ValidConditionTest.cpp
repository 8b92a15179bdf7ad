/*
 * Runs a skill's activation condition in quarter-second ticks and compares the timeline of its
 * events with an expected string. Watch creates the skill and subscribes to its condition, the
 * tests then act on the owner, allies or enemies, and Events lets time pass and hands back what
 * was recorded. A sign stands before the dot of the tick in which it occurred, so ".+." means an
 * activation in the second tick. Signs without a dot come from changes that act at once, outside a
 * tick.
 */
#include "Domain/InGame/Model/Condition/ValidCondition.h"
#include "Domain/InGame/Model/Skill/SkillFixture.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using Type = ConditionType;

class ValidConditionTest : public SkillFixture {
 protected:
  // The times are in seconds and become TimeUnit values in Watch. A Count of 0 sets no limit:
  // CoolTime goes on firing with it.
  struct Limits {
    float FirstCoolTime = 0;
    float CoolTime = 0;
    int Count = 0;
  };

  /// Gives the owner a skill, updated on every tick as the battle systems do it.
  void Watch(Type type, int value, Limits limits = {0, 0, 0}) {
    skill_ = Auto(owner_, {.ConditionType = type,
                           .ConditionValue = value,
                           .SkillCountLimit = limits.Count,
                           .FirstCoolTime = TimeUnit::CreateSeconds(limits.FirstCoolTime),
                           .CoolTime = TimeUnit::CreateSeconds(limits.CoolTime)});
    IValidCondition& condition = skill_->ValidCondition();
    // Renew has to come first: it ends the subscriptions of the previous Watch, and the two below
    // join the renewed lifetime. Without it, a test that calls Watch in a loop would still record
    // its earlier skills.
    condition.OnActivated().Subscribe(watch_.Renew(), [this] { events_ += '+'; });
    condition.OnDeactivated().Subscribe(watch_, [this] { events_ += '-'; });
    time.OnUpdate().Subscribe(watch_, [&] { condition.Update(time.DeltaTime()); });
  }

  /// The activations (+) and deactivations (-) since the last call, with a dot after each of `ticks` quarter seconds.
  std::string Events(int ticks = 0) {
    for (; ticks > 0; --ticks) {
      Pass(0.25f);
      events_ += '.';
    }
    return std::exchange(events_, {});
  }

  /// Lands a normal attack of the owner, and reports it.
  void Hit(IEnemyUnit& target, float damage, int criticals = 0) {
    // The criticals deal 1 damage each and come before the one plain hit, so Hit(enemy, 1, 5)
    // sends a batch of six hits.
    std::vector<DamageRequest> hits(static_cast<std::size_t>(criticals), {Damage(1), true});
    hits.push_back({Damage(damage), false});
    const auto batch =
        DamageRequests::Multi(DamageResource::Create(owner_, {}, DamageType::NormalAttack), target.DamageStatus(), hits);
    target.DamageStatus().Damage(batch);
    // The report follows the damage, so whoever handles it finds the target already hurt or dead.
    owner_.AttackStatus().PostAttack(batch);
  }

  // Goes through Heal or Damage by the difference, so that listeners see an ordinary HP change.
  // With a maximum of 1000 and 800 left, 50 percent deals 300 damage. If the HP is already there,
  // it heals by 0.
  void SetHpPercent(float percent) {
    GameHp& hp = owner_.HP();
    const float change = hp.MaxHP().Value() * percent / 100 - hp.CurrentHP().Value();
    if (change >= 0) return hp.Heal(Heal(change));
    hp.Damage(Damage(-change));
  }

  IAllyUnit& owner_ = Ally(0);
  std::shared_ptr<AutoSkill> skill_;
  std::string events_;
  // Declared after skill_ and events_ and so destroyed before them, because the subscriptions it
  // holds use both.
  Lifetime watch_;
};

TEST_F(ValidConditionTest, TheTimedKindsKeepTheirSchedules) {
  // OnSpawn fires once, after the first cool time, whatever its count allows. CoolTime with 0.5
  // and 0.75 fires at 0.5, 1.25 and 2 s, which are ticks 2, 5 and 8. Exists with 750 ms ends in
  // tick 3 and returns 0.5 s later, in tick 5; with a value of 0 it never ends here. Its count
  // limits the activations, while the ends go on in ticks 2, 5 and 8. NotDamageTime ignores both
  // cool times of 9 s and fires every 750 ms.
  const std::tuple<Type, int, Limits, const char*> cases[] = {
      {Type::OnSpawn, 0, {0.5f, 0.25f, 5}, ".+......."},   {Type::CoolTime, 0, {0.5f, 0.75f, 0}, ".+...+...+."},
      {Type::CoolTime, 0, {0, 0, 3}, "+.+.+......"},       {Type::Exists, 0, {0, 0, 0}, "+........"},
      {Type::Exists, 750, {0, 0.5f, 0}, "+..-..+..-.."},   {Type::Exists, 500, {0, 0.75f, 1}, "+.-...-...-."},
      {Type::NotDamageTime, 750, {9, 9, 0}, "..+...+..."}, {Type::NotDamageTime, 250, {0, 0, 2}, "+.+......."},
  };
  for (const auto& [type, value, limits, expected] : cases) {
    Watch(type, value, limits);
    EXPECT_EQ(Events(8), expected) << EnumName(type) << ' ' << value;
  }
}

TEST_F(ValidConditionTest, AShorteningActsOnItsOwnCoolTimeAndEvaluatesAtOnce) {
  const TimeUnit five = TimeUnit::CreateSeconds(5);
  Watch(Type::CoolTime, 0, {5, 5, 0});
  // The first cool time is still running, so shortening the later one has no effect yet.
  skill_->ShortenCoolTime(five);
  EXPECT_EQ(Events(), "");
  skill_->ShortenFirstCoolTime(five);
  // The call before this one used up the 5 s and fired without a tick; this one finds nothing left
  // to shorten and must not fire again.
  skill_->ShortenFirstCoolTime(five);
  EXPECT_EQ(Events(), "+");
  skill_->ShortenCoolTime(five);
  EXPECT_EQ(Events(), "+");
}

TEST_F(ValidConditionTest, ASkillThatShortensItsOwnCoolTimeFiresOnceATick) {
  Watch(Type::CoolTime, 0, {0, 1, 0});
  // Shortening evaluates the condition at once, here from inside its own activation. Without the
  // bound of one activation a tick, the handler would keep calling itself.
  skill_->ValidCondition().OnActivated().Subscribe(watch_, [&] { skill_->ShortenCoolTime(TimeUnit::One); });
  EXPECT_EQ(Events(2), "+.+.");
}

TEST_F(ValidConditionTest, ATimedSkillWaitsForTheEndOfARelocation) {
  for (const Type type : {Type::CoolTime, Type::NotDamageTime}) {
    // Silences the skill of the previous round before the relocation starts, so that it adds
    // nothing to the next timeline.
    watch_.Clear();
    StartRelocating(owner_);
    Watch(type, 500, {0, 9, 0});
    EXPECT_EQ(Events(3), "...");
    FinishRelocating(owner_);
    EXPECT_EQ(Events(2), "+..");
  }
}

TEST_F(ValidConditionTest, DamageRestartsTheQuietTimeAndADepartureEndsIt) {
  Watch(Type::NotDamageTime, 750);
  Pass(0.5f);
  SetHpPercent(50);
  Pass(0.5f);
  // The damage at 0.5 s restarts the 750 ms, which are then full at 1.25 s, in the tick of the
  // next line. A heal does not restart them.
  SetHpPercent(60);
  EXPECT_EQ(Events(1), "+.");
  owner_.Withdrawal();
  EXPECT_EQ(Events(4), "....");
}

TEST_F(ValidConditionTest, AnEnemyThatLeftTheFieldAliveFiresNoMore) {
  for (const bool reachesBastion : {false, true}) {
    auto& enemy = Enemy(1);
    const auto skill = Auto(enemy, {.ConditionType = Type::NotDamageTime, .ConditionValue = 250});
    int fired = 0;
    skill->ValidCondition().OnActivated().Subscribe(watch_, [&] { ++fired; });
    Pass(0.5f);
    reachesBastion ? enemy.ReachBastion() : enemy.Kill();
    Pass(1);
    // The 0.5 s before the departure hold two spans of 250 ms; the second after it adds none.
    EXPECT_EQ(fired, 2) << reachesBastion;
  }
}

TEST_F(ValidConditionTest, UnderHpFiresOnChangesAtMostOnceATick) {
  Watch(Type::UnderHp, 3000);
  SetHpPercent(31);
  EXPECT_EQ(Events(), "");
  // 3000 stands for 30 percent, and exactly 30 already counts. The drop to 20 is a second change
  // in the same tick and stays silent.
  SetHpPercent(30);
  SetHpPercent(20);
  EXPECT_EQ(Events(2), "+..");
  Apply(owner_, Order(EffectType::HpUp, 1000));
  EXPECT_EQ(Events(), "+");
}

TEST_F(ValidConditionTest, TheHpStatesEndAtTheFirstChangeAcrossTheThreshold) {
  // 50 percent satisfies both types, so only the value outside differs between them.
  for (const auto& [type, outside] : {std::pair(Type::WhileOverHp, 49.0f), {Type::WhileUnderHp, 51}}) {
    SetHpPercent(outside);
    Watch(type, 5000, {0, 0.5f, 2});
    EXPECT_EQ(Events(1), ".");
    // The cool time runs from the end of a state: two ticks pass while the first one is active,
    // yet the second still waits 0.5 s. The third round finds the count of 2 used up, so it has
    // neither a start nor an end.
    for (const char* expected : {"+..", ".+.", ".."}) {
      SetHpPercent(50);
      EXPECT_EQ(Events(2), expected);
      SetHpPercent(50);
      SetHpPercent(outside);
      EXPECT_EQ(Events(), std::string_view(expected) == ".." ? "" : "-");
    }
  }
}

TEST_F(ValidConditionTest, KillsCountOnceEachAndNotDuringTheCoolTime) {
  Watch(Type::KillCount, 2, {0, 1, 0});
  auto& victim = Enemy(1);
  Hit(victim, 1);
  Hit(victim, 1e6f);
  Hit(victim, 1e6f);
  EXPECT_EQ(Events(), "") << "A late hit on a corpse is no kill.";
  Hit(Enemy(1), 1e6f);
  // The enemy before this one was the second kill and fired. This kill falls into the cool time of
  // 1 s and is lost, which is why two more are needed after it.
  Hit(Enemy(1), 1e6f);
  EXPECT_EQ(Events(4), "+....");
  Hit(Enemy(1), 1e6f);
  EXPECT_EQ(Events(), "");
  Hit(Enemy(1), 1e6f);
  EXPECT_EQ(Events(), "+");
}

TEST_F(ValidConditionTest, SurplusCriticalsCarryOverOnlyWithoutACoolTime) {
  auto& enemy = Enemy(1);
  // Five criticals at 2 each give two activations and leave 1, which the single critical after the
  // tick completes. With a cool time they give one activation and the rest is dropped, so that
  // critical is not enough.
  for (const auto& [coolTime, expected] : {std::pair(0.0f, "++.+"), {0.25f, "+."}}) {
    Watch(Type::CriticalCount, 2, {0, coolTime, 0});
    Hit(enemy, 1, 5);
    const std::string first = Events(1);
    Hit(enemy, 1, 1);
    EXPECT_EQ(first + Events(), expected);
  }
}

TEST_F(ValidConditionTest, CountsAttacksBlocksAndSpecialSkills) {
  const auto special = skillFactory.CreateSpecial({}, owner_);
  owner_.SetSkills({.Special = special});
  auto& enemy = Enemy(1);
  // OnAttack ignores the value of 2 and fires on the first two attacks, until the count is used
  // up. The other two fire on every second act, the 2nd and the 4th.
  const std::tuple<Type, std::function<void()>, const char*> cases[] = {
      {Type::OnAttack, [&] { owner_.AttackComplete(); }, "+.+...."},
      {Type::SpecialSkillCount, [&] { special->Execute(units, {}, {}, {}); }, ".+..+.."},
      {Type::BlockCount, [&] { owner_.BlockStatus().TryAddBlockUnit(enemy), owner_.BlockStatus().RemoveBlockUnit(enemy); },
       ".+..+.."},
  };
  for (const auto& [type, act, expected] : cases) {
    Watch(type, 2, {0, 0, 2});
    std::string events;
    for (int i = 0; i < 5; ++i) {
      act();
      events += Events(1);
    }
    EXPECT_EQ(events, expected) << EnumName(type);
  }
}

TEST_F(ValidConditionTest, WhileBlockingFollowsTheBlock) {
  auto& enemy = Enemy(1);
  Watch(Type::WhileBlocking, 0);
  EXPECT_EQ(Events(1), ".");
  owner_.BlockStatus().TryAddBlockUnit(enemy);
  EXPECT_EQ(Events(2), "+..");
  enemy.Kill();
  EXPECT_EQ(Events(2), "-..");
}

TEST_F(ValidConditionTest, WithinRangeCountsTheOwnerAndLimitsTheEnds) {
  auto& companion = Ally(50);
  // The owner counts as one of the two allies, so a single companion nearby is enough. The cool
  // time of 9 s does not hold back the second activation, but the count of 2 stops the third.
  Watch(Type::AllyWithinRange, 2, {0, 9, 2});
  for (const char* expected : {"+.-.", "+.-.", ".."}) {
    companion.Placement().Move({1, 0});
    const std::string near = Events(1);
    companion.Placement().Move({50, 0});
    EXPECT_EQ(near + Events(1), expected);
  }

  // The owner is no enemy, so nothing fires until one stands close.
  Watch(Type::EnemyWithinRange, 1);
  Enemy(50);
  EXPECT_EQ(Events(1), ".");
  Enemy(1);
  EXPECT_EQ(Events(1), "+.");
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
