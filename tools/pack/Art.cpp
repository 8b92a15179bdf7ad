#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Template/Assets.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

using Parameters = Engine::SpriteParameters;

constexpr int MaxDepth = 8;
/// Shadows lean towards the violet of dusk, which keeps them from looking muddy.
constexpr Color ShadowTint = Color::FromBytes(58, 22, 92);
constexpr float ShadowShare = 0.3f;
constexpr float LightShare = 0.45f;

/// Adds an include's attributes. A colour `x` brings `x-dark` and `x-light` with it.
Parameters With(Parameters parameters, const pugi::xml_node& include) {
  for (const pugi::xml_attribute& attribute : include.attributes()) {
    const std::string name = attribute.name();
    const std::string& value = parameters[name] = attribute.value();
    if (const auto color = value.starts_with('#') ? Color::ParseHtml(value) : std::nullopt) {
      parameters[name + "-dark"] = Lerp(*color, ShadowTint, ShadowShare).ToHtml();
      parameters[name + "-light"] = Lerp(*color, Color::White(), LightShare).ToHtml();
    }
  }
  return parameters;
}

/// Rigs have y up, drawings y down.
std::string MatrixOf(const Engine::Affine& placed) {
  return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", placed.xAxis.x, -placed.xAxis.y, -placed.yAxis.x,
                     placed.yAxis.y, placed.origin.x, -placed.origin.y);
}

/// Keeps the ids below `group` apart from those of the picture's other figures.
void PrefixIds(pugi::xml_node group, const std::string& prefix) {
  for (const pugi::xpath_node& found : group.select_nodes(".//*/@*")) {
    pugi::xml_attribute attribute = found.attribute();
    const std::string_view name = attribute.name();
    const std::string value = attribute.value();
    if (name == "id") {
      attribute = (prefix + value).c_str();
    } else if (name == "href" || value.starts_with("url(#")) {
      attribute = Text::Replace(value, "#", "#" + prefix).c_str();
    }
  }
}

/// Folds the `opacity` of an element that paints only its fill or only its stroke into that paint's own opacity, which draws
/// the same. The SVG library draws an element with an opacity of its own on a picture of its own, as large as the whole drawing
/// even inside a pattern's tile, and lays that on the rest: a battle's scenery of 1800 by 1020 pixels took 7 MB more for each
/// such element while its pixels were made, and 14 where one lay in another, beside the 7 of the pixels themselves. A group of
/// one element hands its opacity down to that element. What a `use` draws is left as it is, as it takes its properties from
/// there, and so is all that a style sheet, a filter, a mask, markers or a blend may make draw otherwise.
class OpacityFolder {
 public:
  explicit OpacityFolder(pugi::xml_node root) : root_(root) {
    for (const pugi::xpath_node& found : root.select_nodes("//@*[local-name()='href']")) {
      const std::string_view target = found.attribute().value();
      if (target.starts_with('#')) used_.emplace(target.substr(1));
    }
  }

  void Fold() {
    if (root_.select_node("//*[local-name()='style']")) return;
    Visit(root_);
  }

