/*
 * Works a markup file into a tree of blueprints in which includes, styles, slots, repeats and
 * parameters are resolved. ExpandFile opens one use of a file with a scope of its own.
 * ExpandObject makes one object from styles and attributes, and if its element stands for a file,
 * hands that object to ExpandFile as what the includer wrote. Children are thus expanded before
 * the file that receives them, and slots move finished blueprints. One Expander serves one call of
 * Expand; its depth count covers objects and styles and stops endless recursion.
 */
#include <algorithm>
#include <cctype>

#include "Core/Log.h"
#include "Engine/Template/Blueprint.h"
#include "Engine/Template/Theme.h"

namespace Vorlan::Engine {
namespace {

using Entry = Blueprint::Entry;

constexpr int MaxDepth = 128;
constexpr int MaxRepeats = 1000;

/// One use of one file: the values of its parameters, and what its includer gave it for its slots.
struct Context {
  std::string_view address;
  TemplateParameters parameters;
  Blueprint::Scope scope = 0;
  std::vector<Blueprint>* slotted = nullptr;
};

std::string_view Stem(std::string_view address) { return address.substr(address.rfind('/') + 1); }

/// The file in assets/Widgets, or a folder of it, that a tag stands for; empty when there is none.
std::string WidgetAddress(const std::string& tag) {
  // Gathered once, on the first call. Folders do not count: "Widgets/Menus/Button" stands for the
  // tag Button, so a second Button in another folder is an error.
  static const auto widgets = [] {
    std::map<std::string, std::string> byTag;
    for (const std::string& address : Assets::MarkupUnder("Widgets")) {
      const auto [other, added] = byTag.emplace(Stem(address), address);
      if (!added) Fail("{} and {} are two widgets of one name", other->second, address);
    }
    return byTag;
  }();
  const auto widget = widgets.find(tag);
  return widget == widgets.end() ? std::string() : widget->second;
}

bool IsNameCharacter(unsigned char c) { return std::isalnum(c) != 0 || c == '_'; }

/// Replaces `$name` and `${name}`; `$$` is a dollar sign.
std::string Substitute(std::string_view text, const Context& context, const SourceLine& where) {
  // With gap = 4, "${gap}px" becomes "4px" and "$$gap" becomes "$gap". Braces are needed where a
  // name character follows, as "$gapx" asks for a parameter gapx. Dollars in an inserted value are
  // not looked at again, because the search goes on in `text`, which holds just the unread rest.
  std::string result;
  for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    const bool braced = text.starts_with('{');
    if (braced) text.remove_prefix(1);
    const std::string_view name(text.begin(), std::find_if_not(text.begin(), text.end(), IsNameCharacter));
    const auto parameter = context.parameters.find(name);
    if (parameter == context.parameters.end()) where.Fail(fmt::format("there is no parameter ${}", name));
    result += parameter->second;
    text.remove_prefix(name.size());
    if (braced && !text.starts_with('}')) where.Fail(fmt::format("${{{} lacks its closing brace", name));
    if (braced) text.remove_prefix(1);
  }
  return result += text;
}

std::optional<std::string> AttributeOf(const Element& element, std::string_view name, const Context& context) {
  const std::string* text = element.Find(name);
  return text ? std::optional(Substitute(*text, context, element.where)) : std::nullopt;
}

bool IsForSlot(const Blueprint& child, std::string_view name) {
  const Entry* slot = child.Find("slot");
  return (slot ? slot->value : "") == name;
}

bool IsCondition(std::string_view attribute) { return attribute == "if" || attribute == "unless" || attribute == "ifSlot"; }

bool IsWanted(const Element& element, const Context& context) {
  // This decides alone, without `if` and `unless`. It sees the children that no slot has taken
  // yet, so the test has to come before the Slot that takes them, for example on an element around
  // it.
  if (const std::string* slot = element.Find("ifSlot")) {
    return std::ranges::any_of(*context.slotted, [&](const Blueprint& child) { return IsForSlot(child, *slot); });
  }
  // A value is set unless it is empty or "false"; even "0" is set. So if="$icon" drops the element
  // when icon is empty.
  const auto isSet = [](const std::string& value) { return !value.empty() && value != "false"; };
  return isSet(AttributeOf(element, "if", context).value_or("true")) &&
         !isSet(AttributeOf(element, "unless", context).value_or(""));
}

Element ExpandRecord(Element record, const Context& context) {
  for (Attribute& attribute : record.attributes) attribute.value = Substitute(attribute.value, context, record.where);
  for (Element& child : record.children) child = ExpandRecord(std::move(child), context);
  return record;
}

const Element& OnlyChild(const Element& wrapper) {
  if (wrapper.children.size() != 1) wrapper.where.Fail("a <Template> holds exactly one element");
  return wrapper.children.front();
}

template <class T>
void Append(std::vector<T>& to, std::vector<T> from) {
  std::move(from.begin(), from.end(), std::back_inserter(to));
}

class Expander {
 public:
  /// `use` holds what the includer wrote: parameters, attributes for the file's root, and children for its slots.
  Blueprint ExpandFile(const Element& file, std::string_view address, Blueprint use) {
    // A new scope for each use keeps the ids of a file that is included twice apart. The children
    // in `use` already had the includer's parameters and scope worked in.
    Context context{.address = address, .scope = ++lastScope_, .slotted = &use.children};
    const bool hasParameters = file.tag == "Template";
    if (hasParameters) {
      for (const auto& [name, fallback] : file.attributes) {
        const Entry* given = use.Find(name);
        // Parameters are worked out in the order they are declared, so a default may refer to
        // those before it. The given value is copied before the erase, which invalidates `given`.
        // What remains in `use` goes to the file's root.
        context.parameters[name] = given ? given->value : Substitute(fallback, context, file.where);
        std::erase_if(use.attributes, [&](const Entry& attribute) { return attribute.name == name; });
      }
    }

    Blueprint root = ExpandObject(hasParameters ? OnlyChild(file) : file, context);
    root.defaultName = use.defaultName.empty() ? Stem(address) : use.defaultName;
    // The root may itself be an include whose scope is already listed. Inserting in front keeps
    // the outermost first, the order in which Node::Within searches.
    root.includedScopes.insert(root.includedScopes.begin(), context.scope);
    // The includer's attributes replace those of the root, while components, ids and records add
    // up. Children that no slot took land under the root; one that still names a slot is reported
    // when fields are loaded.
    for (Entry& attribute : use.attributes) root.Set(std::move(attribute));
    Append(root.components, std::move(use.components));
    Append(root.ids, std::move(use.ids));
    Append(root.records, std::move(use.records));
    Append(root.children, std::move(use.children));
    return root;
  }

