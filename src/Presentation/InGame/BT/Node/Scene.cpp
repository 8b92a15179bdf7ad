/*
 * Lets a behaviour tree act on the stage around its boss. Where a node needs services they arrive
 * through Construct and OnInit reports a missing one; OnExecute then reads the parameters, does
 * the work and ends the action as succeeded or failed. Results pass between nodes through tree
 * variables, such as the enemy that FindEnemy stores or the clone that the two creating nodes
 * store. CreateInstanceByPath may stay open after OnExecute returns, waiting for a load, while the
 * other actions end within it. CastTo is the exception in kind: it wraps a child and decides
 * whether that child runs.
 */
#include "App/Sound/ISoundPlayer.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Animation/CameraRig.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/BT/Vocabulary.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"
#include "Presentation/InGame/View/Hud/BattleButtons.h"

// Nodes that tie a boss's tree to its scene: its own models, objects made from templates, casts, despawns, the camera and
// sound, effects.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// 死亡 and 防衛ライン到達.
VORLAN_ENUM(DespawnReason, Death = 0, ReachedDefenceLine = 1);

namespace {

using Engine::ActionTask;
using Service::IInGameObjectTemplateInstantiater;

// Publishes the agent's enemy to the tree, as the model and as the view component that holds it.
// DespawnEnemy reads EnemyModelVariable() by default too, so that variable must be filled before
// it runs, or it fails.
class FindEnemy final : public ActionTask {
  void OnExecute() override {
    auto* view = Agent() ? Agent()->GetComponent<Presenter::IEnemyUnit>() : nullptr;
    if (!view) {
      Log::Error("Enemyコンポーネントが見つかりませんでした");
      return EndAction(false);
    }
    // The variable gets the address of the view's unit, so it is usable only while that unit
    // exists.
    saveEnemyModelAs_.SetValue(&view->Unit());
    saveEnemyViewAs_.SetValue(view);
    EndAction(true);
  }

  Parameter<EnemyModel> saveEnemyModelAs_{this, "saveEnemyModelAs", EnemyModelVariable()};
  Parameter<EnemyView> saveEnemyViewAs_{this, "saveEnemyViewAs", Bound{"EnemyView"}};
};

class CreateInstance final : public ActionTask {
 public:
  void Construct(IInGameObjectTemplateInstantiater& instantiater) { instantiater_ = &instantiater; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(instantiater_); }
  void OnExecute() override {
    const Engine::TemplatePtr source = prefab_.Value();
    if (!source) return EndAction(false);
    saveCloneAs_.SetValue(instantiater_->InstantiatePrefab(*source, nullptr, position_.Value()));
    EndAction(true);
  }

  Parameter<Engine::TemplatePtr> prefab_{this, "prefab"};
  Parameter<Vector3> position_{this, "position"};
  Parameter<ObjectRef> saveCloneAs_{this, "saveCloneAs", Bound{"_clone"}};
  const Service::InGameObjectTemplateInstantiater* instantiater_ = nullptr;
};

/// Loads a template by its path and makes an object of it. With `type`, it answers the first component of that class on the
/// new object or below it, by that component's object.
class CreateInstanceByPath final : public ActionTask, public Service::IPreloadableObjectTemplateNode {
 public:
  void Construct(IInGameObjectTemplateInstantiater& instantiater, Service::IResourceLoader& loader) {
    instantiater_ = &instantiater;
    loader_ = &loader;
  }
  [[nodiscard]] std::string PrefabPath() const override { return prefabPath_.Value(); }

 private:
  // Construct sets both services together, so testing the loader alone also covers the
  // instantiater.
  std::optional<std::string> OnInit() override { return RequireInjected(loader_); }
  void OnExecute() override {
    const std::string path = prefabPath_.Value();
    if (path.empty()) {
      Log::Error("Prefab path is empty or null.");
      return EndAction(false);
    }
    const std::string& typeName = type_.Value();
    // An empty type name means that the whole object is wanted and leaves `type` null. A name that
    // ComponentType does not know is refused here, before the load starts, so a misspelt type
    // creates no object.
    const Engine::ComponentType* type = typeName.empty() ? nullptr : Engine::ComponentType::Named(typeName);
    if (!typeName.empty() && !type) {
      Log::Error("Unsupported type: {}", typeName);
      return EndAction(false);
    }
    // The load waits for its callback, also when another request for the path is under way.
    Start(loading_, loader_->LoadPrefabAsync(
                        path, [this, path, type](const Engine::TemplatePtr& source) { Made(*source, path, type); },
                        [this, path](const std::string&) {
                          Log::Error("Prefab not found at path: {}", path);
                          EndAction(false);
                        }));
  }
  // The load's callbacks capture this node, so the lifetime that holds them is cleared when the
  // node stops; otherwise a late answer could end an action that is no longer running.
  void OnStop(bool /*interrupted*/) override { loading_.Clear(); }