 private:
  static bool IsShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" || name == "polyline" ||
           name == "polygon";
  }

  /// Elements that are not drawn where they stand.
  static bool IsDrawnElsewhere(std::string_view name) {
    return name == "defs" || name == "symbol" || name == "clipPath" || name == "mask" || name == "pattern" || name == "marker" ||
           name == "linearGradient" || name == "radialGradient" || name == "filter";
  }

  /// Elements whose contents the fold leaves alone: a symbol's take their properties from the `use` that draws them, a clip's
  /// opacity counts for nothing and a filter has no shapes. The contents of the others take theirs from where they stand.
  static bool IsLeftAlone(std::string_view name) { return name == "symbol" || name == "clipPath" || name == "filter"; }

  /// Whether the element may draw otherwise than its paint says once its opacity moves: a stroke's markers are inherited.
  static bool MayDrawOtherwise(pugi::xml_node element) {
    for (const char* name : {"style", "class", "filter", "mask", "mix-blend-mode", "isolation", "paint-order"}) {
      if (element.attribute(name)) return true;
    }
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
      for (const char* name : {"style", "class", "marker", "marker-start", "marker-mid", "marker-end"}) {
        if (node.attribute(name)) return true;
      }
    }
    return false;
  }

  /// Whether the shape may enclose any area for its fill to paint: not a line, nor a path of lines each of one straight piece.
  static bool Encloses(pugi::xml_node shape) {
    const std::string_view name = shape.name();
    if (name == "line") return false;
    if (name != "path") return true;
    const std::string_view path = shape.attribute("d").value();
    const auto isGap = [](char letter) {
      return letter == ' ' || letter == ',' || letter == '\t' || letter == '\n' || letter == '\r';
    };
    // Each piece is a command and the count of numbers after it.
    std::vector<std::pair<char, int>> pieces;
    for (const char* at = path.data(); at != path.data() + path.size();) {
      if (isGap(*at)) {
        ++at;
      } else if (std::isalpha(static_cast<unsigned char>(*at)) != 0) {
        pieces.emplace_back(*at++, 0);
      } else {
        float number = 0;
        const auto [end, error] = std::from_chars(at, path.data() + path.size(), number);
        if (error != std::errc() || pieces.empty()) return true;
        ++pieces.back().second;
        at = end;
      }
    }
    const auto counts = [](char command) {
      switch (command) {
        case 'L':
        case 'l':
          return 2;
        case 'H':
        case 'h':
        case 'V':
        case 'v':
          return 1;
        default:
          return 0;
      }
    };
    for (std::size_t index = 0; index < pieces.size(); ++index) {
      const auto [command, numbers] = pieces[index];
      if (command != 'M' && command != 'm') return true;
      if (numbers == 4) continue;  // A move with one line after it.
      if (numbers != 2 || ++index == pieces.size()) return true;
      if (counts(pieces[index].first) == 0 || pieces[index].second != counts(pieces[index].first)) return true;
    }
    return false;
  }

  /// Four digits are finer than the 255 steps of a pixel.
  static std::string Written(float opacity) { return fmt::format("{:.4g}", opacity); }

  static std::optional<float> Opacity(const pugi::xml_attribute& attribute) {
    const auto opacity = Text::ParseNumber<float>(attribute.value());
    return opacity && *opacity >= 0 && *opacity <= 1 ? opacity : std::nullopt;
  }

  /// A property where `element` is drawn: its own, or else the nearest one among `context` and its ancestors.
  static std::string Inherited(pugi::xml_node element, pugi::xml_node context, const char* name, const char* initial) {
    if (const auto own = element.attribute(name)) return own.value();
    for (pugi::xml_node node = context; node.type() == pugi::node_element; node = node.parent()) {
      if (const auto given = node.attribute(name)) return given.value();
    }
    return initial;
  }

  [[nodiscard]] bool IsUsed(pugi::xml_node element) const {
    const auto id = element.attribute("id");
    return id && used_.contains(id.value());
  }

  void Visit(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (IsLeftAlone(name) || IsUsed(element)) return;
    if (const auto opacity = element.attribute("opacity"); opacity && !MayDrawOtherwise(element)) {
      if (name == "g") HandDown(element, opacity);
      if (IsShape(name)) FoldInto(element, element, element, opacity);
      if (name == "use") FoldInto(element, Referred(element), element, opacity);
    }
    for (pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) Visit(child);
    }
  }

  [[nodiscard]] pugi::xml_node Referred(pugi::xml_node use) const {
    std::string_view href = use.attribute("href").value();
    if (href.empty()) href = use.attribute("xlink:href").value();
    return href.starts_with('#') ? WithId(href.substr(1)) : pugi::xml_node();
  }

  /// Moves a group's opacity onto its one element that draws, which then draws alone on a picture of its own, as the group did.
  void HandDown(pugi::xml_node group, pugi::xml_attribute opacity) {
    pugi::xml_node only;
    for (pugi::xml_node child : group.children()) {
      if (child.type() != pugi::node_element || IsDrawnElsewhere(child.name())) continue;
      if (only) return;
      only = child;
    }
    const auto own = Opacity(opacity);
    if (!only || !own || IsUsed(only)) return;
    pugi::xml_attribute childs = only.attribute("opacity");
    const auto theirs = childs ? Opacity(childs) : std::optional<float>(1);
    if (!theirs) return;
    if (!childs) childs = only.append_attribute("opacity");
    childs = Written(*own * *theirs).c_str();
    group.remove_attribute(opacity);
  }

  [[nodiscard]] pugi::xml_node WithId(std::string_view id) const {
    return root_.find_node([id](const pugi::xml_node& node) { return id == node.attribute("id").value(); });
  }

  /// Whether a paint takes its opacity as a colour does, as a gradient's stops do. A pattern is left as it is: given its
  /// opacity so, the SVG library drew the lit windows of the home's backdrop otherwise than on a picture of their own.
  [[nodiscard]] bool TakesOpacity(std::string_view paint) const {
    if (!paint.starts_with("url(#")) return true;
    const std::string_view name = WithId(paint.substr(5, paint.find(')') - 5)).name();
    return name == "linearGradient" || name == "radialGradient";
  }

  /// `shape` is drawn with the properties that it does not give itself from `context` and its ancestors: a `use`, or itself.
  void FoldInto(pugi::xml_node element, pugi::xml_node shape, pugi::xml_node context, pugi::xml_attribute opacity) const {
    if (!shape || !IsShape(shape.name()) || MayDrawOtherwise(shape) || shape.first_child()) return;
    const std::string fill = Inherited(shape, context, "fill", "black");
    const std::string stroke = Inherited(shape, context, "stroke", "none");
    const bool fills = fill != "none" && Encloses(shape);
    const bool strokes = stroke != "none";
    if (fills == strokes || !TakesOpacity(fills ? fill : stroke)) return;
    const char* paint = fills ? "fill-opacity" : "stroke-opacity";
    // A property of the shape's own would outweigh one given to the `use`.
    if (shape != element && shape.attribute(paint)) return;
    const auto own = Opacity(opacity);
    const auto before = Text::ParseNumber<float>(Inherited(shape, context, paint, "1"));
    if (!own || !before) return;
    pugi::xml_attribute folded = element.attribute(paint);
    if (!folded) folded = element.append_attribute(paint);
    folded = Written(*own * std::clamp(*before, 0.0f, 1.0f)).c_str();
    element.remove_attribute(opacity);
  }

  pugi::xml_node root_;
  std::set<std::string, std::less<>> used_;
};

