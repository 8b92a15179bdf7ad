/*
 * Answers yes-or-no questions about an enemy, the allies, the game mode and timers, so that a tree
 * can choose its branch. Most conditions read the live model at each check and keep nothing. The
 * despawn check and the skill counter listen for events instead: a callback changes a member, and
 * the check only reads it. The timer check finds its state in the blackboard and can remove it.
 * Where the model is read live, a missing enemy or service gives false.
 */
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"
#include "Presentation/InGame/BT/Vocabulary.h"

// The questions that a boss's tree asks about the battle.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

VORLAN_ENUM(ComparisonMethod, LessThan = 0, GreaterThan = 1);

namespace {

using Engine::ConditionTask;

class CheckBlocked final : public ConditionTask {
  bool OnCheck() override {
    const EnemyModel enemy = enemy_.Value();
    return enemy && enemy->MoveStatus() && enemy->MoveStatus()->BlockedUnit();
  }
  std::string Info() const override { return "ブロックされているか"; }
  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
};

class CheckBTKnockBack final : public ConditionTask {
  bool OnCheck() override {
    const EnemyModel enemy = enemy_.Value();
    return enemy && enemy->IsInBTKnockBack();
  }
  std::string Info() const override { return "ノックバック状態か"; }
  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
};

/// Latches on the first despawn, whatever its reason: a `Kill` leaves the enemy not dead but gone.
class CheckEnemyModelIsDead final : public ConditionTask {
  // Listening starts here and not in the check, so a despawn between two checks is still noticed.
  // Without an enemy the node is refused.
  std::optional<std::string> OnInit() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return "EnemyModelが設定されていません";
    // An enemy that has already gone is recorded at once, since its event may lie in the past.
    if (enemy->IsDespawned()) {
      isDead_ = true;
    } else {
      enemy->OnDespawned().Subscribe(subscription_, [this](const Battle::DespawnedReason&) {
        isDead_ = true;
        // One despawn is enough, so the subscription is ended from within its own callback.
        subscription_.End();
      });
    }
    return std::nullopt;
  }
  bool OnCheck() override { return isDead_; }
  std::string Info() const override { return "Enemy死亡チェック"; }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  bool isDead_ = false;
  Lifetime subscription_;
};

class CheckInAttackArea final : public ConditionTask {
 public:
  void Construct(const Battle::ISpawnedUnitList& units) { units_ = &units; }

 private:
  bool OnCheck() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy || !units_) return false;
    // Stops at the first ally in range; an empty list gives false.
    return std::ranges::any_of(units_->GetAllyList().Items(), [enemy](const AllyModel ally) {
      return enemy->AttackAreaStatus().IsInRange(enemy->BodyArea(), *ally);
    });
  }
  std::string Info() const override { return "攻撃範囲内に味方がいるか"; }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class CheckInGameMode final : public ConditionTask {
 public:
  void Construct(const Battle::IReadOnlyInGameModeStatus& status) { status_ = &status; }

 private:
  // The test for a missing value comes first, so that an unset mode cannot match the current one
  // by chance.
  bool OnCheck() override { return !inGameMode_.IsNone() && status_ && status_->Mode().Value() == inGameMode_.Value(); }
  std::string Info() const override { return "指定したモードと一致しているか"; }

  Parameter<Battle::InGameMode> inGameMode_{this, "inGameMode", Bound{"InGameMode"}};
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
};

class CheckInGameModes final : public ConditionTask {
 public:
  void Construct(const Battle::IReadOnlyInGameModeStatus& status) { status_ = &status; }

 private:
  bool OnCheck() override {
    if (inGameModes_.IsNull() || !status_) return false;
    // The list is taken once into a local, so that find and end() work on the same container;
    // iterators of two separate copies could not be compared.
    const InGameModes modes = inGameModes_.Value();
    return std::ranges::find(modes, status_->Mode().Value()) != modes.end();
  }
  std::string Info() const override { return "指定したモードと一致しているか(複数指定)"; }

  Parameter<InGameModes> inGameModes_{this, "inGameModes", Bound{"InGameModes"}};
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
};

