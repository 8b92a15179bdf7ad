#include "Installation/Installer/InGameSetup/UnitLoader.h"

#include "Core/Log.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Device/Application.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Installation::Installer {

using namespace Domain::InGame::Model;

Routine UnitLoader::Invoke() {
  // It also ends when a failure of another step cancels this one.
  Lifetime loading;
  Engine::Application::Current().SetKeepAwake(true);
  loading.OnEnd([this] {
    indicator_.Destroy();
    Engine::Application::Current().SetKeepAwake(false);
  });

  const BattleManifest manifest = BattleManifest::Of(sources_);
  cast_.heroes.assign(manifest.Allies.size(), nullptr);
  cast_.enemies.assign(manifest.Enemies.size(), nullptr);
  cast_.effectIconNames = manifest.EffectIcons;
  cast_.effectIcons.assign(manifest.EffectIcons.size(), nullptr);
  for (const std::string& path : manifest.Music) Plan(loaders_.sounds.PreLoadBgmAsync(path, {}, note_));
  for (const std::string& path : manifest.Sounds) Plan(loaders_.sounds.PreLoadSeAsync(path, {}, note_));
  for (std::size_t slot = 0; slot < manifest.Allies.size(); ++slot) PlanAlly(*manifest.Allies[slot], slot);
  for (std::size_t slot = 0; slot < manifest.Enemies.size(); ++slot) PlanEnemy(*manifest.Enemies[slot], slot);
  PlanStage(manifest);

  connectingScene_.HideProgress();
  ShowProgress();
  co_await WhenAll(std::exchange(planned_, {}));
  if (!failures_.empty())
    Log::Error("SetUpLoad failed list.\n----------\n{}\n----------", fmt::join(failures_, "\n----------\n"));
}

void UnitLoader::PlanAlly(const DeckUnit& ally, std::size_t slot) {
  const auto& units = loaders_.units;
  const ResourceId& id = ally.ResourceId();
  Plan(units.LoadUnitPrefabAsync(ally.UnitType(), id, Keep(cast_.heroes, slot), note_));
  Plan(units.LoadAllyUnitIconAsync(id, Expect("LoadAllyUnitIconAsync", "ResourceId = " + id.Value)));
  Plan(units.LoadSpecialSkillAnimatorPrefabAsync(id, {}, note_));
  Plan(units.LoadSpecialSkillCutinAnimatorPrefabAsync(id, {}, note_));
  if (ally.AttackActionType() == AttackActionType::Shoot)
    Plan(units.LoadProjectilePrefabAsync({ally.UnitId(), id}, castShot_, note_));
}

void UnitLoader::PlanEnemy(const EnemySpawnOrder& enemy, std::size_t slot) {
  const auto& units = loaders_.units;
  const ResourceId& id = enemy.ResourceId;
  if (enemy.BehaviorId.Exists()) {
    Plan(units.LoadBossPrefabAsync(id, Keep(cast_.enemies, slot), note_));
    Plan(units.LoadBossUIAsync(id, {}, note_));
  } else {
    Plan(units.LoadEnemyUnitPrefabAsync(enemy.AttackActionType, enemy.GroundOrAir, id, Keep(cast_.enemies, slot), note_));
    Plan(units.LoadEnemyUnitUIAsync(enemy.AttackActionType, enemy.GroundOrAir, id, {}, note_));
  }
  Plan(units.LoadEnemyUnitIconAsync(id, Expect("LoadEnemyUnitIconAsync", "ResourceId = " + id.Value)));
  if (enemy.BehaviorId.Exists() && plannedTrees_.insert(enemy.BehaviorId.Value).second) Plan(LoadTree(enemy.BehaviorId));
  if (enemy.AttackActionType == AttackActionType::Shoot)
    Plan(units.LoadProjectilePrefabAsync({enemy.EnemyUnitId, id}, castShot_, note_));
}

