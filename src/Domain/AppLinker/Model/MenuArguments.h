#pragma once

#include <span>
#include <string>
#include <vector>

#include "Domain/AppLinker/Model/UnitReinforceArgument.h"
#include "Domain/Menu/GachaMenu/Model/Gacha.h"
#include "Domain/Menu/ShopMenu/Model/ShopManage.h"

/// What the menus are opened with. `Parse` reads the segments of an in-app link after its first; one that does not read keeps
/// its field's default.
namespace Vorlan::Domain::AppLinker::Model {

using Segments = std::span<const std::string>;

struct QuestArgument {
  int QuestType = 0;
  int ChapterId = 0;
  int QuestId = 0;

  [[nodiscard]] static QuestArgument Parse(Segments args);
};

struct GachaArgument {
  int LineupId = 0;
  /// Fetched on the way into the menu.
  std::vector<Menu::GachaMenu::Model::GachaInfo> Lineups;

  [[nodiscard]] static GachaArgument Parse(Segments args);
};

/// An id of -1 stands for the first tab or lineup, and for no entry.
struct ShopArgument {
  Menu::ShopMenu::Model::ShopType ShopType = Menu::ShopMenu::Model::ShopType::Normal;
  int ShopLineupId = -1;
  bool IsCostDiamond = false;
  /// The entry whose confirmation opens with the menu.
  int ShopItemId = -1;
  int ExchangeShopTabId = 0;
  int ExchangeShopLineupId = -1;
  bool IsSeasonPass = false;
  /// One of these two is fetched on the way into the menu.
  Menu::ShopMenu::Model::Shops Shops;
  Menu::ShopMenu::Model::ExchangeShops ExchangeShops;

  [[nodiscard]] static ShopArgument Parse(Segments args);
};

struct PanelMissionArgument {
  int SheetId = -1;

  [[nodiscard]] static PanelMissionArgument Parse(Segments args);
};

[[nodiscard]] UnitReinforceArgument ParseUnitReinforceArgument(Segments args);

}  // namespace Vorlan::Domain::AppLinker::Model