/// Both comparisons include the threshold.
class CheckRemainingHp final : public ConditionTask {
 public:
 private:
  bool OnCheck() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return false;
    const float rate = enemy->HP().Rate();
    // Dividing in float matters, as integer division would turn 50 into 0. At 50 the threshold is
    // 0.5: a rate of 0.25 passes LessThan only, 0.75 passes GreaterThan only, and exactly 0.5
    // passes both.
    const float threshold = static_cast<float>(thresholdPercent_.Value()) / 100.0f;
    switch (comparisonMethod_.Value()) {
      case ComparisonMethod::LessThan:
        return rate <= threshold;
      case ComparisonMethod::GreaterThan:
        return rate >= threshold;
    }
    return false;
  }
  std::string Info() const override { return fmt::format("HP残量チェック\n{} %", thresholdPercent_.Value()); }

  Parameter<EnemyModel> enemy_{this, "enemyModel", EnemyModelVariable()};
  Parameter<int> thresholdPercent_{this, "thresholdPercent"};
  Parameter<ComparisonMethod> comparisonMethod_{this, "comparisonMethod", ComparisonMethod::LessThan};
};

/// A timer is a float variable named by its id, holding the battle time at which it started.
class CheckTimer final : public ConditionTask {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  bool OnCheck() override {
    // If no variable has this name, or it holds something other than a float, the timer does not
    // count as running and the answer is false.
    Engine::Variable* timer = GetBlackboard().Find(id_.Value());
    const float* started = timer ? std::any_cast<float>(&timer->Value()) : nullptr;
    if (!started || !time_) return false;
    // Started at 12 with a duration of 5, the check fails at 16 and passes at 17, as reaching the
    // duration is enough.
    if (duration_.Value() > time_->Time() - *started) return false;
    // Makes this a one-time yes: later checks find no timer until the variable is set again. The
    // removal comes last because `started` points into the variable.
    if (stopOnTrue_.Value()) GetBlackboard().Remove(id_.Value());
    return true;
  }
  std::string Info() const override { return fmt::format("タイマー確認\n[{} ({}秒)]", id_.Value(), duration_.Value()); }

  Parameter<std::string> id_{this, "id"};
  Parameter<float> duration_{this, "duration", 0.0f};
  Parameter<bool> stopOnTrue_{this, "stopOnTrue", false};
  const Battle::IInGameTime* time_ = nullptr;
};

class ExistsAnyAlly final : public ConditionTask {
 public:
  void Construct(const Battle::ISpawnedUnitList& units) { units_ = &units; }

 private:
  bool OnCheck() override { return units_ && !units_->GetAllyList().IsEmpty(); }
  std::string Info() const override { return "味方ユニットが存在するか"; }

  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class IsInAttackCoolTime final : public ConditionTask {
  bool OnCheck() override {
    const EnemyModel enemy = enemy_.Value();
    // The animation has to be asked for separately, because UpdateAttackCoolTime leaves the cool
    // time alone while it plays.
    return enemy && (enemy->IsInAttackAnimation() || enemy->AttackStatus().IsCoolTime());
  }
  std::string Info() const override { return "攻撃クールタイム中か"; }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
};

/// Counts the special skills that the player fires, from the moment the tree is prepared. Preparing it again does not count
/// twice.
class CheckCompleteTutorialActions final : public ConditionTask {
 public:
  void Construct(const Domain::InGame::UseCase::ISpecialSkillExecutor& executor) {
    // Only the subscription is renewed; skills already counted stay counted.
    subscription_.Clear();
    executor.OnSkillExecute().Subscribe(subscription_, [this](const auto&) { ++expectedActionCount_; });
  }

 private:
  // With the target at 3, the third skill turns the answer to true, and later ones keep it there,
  // as the count only grows.
  bool OnCheck() override { return expectedActionCount_ >= targetCount_.Value(); }

  Setting<int> targetCount_{this, "targetCount", 3};
  int expectedActionCount_ = 0;
  Lifetime subscription_;
};

VORLAN_TREE_ELEMENT(CheckBlocked, Condition);
VORLAN_TREE_ELEMENT(CheckBTKnockBack, Condition);
VORLAN_TREE_ELEMENT(CheckEnemyModelIsDead, Condition);
VORLAN_TREE_ELEMENT(CheckInAttackArea, Condition);
VORLAN_TREE_ELEMENT(CheckInGameMode, Condition);
VORLAN_TREE_ELEMENT(CheckInGameModes, Condition);
VORLAN_TREE_ELEMENT(CheckRemainingHp, Condition);
VORLAN_TREE_ELEMENT(CheckTimer, Condition);
VORLAN_TREE_ELEMENT(ExistsAnyAlly, Condition);
VORLAN_TREE_ELEMENT(IsInAttackCoolTime, Condition);
VORLAN_TREE_ELEMENT(CheckCompleteTutorialActions, Condition);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