  // Settles the action that OnExecute left open, once the template has arrived. The position is
  // read here, so a bound position counts with its value at this moment, not at the start of the
  // load.
  void Made(const Engine::Template& source, const std::string& path, const Engine::ComponentType* type) {
    Engine::SceneObject& made = instantiater_->InstantiatePrefab(source, nullptr, position_.Value());
    Engine::SceneObject* answer = &made;
    if (type) {
      // The search compares the exact dynamic type of the components, so a class derived from the
      // named one does not match. It yields the scene object carrying the component, because the
      // variable holds objects, not components.
      answer = made.FindIf([type](Engine::SceneObject& object) {
        return std::ranges::any_of(object.Components(), [type](const auto& component) { return typeid(*component) == type->id; });
      });
      if (!answer) {
        Log::Error("Component of type {} not found in prefab at path: {}", type_.Value(), path);
        return EndAction(false);
      }
    }
    saveCloneAs_.SetValue(*answer);
    EndAction(true);
  }

  Parameter<std::string> prefabPath_{this, "prefabPath"};
  Setting<std::string> type_{this, "type"};
  Parameter<Vector3> position_{this, "position"};
  Parameter<ObjectRef> saveCloneAs_{this, "saveCloneAs", Bound{"_clone"}};
  const Service::InGameObjectTemplateInstantiater* instantiater_ = nullptr;
  Service::IResourceLoader* loader_ = nullptr;
  Lifetime loading_;
};

/// Runs its child with a value written under the kind `type`, and fails without running it when the value is of another kind.
class CastTo final : public Engine::Decorator {
  // Each call, also one that continues a running child, checks the value and writes it again. If
  // the value has become null or changed kind meanwhile, the child is not executed and the
  // decorator fails.
  NodeStatus OnExecute(const Engine::TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    // A child that has finished must be reset before it can start over; a running one has to keep
    // its progress.
    if (child->Status() != NodeStatus::Running) child->Reset();
    const Engine::ValueType* type = Engine::ValueType::Named(type_.Value());
    const std::any value = parameter_.Value();
    // The match is exact, with no conversion: a held int does not pass for a float. An unknown
    // type name, an empty value and one that isNull reports as null fail too. `type` is tested
    // first because the later tests dereference it.
    if (!type || !value.has_value() || value.type() != type->id || type->isNull(value)) return NodeStatus::Failure;
    // An existing variable is overwritten. If the name is bound but no variable stands behind it,
    // one of the checked type is added to the blackboard. Either must happen before the child
    // executes, since the child reads it.
    if (Engine::Variable* target = saveAs_.BoundVariable()) {
      target->SetValue(value);
    } else if (saveAs_.IsBound() && context.blackboard) {
      context.blackboard->Add(saveAs_.BoundName(), *type, value);
    }
    return child->Execute(context);
  }

  Parameter<std::any> parameter_{this, "parameter"};
  Setting<std::string> type_{this, "type"};
  Parameter<std::any> saveAs_{this, "saveAs", Bound{"_casted"}};
};

class DespawnEnemy final : public ActionTask {
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return EndAction(false);
    // An enemy already despawned counts as success and is left alone, so a second run neither
    // kills it again nor makes it reach the bastion.
    if (enemy->IsDespawned()) return EndAction(true);
    reason_.Value() == DespawnReason::Death ? enemy->Kill() : enemy->ReachBastion();
    EndAction(true);
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<DespawnReason> reason_{this, "reason", DespawnReason::Death};
};

/// Removes every enemy of one spawn order, the boss itself included when it belongs to it.
class DestroyOtherEnemies final : public ActionTask {
 public:
  void Construct(const Battle::ISpawnedUnitList& units) { units_ = &units; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(units_); }
  void OnExecute() override {
    const std::string order = targetOrderId_.Value();
    for (const EnemyModel enemy : units_->GetEnemyList().Snapshot()) {
      // With target order `b` and enemies of orders a, b and b, the second of them already
      // despawned, only the third is killed. An order that matches nobody still ends in success.
      if (enemy->EnemyOrderId().Value() == order && !enemy->IsDespawned()) enemy->Kill();
    }
    EndAction(true);
  }

