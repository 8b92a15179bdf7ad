/*
 * Gathers the entries of the theme's markup files into one index by tag and name, and applies
 * styles to components through the fields' own loading. The index is built by the first `Find` and
 * then stays unchanged, so the pointers and references handed out remain valid. `ApplyStyle` has
 * `GetStyle` choose an entry, and `Apply` then works through the styles that it builds on.
 */
#include "Engine/Template/Theme.h"

#include <map>

#include "Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Template/Assets.h"
#include "Engine/Template/Element.h"

namespace Vorlan::Engine::Theme {
namespace {

using Entries = std::map<std::string, std::map<std::string, Element, std::less<>>, std::less<>>;

Entries ReadEntries() {
  Entries entries;
  for (const std::string& address : Assets::MarkupUnder("Theme")) {
    for (const Element& entry : Assets::FindMarkup(address)->children) {
      // Names need to be unique only within a tag, across all the files: a colour and a style may
      // share one.
      const auto [place, added] = entries[entry.tag].emplace(entry.Get("name"), entry);
      if (!added) entry.where.Fail(fmt::format("{} is already defined at {}", place->first, place->second.where.ToString()));
    }
  }
  return entries;
}

/// One attribute of a style, as a field sees it.
class StyleValue final : public FieldSource {
 public:
  explicit StyleValue(const std::string& text) : text_(text) {}

  [[nodiscard]] const std::string* Text() const override { return &text_; }
  [[nodiscard]] std::vector<SceneObject*> Objects() const override { return {}; }
  [[nodiscard]] std::vector<std::shared_ptr<const Template>> Templates() const override { return {}; }
  [[nodiscard]] std::vector<const Element*> Records() const override { return {}; }

 private:
  // Only a reference, so the text has to outlive this object; in `Apply` it belongs to the style.
  const std::string& text_;
};

// The bases are applied first, in the order listed, so a later base overrides an earlier one and
// the style's own attributes override them all. Passing `style` as the exception lets
// "Button.primary" build on a plain "primary" by style="primary" instead of finding itself.
void Apply(const Element& style, std::string_view kind, Component& component) {
  if (const std::string* bases = style.Find("style")) {
    for (const std::string_view base : SplitList(*bases)) Apply(GetStyle(kind, base, &style), kind, component);
  }
  for (const auto& [name, text] : style.attributes) {
    // Attributes that the component has no field for are skipped, so one style can serve several
    // kinds of component.
    if (FieldBase* field = name == "name" ? nullptr : component.FindField(name)) field->Load(StyleValue(text));
  }
}

}  // namespace

const Element* Find(std::string_view kind, std::string_view name) {
  static const Entries entries = ReadEntries();
  const auto ofKind = entries.find(kind);
  if (ofKind == entries.end()) return nullptr;
  const auto entry = ofKind->second.find(name);
  return entry == ofKind->second.end() ? nullptr : &entry->second;
}

const Element& GetStyle(std::string_view kind, std::string_view name, const Element* except) {
  const Element* style = Find("Style", fmt::format("{}.{}", kind, name));
  if (!style || style == except) style = Find("Style", name);
  if (!style || style == except) Fail("the theme has no style \"{0}\" or \"{1}.{0}\"", name, kind);
  return *style;
}

void ApplyStyle(std::string_view name, Component& component) {
  const std::string kind = ShortTypeName(typeid(component));
  Apply(GetStyle(kind, name), kind, component);
}

Color GetColor(std::string_view name) {
  const Element* entry = Find("Color", name);
  if (!entry) Fail("the theme has no colour \"{}\"", name);
  return entry->Get<Color>("value");
}

}  // namespace Vorlan::Engine::Theme
