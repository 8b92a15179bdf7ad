/*
 * Action nodes that let a behaviour tree keep battle time, add vectors, copy variables to another
 * owner's tree, give an object a tree and load a scene. They take their parameters, and leave
 * their results, through blackboard variables. Those that need a service receive it through
 * Construct, and OnInit refuses while it is still null, so injection has to come before the node
 * is initialised. WaitTime stays running until OnUpdate finds its time over; the others finish
 * inside OnExecute.
 */
#include <set>

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/SceneDTO/SceneLoaders.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/BT/Vocabulary.h"

// Timers, waits, vectors, and trees that give other objects trees.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::ActionTask;

/// A timer is a float variable named by its id, holding the battle time at which it started.
class StartTimer final : public ActionTask {
 public:
  // Keeps only the address, so the clock must outlive the node.
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(time_); }
  void OnExecute() override {
    const std::string id = id_.Value();
    Engine::Variable* timer = GetBlackboard().Find(id);
    // With resetIfExist off, an existing timer is left alone and the node still succeeds: started
    // at 10 and passed again at 15, it goes on holding 10. With it on, it would hold 15.
    if (!timer) {
      GetBlackboard().Add(id, time_->Time());
    } else if (resetIfExist_.Value()) {
      // The id may name a variable of another kind. Checking before the write leaves such a
      // variable untouched and fails the node.
      if (timer->Type().id != typeid(float)) {
        Log::Error("{}: the variable {} is not a timer", Where().ToString(), id);
        return EndAction(false);
      }
      timer->SetValue(time_->Time());
    }
    EndAction(true);
  }
  std::string Info() const override { return "タイマー開始\n[" + id_.Value() + "]"; }

  Parameter<std::string> id_{this, "id"};
  Parameter<bool> resetIfExist_{this, "resetIfExist", false};
  const Battle::IInGameTime* time_ = nullptr;
};

class WaitTime final : public ActionTask {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(time_); }
  // Taken afresh on each execution, so a node that is run again waits its full length again.
  void OnExecute() override { startTime_ = time_->Time(); }
  void OnUpdate() override {
    // Measured in battle time and checked once per update: with 1.5 seconds and a start at 10, the
    // node ends on the first update that sees 11.5 or later. A length of zero still waits for the
    // first update.
    if (seconds_.Value() <= time_->Time() - startTime_) EndAction(true);
  }
  std::string Info() const override { return fmt::format("{}秒待つ", seconds_.Value()); }

  Parameter<float> seconds_{this, "seconds", 1.0f};
  const Battle::IInGameTime* time_ = nullptr;
  float startTime_ = 0;
};

class Vector2Add final : public ActionTask {
  void OnExecute() override {
    saveAs_.SetValue(a_.Value() + b_.Value());
    EndAction(true);
  }

  Parameter<Vector2> a_{this, "a"};
  Parameter<Vector2> b_{this, "b"};
  // Nodes left with this default write the same variable, so a later sum replaces an earlier one.
  Parameter<Vector2> saveAs_{this, "saveAs", Bound{"_added"}};
};

/// Copies this tree's variables into those of the same name of another owner's tree.
class RelationBlackboardVariables final : public ActionTask {
  void OnExecute() override {
    const ObjectRef target = target_.Value();
    auto* owner = target ? target->GetComponent<Engine::BehaviourTreeOwner>() : nullptr;
    // An empty target, or one that has no tree owner, fails the node before anything is copied.
    if (!owner) return EndAction(false);
    Engine::Blackboard& theirs = owner->GetBlackboard();
    // Inside a nested tree its own variables come first, then those around it that it sees, as its nodes see them.
    std::set<std::string, std::less<>> seen;
    for (const Engine::Blackboard* mine = &GetBlackboard(); mine; mine = mine->Parent()) {
      for (const auto& variable : mine->Variables()) {
        // The walk goes outwards, so the innermost variable of a name wins: with hp 5 inside and
        // hp 9 around it, 5 is copied and 9 skipped. Without this check the outer value would be
        // written last.
        if (!seen.insert(variable->Name()).second) continue;
        // Names that the target's own blackboard lacks are passed over; no variable is added to
        // it.
        if (Engine::Variable* other = theirs.FindOwn(variable->Name())) other->SetValue(variable->Value());
      }
    }
    EndAction(true);
  }

  Parameter<ObjectRef> target_{this, "target"};
};

/// Gives an object a copy of a tree, which starts by itself; its own first check prepares it.
class SetBT final : public ActionTask {
  void OnExecute() override {
    const Engine::TreeAssetPtr tree = behaviourTree_.Value();
    const ObjectRef target = target_.Value();
    // Checked before any component is added, so a refusal leaves the target as it was.
    if (!tree || !target) return EndAction(false);
    auto* owner = target->GetComponent<Engine::BehaviourTreeOwner>();
    Engine::BlackboardComponent* blackboard = nullptr;
    if (owner) {
      blackboard = target->GetComponent<Engine::BlackboardComponent>();
      if (!blackboard) blackboard = &target->AddComponent<Engine::BlackboardComponent>();
    } else {
      owner = &target->AddComponent<Engine::BehaviourTreeOwner>();
      blackboard = &target->AddComponent<Engine::BlackboardComponent>();
    }
    // The blackboard is set before the graph, so the owner already has it when the tree arrives.
    owner->SetBlackboard(*blackboard);
    owner->SetGraph(tree);
    EndAction(true);
  }
  std::string Info() const override {
    const Engine::TreeAssetPtr tree = behaviourTree_.Value();
    // A bound parameter shows its variable, such as $nextTree, and an unbound one the tree's name,
    // or nothing when no tree is set.
    return fmt::format("BT指定\n{}", behaviourTree_.IsBound() ? "$" + behaviourTree_.BoundName() : tree ? tree->Name() : "");
  }

  Parameter<Engine::TreeAssetPtr> behaviourTree_{this, "behaviourTree"};
  Parameter<ObjectRef> target_{this, "target"};
};

class CompleteTutorial final : public ActionTask {
 public:
  void Construct(Domain::SceneDTO::ITutorialSummaryLoader& loader) { loader_ = &loader; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(loader_); }
  void OnExecute() override {
    // The node succeeds once the load has been asked for; it does not wait for the scene.
    loader_->LoadScene();
    EndAction(true);
  }

  Domain::SceneDTO::ITutorialSummaryLoader* loader_ = nullptr;
};

VORLAN_TREE_ELEMENT(StartTimer, Action);
VORLAN_TREE_ELEMENT(WaitTime, Action);
VORLAN_TREE_ELEMENT(Vector2Add, Action);
VORLAN_TREE_ELEMENT(RelationBlackboardVariables, Action);
VORLAN_TREE_ELEMENT(SetBT, Action);
VORLAN_TREE_ELEMENT(CompleteTutorial, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
