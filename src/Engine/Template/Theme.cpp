#include "Engine/Template/Theme.h"

#include <map>

#include "Core/Log.h"
#include "Engine/Template/Assets.h"
#include "Engine/Template/Element.h"

namespace Vorlan::Engine::Theme {
namespace {

using Entries = std::map<std::string, std::map<std::string, Element, std::less<>>, std::less<>>;

Entries ReadEntries() {
  Entries entries;
  for (const std::string& address : Assets::MarkupUnder("Theme")) {
    for (const Element& entry : Assets::FindMarkup(address)->children) {
      const auto [place, added] = entries[entry.tag].emplace(entry.Get("name"), entry);
      if (!added) entry.where.Fail(fmt::format("{} is already defined at {}", place->first, place->second.where.ToString()));
    }
  }
  return entries;
}

}  // namespace

const Element* Find(std::string_view kind, std::string_view name) {
  static const Entries entries = ReadEntries();
  const auto ofKind = entries.find(kind);
  if (ofKind == entries.end()) return nullptr;
  const auto entry = ofKind->second.find(name);
  return entry == ofKind->second.end() ? nullptr : &entry->second;
}

Color GetColor(std::string_view name) {
  const Element* entry = Find("Color", name);
  if (!entry) Fail("the theme has no colour \"{}\"", name);
  return entry->Get<Color>("value");
}

}  // namespace Vorlan::Engine::Theme