/// Puts one drawing together from the files that it includes; see docs/content.md.
class Collage {
 public:
  explicit Collage(Recipe& recipe) : recipe_(recipe) {}

  std::string Make() {
    std::ostringstream svg;
    pugi::xml_document drawing = Load(recipe_.Path(), {}, 0);
    OpacityFolder(drawing.document_element()).Fold();
    drawing.save(svg, "", pugi::format_raw | pugi::format_no_declaration);
    return svg.str();
  }

 private:
  pugi::xml_document Load(const std::string& path, const Parameters& parameters, int depth) {
    if (depth > MaxDepth) Fail("{} includes itself", path);
    const std::string text = Engine::FillSpriteParameters(path, recipe_.Read(path), parameters);
    pugi::xml_document drawing;
    if (const auto parsed = drawing.load_buffer(text.data(), text.size()); !parsed) Fail("{}: {}", path, parsed.description());
    for (const pugi::xpath_node& include : drawing.select_nodes("//include")) Expand(include.node(), parameters, depth);
    return drawing;
  }

  /// Turns an `<include>` into a group with the contents of its file.
  void Expand(pugi::xml_node include, const Parameters& parameters, int depth) {
    pugi::xml_node group = include.parent().insert_child_before("g", include);
    for (const char* kept : {"id", "transform"}) {
      if (const auto attribute = include.attribute(kept)) group.append_copy(attribute);
    }
    if (*include.attribute("if").as_string("true") != '\0') {
      const pugi::xml_document part = Load(include.attribute("src").value(), With(parameters, include), depth + 1);
      const bool isPosed = !include.attribute("rig").empty();
      pugi::xml_node target = isPosed ? group.append_child("defs") : group;
      for (const pugi::xml_node& child : part.document_element()) target.append_copy(child);
      if (isPosed) Pose(group, include);
    }
    include.parent().remove_child(include);
  }

  /// Shows the parts in the rig's order, where one moment of an animation has them.
  void Pose(pugi::xml_node group, const pugi::xml_node& include) {
    const Engine::Assets::Overlay sources([this](std::string_view path) { return recipe_.Read(std::string(path)); });
    const auto rig = Engine::Parsed<Engine::RigPtr>(include.attribute("rig").value());
    const std::string_view name = include.attribute("pose").value();
    const Engine::Rig::Animation* animation = rig->FindAnimation(name);
    if (!animation) Fail("the rig {} has no animation \"{}\"", include.attribute("rig").value(), name);

    const auto bones = rig->Place(rig->PoseAt(animation, include.attribute("time").as_float()), animation->mirrored);
    for (const Engine::Rig::Part& part : rig->Parts()) {
      const auto& [transform, color] = bones[part.bone];
      if (color.a <= 0) continue;
      pugi::xml_node use = group.append_child("use");
      use.append_attribute("href") = ("#" + part.id).c_str();
      use.append_attribute("transform") = MatrixOf(transform).c_str();
      if (color.a < 1) use.append_attribute("opacity") = color.a;
    }
    PrefixIds(group, fmt::format("figure{}-", ++figures_));
  }

  Recipe& recipe_;
  int figures_ = 0;
};

const Generator art(".art.xml", [](Recipe& recipe) { return FileSet{{recipe.Address() + ".svg", Collage(recipe).Make()}}; });

}  // namespace
}  // namespace Vorlan::Pack
