#include <algorithm>
#include <map>

#include "Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Template/Element.h"
#include "pack/Generator.h"
#include "sandbox/Tables/TableReader.h"

namespace Vorlan::Pack {
namespace {

using Engine::Element;
using Sandbox::Int;

/// The heroes that a lineup can draw, each once: the rarest first, and those of one rarity in the order of its prizes.
std::vector<Int> HeroesOf(const Sandbox::GameData& data, const std::string& picture) {
  const Sandbox::Row* lineup = data["GachaLineups"].Find({{"FeatureImageName", picture}});
  if (!lineup) Fail("no lineup of the game data has the picture {}", picture);
  std::vector<std::pair<Int, Int>> heroes;  // Each hero's rarity, and its id.
  for (const Sandbox::Row& prize : data["GachaPrizes"].Where(lineup->Only({"GachaLineupId"}))) {
    const Sandbox::Item item = data.ReadItem(prize.Text("Prize"));
    const Int rarity = static_cast<Int>(item.type) - static_cast<Int>(Sandbox::ItemType::Hero);
    const auto isDrawn = [&](const std::pair<Int, Int>& hero) { return hero.second == item.id; };
    if (rarity >= 0 && std::ranges::none_of(heroes, isDrawn)) heroes.emplace_back(rarity, item.id);
  }
  std::ranges::stable_sort(heroes, std::ranges::greater{}, &std::pair<Int, Int>::first);
  std::vector<Int> ids;
  for (const auto& hero : heroes) ids.push_back(hero.second);
  return ids;
}

/// The rig of each hero, by its id, as its figure is made.
std::map<std::string, std::string> RigsOfHeroes(Recipe& recipe) {
  constexpr const char* Figures = "Figures/Heroes.variants.xml";
  std::map<std::string, std::string> rigs;
  for (const Element& hero : Element::Parse(recipe.Read(Figures), Figures).children) {
    if (hero.tag == "variant") rigs[hero.Get("id")] = hero.Get("rig");
  }
  return rigs;
}

/// Poses the heroes of a lineup of the game data, as a drawing that a picture of the lineup includes, so that the picture shows
/// whom the lineup calls however its data change. The lineup is the one whose picture `picture` names. Each `<hero>` is a
/// place, in the order in which they are drawn: `rank` 1 is the lineup's rarest hero, and a place for a rank that the lineup
/// lacks stays empty.
///
///     <lineup picture="gacha_bg_dusk" drawing="_Art/Posters/StandardLineup.svg">
///       <hero rank="2" transform="translate(585 615) scale(2.4)"/>
///       <hero rank="1" transform="translate(730 700) scale(2.9)"/>
///     </lineup>
FileSet PoseLineup(Recipe& recipe) {
  const Element root = recipe.Markup();
  std::map<std::string, std::string> tables;
  for (auto& [path, bytes] : recipe.ReadFolder("_Data/")) {
    if (path.ends_with(".table")) tables.emplace(path, std::move(bytes));
  }
  if (tables.empty()) root.where.Fail("there are no game data to read: vorlan-pack takes their folder with --data");
  const Sandbox::GameData data = Sandbox::ReadTables(tables);

  std::vector<Int> heroes;
  root.where.Blame("picture", [&] { heroes = HeroesOf(data, root.Get("picture")); });
  const auto rigs = RigsOfHeroes(recipe);
  std::string drawing = "<svg>\n";
  for (const Element& place : root.children) {
    if (place.tag != "hero") place.where.Fail("only <hero> belongs here");
    const auto rank = place.Get<int>("rank");
    if (rank < 1) place.where.Fail("a rank counts from 1");
    if (rank > std::ssize(heroes)) continue;
    const std::string id = std::to_string(heroes[rank - 1]);
    const auto rig = rigs.find(id);
    if (rig == rigs.end()) place.where.Fail(fmt::format("the hero {} has no figure", id));
    drawing += fmt::format(R"(  <include src="Figures/Heroes/{}.art.xml" rig="Figures/Rigs/{}" pose="portrait" transform="{}"/>)",
                           id, rig->second, Engine::EscapeXml(place.Get("transform")));
    drawing += "\n";
  }
  return FileSet{{root.Get("drawing"), drawing + "</svg>\n"}};
}

const Generator lineups(".lineup.xml", PoseLineup);

}  // namespace
}  // namespace Vorlan::Pack
