#pragma once

#include <memory>
#include <string>

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Core/Routine.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/Unit/Model/BehaviorId.h"

namespace Vorlan::Engine {
class TreeAsset;
}

namespace Vorlan::Presentation::InGame::Service {

/// Gets null for an id that does not exist or a tree that did not load.
using OnTree = Completion<std::shared_ptr<const Engine::TreeAsset>>;

/// Loads an enemy's behaviour tree from the downloadable content, anew for each call. A tree file that is wrong is logged with
/// its file and line.
class BehaviorTreeLoader {
 public:
  [[nodiscard]] static std::string AddressOf(Domain::Unit::Model::BehaviorId id);

  /// Starts at once; nothing is called once `addTo` has ended.
  void Load(Domain::Unit::Model::BehaviorId id, Lifetime& addTo, OnTree onLoaded) const;
  Routine LoadAsync(Domain::Unit::Model::BehaviorId id, OnTree onLoaded) const;
};
using IBehaviorTreeLoader = const BehaviorTreeLoader;

/// A task of a tree that plays an effect and a sound, which the battle's set-up loads beforehand.
class IPreloadableVfxNode {
 public:
  virtual ~IPreloadableVfxNode() = default;
  [[nodiscard]] virtual Domain::InGame::Model::VfxNames VfxNames() const = 0;
};

/// A task of a tree that makes an object from a template, which the set-up loads beforehand.
class IPreloadableObjectTemplateNode {
 public:
  virtual ~IPreloadableObjectTemplateNode() = default;
  [[nodiscard]] virtual std::string PrefabPath() const = 0;
};

}  // namespace Vorlan::Presentation::InGame::Service
