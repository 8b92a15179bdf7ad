/*
 * Runs the game's data layer over scripted answers or, when an origin is given, real HTTP. The
 * scripted server records each request and picks its answer as it is sent, so a test sets the
 * answer first, makes the request and then settles. A restart replaces the container and its
 * subscriptions, while the scripted answers, recorded requests and collected errors carry over.
 */
#include "Support/Server/ServerFixture.h"

#include "App/GameStrings/IGameStrings.h"
#include "Core/Json/JsonValue.h"
#include "Core/Text.h"
#include "Data/Api/Response/UserRecords.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Api/UserUpdateReflection.h"
#include "Data/ServerData.h"
#include "Engine/Host/PlatformBindings.h"
#include "Engine/Storage/Files.h"
#include "Support/Samples/SampleSettings.h"

namespace Vorlan::Testing {
namespace {

class KeysAsStrings final : public App::GameStrings::IGameStrings {
  [[nodiscard]] std::string GetString(std::string_view key) const override { return std::string(key); }
};

}  // namespace

// The JSON is pasted in unparsed, so it must be a complete value: "[1]" gives
// {"Code":200,"Result":[1]}.
void ScriptedServer::Result(const std::string& path, std::string_view json) {
  Answer(path, {.status = 200, .body = fmt::format(R"({{"Code":200,"Result":{}}})", json)});
}

// The HTTP status stays 200; only the envelope's code tells of the refusal.
void ScriptedServer::Refuse(const std::string& path, int code) {
  Answer(path, {.status = 200, .body = fmt::format(R"({{"Code":{},"Message":"refused"}})", code)});
}

void ScriptedServer::Send(Lifetime& lifetime, Engine::HttpRequest request, OnDone onDone) {
  // The prefix is cut off by length alone. What is left, such as "Gacha/Roll?id=1", is recorded
  // whole but looked up as "Gacha/Roll".
  request.url.erase(0, Data::Api::UrlDefine(Config::Global::Current()).GetPrefix().size());
  const auto answer = answers_.find(std::string(Text::Cut(request.url, "?").first));
  // Has to run before the request is moved into the record.
  if (request.onSent) request.onSent();
  requests_.push_back(std::move(request));
  // The response is copied here, so setting another answer for the path does not change one
  // already on its way.
  if (answer != answers_.end()) Frames::After().Subscribe(lifetime, [onDone, response = answer->second] { onDone(response); });
}

ServerFixture::ServerFixture(std::string_view origin) : settings_(SampleSettings(origin)), http_(&server_) {
  // Must be chosen before the restart, which binds whatever `http_` points to.
  if (!origin.empty()) http_ = &Engine::HttpClient::Current();
  Restart();
}

void ServerFixture::Stores(std::string_view userJson) {
  const auto user = Json::Parse<Json::Value>(userJson);
  Get<Data::Api::UserUpdateReflection>().Reflection(
      {.RefreshNames = user.AsObject().Keys(), .User = user.To<Data::Api::Response::User::User>()});
}

void ServerFixture::Settle() {
  constexpr int FramesForADozenRequests = 48;
  for (int frame = 0; frame < FramesForADozenRequests; ++frame) {
    // Network, background work and file writes are waited for before each step, so a fixed number
    // of frames is enough on a slow machine too.
    Engine::HttpClient::Current().WaitForAnswers();
    loop_.WaitForBackground();
    Engine::Files::WaitForWrites();
    loop_.Step();
  }
}

void ServerFixture::Restart() {
  lifetime_.Clear();
  container_ = std::make_shared<Container>();
  container_->Bind<SystemClock, IClock>();
  container_->Bind<KeysAsStrings, App::GameStrings::IGameStrings>();
  container_->BindInstance<Engine::IHttpClient>(*http_);
  Engine::BindPlatform(*container_);
  container_->BindInstance<Config::Global>(settings_);
  Data::BindServerData(*container_);
  container_->Start();
  Get<Domain::Api::Model::IAPIErrorObservable>().OnFailed().Subscribe(lifetime_,
                                                                      [this](const auto& error) { errors_.push_back(error); });
}

}  // namespace Vorlan::Testing
