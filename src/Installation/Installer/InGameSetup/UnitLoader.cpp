/*
 * Turns the manifest into a list of load routines and awaits them together. The `Plan` methods
 * wrap a load so that its end moves the progress, and callbacks put the results into the shared
 * `cast_`. Failures gather as text in `failures_` and are logged once at the end. The cast's slots
 * must be sized before planning starts, and planning must be over before progress is first shown
 * here.
 */
#include "Installation/Installer/InGameSetup/UnitLoader.h"

#include "Core/Log.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Device/Application.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "ZqLibrary/Movie/MovieLoader.h"

namespace Vorlan::Installation::Installer {

using namespace Domain::InGame::Model;

Routine UnitLoader::Invoke() {
  // It also ends when a failure of another step cancels this one.
  Lifetime loading;
  Engine::Application::Current().SetKeepAwake(true);
  // Set up before any load is planned, so the indicator and the keep-awake setting are undone even
  // if planning throws.
  loading.OnEnd([this] {
    indicator_.Destroy();
    Engine::Application::Current().SetKeepAwake(false);
  });

  const BattleManifest manifest = BattleManifest::Of(sources_);
  // `Keep` writes by index, so these lists get their full size first and must not shrink while
  // loads run. A slot stays null when its load brings nothing.
  cast_.heroes.assign(manifest.Allies.size(), nullptr);
  cast_.enemies.assign(manifest.Enemies.size(), nullptr);
  cast_.effectIconNames = manifest.EffectIcons;
  cast_.effectIcons.assign(manifest.EffectIcons.size(), nullptr);
  for (const std::string& path : manifest.Music) Plan(loaders_.sounds.PreLoadBgmAsync(path, {}, note_));
  for (const std::string& path : manifest.Sounds) Plan(loaders_.sounds.PreLoadSeAsync(path, {}, note_));
  PlanAllies(manifest.Allies);
  PlanEnemies(manifest.Enemies);
  PlanStage(manifest);

  connectingScene_.HideProgress();
  // The total is complete by now, as nothing is planned after this point.
  ShowProgress();
  co_await WhenAll(std::exchange(planned_, {}));
  if (!failures_.empty())
    Log::Error("SetUpLoad failed list.\n----------\n{}\n----------", fmt::join(failures_, "\n----------\n"));
}

void UnitLoader::PlanAllies(std::span<const DeckUnit* const> allies) {
  const auto& units = loaders_.units;
  for (std::size_t slot = 0; slot < allies.size(); ++slot)
    Plan(units.LoadUnitPrefabAsync(allies[slot]->UnitType(), allies[slot]->ResourceId(), Keep(cast_.heroes, slot), note_));
  for (const DeckUnit* ally : allies) {
    const ResourceId& id = ally->ResourceId();
    Plan(units.LoadAllyUnitIconAsync(id, Expect("LoadAllyUnitIconAsync", "ResourceId = " + id.Value)));
  }
  for (const DeckUnit* ally : allies) Plan(units.LoadSpecialSkillAnimatorPrefabAsync(ally->ResourceId(), {}, note_));
  // Its template and its movie count one each.
  for (const DeckUnit* ally : allies) Plan(LoadCutin(ally->ResourceId()), 2);
  for (const DeckUnit* ally : allies) {
    if (ally->AttackActionType() == AttackActionType::Shoot)
      Plan(units.LoadProjectilePrefabAsync({ally->UnitId(), ally->ResourceId()}, castShot_, note_));
  }
}

// The id is taken by value, so the routine owns its copy while it is suspended.
Routine UnitLoader::LoadCutin(ResourceId id) {
  Engine::TemplatePtr cutin;
  co_await loaders_.units.LoadSpecialSkillCutinAnimatorPrefabAsync(
      id, [&cutin](const Engine::TemplatePtr& loaded) { cutin = loaded; }, note_);
  // Counted before the checks below, so the early returns still reach 2: one here and one from
  // `Plan` when the routine ends.
  Count();
  if (!cutin) {
    note_(fmt::format("SpecialSkillCutinPrefab is null. ResourceId = {}.\n So the movie loading will be interrupted.", id.Value));
    co_return;
  }
  // Three cases follow. With an animator and a path the movie is loaded; with an animator and no
  // path the routine ends quietly; without an animator no load is tried and the note at the end
  // reports it.
  const auto* animator = cutin->Root().GetComponent<Presentation::InGame::View::SpecialSkillCutinAnimator>();
  const std::string videoName = animator ? animator->VideoName() : "";
  const std::string path = animator ? animator->VideoFilePath() : "";
  // A cut-in without a movie has none to load.
  if (animator && path.empty()) co_return;
  Engine::VideoClipPtr movie;
  if (animator) {
    ZqLibrary::Movie::MovieContentLoader loader(loaders_.content, path);
    // `Callback` turns the loader's callback into something to await. The loader is a local of
    // this routine, so it lives until the clip has come, and is released after that.
    movie = co_await Callback<Engine::VideoClipPtr>([&loader](const Emitter<Engine::VideoClipPtr>& done) {
      loader.Load(done.Scope(), [done](const Engine::VideoClipPtr& clip) { done.OnNext(clip); });
    });
    loader.Release();
  }
  if (!movie) note_(fmt::format("SpecialSkillCutinVideo is null. VideoName = {}. VideoFilePath = {}", videoName, path));
}

void UnitLoader::PlanEnemies(const EnemySpawnOrderList& enemies) {
  const auto& units = loaders_.units;
  // An enemy with a behavior tree takes the boss loads, and the others take the unit loads. Icons
  // and projectiles are planned for both.
  const auto withTree = [](const auto& enemy) { return enemy->BehaviorId.Exists(); };
  // The slot is the position in the whole list, not among the enemies without a tree. If the
  // second of three has a tree, this loop fills slots 0 and 2, and the boss loop fills slot 1.
  for (std::size_t slot = 0; slot < enemies.size(); ++slot) {
    const EnemySpawnOrder& enemy = *enemies[slot];
    if (!withTree(enemies[slot]))
      Plan(units.LoadEnemyUnitPrefabAsync(enemy.AttackActionType, enemy.GroundOrAir, enemy.ResourceId, Keep(cast_.enemies, slot),
                                          note_));
  }
  for (const auto& enemy : enemies) {
    if (!withTree(enemy))
      Plan(units.LoadEnemyUnitUIAsync(enemy->AttackActionType, enemy->GroundOrAir, enemy->ResourceId, {}, note_));
  }
  for (std::size_t slot = 0; slot < enemies.size(); ++slot) {
    if (withTree(enemies[slot])) Plan(units.LoadBossPrefabAsync(enemies[slot]->ResourceId, Keep(cast_.enemies, slot), note_));
  }
  for (const auto& enemy : enemies) {
    if (withTree(enemy)) Plan(units.LoadBossUIAsync(enemy->ResourceId, {}, note_));
  }
  for (const auto& enemy : enemies) {
    if (withTree(enemy)) Plan(LoadTree(enemy->BehaviorId));
  }
  for (const auto& enemy : enemies) {
    const ResourceId& id = enemy->ResourceId;
    Plan(units.LoadEnemyUnitIconAsync(id, Expect("LoadEnemyUnitIconAsync", "ResourceId = " + id.Value)));
  }
  for (const auto& enemy : enemies) {
    if (enemy->AttackActionType == AttackActionType::Shoot)
      Plan(units.LoadProjectilePrefabAsync({enemy->EnemyUnitId, enemy->ResourceId}, castShot_, note_));
  }
}

Routine UnitLoader::LoadTree(Domain::Unit::Model::BehaviorId id) {
  std::shared_ptr<const Engine::TreeAsset> tree;
  // `tree` stays null if the load brings nothing, and the missing instance is then noted below.
  co_await loaders_.trees.LoadAsync(id, [&tree](const auto& loaded) { tree = loaded; });
  std::unique_ptr<Engine::BehaviourTree> instance;
  if (tree) instance = tree->Instantiate();
  if (!instance) {
    note_(fmt::format("LoadBTAsync failed. BehaviorId = {}", id.Value));
    co_return;
  }
  // A failure here costs this tree the rest of its preloads, but is noted like other failures and
  // does not reach `WhenAll`.
  try {
    co_await LoadTreeResources(Presentation::InGame::Service::TreePreloads::Of(*instance, sources_.preferences.EffectLight()));
  } catch (const std::exception& error) {
    note_(std::string("LoadResourceInBT failed: ") + error.what());
  }
}

Routine UnitLoader::LoadTreeResources(Presentation::InGame::Service::TreePreloads preloads) {
  using Kind = Presentation::InGame::Service::TreePreload::Kind;
  std::set<std::string> kept;
  // One after the other, uncounted: the tree counts once.
  for (const auto& [what, name] : preloads.Loads) {
    if (what == Kind::Effect) co_await loaders_.vfx.PreLoadVfxPrefabAsync(name);
    if (what == Kind::Sound) co_await loaders_.vfx.PreLoadVfxSoundAsync(name);
    if (what != Kind::Template) continue;
    // The marks of a template that several tasks make are kept with its first load, once for the battle.
    Presentation::InGame::Service::OnTemplate keep;
    // `kept` lasts for one tree, so a name listed twice is loaded again with an empty callback.
    // Repeats between trees are caught by `same`, which compares template and radius: radii 1, 2
    // and 1 on one template leave two marks.
    if (kept.insert(name).second) {
      keep = [this, path = name, marks = preloads.Marks](const Engine::TemplatePtr& source) {
        for (const auto& mark : marks) {
          const auto same = [&](const auto& held) { return held.source == source && held.radius == mark.Radius; };
          if (source && mark.PrefabPath == path && std::ranges::none_of(cast_.marks, same))
            cast_.marks.push_back({source, mark.Radius});
        }
      };
    }
    co_await loaders_.resources.LoadPrefabAsync(name, std::move(keep));
  }
}

void UnitLoader::PlanStage(const BattleManifest& manifest) {
  for (const auto& fort : manifest.Forts) Plan(loaders_.units.LoadFortUnitPrefabAsync(fort->ResourceId, {}, note_));
  for (const auto& fort : manifest.Forts) {
    const ResourceId& id = fort->ResourceId;
    // Forts share the enemies' icon loader; the different name given to `Expect` tells the two
    // apart in the failure list.
    Plan(loaders_.units.LoadEnemyUnitIconAsync(id, Expect("LoadFortUnitIconAsync", "ResourceId = " + id.Value)));
  }
  for (const std::string& name : manifest.Gimmicks) Plan(loaders_.gimmicks.LoadGimmickPrefabAsync(name, {}, note_));
  for (const std::string& name : manifest.Effects) {
    // Effects are appended as they come, so a position in `cast_.effects` does not match the
    // manifest's list.
    Plan(loaders_.vfx.PreLoadVfxPrefabAsync(
        name, [this](const Engine::TemplatePtr& effect) { cast_.effects.push_back(effect); }, note_));
  }
  for (const std::string& name : manifest.EffectSounds) Plan(loaders_.vfx.PreLoadVfxSoundAsync(name, {}, note_));
  for (std::size_t slot = 0; slot < manifest.EffectIcons.size(); ++slot) {
    const std::string& name = manifest.EffectIcons[slot];
    // The load takes one callback, so this one does both jobs: it stores the icon in its slot and
    // notes a null one.
    Plan(loaders_.icons.LoadEffectIconAsync(
        name, [keep = Keep(cast_.effectIcons, slot), expect = Expect("LoadEffectIconAsync", "EffectIconName = " + name)](
                  const std::shared_ptr<const Engine::Sprite>& icon) {
          keep(icon);
          expect(icon);
        }));
  }
}

void UnitLoader::Plan(Routine load, int steps) {
  maxCount_ += steps;
  // The lambda captures nothing and takes what it needs as parameters, because a coroutine's frame
  // keeps its parameters but not the captures of a temporary closure.
  planned_.push_back([](UnitLoader& loader, Routine counted) -> Routine {
    co_await counted;
    loader.Count();
  }(*this, std::move(load)));
}

void UnitLoader::Count() {
  ++loadedCount_;
  ShowProgress();
}

// `load` is kept as a bare pointer, so pass a string literal; `parameter` is copied into the
// callback.
Presentation::InGame::Service::OnSprite UnitLoader::Expect(const char* load, std::string parameter) {
  return [this, load, parameter](const auto& sprite) {
    if (!sprite) note_(fmt::format("{} failed. {}", load, parameter));
  };
}

void UnitLoader::ShowProgress() {
  indicator_.UpdateDownloadProgress(loadedCount_, maxCount_, Domain::Load::UseCase::ProgressOf(loadedCount_, maxCount_));
}

}  // namespace Vorlan::Installation::Installer
