/*
 * Loads behaviour trees by id and lists what a loaded tree needs beforehand. `Load` and
 * `LoadAsync` differ only in how they wait, by a subscription or by suspending a routine; both end
 * in `Deliver`, so the receiver is called with null on failure either way. `TreePreloads::Of` is a
 * separate step that walks a finished tree.
 */
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Content/ContentSystem.h"

namespace Vorlan::Presentation::InGame::Service {
namespace {

using TreePtr = Engine::TreeAssetPtr;

/// Gives the tree, or null after logging why there is none.
void Deliver(const Engine::Operation<TreePtr>& load, const std::string& address, const OnTree& onLoaded) {
  if (load.IsFailed()) Log::Error("The behaviour tree {} did not load: {}", address, Engine::MessageOf(load.Exception()));
  CallIfPresent(onLoaded, load.IsFailed() ? nullptr : load.Result());
}

}  // namespace

std::string BehaviorTreeLoader::AddressOf(Domain::Unit::Model::BehaviorId id) {
  return fmt::format("DataAssets/BT/EnemyBT_{}", id.Value);
}

void BehaviorTreeLoader::Load(Domain::Unit::Model::BehaviorId id, Lifetime& addTo, OnTree onLoaded) const {
  // An id that does not exist is no error: the receiver gets null at once, before this returns,
  // and nothing is logged.
  if (!id.Exists()) return CallIfPresent(onLoaded, nullptr);
  const std::string address = AddressOf(id);
  const auto load = content_.Load<TreePtr::element_type>(address);
  // `load` is captured by value because its result is read only on completion, after this function
  // has returned.
  load.OnCompleted().Subscribe(addTo, [load, address, onLoaded = std::move(onLoaded)] { Deliver(load, address, onLoaded); });
}

Routine BehaviorTreeLoader::LoadAsync(Domain::Unit::Model::BehaviorId id, OnTree onLoaded) const {
  if (!id.Exists()) {
    CallIfPresent(onLoaded, nullptr);
    co_return;
  }
  const std::string address = AddressOf(id);
  const auto load = content_.Load<TreePtr::element_type>(address);
  // Capturing by reference is sound here, as the routine's frame keeps `load` alive while it is
  // suspended.
  co_await Callback<bool>(
      [&](const Emitter<bool>& done) { load.OnCompleted().Subscribe(done.Scope(), [done] { done.OnNext(true); }); });
  Deliver(load, address, onLoaded);
}

TreePreloads TreePreloads::Of(const Engine::BehaviourTree& tree, bool isEffectLight) {
  TreePreloads preloads;
  Engine::VisitElements(tree, [&](Engine::TreeElement& element) {
    // Light effects drop the sound together with the effect, while templates are still listed
    // below. The two tests are independent, so one task can add to both.
    if (const auto* vfx = dynamic_cast<const IPreloadableVfxNode*>(&element); vfx && !isEffectLight) {
      const Domain::InGame::Model::VfxNames names = vfx->VfxNames();
      if (!names.EffectName.empty()) preloads.Loads.push_back({TreePreload::Kind::Effect, names.EffectName});
      if (!names.SeName.empty()) preloads.Loads.push_back({TreePreload::Kind::Sound, names.SeName});
    }
    if (const auto* made = dynamic_cast<const IPreloadableObjectTemplateNode*>(&element); made && !made->PrefabPath().empty()) {
      preloads.Loads.push_back({TreePreload::Kind::Template, made->PrefabPath()});
      const auto radius = made->MarkedRadius();
      // Marks are kept once for each pair of template and radius: one template at radius 2, 2 and
      // 3 gives two marks. `Loads` keeps its repeats.
      if (radius && std::ranges::find(preloads.Marks, MarkPreload{made->PrefabPath(), *radius}) == preloads.Marks.end())
        preloads.Marks.push_back({made->PrefabPath(), *radius});
    }
  });
  return preloads;
}

}  // namespace Vorlan::Presentation::InGame::Service
