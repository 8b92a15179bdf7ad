/*
 * Drives an enemy's view through real unit state and reads back which animation its skeleton
 * plays. A test changes the unit or the battle's mode, steps the frame loop and then looks at the
 * skeleton, while two recordings gather the attack's impact and completion signals. The changes
 * show after a step, not at the moment they are made. Expected names join an animation of the rig
 * with the side the unit faces, as in attack1_L.
 */
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Engine/Template/Assets.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/Enemy/EnemyAnimator.h"

namespace Vorlan::Testing {
namespace {

using Presentation::InGame::View::EnemyAnimator;

class EnemyAnimation : public FieldFixture {
 protected:
  // The body runs after the members below are initialised, so both recordings already listen when
  // the unit is set.
  EnemyAnimation() { animator->SetUnit(enemy, status); }

  std::string_view Playing() const { return animator->Object().Child(0).Require<Engine::Skeleton>().CurrentAnimation(); }

  void StartAttack(float targetX) {
    IDamageable* target = &AddAlly({}, {targetX, 0});
    // The list handed over is one local pointer, good only until this method returns.
    enemy.AttackStatus().AttackStart({&target, 1});
  }

  // Answers for Rig.xml alone and passes on other paths with nullopt. It stands before the
  // animator because members are built in order and the template names this rig.
  Engine::Assets::Overlay rig_{[](std::string_view path) -> std::optional<std::string> {
    if (path != "Rig.xml") return std::nullopt;
    return R"(<rig><bone name="body"/>
                <animation name="idle" duration="1"/> <animation name="move" duration="1"/> <animation name="damage" duration="1"/>
                <animation name="attack1" duration="1"><event at="0.5" name="impact"/></animation>
              </rig>)";
  }};
  IEnemyUnit& enemy = AddEnemy();
  Engine::Handle<EnemyAnimator> animator =
      Build<EnemyAnimator>(R"(<EnemyAnimator><Skeleton id="skeleton" rig="Rig"/></EnemyAnimator>)");
  const std::vector<Void>& impacts = Record(animator->OnAttackImpact());
  const std::vector<Void>& completions = Record(animator->OnAttackComplete());
};

TEST_F(EnemyAnimation, AnAttackWaitsOutAPauseFacesItsTargetAndReportsOnce) {
  Tick();
  enemy.MoveStatus()->Update();
  loop.Step();
  EXPECT_EQ(Playing(), "move_R");

  status.ChangeMode(InGameMode::Pause);
  // Begun during the pause, the attack leaves move_R playing; the first step after Play shows it,
  // turned left towards x = -1.
  StartAttack(-1);
  loop.Step();
  EXPECT_EQ(Playing(), "move_R");
  status.ChangeMode(InGameMode::Play);
  loop.Step();
  EXPECT_EQ(Playing(), "attack1_L");

  // Five seconds outlast the one-second attack several times over, so a repeated report would be
  // counted.
  loop.StepSeconds(5);
  EXPECT_EQ(std::pair(impacts.size(), completions.size()), std::pair(1UL, 1UL));
  EXPECT_EQ(Playing(), "idle_L");
}

TEST_F(EnemyAnimation, DeathSilencesAnAttackAndPlaysOutThroughTheEndOfTheBattle) {
  StartAttack(1);
  loop.Step();
  Hurt(enemy, 5000);
  loop.Step();
  EXPECT_EQ(Playing(), "damage_R");
  status.ChangeMode(InGameMode::End);
  // Neither the end of the battle nor a unit time scale of 0 may freeze the death animation, or
  // the view would stay.
  enemy.ChangeTimeScale(0);
  loop.StepSeconds(5);
  EXPECT_FALSE(animator);
  EXPECT_TRUE(impacts.empty() && completions.empty());
}

TEST_F(EnemyAnimation, OneThatReachesTheBastionGoesAtOnce) {
  enemy.ReachBastion();
  loop.Step();
  EXPECT_FALSE(animator);
}

TEST_F(EnemyAnimation, LeavesAnEnemyThatATreeDrivesAlone) {
  IEnemyUnit& boss = AddEnemy({.IsBoss = true, .Behavior = 7});
  Engine::Handle<EnemyAnimator> left =
      Build<EnemyAnimator>(R"(<EnemyAnimator><Skeleton id="skeleton" rig="Rig" timeScale="0.5"/></EnemyAnimator>)");
  const std::vector<Void>& heard = Record(Merge(left->OnAttackImpact(), left->OnAttackComplete()));
  left->SetUnit(boss, status);
  IDamageable* target = &AddAlly({}, {1, 0});
  boss.AttackStatus().AttackStart({&target, 1});
  // The skeleton's own 0.5 must survive this 2.
  boss.ChangeTimeScale(2);
  loop.StepSeconds(2);
  Hurt(boss, 5000);
  status.ChangeMode(InGameMode::End);
  loop.StepSeconds(2);

  ASSERT_TRUE(left);
  const auto& skeleton = left->Object().Child(0).Require<Engine::Skeleton>();
  EXPECT_EQ(std::pair(skeleton.CurrentAnimation(), skeleton.TimeScale()), std::pair(std::string_view(), 0.5f));
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Vorlan::Testing
