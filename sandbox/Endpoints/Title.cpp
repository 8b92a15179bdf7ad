// What the title screen asks before the login: versions, the account and the master data.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Identity.h"

namespace Vorlan::Sandbox {
namespace {

Json::Value StartUp(Call&) {
  return Row{{"AppVersion", "1.0.0"},
             {"AppStoreUrl", "https://example.com/store"},
             {"PlayStoreUrl", "https://example.com/store"},
             {"TermsOfServiceVersion", "1"}};
}

Json::Value User(Call& call) {
  Player& player = call.player;
  const Row& account = player.Notes("Account").FindOrAdd({}, {{"CreatedAt", call.now.ToString()}});
  const Row identity{{"UserId", std::to_string(player.id)}, {"Uuid", player.uuid}, {"UidHash", HashOf(player.uuid)}};
  return Row{{"User", identity.With(account).Update(player.Stores())}, {"ResponseToken", TokenOf(player)}};
}

Json::Value VersionList(Call& call) { return Row{{"VersionList", call.data["MasterVersions"]}}; }

Json::Value MasterData(Call& call) {
  Row tables;
  for (const std::string& name : Pieces(call.Text("Name"), ",")) {
    Require(call.data.master.contains(name), "there is no such table");
    tables[name] = call.data[name];
  }
  return tables;
}

const Endpoint Endpoints[] = {
    {Method::Get, "StartUp", StartUp, Access::Anyone},
    {Method::Get, "User", User, Access::Newcomer},
    {Method::Get, "Masterdata/VersionList", VersionList, Access::Anyone},
    {Method::Get, "Masterdata", MasterData, Access::Anyone},
};

}  // namespace
}  // namespace Vorlan::Sandbox