Routine UnitLoader::LoadTree(Domain::Unit::Model::BehaviorId id) {
  std::shared_ptr<const Engine::TreeAsset> tree;
  co_await loaders_.trees.LoadAsync(id, [&tree](const auto& loaded) { tree = loaded; });
  std::unique_ptr<Engine::BehaviourTree> instance;
  if (tree) instance = tree->Instantiate();
  if (!instance) {
    note_(fmt::format("LoadBTAsync failed. BehaviorId = {}", id.Value));
    co_return;
  }
  const auto preloads = Presentation::InGame::Service::TreePreloads::Of(*instance, sources_.preferences.EffectLight());
  std::vector<Routine> loads;
  for (const std::string& name : preloads.EffectNames) loads.push_back(loaders_.vfx.PreLoadVfxPrefabAsync(name, {}, note_));
  for (const std::string& name : preloads.SeNames) loads.push_back(loaders_.vfx.PreLoadVfxSoundAsync(name, {}, note_));
  std::set<std::string> kept;
  for (const std::string& path : preloads.PrefabPaths) {
    // The marks of a template that several tasks make are kept with its first load.
    Presentation::InGame::Service::OnTemplate keep;
    if (kept.insert(path).second) {
      keep = [this, path, marks = preloads.Marks](const Engine::TemplatePtr& source) {
        for (const auto& mark : marks) {
          if (source && mark.PrefabPath == path) cast_.marks.push_back({source, mark.Radius});
        }
      };
    }
    loads.push_back(loaders_.resources.LoadPrefabAsync(path, std::move(keep), note_));
  }
  co_await WhenAll(std::move(loads));
}

void UnitLoader::PlanStage(const BattleManifest& manifest) {
  for (const auto& fort : manifest.Forts) {
    const ResourceId& id = fort->ResourceId;
    Plan(loaders_.units.LoadFortUnitPrefabAsync(id, {}, note_));
    Plan(loaders_.units.LoadEnemyUnitIconAsync(id, Expect("LoadFortUnitIconAsync", "ResourceId = " + id.Value)));
  }
  for (const std::string& name : manifest.Gimmicks) Plan(loaders_.gimmicks.LoadGimmickPrefabAsync(name, {}, note_));
  for (const std::string& name : manifest.Effects) {
    Plan(loaders_.vfx.PreLoadVfxPrefabAsync(
        name, [this](const Engine::TemplatePtr& effect) { cast_.effects.push_back(effect); }, note_));
  }
  for (const std::string& name : manifest.EffectSounds) Plan(loaders_.vfx.PreLoadVfxSoundAsync(name, {}, note_));
  for (std::size_t slot = 0; slot < manifest.EffectIcons.size(); ++slot) {
    const std::string& name = manifest.EffectIcons[slot];
    Plan(loaders_.icons.LoadEffectIconAsync(
        name, [keep = Keep(cast_.effectIcons, slot), expect = Expect("LoadEffectIconAsync", "EffectIconName = " + name)](
                  const std::shared_ptr<const Engine::Sprite>& icon) {
          keep(icon);
          expect(icon);
        }));
  }
}

void UnitLoader::Plan(Routine load) {
  ++maxCount_;
  planned_.push_back([](UnitLoader& loader, Routine counted) -> Routine {
    co_await counted;
    ++loader.loadedCount_;
    loader.ShowProgress();
  }(*this, std::move(load)));
}

Presentation::InGame::Service::OnSprite UnitLoader::Expect(const char* load, std::string parameter) {
  return [this, load, parameter](const auto& sprite) {
    if (!sprite) note_(fmt::format("{} failed. {}", load, parameter));
  };
}

void UnitLoader::ShowProgress() {
  indicator_.UpdateDownloadProgress(loadedCount_, maxCount_, Domain::Load::UseCase::ProgressOf(loadedCount_, maxCount_));
}

}  // namespace Vorlan::Installation::Installer
