#include "App/Sound/ISoundPlayer.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Animation/CameraRig.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/BT/Vocabulary.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/View/Hud/BattleButtons.h"

// Nodes that tie a boss's tree to its scene: its own models, objects made from templates, casts, despawns, the camera and
// sound.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// 死亡 and 防衛ライン到達.
VORLAN_ENUM(DespawnReason, Death = 0, ReachedDefenceLine = 1);

namespace {

using Engine::ActionTask;
using Service::IInGameObjectTemplateInstantiater;

class FindEnemy final : public ActionTask {
  void OnExecute() override {
    auto* view = Agent() ? Agent()->GetComponent<Presenter::IEnemyUnit>() : nullptr;
    if (!view) {
      Log::Error("Enemyコンポーネントが見つかりませんでした");
      return EndAction(false);
    }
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
  std::optional<std::string> OnInit() override { return RequireInjected(loader_); }
  void OnExecute() override {
    const std::string path = prefabPath_.Value();
    if (path.empty()) {
      Log::Error("Prefab path is empty or null.");
      return EndAction(false);
    }
    const std::string& typeName = type_.Value();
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
  void OnStop(bool /*interrupted*/) override { loading_.Clear(); }

  void Made(const Engine::Template& source, const std::string& path, const Engine::ComponentType* type) {
    Engine::SceneObject& made = instantiater_->InstantiatePrefab(source, nullptr, position_.Value());
    Engine::SceneObject* answer = &made;
    if (type) {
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
  NodeStatus OnExecute(const Engine::TreeContext& context) override {
    Node* child = Child();
    if (!child) return NodeStatus::Optional;
    if (child->Status() != NodeStatus::Running) child->Reset();
    const Engine::ValueType* type = Engine::ValueType::Named(type_.Value());
    const std::any value = parameter_.Value();
    if (!type || !value.has_value() || value.type() != type->id || type->isNull(value)) return NodeStatus::Failure;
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
      if (enemy->EnemyOrderId().Value() == order && !enemy->IsDespawned()) enemy->Kill();
    }
    EndAction(true);
  }

  Parameter<std::string> targetOrderId_{this, "targetOrderId"};
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

class CameraShake final : public ActionTask {
  void OnExecute() override {
    const float duration = duration_.Value();
    auto* rig = Engine::Stage::Current().FindComponent<Engine::CameraRig>();
    if (duration <= 0 || !rig) return EndAction(false);
    rig->Shake({.duration = duration, .strength = magnitude_.Value(), .vibrato = 10, .randomness = 0.1f, .fadeOut = true});
    EndAction(true);
  }

  Parameter<float> duration_{this, "duration", 0.5f};
  Parameter<Vector2> magnitude_{this, "magnitude", Vector2{1, 1}};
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

/// Fades the battle's screen without waiting for the fade.
class ScreenFade final : public ActionTask {
  void OnExecute() override {
    if (duration_.Value() <= 0) return EndAction(false);
    auto* view = Engine::Stage::Current().FindComponent<View::ScreenFade>();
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
};

VORLAN_TREE_ELEMENT(ScreenFade, Action);
VORLAN_TREE_ELEMENT(FindEnemy, Action);
VORLAN_TREE_ELEMENT(CreateInstance, Action);
VORLAN_TREE_ELEMENT(CreateInstanceByPath, Action);
VORLAN_TREE_ELEMENT(CastTo, Decorator);
VORLAN_TREE_ELEMENT(DespawnEnemy, Action);
VORLAN_TREE_ELEMENT(DestroyOtherEnemies, Action);
VORLAN_TREE_ELEMENT(CameraShake, Action);
VORLAN_TREE_ELEMENT(PlaySe, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
