/*
 * Connects a boss's skeleton with its behaviour tree in both directions. FindSkeleton stores the
 * skeleton in a variable that the other nodes read by default. PlaySkeletonAnimation starts
 * animations on it, while ObserveSkeletonAnimationEvents forwards what the skeleton reports as
 * custom events of the tree. The trigger conditions listen to those events, so they are met only
 * if something sends them, as the observing node does. SkeletonAnimationSpeedByModel ties the
 * playing speed to the enemy's time scale.
 */
#include "Core/Log.h"
#include "Core/Text.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/BT/Vocabulary.h"

// A boss's skeleton, played from its tree: animations by facing, events and completions as the tree's custom events, and the
// speed of the enemy's motions.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::ActionTask;
using Engine::ConditionTask;

// Shared by the sender and the listener of completions, which must build the same text: the end of
// `attack` is sent as `CompleteIsattack`, and CheckSkeletonAnimationComplete awaits exactly that.
constexpr std::string_view CompletePrefix = "CompleteIs";

/// `name` with its facing, unless the skeleton has it as it is.
std::string FacedName(const Engine::Skeleton& skeleton, const std::string& name, bool isRight) {
  // For `walk` facing right, a skeleton that has `walk` gives `walk`, and one that lacks it gives
  // `walk_R`. The suffixed name is not checked here, so the caller must test it before playing.
  return skeleton.HasAnimation(name) ? name : name + (isRight ? "_R" : "_L");
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

class FindSkeleton final : public ActionTask {
  // The search runs once, at initialisation, and OnExecute only publishes what it found.
  std::optional<std::string> OnInit() override {
    found_ = Agent() ? Agent()->GetComponentInChildren<Engine::Skeleton>() : nullptr;
    if (!found_) return "EnemyUnitBaseが見つかりませんでした";
    return std::nullopt;
  }
  void OnExecute() override {
    if (!found_) return EndAction(false);
    saveSkeletonAs_.SetValue(found_);
    EndAction(true);
  }

  Parameter<SkeletonRef> saveSkeletonAs_{this, "saveSkeletonAs", Bound{"Skeleton"}};
  SkeletonRef found_;
};

/// Turns the skeleton's events and completions into custom events of the tree, from its initialisation on.
class ObserveSkeletonAnimationEvents final : public ActionTask {
  std::optional<std::string> OnInit() override {
    // The skeleton is read only here, so its variable must be filled by the time this node
    // initialises; a later change of the variable does not move the subscriptions.
    const SkeletonRef skeleton = skeleton_.Value();
    if (!skeleton) {
      Log::Error("ObserveSkeletonAnimationEvents ({}): there is no skeleton in {}", Where().ToString(), skeleton_.BoundName());
      return "Skeletonが見つかりませんでした";
    }
    Engine::BehaviourTree* tree = &Tree();
    skeleton->OnEvent().Subscribe(AgentLifetime(), [tree](const std::string& name) { tree->SendEvent(name); });
    skeleton->OnComplete().Subscribe(AgentLifetime(), [tree](std::string name) {
      // Completions lose their facing so that one condition serves both sides: `attack_R` and
      // `attack_L` are both sent as `CompleteIsattack`. A condition must therefore name the
      // animation without its suffix.
      if (name.ends_with("_R") || name.ends_with("_L")) name.resize(name.size() - 2);
      tree->SendEvent(std::string(CompletePrefix) + name);
    });
    return std::nullopt;
  }
  void OnExecute() override { EndAction(true); }

  Parameter<SkeletonRef> skeleton_{this, "skeleton", Bound{"Skeleton"}};
};

class PlaySkeletonAnimation final : public ActionTask {
  void OnExecute() override {
    const SkeletonRef skeleton = skeleton_.Value();
    const std::string name = skeleton ? FacedName(*skeleton, animationName_.Value(), isRight_.Value()) : "";
    if (!skeleton || !skeleton->HasAnimation(name)) {
      Log::Error("PlaySkeletonAnimation ({}): {} cannot be played", Where().ToString(),
                 skeleton ? "the skeleton has no animation " + name : std::string("there is no skeleton"));
      return EndAction(false);
    }
    skeleton->SetAnimation(name, loop_.Value());
    if (!waitUntilFinish_.Value()) return EndAction(true);
    // The first completion ends the action, whichever animation it reports. Clearing the lifetime
    // there and in OnStop keeps a later completion from ending the action again or after an
    // interruption.
    skeleton->OnComplete().Subscribe(listening_, [this](const std::string&) {
      listening_.Clear();
      EndAction(true);
    });
  }
  void OnStop(bool /*interrupted*/) override { listening_.Clear(); }
  std::string Info() const override {
    return "Skeletonアニメーション\n再生 [" +
           (animationName_.IsBound() ? "$" + animationName_.BoundName() : animationName_.Value()) + "]";
  }

  Parameter<SkeletonRef> skeleton_{this, "skeleton", Bound{"Skeleton"}};
  Parameter<std::string> animationName_{this, "animationName"};
  Parameter<bool> isRight_{this, "isRight", Bound{"IsRight"}};
  Parameter<bool> loop_{this, "loop", false};
  Parameter<bool> waitUntilFinish_{this, "waitUntilFinish", false};
  Lifetime listening_;
};

/// Keeps the skeleton's speed at the enemy's motion speed, except for the death animation after the battle has ended.
class SkeletonAnimationSpeedByModel final : public ActionTask {
 public:
  void Construct(const Battle::IReadOnlyInGameModeStatus& status) { status_ = &status; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(status_); }
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    const SkeletonRef skeleton = skeleton_.Value();
    if (!enemy || !skeleton) return EndAction(false);
    // The subscription lasts as long as the agent, far beyond this action, so the skeleton is
    // looked up again through its handle for each new scale. Once the mode is End, a scale of 0
    // gives `damage_R` speed 1 but `idle` speed 0.
    enemy->TimeScale().Subscribe(AgentLifetime(), [this, skeleton](float scale) {
      if (Engine::Skeleton* live = skeleton.Get()) live->SetTimeScale(IsJudgedDeadAnimation() ? 1.0f : scale);
    });
    EndAction(true);
  }

  [[nodiscard]] bool IsJudgedDeadAnimation() const {
    const SkeletonRef skeleton = skeleton_.Value();
    return status_->Mode().Value() == Battle::InGameMode::End && skeleton && skeleton->CurrentAnimation().starts_with("damage");
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<SkeletonRef> skeleton_{this, "skeleton", Bound{"Skeleton"}};
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
};

/// True for the checks of the frame in which a custom event of that name arrives while it is enabled.
class TriggerCondition : public ConditionTask {
 protected:
  [[nodiscard]] virtual std::string Awaited() const = 0;

 private:
  // Only events that arrive while the condition is enabled count; earlier ones are not remembered.
  // Awaited() is asked again for each event, so a bound name takes effect with its current value,
  // and case is ignored.
  void OnEnable() override {
    Tree().OnEvent().Subscribe(WhileEnabled(), [this](const std::string& name) {
      if (SameText(name, Awaited())) YieldReturn(true);
    });
  }
  bool OnCheck() override { return false; }
};

class CheckSkeletonAnimationComplete final : public TriggerCondition {
  [[nodiscard]] std::string Awaited() const override { return std::string(CompletePrefix) + animationName_.Value(); }
  std::string Info() const override { return "Skeletonアニメーション\n再生終了トリガー [" + animationName_.Value() + "]"; }

  Parameter<std::string> animationName_{this, "animationName"};
};

class CheckSkeletonAnimationEvent final : public TriggerCondition {
  [[nodiscard]] std::string Awaited() const override { return eventName_.Value(); }
  std::string Info() const override { return "Skeletonアニメーション\nイベントトリガー [" + eventName_.Value() + "]"; }

  Parameter<std::string> eventName_{this, "eventName"};
};

class CheckSkeletonAnimationIs final : public ConditionTask {
  bool OnCheck() override {
    const SkeletonRef skeleton = skeleton_.Value();
    if (!skeleton) return false;
    const std::string name = animationName_.Value();
    const std::string_view current = skeleton->CurrentAnimation();
    // If the skeleton has the plain name, only that one counts; otherwise either facing does, so
    // `idle` is true for `idle_R` and `idle_L`. Unlike the triggers, this comparison respects
    // case.
    if (skeleton->HasAnimation(name)) return current == name;
    return current == name + "_R" || current == name + "_L";
  }
  std::string Info() const override { return "Skeletonアニメーション\n再生中か [" + animationName_.Value() + "]"; }

  Parameter<SkeletonRef> skeleton_{this, "skeleton", Bound{"Skeleton"}};
  Parameter<std::string> animationName_{this, "animationName", std::string("idle")};
};

VORLAN_TREE_ELEMENT(FindSkeleton, Action);
VORLAN_TREE_ELEMENT(ObserveSkeletonAnimationEvents, Action);
VORLAN_TREE_ELEMENT(PlaySkeletonAnimation, Action);
VORLAN_TREE_ELEMENT(SkeletonAnimationSpeedByModel, Action);
VORLAN_TREE_ELEMENT(CheckSkeletonAnimationComplete, Condition);
VORLAN_TREE_ELEMENT(CheckSkeletonAnimationEvent, Condition);
VORLAN_TREE_ELEMENT(CheckSkeletonAnimationIs, Condition);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
