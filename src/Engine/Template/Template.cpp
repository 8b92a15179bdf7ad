#include "Engine/Template/Template.h"

#include <set>

#include "Core/Log.h"
#include "Engine/Template/Blueprint.h"

namespace Vorlan::Engine {
namespace {

TemplatePtr Read(const std::string& address) {
  static std::set<std::string> beingRead;
  const auto markup = Assets::FindMarkup(address);
  if (!markup) Fail("there is no template {}", address);
  if (!beingRead.insert(address).second) Fail("the template {} refers to itself", address);
  Lifetime reading;
  reading.OnEnd([&] { beingRead.erase(address); });
  return Build(Expand(*markup, address, {}));
}

/// The built-in templates read so far, by address.
std::map<std::string, TemplatePtr, std::less<>>& BuiltIn() {
  static std::map<std::string, TemplatePtr, std::less<>> builtIn;
  return builtIn;
}

}  // namespace

TemplatePtr Template::Load(std::string_view address) {
  const std::string key(address);
  if (Assets::Overlay::Has(key + ".xml")) return Read(key);
  TemplatePtr& loaded = BuiltIn()[key];
  if (!loaded) loaded = Read(key);
  return loaded;
}

Routine Template::ReadAhead(std::string address, int objectsAFrame) {
  if (BuiltIn().contains(address) || Assets::Overlay::Has(address + ".xml")) co_return;
  const auto markup = Assets::FindMarkup(address);
  if (!markup) Fail("there is no template {}", address);
  const Blueprint blueprint = Expand(*markup, address, {});
  TemplateBuilder builder(blueprint);
  while (!builder.Advance(objectsAFrame)) co_await NextFrame();
  // One that was loaded meanwhile, and may be in use, stays.
  BuiltIn().try_emplace(address, builder.Take());
}

bool Template::Exists(std::string_view address) { return Assets::Read(fmt::format("{}.xml", address)).has_value(); }

TemplatePtr Template::Parse(std::string_view xml, std::string_view address, const TemplateParameters& parameters) {
  return Build(Expand(Element::Parse(xml, fmt::format("{}.xml", address)), address, parameters));
}

SceneObject& Template::InstantiateNamed(const Placement& placement) const {
  SceneObject& copy = Instantiate(placement);
  copy.SetName(Name());
  return copy;
}

void TemplateRef::Load(const FieldSource& source) {
  TemplateList::Load(source);
  if (size() != 1) Fail("it needs one <Template id=\"{0}\"> or {0}=\"<address>\", and has {1}", Name(), size());
}

}  // namespace Vorlan::Engine
