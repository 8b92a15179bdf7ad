#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "Config/Global.h"
#include "Core/Container.h"
#include "Core/FrameLoop.h"
#include "Domain/Api/Model/Error.h"
#include "Engine/Device/Platform.h"
#include "Engine/Net/Http.h"
#include "Support/Files/TempFolder.h"

namespace Vorlan::Testing {

/// Stands in for the network: answers each API path with what the test has set, one frame later. Other paths get no answer.
class ScriptedServer final : public Engine::IHttpClient {
 public:
  /// Answers `path`, such as "Gacha/Roll", with a success whose `Result` is the given JSON.
  void Result(const std::string& path, std::string_view json);
  /// Answers with one of the server's error codes.
  void Refuse(const std::string& path, int code);
  void Answer(const std::string& path, Engine::HttpResponse response) { answers_[path] = std::move(response); }

  /// The requests so far, whose `url` is the path with its query.
  [[nodiscard]] const std::vector<Engine::HttpRequest>& Requests() const { return requests_; }

  void Send(Lifetime& lifetime, Engine::HttpRequest request, OnDone onDone) override;

 private:
  std::map<std::string, Engine::HttpResponse> answers_;
  std::vector<Engine::HttpRequest> requests_;
};

/// A test with the real API client, master tables and player stores over a `ScriptedServer`. Every game string reads as its key.
/// A derived fixture adds its own bindings to `container_` and starts it again.
class ServerFixture : public testing::Test {
 protected:
  /// With `origin`, such as "http://127.0.0.1:8080", requests go over real HTTP instead.
  explicit ServerFixture(std::string_view origin = {});

  template <class T>
  T& Get() {
    return container_->Resolve<T>();
  }

  /// Fills a master table from a JSON array.
  template <class Table>
  void Rows(std::string_view json) {
    Get<Table>().ImportJson(json);
  }

  /// Replaces the stores that a JSON user record names: `{"Coin": {"Coin": 5}, "Units": [...]}`.
  void Stores(std::string_view userJson);

  /// Steps until the queued requests have been answered.
  void Settle();

  /// Builds `container_` anew over the same data folder, as the next launch would.
  void Restart();

  TempFolder dataFolder_;
  FrameLoop loop_;
  Engine::Platform platform_{loop_, dataFolder_.Path()};
  Config::Global settings_;
  ScriptedServer server_;
  std::vector<Domain::Api::Model::Error> errors_;  ///< What the player would have been shown.
  Engine::IHttpClient* http_;
  std::shared_ptr<Container> container_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Testing