  Parameter<std::string> targetOrderId_{this, "targetOrderId"};
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class CameraShake final : public ActionTask {
 public:
  void Construct(const Engine::Stage& stage) { stage_ = &stage; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(stage_); }
  void OnExecute() override {
    const float duration = duration_.Value();
    // The rig is looked up on each run, so no pointer to it is kept between runs. A duration of 0
    // or less, or a stage without a rig, fails before anything shakes.
    auto* rig = stage_->FindComponent<Engine::CameraRig>();
    if (duration <= 0 || !rig) return EndAction(false);
    rig->Shake({.duration = duration, .strength = magnitude_.Value(), .vibrato = 10, .randomness = 0.1f, .fadeOut = true});
    EndAction(true);
  }

  Parameter<float> duration_{this, "duration", 0.5f};
  Parameter<Vector2> magnitude_{this, "magnitude", Vector2{1, 1}};
  const Engine::Stage* stage_ = nullptr;
};

class PlaySe final : public ActionTask {
 public:
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(sounds_); }
  void OnExecute() override {
    sounds_->PlaySe(seName_.Value(), false);
    EndAction(true);
  }

  Parameter<std::string> seName_{this, "seName"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// Plays a sound unless it has no name.
void PlaySound(App::Sound::ISoundPlayer& sounds, const std::string& seName) {
  if (!seName.empty()) sounds.PlaySe(seName, false);
}

/// Plays a pooled effect and its sound at a spot of the field; with light effects only the sound plays. A name with a sound but
/// no effect loads nothing and plays the sound. False when there is nothing to play.
struct PlayVfxInternal {
  static bool Do(View::EffectEmitterPool& pool, App::Sound::ISoundPlayer& sounds,
                 const Domain::User::Model::IReadUserPreferences& preferences, const Battle::VfxNames& names, Vector2 position) {
    // Light effects are tested first, so in that mode the answer is true even when both names are
    // empty.
    if (preferences.EffectLight()) {
      PlaySound(sounds, names.SeName);
      return true;
    }
    if (names.EffectName.empty() && names.SeName.empty()) return false;
    // The pool may answer in a later frame, after the node has gone: keep only the services.
    pool.LoadPoolEffect(names, Service::InGameLayer::BossSkillEffect,
                        [sounds = &sounds, seName = names.SeName, position](View::EffectEmitter& emitter) {
                          // A pooled emitter may still stand where it was last used, so it is
                          // placed before it emits. The sound starts here, not at the request, to
                          // stay in step with the effect. The callback holds its own sound name
                          // because `names` may be a temporary of the caller.
                          emitter.Place({position.x, position.y, 0});
                          emitter.EmitTimeScaled();
                          PlaySound(*sounds, seName);
                        });
    return true;
  }
};

/// Makes an effect of a template and plays it, with its sound; with light effects only the sound plays.
class PlayVfx final : public ActionTask {
 public:
  void Construct(IInGameObjectTemplateInstantiater& instantiater, App::Sound::ISoundPlayer& sounds,
                 const Domain::User::Model::IReadUserPreferences& preferences) {
    instantiater_ = &instantiater;
    sounds_ = &sounds;
    preferences_ = &preferences;
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(preferences_); }
  void OnExecute() override {
    const Engine::TemplatePtr source = vfxPrefab_.Value();
    if (!source) {
      Log::Error("プレハブが指定されていません");
      return EndAction(false);
    }
    // Stays true when light effects skip the emitter, so the node then succeeds with the sound
    // alone. A missing template has already failed above in either mode, without a sound.
    bool played = true;
    if (!preferences_->EffectLight()) {
      // Errors while building the effect are caught here so that the sound after the block still
      // plays; the node then ends as failed. A missing emitter is thrown as an error to share that
      // path.
      try {
        const Vector2 at = position_.Value();
        auto* emitter =
            instantiater_->InstantiatePrefabForComponent<View::EffectEmitter>(*source, nullptr, Vector3{at.x, at.y, 0});
        if (!emitter) throw std::runtime_error("the template has no EffectEmitter at its root");
        timeScaled_.Value() ? emitter->EmitTimeScaled() : emitter->Emit();
      } catch (const std::exception& error) {
        Log::Error("エフェクトの生成に失敗しました\n{}", error.what());
        played = false;
      }
    }
    PlaySound(*sounds_, seName_.Value());
    EndAction(played);
  }

  Parameter<Engine::TemplatePtr> vfxPrefab_{this, "vfxPrefab"};
  Parameter<std::string> seName_{this, "seName"};
  Parameter<Vector2> position_{this, "position"};
  Parameter<bool> timeScaled_{this, "timeScaled"};
  const Service::InGameObjectTemplateInstantiater* instantiater_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  const Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
};

/// Plays a pooled effect by its name, with its sound, which the battle's set-up loads beforehand.
class PlayVfxByName final : public ActionTask, public Service::IPreloadableVfxNode {
 public:
  void Construct(View::EffectEmitterPool& pool, App::Sound::ISoundPlayer& sounds,
                 const Domain::User::Model::IReadUserPreferences& preferences) {
    pool_ = &pool;
    sounds_ = &sounds;
    preferences_ = &preferences;
  }
  // Preloading and OnExecute both take their names from here, so they work from the same pair of
  // parameters.
  [[nodiscard]] Battle::VfxNames VfxNames() const override { return {vfxName_.Value(), seName_.Value()}; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(preferences_); }
  void OnExecute() override { EndAction(PlayVfxInternal::Do(*pool_, *sounds_, *preferences_, VfxNames(), position_.Value())); }

  Parameter<std::string> vfxName_{this, "vfxName"};
  Parameter<std::string> seName_{this, "seName"};
  Parameter<Vector2> position_{this, "position"};
  View::EffectEmitterPool* pool_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  const Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
};

/// Fades the battle's screen without waiting for the fade.
class ScreenFade final : public ActionTask {
 public:
  void Construct(const Engine::Stage& stage) { stage_ = &stage; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(stage_); }
  void OnExecute() override {
    if (duration_.Value() <= 0) return EndAction(false);
    // The qualifier matters: without it the name would mean this node, not the view component.
    auto* view = stage_->FindComponent<View::ScreenFade>();
    if (!view) {
      Log::Error("ScreenFade component not found in the scene.");
      return EndAction(false);
    }
    view->StartFade(fromColor_.Value(), toColor_.Value(), duration_.Value(), delay_.Value());
    EndAction(true);
  }

  Parameter<Color> fromColor_{this, "fromColor", Color{0, 0, 0, 1}};
  Parameter<Color> toColor_{this, "toColor", Color{0, 0, 0, 0}};
  Parameter<float> duration_{this, "duration", 1.0f};
  Parameter<float> delay_{this, "delay", 0.0f};
  const Engine::Stage* stage_ = nullptr;
};

// The classes sit in an unnamed namespace, so other source files cannot name them; these lines
// hand them to the tree with the kind of their base, Action or Decorator.
VORLAN_TREE_ELEMENT(ScreenFade, Action);
VORLAN_TREE_ELEMENT(FindEnemy, Action);
VORLAN_TREE_ELEMENT(CreateInstance, Action);
VORLAN_TREE_ELEMENT(CreateInstanceByPath, Action);
VORLAN_TREE_ELEMENT(CastTo, Decorator);
VORLAN_TREE_ELEMENT(DespawnEnemy, Action);
VORLAN_TREE_ELEMENT(DestroyOtherEnemies, Action);
VORLAN_TREE_ELEMENT(CameraShake, Action);
VORLAN_TREE_ELEMENT(PlaySe, Action);
VORLAN_TREE_ELEMENT(PlayVfx, Action);
VORLAN_TREE_ELEMENT(PlayVfxByName, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
