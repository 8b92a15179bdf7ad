/*
 * Each node does its work in OnExecute and answers its parent with a NodeStatus. Running says the
 * node is not done, Resting is mostly a condition that does not hold or a gate still shut, and
 * Optional means the child it needs is absent. What has to outlast a call, such as a child index,
 * finished flags, a count or a time, sits in plain members. The clock, the unit list and the
 * random source arrive through Construct, and their pointers are tested before use.
 */
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/BT/Internal/Picking.h"

// The battle's own composites and decorators: they branch by hit points, wait while the enemy cannot move, take some of their
// children, and repeat or gate a child by allies, time or successes.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

// The two OrEqual forms differ from the other two just when the percentage lands exactly on the
// threshold.
VORLAN_ENUM(CompareType, Greater = 0, Less = 1, GreaterOrEqual = 2, LessOrEqual = 3);
// Which child result ends a TakeParallel early. Under FirstFailure a success decides nothing, and
// a pass that finishes without a failure succeeds; FirstSuccess mirrors this and ends in Failure
// when no child succeeded.
VORLAN_ENUM(ParallelPolicy, FirstFailure = 0, FirstSuccess = 1, FirstSuccessOrFailure = 2);

namespace {

using Engine::TreeContext;

bool IsImmobile(const Battle::IEnemyUnit& enemy) { return enemy.StatusCondition().IsImmobile().Value(); }

// An if/else on hit points: the first child runs when the comparison holds, the second, if there
// is one, when it does not. The choice is made anew at each execution and is not held while a
// child runs.
class CompareHp final : public Engine::Node {
 public:
 private:
  NodeStatus OnExecute(const TreeContext& context) override {
    const auto& children = Children();
    if (children.empty()) return NodeStatus::Optional;
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) {
      Log::Error("CompareHp ({}): EnemyModelが設定されていません", Where().ToString());
      return NodeStatus::Failure;
    }
    // The threshold is written in percent, so the rate is scaled to match: 0.5 becomes 50, and
    // against a threshold of 50 GreaterOrEqual holds while Greater does not.
    const float percent = enemy->DamageStatus().HP().Rate() * 100;
    const float threshold = threshold_.Value();
    // Stays false for a value outside the four cases, which then counts as a comparison that does
    // not hold.
    bool holds = false;
    switch (compareType_.Value()) {
      case CompareType::Greater:
        holds = percent > threshold;
        break;
      case CompareType::Less:
        holds = percent < threshold;
        break;
      case CompareType::GreaterOrEqual:
        holds = percent >= threshold;
        break;
      case CompareType::LessOrEqual:
        holds = percent <= threshold;
        break;
    }
    if (holds) return children[0]->Execute(context);
    // With no second child the answer is Resting rather than Failure, so a sequence such as
    // ExecuteIfNotImmobile goes on to its next child instead of breaking off.
    return children.size() >= 2 ? children[1]->Execute(context) : NodeStatus::Resting;
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<CompareType> compareType_{this, "compareType", CompareType::Greater};
  Parameter<float> threshold_{this, "threshold", 0.0f};
};

/// A sequence that holds still, running child and all, while the enemy cannot move.
class ExecuteIfNotImmobile final : public Engine::Node {
  NodeStatus OnExecute(const TreeContext& context) override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return NodeStatus::Failure;
    // Tested ahead of the loop, so no child is executed in the meantime. currentIndex_ is left
    // alone, and the sequence later resumes at the same child.
    if (IsImmobile(*enemy)) return NodeStatus::Running;
    const auto& children = Children();
    // Resumes at the child that was running, so finished ones are not run twice in a pass: if the
    // second of three answers Running, the next call begins at index 1. Statuses other than
    // Failure and Running move on to the next child.
    for (std::size_t i = currentIndex_; i < children.size(); ++i) {
      const NodeStatus status = children[i]->Execute(context);
      if (status == NodeStatus::Failure) {
        ResetAll();
        return NodeStatus::Failure;
      }
      if (status == NodeStatus::Running) {
        currentIndex_ = i;
        return NodeStatus::Running;
      }
    }
    ResetAll();
    return NodeStatus::Success;
  }
  void OnReset() override { currentIndex_ = 0; }
  // Used at both ends of a pass, failure and completion, because the next execution may follow
  // without a Reset from the parent and must find the children ready to start again.
  void ResetAll() {
    for (const auto& child : Children()) child->Reset();
    currentIndex_ = 0;
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  std::size_t currentIndex_ = 0;
};

/// Runs the first `takeCount` children side by side.
class TakeParallel final : public Engine::Node {
 public:
  void Construct(IRandom& random) { dice_ = &random; }
  void OnGraphStarted() override {
    finished_.assign(Children().size(), false);
    finishedCount_ = 0;
  }

