#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Template/Element.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Engine {

/// One object of a template after includes, parameters and styles have been worked in: the step between markup and
/// scene objects. Only the template loader uses it.
struct Blueprint {
  /// Numbers one use of one file. An id is known only in the scope it was written in.
  using Scope = int;

  /// An attribute, a component or an id, and where it was written.
  struct Entry {
    std::string name;
    std::string value;
    SourceLine where;
    Scope scope = 0;
  };

  std::string defaultName;
  std::vector<Entry> attributes;
  std::vector<Entry> components;
  std::vector<Entry> ids;
  std::vector<Scope> includedScopes;  ///< Of the files whose root this is, outermost first.
  std::vector<Element> records;
  std::vector<Blueprint> children;
  bool isInlineTemplate = false;  ///< Then it is no object, and its one child is the template's root.

  [[nodiscard]] const Entry* Find(std::string_view attribute) const;
  /// Replaces an attribute of the same name.
  void Set(Entry attribute);
};

/// Works out the markup of the file at `address`.
Blueprint Expand(const Element& file, std::string_view address, const TemplateParameters& parameters);

/// Makes the objects, sets their fields and resolves their references.
TemplatePtr Build(const Blueprint& root);

/// Does what `Build` does a piece at a time, for a large template that is read ahead over several frames. The blueprint must
/// outlive it.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const Blueprint& root);
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;
  ~TemplateBuilder();

  /// Makes, or loads the fields of, up to `count` more objects. Answers whether the template is whole.
  bool Advance(int count);
  /// The whole template; fails before.
  TemplatePtr Take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Applies the attributes that every element has: name, activity, layer and geometry.
void ApplyObjectAttributes(const Blueprint& blueprint, SceneObject& object);
[[nodiscard]] bool IsObjectAttribute(std::string_view name);

}  // namespace Vorlan::Engine
