#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Routine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

using TemplatePtr = std::shared_ptr<const Template>;
using TemplateParameters = std::map<std::string, std::string, std::less<>>;

/// A checked, dormant tree of scene objects made from markup, ready to be copied. See docs/templates.md.
class Template {
 public:
  /// The built-in template "assets/<address>.xml", read once and kept until a change of scenes lets it go unused
  /// (`LetUnusedGo`). Any fault is an error that names the file and line.
  static TemplatePtr Load(std::string_view address);
  /// Reads the built-in template ahead and keeps it, working out its markup on a worker (here while this thread has an overlay)
  /// and then making `objectsAFrame` of its objects in each later frame, so that no frame carries all of a large one. Does
  /// nothing for one read already, and joins a reading of it under way, which then goes at both paces and ends for both at once.
  /// The frames and the worker are those of `loop`.
  static Routine ReadAhead(const FrameLoop& loop, std::string address, int objectsAFrame);
  [[nodiscard]] static bool Exists(std::string_view address);
  /// For a change of scenes: the built-in templates read so far count as those of the scenes that go, until `LetUnusedGo`.
  static void BeginChange();
  /// Forgets the built-in templates of the scenes that went that nothing holds any more, such as another screen's menus, so
  /// that they do not stay for as long as the game runs. Those read since `BeginChange` stay; the next `Load` reads one anew.
  static void LetUnusedGo();
  /// The same over frames, for a change whose curtain hides them: a large screen's templates take tens of milliseconds to
  /// destroy. Each frame destroys `objectsAFrame` of their objects, from the next template's root down, and the first in the
  /// frame in which it begins. A template that one of them held goes once that one has; one asked for again before its turn
  /// stays.
  static Routine LetUnusedGoOverFrames(const FrameLoop& loop, int objectsAFrame);
  /// A template from a text. The last part of `address` is the root's default name. An `Assets::Overlay` supplies the
  /// files that it names and that are not built in.
  static TemplatePtr Parse(std::string_view xml, std::string_view address, const TemplateParameters& parameters = {});

  explicit Template(std::unique_ptr<SceneObject> root) : root_(std::move(root)) {}

  [[nodiscard]] const SceneObject& Root() const { return *root_; }
  [[nodiscard]] const std::string& Name() const { return root_->Name(); }

  /// The copy is named "<name>(Clone)".
  SceneObject& Instantiate(const Placement& placement) const { return Engine::Instantiate(*root_, placement); }
  SceneObject& Instantiate(SceneObject& parent) const { return Engine::Instantiate(*root_, parent); }
  /// A copy with the template's own name, for objects that are looked up by it.
  SceneObject& InstantiateNamed(const Placement& placement) const;
  /// Answers the component `T` of the copy's root.
  template <class T>
  T& Instantiate(const Placement& placement) const {
    return Instantiate(placement).Require<T>();
  }
  template <class T>
  T& Instantiate(SceneObject& parent) const {
    return Instantiate(parent).Require<T>();
  }

 private:
  /// Destroys up to `objects` objects of the templates that go: first those `left` of the last one, whose children are still
  /// theirs, then the next template's. Answers whether any are left to destroy.
  static bool LetSomeGo(std::vector<std::unique_ptr<SceneObject>>& left, int objects);

  std::unique_ptr<SceneObject> root_;
};

/// Any number of templates: the inline `<Template>`s with the field's name as their id, or the built-in ones whose
/// addresses the attribute of that name lists.
class TemplateList : public FieldBase {
 public:
  TemplateList(Component* owner, std::string_view name) : FieldBase(owner, name) {}

  [[nodiscard]] std::size_t size() const { return templates_.size(); }
  [[nodiscard]] const TemplatePtr& operator[](std::size_t index) const { return templates_.at(index); }

  void Load(const FieldSource& source) override { templates_ = source.Templates(); }
  void CopyFrom(const FieldBase& source, const CloneMap&) final {
    templates_ = static_cast<const TemplateList&>(source).templates_;
  }

 private:
  std::vector<TemplatePtr> templates_;
};

/// Exactly one: `TemplateRef cell_{this, "cell"};`, then `cell_->Instantiate<QuestCell>(*list_)`.
class TemplateRef final : private TemplateList {
 public:
  using TemplateList::TemplateList;

  [[nodiscard]] const TemplatePtr& Get() const { return (*this)[0]; }
  const Template* operator->() const { return Get().get(); }
  const Template& operator*() const { return *Get(); }

 private:
  void Load(const FieldSource& source) override;
};

}  // namespace Vorlan::Engine
