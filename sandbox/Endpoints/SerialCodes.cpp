// Serial codes: a code of the game data gives its reward once to each player; the answer says why one is turned down.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

constexpr Int Accepted = 1;
constexpr Int Unknown = 2;
constexpr Int AlreadyUsed = 3;

Row Verdict(Int result, const std::string& text) { return Row{{"RewardResult", result}, {"Text", text}}; }

Json::Value Redeem(Call& call) {
  // Codes are matched as given, without trimming: what the player typed is what the operators printed.
  const std::string& code = call.Text("SerialCode");
  const Row* entry = call.data["SerialCodes"].Find({{"Code", code}});
  if (entry == nullptr) return Verdict(Unknown, "このシリアルコードは無効です。");
  Table& used = call.player.Notes("SerialCodes");
  if (used.Find({{"Code", code}}) != nullptr) return Verdict(AlreadyUsed, "このシリアルコードはすでに使われています。");
  Grant(call, call.data.ReadItem(entry->Text("Reward")));
  used.push_back(Row{{"Code", code}, {"UsedAt", call.now.ToString()}});
  return Verdict(Accepted, entry->Text("Text"));
}

const Endpoint Endpoints[] = {{Method::Post, "SerialCode/RewardItemForSerialCode", Redeem}};

}  // namespace
}  // namespace Vorlan::Sandbox
