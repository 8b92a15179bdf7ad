#pragma once

#include <gmock/gmock.h>

#include "Core/Log.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Sandbox/Keys.h"
#include "sandbox/Game/Identity.h"
#include "sandbox/Host/Api.h"

namespace Vorlan::Sandbox {

/// One player's requests, straight to the rules: no HTTP and no game.
class ApiFixture : public testing::Test {
 protected:
  explicit ApiFixture(Start start = Start::Veteran) : api_({}, start, 1) {
    const Json::Value answer = Send("User");
    caller_.userId = answer["Result"]["User"]["UserId"].AsString();
    caller_.token = answer["Result"]["ResponseToken"].AsString();
  }

  /// The whole answer, by whichever method the path has. Each request has a new nonce.
  Json::Value Send(const std::string& path, const Row& fields = {}) {
    Request request = caller_;
    request.path = path;
    request.nonce = std::to_string(++nonce_);
    for (const std::string& field : fields.Keys()) request.fields[field] = fields.Text(field);
    const Endpoint* get = Endpoint::Find(Method::Get, path);
    const Endpoint* endpoint = get ? get : Endpoint::Find(Method::Post, path);
    if (!endpoint) Fail("no endpoint {}", path);
    return Json::Parse<Json::Value>(api_.Answer(*endpoint, request, now_));
  }

  Code CodeOf(const std::string& path, const Row& fields = {}) { return Code(Send(path, fields)["Code"].AsInt()); }

  /// An answer that must be a success, and whose every key the game's `Response` record must know.
  template <class Response>
  Json::Value Answer(const std::string& path, const Row& fields = {}) {
    Json::Value answer = Send(path, fields);
    EXPECT_EQ(answer["Code"].AsInt(), 200) << path << ": " << Json::Write(answer["Message"]);
    answer.AsObject().Remove("Status");
    std::set<std::string> unknown = Testing::KeysOf(answer);
    for (const std::string& key : Testing::KeysOf(Json::Value::From(answer.To<Response>()))) unknown.erase(key);
    EXPECT_THAT(unknown, testing::IsEmpty()) << path;
    return answer;
  }

  /// Starts and wins the first quest of the running event, as the game would report it.
  void WinEventQuest() {
    using namespace Data::Api::Response;
    const Row sortie{{"EventId", 1}, {"QuestId", 1}, {"TeamId", 1}};
    Answer<JsonResponseBase>("Quest/MarathonEvent/BattleStart", sortie);
    Answer<WinBattleResultApiResponse>("Quest/MarathonEvent/WinBattleResult",
                                       {{"BattleLog", R"({"Life":99,"RecordTime":70,"EnemyDefeatCount":9})"},
                                        {"MovieContinueCount", 0},
                                        {"DiamondContinueCount", 0}});
  }

  /// Every store, as the server has it now.
  Json::Value User() { return Send("User")["Result"]["User"]; }

  Api api_;
  Request caller_{.uuid = "device", .hash = HashOf("device")};
  DateTime now_{2030, 4, 1, 12};
  int nonce_ = 0;
};

}  // namespace Vorlan::Sandbox
