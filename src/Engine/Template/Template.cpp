#include "Engine/Template/Template.h"

#include <memory>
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

/// A built-in template, and the change of scenes in which it was last asked for.
struct Kept {
  TemplatePtr made;
  std::uint64_t change = 0;
};

/// The changes of scenes begun so far.
std::uint64_t changes = 0;

/// The built-in templates read so far, by address.
std::map<std::string, Kept, std::less<>>& BuiltIn() {
  static std::map<std::string, Kept, std::less<>> builtIn;
  return builtIn;
}

/// A built-in template being read ahead, a piece in each frame by each routine that reads it ahead: a second one, such as that of
/// a menu opened while it is read, joins the first rather than reading it again.
struct Reading {
  explicit Reading(Blueprint read) : blueprint(std::move(read)), builder(blueprint) {}
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  const Blueprint blueprint;
  TemplateBuilder builder;
};

/// The readings under way, by address. They belong to the routines that advance them, and end with the last of those.
std::map<std::string, std::weak_ptr<Reading>, std::less<>>& Readings() {
  static std::map<std::string, std::weak_ptr<Reading>, std::less<>> readings;
  return readings;
}

/// Keeps the template that a reading has made, unless one was loaded meanwhile, which may be in use and stays.
void KeepRead(const std::string& address, Reading& reading) {
  Kept& kept = BuiltIn()[address];
  if (!kept.made) kept.made = reading.builder.Take();
  kept.change = changes;
  Readings().erase(address);
}

}  // namespace

TemplatePtr Template::Load(std::string_view address) {
  const std::string key(address);
  if (Assets::Overlay::Has(key + ".xml")) return Read(key);
  Kept& loaded = BuiltIn()[key];
  if (!loaded.made) loaded.made = Read(key);
  loaded.change = changes;
  return loaded.made;
}

Routine Template::ReadAhead(std::string address, int objectsAFrame) {
  if (Assets::Overlay::Has(address + ".xml")) co_return;
  if (const auto found = BuiltIn().find(address); found != BuiltIn().end()) {
    found->second.change = changes;
    co_return;
  }
  const auto under = Readings().find(address);
  std::shared_ptr<Reading> reading = under == Readings().end() ? nullptr : under->second.lock();
  if (!reading) {
    const auto markup = Assets::FindMarkup(address);
    if (!markup) Fail("there is no template {}", address);
    reading = std::make_shared<Reading>(Expand(*markup, address, {}));
    Readings()[address] = reading;
  }
  while (!reading->builder.Advance(objectsAFrame)) {
    co_await NextFrame();
    // Another routine, or a load, may have finished it meanwhile.
    if (const auto kept = BuiltIn().find(address); kept != BuiltIn().end() && kept->second.made) {
      kept->second.change = changes;
      co_return;
    }
  }
  KeepRead(address, *reading);
}

void Template::BeginChange() { ++changes; }

void Template::LetUnusedGo() {
  // A template that goes may have held others that it makes copies of.
  while (std::erase_if(BuiltIn(), [](const auto& entry) {
           return entry.second.change < changes && entry.second.made.use_count() == 1;
         }) > 0) {
  }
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