 private:
  // All the taken children get their turn in the same call, even after one of them has settled the
  // result; the verdict waits in `pending` until the loop is over.
  NodeStatus OnExecute(const TreeContext& context) override {
    const auto& children = Children();
    const ParallelPolicy policy = policy_.Value();
    // Resting stands for "nothing decided yet". That works because just Success and Failure are
    // written here later, and the first one written is kept.
    NodeStatus pending = NodeStatus::Resting;
    // Keeps the indexing below in range even if the flags do not match the number of children;
    // flags already set are preserved.
    finished_.resize(children.size(), false);
    // std::cmp_less compares the signed count with the unsigned index by value. With a plain `<`,
    // a count of -1 would turn into a huge number and take every child; here it takes none.
    for (std::size_t i = 0; i < children.size() && std::cmp_less(i, takeCount_.Value()); ++i) {
      if (finished_[i]) {
        if (!dynamic_.Value()) continue;
        // With `dynamic`, a finished child is started again while its siblings are still busy. If
        // that rerun is itself still running, it carries on without a reset.
        if (children[i]->Status() != NodeStatus::Running) children[i]->Reset();
      }
      const NodeStatus status = children[i]->Execute(context);
      if (pending == NodeStatus::Resting) {
        if (status == NodeStatus::Success && policy != ParallelPolicy::FirstFailure) pending = NodeStatus::Success;
        if (status == NodeStatus::Failure && policy != ParallelPolicy::FirstSuccess) pending = NodeStatus::Failure;
      }
      // The flag keeps a child that reruns under `dynamic` from being counted twice. Resting and
      // Optional count as finished too.
      if (!finished_[i] && status != NodeStatus::Running) {
        finished_[i] = true;
        ++finishedCount_;
      }
    }
    if (pending != NodeStatus::Resting) {
      ResetRunning();
      return pending;
    }
    // Two tests, because takeCount may exceed the number of children: with 3 children and a count
    // of 5, the pass is over at 3. A count of 0 matches at once, without running a child.
    if (finishedCount_ == children.size() || std::cmp_equal(finishedCount_, takeCount_.Value())) {
      ResetRunning();
      switch (policy) {
        case ParallelPolicy::FirstFailure:
          return NodeStatus::Success;
        case ParallelPolicy::FirstSuccess:
          return NodeStatus::Failure;
        case ParallelPolicy::FirstSuccessOrFailure:
          return NodeStatus::Running;
      }
    }
    return NodeStatus::Running;
  }
  // Shuffling changes which children fall within the first takeCount, so it belongs between
  // passes: finished_ goes by position and would describe the wrong children if the order changed
  // midway.
  void OnReset() override {
    std::fill(finished_.begin(), finished_.end(), false);
    if (random_.Value() && dice_) ShuffleChildren(*dice_);
    finishedCount_ = 0;
  }
  void ResetRunning() {
    for (const auto& child : Children())
      if (child->Status() == NodeStatus::Running) child->Reset();
  }

  Setting<ParallelPolicy> policy_{this, "policy", ParallelPolicy::FirstFailure};
  Setting<bool> dynamic_{this, "dynamic", false};
  Setting<bool> random_{this, "random", false};
  Parameter<int> takeCount_{this, "takeCount", 1};
  std::vector<bool> finished_;
  // The number of flags set in finished_; the two have to be cleared together.
  std::size_t finishedCount_ = 0;
  IRandom* dice_ = nullptr;
};

/// A sequence over the first `takeCount` children; with `random`, a fresh choice of them at each reset.
class TakeSequencer final : public Engine::Node {
 public:
  void Construct(IRandom& random) { dice_ = &random; }
  // Starting counts as a reset, so with `random` the first pass is shuffled as well.
  void OnGraphStarted() override { OnReset(); }

 private:
  NodeStatus OnExecute(const TreeContext& context) override {
    const auto& children = Children();
    // With `dynamic`, earlier children are executed again on each call, so one that now fails or
    // runs can cut off a later one. Otherwise the sequence resumes at the child that ran last.
    for (std::size_t i = dynamic_.Value() ? 0 : lastRunningNodeIndex_;
         i < children.size() && std::cmp_less(i, takeCount_.Value()); ++i) {
      const NodeStatus status = children[i]->Execute(context);
      if (status == NodeStatus::Failure || status == NodeStatus::Running) {
        // An earlier child has taken over, so those after it, up to the one that was running, are
        // reset and none is left in mid-run. If index 2 was running and index 0 now answers
        // Running, 1 and 2 are reset and 0 becomes the place to resume.
        if (dynamic_.Value() && i < lastRunningNodeIndex_) {
          for (std::size_t later = i + 1; later <= lastRunningNodeIndex_ && later < children.size(); ++later)
            children[later]->Reset();
        }
        if (status == NodeStatus::Running) lastRunningNodeIndex_ = i;
        return status;
      }
    }
    return NodeStatus::Success;
  }
  void OnReset() override {
    lastRunningNodeIndex_ = 0;
    if (random_.Value() && dice_) ShuffleChildren(*dice_);
  }

