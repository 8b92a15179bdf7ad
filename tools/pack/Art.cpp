#include <pugixml.hpp>
#include <sstream>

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

/// Puts one drawing together from the files that it includes; see docs/content.md.
class Collage {
 public:
  explicit Collage(Recipe& recipe) : recipe_(recipe) {}

  std::string Make() {
    std::ostringstream svg;
    Load(recipe_.Path(), {}, 0).save(svg, "", pugi::format_raw | pugi::format_no_declaration);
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
