#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Core/Routine.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/Unit/Model/BehaviorId.h"

namespace Vorlan::Engine {
class BehaviourTree;
class TreeAsset;
}  // namespace Vorlan::Engine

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

/// What the tasks of a tree name for the set-up to load, in the tree's order and without empty names: the effects that they
/// play and their sounds, none of either while the player wants light effects, and the templates that they make objects of.
struct TreePreloads {
  std::vector<std::string> EffectNames;
  std::vector<std::string> SeNames;
  std::vector<std::string> PrefabPaths;

  static TreePreloads Of(const Engine::BehaviourTree& tree, bool isEffectLight);
};

}  // namespace Vorlan::Presentation::InGame::Service