  Setting<bool> dynamic_{this, "dynamic", false};
  Setting<bool> random_{this, "random", false};
  Parameter<int> takeCount_{this, "takeCount", 1};
  std::size_t lastRunningNodeIndex_ = 0;
  // While this is null the children keep their order, even with `random` set.
  IRandom* dice_ = nullptr;
};

/// Runs its child once each time the enemy's hit points fall below a further step.
class EverySomeHpDecreased final : public Engine::Decorator {
  // With a threshold of 50 and an interval of 20, the first run needs a rate below 0.5. A success
  // at 0.45 lowers the next level to 0.3. Had the rate been 0.25, the level would go through 0.3
  // to 0.1 in one go: a heavy hit that crosses several steps gives one run, not several.
  NodeStatus OnExecute(const TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    if (child->Status() != NodeStatus::Running) child->Reset();
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return NodeStatus::Failure;
    const float rate = enemy->HP().Rate();
    // Once a run is under way the hit points no longer matter, so healing above the level does not
    // break it off.
    if (!isInProssess_) {
      const float threshold = thresholdPercent_.Value() / 100;
      // The first level is read from the parameter just once. Nothing here clears isFirst_ or the
      // level on a reset, so steps already passed stay passed.
      if (isFirst_) {
        nextIntervalRate_ = threshold;
        isFirst_ = false;
      }
      if (rate >= threshold || rate >= nextIntervalRate_ || nextIntervalRate_ < 0) return NodeStatus::Resting;
    }
    const NodeStatus status = child->Execute(context);
    // A child that answers Resting holds the run open as well, and the next call goes straight to
    // it without asking the gate.
    if (status == NodeStatus::Running || status == NodeStatus::Resting) {
      isInProssess_ = true;
      return NodeStatus::Running;
    }
    // A failure does not use up the step: the level stays where it is, and the child is reset at
    // the start of the next call.
    if (status != NodeStatus::Success) return NodeStatus::Running;
    // Works with the rate read before the child was executed, so damage dealt during that call
    // counts from the next one.
    if (rate < nextIntervalRate_ && nextIntervalRate_ > 0) {
      const float step = intervalPercent_.Value() / 100;
      if (step <= 0) {
        // A step that does not go down would never pass the hit points: this was the only run.
        Log::Error("EverySomeHpDecreased ({}): intervalPercent must be above 0", Where().ToString());
        nextIntervalRate_ = -1;
      }
      while (step > 0 && rate < nextIntervalRate_ && nextIntervalRate_ > 0) nextIntervalRate_ -= step;
    }
    isInProssess_ = false;
    return NodeStatus::Success;
  }

  Parameter<EnemyModel> enemy_{this, "enemyModel", EnemyModelVariable()};
  Parameter<float> thresholdPercent_{this, "thresholdPercent", 0.0f};
  Parameter<float> intervalPercent_{this, "intervalPercent", 0.0f};
  bool isInProssess_ = false;
  // The rate, as a fraction and not in percent, below which the next run may begin. A negative
  // value keeps the gate shut for good.
  float nextIntervalRate_ = 0;
  bool isFirst_ = true;
};

/// Runs its child once for each ally of a pass, which is fixed when the pass begins.
class IterateAllies final : public Engine::Decorator {
 public:
  void Construct(const Battle::ISpawnedUnitList& units, IRandom& random) {
    units_ = &units;
    random_ = &random;
  }

