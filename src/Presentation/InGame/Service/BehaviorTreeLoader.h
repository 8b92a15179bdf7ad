#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Callback.h"
#include "Core/Lifetime.h"
#include "Core/Routine.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/Unit/Model/BehaviorId.h"

namespace Vorlan::Engine {
class BehaviourTree;
class ContentSystem;
class TreeAsset;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::InGame::Service {

/// Gets null for an id that does not exist or a tree that did not load.
using OnTree = Completion<std::shared_ptr<const Engine::TreeAsset>>;

/// Loads an enemy's behaviour tree from the downloadable content, anew for each call. A tree file that is wrong is logged with
/// its file and line.
class BehaviorTreeLoader {
 public:
  explicit BehaviorTreeLoader(Engine::ContentSystem& content) : content_(content) {}

  [[nodiscard]] static std::string AddressOf(Domain::Unit::Model::BehaviorId id);

  /// Starts at once; nothing is called once `addTo` has ended.
  void Load(Domain::Unit::Model::BehaviorId id, Lifetime& addTo, OnTree onLoaded) const;
  Routine LoadAsync(Domain::Unit::Model::BehaviorId id, OnTree onLoaded) const;

 private:
  Engine::ContentSystem& content_;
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
  /// The radius in world units of the circle that the object marks the ground with, where the tree fixes it: none for an object
  /// that marks none, or one whose size the battle gives.
  [[nodiscard]] virtual std::optional<float> MarkedRadius() const { return std::nullopt; }
};

/// A circle that a tree marks the ground with, by its template, at the radius that the tree fixes.
struct MarkPreload {
  std::string PrefabPath;
  float Radius = 0;

  bool operator==(const MarkPreload&) const = default;
};

/// One thing that a task of a tree names for the set-up to load.
struct TreePreload {
  enum class Kind { Effect, Sound, Template };
  Kind What = Kind::Effect;
  std::string Name;

  bool operator==(const TreePreload&) const = default;
};

/// What the tasks of a tree name for the set-up to load, task by task in the tree's order and without empty names: the effect
/// that a task plays and its sound, neither while the player wants light effects, then the template that it makes objects of;
/// and the circles of fixed size that those templates mark the ground with.
struct TreePreloads {
  std::vector<TreePreload> Loads;
  std::vector<MarkPreload> Marks;

  static TreePreloads Of(const Engine::BehaviourTree& tree, bool isEffectLight);
};

}  // namespace Vorlan::Presentation::InGame::Service