 private:
  Blueprint ExpandObject(const Element& element, const Context& context) {
    if (++depth_ > MaxDepth) element.where.Fail("it includes itself");
    Blueprint object;
    const std::string included = IncludedAddress(element, context);
    const std::string_view kind = included.empty() ? std::string_view(element.tag) : Stem(included);
    if (included.empty() && kind != "Object" && kind != "Scene")
      object.components.push_back({element.tag, {}, element.where, context.scope});
    // Within a widget's own file, the widget's tag gets no default style. An element that uses the
    // widget applies it, and ExpandFile lays the result over this root, so a second time would
    // double the style's children and records.
    if (const Element* style = Theme::Find("Style", kind); style && (!included.empty() || WidgetAddress(element.tag).empty()))
      Apply(*style, kind, context, object);
    Apply(element, kind, context, object);

    if (!object.ids.empty()) {
      object.defaultName = object.ids.front().name;
      object.defaultName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(object.defaultName[0])));
    }
    // The markup that Read answers lives until this statement ends. That is enough, as the
    // blueprint keeps copies of its texts.
    if (!included.empty()) object = ExpandFile(*Read(included, element.where), included, std::move(object));
    if (object.defaultName.empty()) object.defaultName = kind;
    --depth_;
    return object;
  }

  static std::string IncludedAddress(const Element& element, const Context& context) {
    if (element.tag == "Include") return Substitute(element.Get("src"), context, element.where);
    // Within a widget's own file, its tag is the component of that name.
    const std::string widget = WidgetAddress(element.tag);
    // Otherwise the widget's file would include itself until the depth limit.
    return widget == context.address ? std::string() : widget;
  }

  static std::shared_ptr<const Element> Read(const std::string& address, const SourceLine& where) {
    auto markup = Assets::FindMarkup(address);
    if (!markup) where.Fail(fmt::format("there is no template {}", address));
    return markup;
  }

  /// Adds what an element or a style says, after the styles that it names.
  void Apply(const Element& source, std::string_view kind, const Context& context, Blueprint& object) {
    // Named styles go first, each after the styles it names itself, so a later style replaces the
    // attributes of an earlier one and the element's own attributes replace both. Components and
    // ids are added instead of replaced.
    const std::string styles = AttributeOf(source, "style", context).value_or("");
    for (const std::string_view name : SplitList(styles)) {
      if (++depth_ > MaxDepth) source.where.Fail("the style builds on itself");
      source.where.Blame("style", [&] { Apply(Theme::GetStyle(kind, name, &source), kind, context, object); });
      --depth_;
    }
    for (const auto& [name, text] : source.attributes) {
      const bool isOwn = (source.tag == "Style" && name == "name") || (source.tag == "Include" && name == "src");
      if (isOwn || name == "style" || IsCondition(name)) continue;
      Entry attribute{name, Substitute(text, context, source.where), source.where, context.scope};
      if (name != "component" && name != "id") {
        object.Set(std::move(attribute));
        continue;
      }
      for (const std::string_view word : SplitList(attribute.value)) {
        (name == "id" ? object.ids : object.components).push_back({std::string(word), {}, source.where, context.scope});
      }
    }
    ExpandChildren(source, context, object);
  }

  void ExpandChildren(const Element& source, const Context& context, Blueprint& parent) {
    for (const Element& child : source.children) {
      if (!IsWanted(child, context)) continue;
      // The case of the first letter tells data from objects: a lower-case tag is a record, which
      // a field of that name takes up later.
      if (std::islower(static_cast<unsigned char>(child.tag.front())) != 0) {
        parent.records.push_back(ExpandRecord(child, context));
      } else if (child.tag == "Slot") {
        FillSlot(child, context, parent);
      } else if (child.tag == "Repeat") {
        Repeat(child, context, parent);
      } else if (child.tag == "Template") {
        parent.children.push_back(ExpandInlineTemplate(child, context));
      } else {
        parent.children.push_back(ExpandObject(child, context));
      }
    }
  }

  /// Moves in the includer's children that name this slot; without any, the slot's own children stand in.
  void FillSlot(const Element& slot, const Context& context, Blueprint& parent) {
    const std::string name = slot.Get<std::string>("name", {});
    auto& offered = *context.slotted;
    // The partition is stable, so children keep their written order. Those taken leave the shared
    // list, and a second Slot of the same name falls back on its own children. A child without a
    // `slot` attribute belongs to the Slot without a name.
    const auto taken =
        std::stable_partition(offered.begin(), offered.end(), [&](const Blueprint& child) { return !IsForSlot(child, name); });
    if (taken == offered.end()) return ExpandChildren(slot, context, parent);
    for (auto child = taken; child != offered.end(); ++child) {
      std::erase_if(child->attributes, [](const Entry& attribute) { return attribute.name == "slot"; });
      // Passes the children on: when this Slot stands inside an included element, they are now
      // offered to the named slot of that element's file.
      if (const std::string* onward = slot.Find("slot")) child->Set({"slot", *onward, slot.where});
      parent.children.push_back(std::move(*child));
    }
    offered.erase(taken, offered.end());
  }

  /// Each attribute but `count` is a list that gives a parameter its value for each turn; that of `each` is `$item`.
  void Repeat(const Element& repeat, const Context& context, Blueprint& parent) {
    const Element settings = ExpandRecord({repeat.tag, repeat.attributes, {}, repeat.where}, context);
    const int count =
        settings.Find("each") ? static_cast<int>(SplitList(*settings.Find("each"), ",").size()) : settings.Get<int>("count");
    if (count > MaxRepeats) repeat.where.Fail(fmt::format("it repeats more than {} times", MaxRepeats));
    // With each="a,b" and label="A,B", turn 0 has index 0, number 1, item a and label A, and turn
    // 1 has index 1, number 2, item b and label B. Working on a copy leaves the surrounding
    // parameters as they were, so an inner Repeat hides the outer $index just for its own
    // children.
    Context turn = context;
    for (int i = 0; i < count; ++i) {
      turn.parameters["index"] = std::to_string(i);
      turn.parameters["number"] = std::to_string(i + 1);
      for (const auto& [name, list] : settings.attributes) {
        if (name == "count" || IsCondition(name)) continue;
        const auto values = SplitList(list, ",");
        if (std::ssize(values) != count)
          repeat.where.Fail(fmt::format("{} has {} values for {} turns", name, values.size(), count));
        turn.parameters[name == "each" ? "item" : name] = values[static_cast<std::size_t>(i)];
      }
      ExpandChildren(repeat, turn, parent);
    }
  }

  Blueprint ExpandInlineTemplate(const Element& element, const Context& context) {
    Blueprint holder{.isInlineTemplate = true};
    holder.ids.push_back({element.Get("id"), {}, element.where, context.scope});
    // The same context is used, so parameters and slots of the surrounding file work inside the
    // template too.
    holder.children.push_back(ExpandObject(OnlyChild(element), context));
    return holder;
  }

  Blueprint::Scope lastScope_ = 0;
  int depth_ = 0;
};

}  // namespace

const Blueprint::Entry* Blueprint::Find(std::string_view attribute) const {
  const auto found =
      std::find_if(attributes.begin(), attributes.end(), [&](const Entry& entry) { return entry.name == attribute; });
  return found == attributes.end() ? nullptr : &*found;
}

void Blueprint::Set(Entry attribute) {
  // Pointers from an earlier Find do not survive this, since entries move.
  std::erase_if(attributes, [&](const Entry& entry) { return entry.name == attribute.name; });
  attributes.push_back(std::move(attribute));
}

Blueprint Expand(const Element& file, std::string_view address, const TemplateParameters& parameters) {
  Blueprint use;
  for (const auto& [name, value] : parameters) {
    // Parameters that the file does not declare are dropped here. ExpandFile would take them for
    // attributes of the root.
    if (file.tag == "Template" && file.Find(name)) use.Set({name, value, file.where});
  }
  return Expander().ExpandFile(file, address, std::move(use));
}

}  // namespace Vorlan::Engine
