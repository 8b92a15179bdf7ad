#include "sandbox/Game/Identity.h"

#include "Core/Crypto/Crypto.h"
#include "sandbox/Tables/GameData.h"

namespace Vorlan::Sandbox {

const Json::Value& SampleSettings() {
  static const auto settings = Json::Parse<Json::Value>(ReadFile(BuildFolder() / "sandbox/settings.json"));
  return settings;
}

std::string HashOf(const std::string& uuid) {
  return Crypto::ToHex(Crypto::Md5(uuid + SampleSettings()["CheckSalt"].AsString()));
}

std::string TokenOf(const Player& player) { return HashOf(std::to_string(player.id) + player.uuid); }

}  // namespace Vorlan::Sandbox
