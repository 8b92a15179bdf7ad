// The home screen. A feature fills in its own badge and lists with an `After` on "Home".

#include "sandbox/Game/Endpoint.h"

namespace Vorlan::Sandbox {
namespace {

Table Without(Table rows, std::string_view column) {
  for (Row& row : rows) row.Remove(column);
  return rows;
}

/// The shop's offers that greet a player who comes back: those whose `FromLoginDay` the player's days of logging in have reached.
Table PromotedItems(Call& call) {
  const Table& logins = call.player.Notes("LastLogin");
  const Int days = logins.empty() ? 0 : logins.front().Number("Days");
  Table items;
  for (const Row& item : call.Dated(call.data["PromotedItems"])) {
    if (item.Number("FromLoginDay") <= days) items.push_back(item);
  }
  return Without(Without(items, "FromLoginDay"), "Id");
}

Json::Value Home(Call& call) {
  const auto calendar = [&](const char* list) {
    return Without(call.Dated(call.data["Calendar"].Where({{"List", list}})), "List");
  };
  const Row badges{{"MissionCount", 0},
                   {"PresentCount", 0},
                   {"NoticeId", call.data["Notices"].back().Number("Id")},
                   {"Gacha", Row{{"GachaLineupId", 0}, {"CanRollFreeGacha", false}}},
                   {"ShopId", 0},
                   {"Exchange", Row{{"GachaPointLineupId", 0}, {"UnitCoinLineupId", 0}}},
                   {"CampaignCount", 0},
                   {"SeasonPassCount", 0}};
  return Row{{"HomeBannerSettings", call.Dated(call.data["HomeBanners"])},
             {"CampaignBannerSettings", call.Dated(call.data["CampaignBanners"])},
             {"PanelMissions", Table{}},
             {"IsSeasonPass", false},
             {"EventLineups", Without(call.Dated(call.data["EventLineups"]), "LogoImageName")},
             {"EventCalendars", Row{{"Gacha", calendar("Gacha")}, {"Quest", calendar("Quest")}}},
             {"ModalItems", PromotedItems(call)},
             {"Badges", badges}};
}

const Endpoint Endpoints[] = {{Method::Post, "Home", Home}};

}  // namespace
}  // namespace Vorlan::Sandbox