 private:
  NodeStatus OnExecute(const TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    // An empty list means that no pass is under way. The allies are picked here and kept until
    // EndPass empties the list again.
    if (list_.empty()) {
      if (!units_) return NodeStatus::Failure;
      if (pickMethod_.Value() == PickMethod::Nearest && !enemy_.Value()) {
        Log::Error("IterateAllies ({}): Enemy unit is not set.", Where().ToString());
        return NodeStatus::Failure;
      }
      list_ = Pick(units_->GetAllyList().Snapshot(), pickMethod_.Value(), pickCount_.Value(), enemy_.Value(), random_,
                   [](AllyModel ally) { return FieldPosition(*ally); });
      currentIndex_ = 0;
      // Having no ally to visit is a completed pass, not a failure; the next call picks again.
      if (list_.empty()) return NodeStatus::Success;
    }
    for (std::size_t i = currentIndex_; i < list_.size(); ++i) {
      // Written before the child runs, so that nodes below can read the current ally and its
      // place. A child that takes several calls gets the ally's present position at each of them.
      ally_.SetValue(list_[i]);
      position_.SetValue(FieldPosition(*list_[i]).ToVector2());
      const NodeStatus status = child->Execute(context);
      if (status == NodeStatus::Running) {
        currentIndex_ = i;
        return NodeStatus::Running;
      }
      // The last ally's result alone is passed on. Three allies answering Failure, Failure and
      // Success make the node succeed.
      if (i + 1 == list_.size()) {
        EndPass();
        return status;
      }
      // The next ally is served by the same child within this very call, so it has to start
      // afresh.
      child->Reset();
    }
    EndPass();
    return NodeStatus::Success;
  }
  void OnReset() override { EndPass(); }
  void EndPass() {
    list_.clear();
    currentIndex_ = 0;
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Setting<PickMethod> pickMethod_{this, "pickMethod", PickMethod::All};
  Parameter<int> pickCount_{this, "pickCount", 0};
  Parameter<AllyModel> ally_{this, "ally", Bound{"_ally"}};
  Parameter<Vector2> position_{this, "position", Bound{"_allyPosition"}};
  std::size_t currentIndex_ = 0;
  std::vector<AllyModel> list_;
  const Battle::ISpawnedUnitList* units_ = nullptr;
  IRandom* random_ = nullptr;
};

/// Adds a name to its child in the tree.
class Naming final : public Engine::Decorator {
  NodeStatus OnExecute(const TreeContext& context) override { return Child() ? Child()->Execute(context) : NodeStatus::Optional; }
};

// Holds its child back until the battle clock reaches `time`. That is a reading of the clock
// itself, not a delay counted from when the tree first gets here.
class OverTimeFromStart final : public Engine::Decorator {
 public:
  void Construct(const Battle::IInGameTime& time) { clock_ = &time; }

 private:
  NodeStatus OnExecute(const TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    if (child->Status() != NodeStatus::Running) child->Reset();
    if (!clock_ || clock_->Time() < time_.Value()) return NodeStatus::Resting;
    // Whatever falls short of success is turned into Running, so a failing child is tried again on
    // the next call and the parent sees no Failure.
    return child->Execute(context) == NodeStatus::Success ? NodeStatus::Success : NodeStatus::Running;
  }

  Parameter<float> time_{this, "time", 1.0f};
  const Battle::IInGameTime* clock_ = nullptr;
};

/// Lets its child succeed `count` times over the tree's whole life.
class Take final : public Engine::Decorator {
  NodeStatus OnExecute(const TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    if (child->Status() != NodeStatus::Running) child->Reset();
    // Once the count is used up the child is no longer run, but the answer is still Success, so a
    // sequence around this node can go on.
    if (currentCount_ >= count_.Value()) return NodeStatus::Success;
    if (child->Execute(context) != NodeStatus::Success) return NodeStatus::Running;
    ++currentCount_;
    return NodeStatus::Success;
  }

  Parameter<int> count_{this, "count", 1};
  // Counts successes alone; failures and unfinished calls cost nothing. No OnReset clears it.
  int currentCount_ = 0;
};

// Runs its child once `intervalSec` battle seconds have passed since the child's last success.
// With the gate open it answers Running even on the call where the child succeeds, so a parent
// never gets Success from it.
class TimeInterval final : public Engine::Decorator {
 public:
  void Construct(const Battle::IInGameTime& time) {
    time_ = &time;
    // The wait starts at injection: with the clock at 10 and an interval of 3, and no reset in
    // between, the child first runs at 13.
    lastTime_ = time.Time();
  }

 private:
  NodeStatus OnExecute(const TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    if (child->Status() == NodeStatus::Success) child->Reset();
    if (!time_ || time_->Time() - lastTime_ < intervalSec_.Value()) return NodeStatus::Resting;
    // Success alone restarts the interval. A child that needs several calls keeps the gate open
    // until it is done, because lastTime_ has not moved.
    if (child->Execute(context) == NodeStatus::Success) lastTime_ = time_->Time();
    return NodeStatus::Running;
  }
  void OnReset() override { lastTime_ = 0; }

  Parameter<float> intervalSec_{this, "intervalSec", 1.0f};
  const Battle::IInGameTime* time_ = nullptr;
  float lastTime_ = 0;
};

VORLAN_TREE_ELEMENT(CompareHp, Composite);
VORLAN_TREE_ELEMENT(ExecuteIfNotImmobile, Composite);
VORLAN_TREE_ELEMENT(TakeParallel, Composite);
VORLAN_TREE_ELEMENT(TakeSequencer, Composite);
VORLAN_TREE_ELEMENT(EverySomeHpDecreased, Decorator);
VORLAN_TREE_ELEMENT(IterateAllies, Decorator);
VORLAN_TREE_ELEMENT(Naming, Decorator);
VORLAN_TREE_ELEMENT(OverTimeFromStart, Decorator);
VORLAN_TREE_ELEMENT(Take, Decorator);
VORLAN_TREE_ELEMENT(TimeInterval, Decorator);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
