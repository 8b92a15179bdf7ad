#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

using Engine::Element;
using Parameters = Engine::SpriteParameters;

std::string FillPlaceholders(std::string text, const Parameters& parameters, bool isMarkup) {
  for (const auto& [name, value] : parameters)
    text = Text::Replace(text, "${" + name + "}", isMarkup ? Engine::EscapeXml(value) : value);
  return text;
}

/// Adds an element's attributes, whose values may use the parameters before them.
Parameters With(Parameters parameters, const Element& element) {
  for (const auto& [name, value] : element.attributes) parameters[name] = FillPlaceholders(value, parameters, false);
  return parameters;
}

/// A published template stays one file, which each of its variants includes with the parameters that it declares.
std::string IncludeOf(const std::string& path, const Element& source, const Parameters& parameters) {
  std::string include = fmt::format("<Include src=\"{}\"", Engine::EscapeXml(path.substr(0, path.rfind('.'))));
  for (const auto& [name, value] : parameters) {
    if (source.Find(name)) include += fmt::format(" {}=\"{}\"", name, Engine::EscapeXml(Text::Replace(value, "$", "$$")));
  }
  return include + "/>\n";
}

std::string Vary(const std::string& path, const std::string& source, const Parameters& parameters) {
  if (path.ends_with(".svg")) return Engine::FillSpriteParameters(path, source, parameters);
  const bool isMarkup = path.ends_with(".xml");
  if (isMarkup) {
    if (const Element root = Element::Parse(source, path); root.tag == "Template") return IncludeOf(path, root, parameters);
  }
  return FillPlaceholders(source, parameters, isMarkup);
}

/// The made file keeps all extensions of its source, so the variant of a recipe is a recipe.
void MakeOne(Recipe& recipe, const Element& output, const Parameters& variant, FileSet& made) {
  const std::string source = FillPlaceholders(output.Get("src"), variant, false);
  const std::string name = source.substr(source.rfind('/') + 1);
  const std::string path =
      FillPlaceholders(output.Get("address"), variant, false) + name.substr(std::min(name.find('.'), name.size()));
  if (Text::Contains(path, "${")) Fail("a parameter of {} has no value", path);
  if (!made.emplace(path, Vary(source, recipe.Read(source), With(variant, output))).second) Fail("{} is made twice", path);
}

/// Makes every `<output>` once for every `<variant>`; see docs/content.md.
FileSet MakeVariants(Recipe& recipe) {
  const Element root = recipe.Markup();
  FileSet made;
  for (const Element& variant : root.children) {
    if (variant.tag == "output") continue;
    if (variant.tag != "variant") variant.where.Fail("only <variant> and <output> belong here");
    for (const Element& output : root.children) {
      if (output.tag == "output")
        variant.where.Blame("variant", [&] { MakeOne(recipe, output, With(With({}, root), variant), made); });
    }
  }
  return made;
}

const Generator variants(".variants.xml", MakeVariants);

}  // namespace
}  // namespace Vorlan::Pack
