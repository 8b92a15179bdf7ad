/*
 * Fills each menu's argument from a link's segments by their position, with a fallback for each
 * segment that is absent or does not read as a number.
 */
#include "Domain/AppLinker/Model/MenuArguments.h"

#include "Core/Text.h"

namespace Vorlan::Domain::AppLinker::Model {

namespace {

// `Number` follows from the fallback, so a 64-bit id must name it: -1 alone would make it an
// `int`.
template <class Number>
Number Read(Segments args, std::size_t position, Number fallback) {
  return position < args.size() ? Text::ParseNumber<Number>(args[position]).value_or(fallback) : fallback;
}

}  // namespace

QuestArgument QuestArgument::Parse(Segments args) { return {Read(args, 0, 0), Read(args, 1, 0), Read(args, 2, 0)}; }

GachaArgument GachaArgument::Parse(Segments args) { return {.LineupId = Read(args, 0, 0)}; }

ShopArgument ShopArgument::Parse(Segments args) {
  using Type = Menu::ShopMenu::Model::ShopType;
  // The type decides what the later segments mean: "Exchange/3/7" gives tab 3 and lineup 7, but
  // "Normal/3/1/7" gives lineup 3, `IsCostDiamond` and item 7.
  const Type type = args.empty() ? Type::Normal : ParseEnum<Type>(args[0]).value_or(Type::Normal);
  if (type == Type::Exchange) {
    return {.ShopType = type, .ExchangeShopTabId = Read(args, 1, 0), .ExchangeShopLineupId = Read(args, 2, -1)};
  }
  return {.ShopType = type,
          .ShopLineupId = Read(args, 1, -1),
          .IsCostDiamond = Read(args, 2, 0) == 1,
          .ShopItemId = Read(args, 3, -1),
          .IsSeasonPass = Read(args, 4, 0) != 0};
}

PanelMissionArgument PanelMissionArgument::Parse(Segments args) { return {Read(args, 0, -1)}; }

UnitReinforceArgument ParseUnitReinforceArgument(Segments args) { return {Read<std::int64_t>(args, 0, -1)}; }

}  // namespace Vorlan::Domain::AppLinker::Model
