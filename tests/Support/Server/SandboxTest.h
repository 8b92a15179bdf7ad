#pragma once

#include <optional>

#include "Config/Global.h"
#include "Core/Random.h"
#include "Domain/Master/Model/Master.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/User/UseCase/UserPorts.h"
#include "Engine/Template/Assets.h"
#include "Installation/Game.h"
#include "Support/Files/TempFolder.h"
#include "Support/Screen/EngineTest.h"
#include "sandbox/Host/Server.h"

namespace Vorlan::Testing {

/// A test with the game's project container in an empty scene, logged in to a sandbox over real HTTP with all the sample data.
class SandboxTest : public EngineTest {
 protected:
  /// `amend` may change the game's bindings before they start, on every launch.
  explicit SandboxTest(Sandbox::Start start = Sandbox::Start::Veteran, void (*amend)(Container&) = nullptr)
      : start_(start), amend_(amend) {
    // A server that is still working on an answer is waited for, however long a loaded machine keeps it from the processor:
    // the wait for the network would otherwise give up on it and go on with what it has not yet sent.
    robot_.WatchServer([this] { return server_ && server_->IsAnswering(); });
    Restart();
  }

  template <class Service>
  Service& Get() {
    return game_->Project().Resolve<Service>();
  }

  /// Steps until the queued requests have been answered.
  void Settle() {
    constexpr int FramesForADozenRequests = 48;
    for (int frame = 0; frame < FramesForADozenRequests; ++frame) robot_.Step();
  }

  /// Ends the game and the server, starts both on what they have kept, and makes the title screen's requests. The server comes
  /// back at its old address, as a real one would: the device keeps the addresses of the content that it has seen.
  void Restart() {
    calls_.Clear();
    game_.reset();
    settings_.reset();
    const int port = server_ ? std::stoi(server_->Origin().substr(server_->Origin().rfind(':') + 1)) : 0;
    server_.reset();
    server_.emplace(Sandbox::Options{
        .database = serverFolder_.Path() / "accounts", .start = start_, .time = DateTime(2030, 4, 1, 12), .port = port});
    settings_.emplace(Config::Settings::Parse(server_->Settings()));
    game_.emplace("Empty", amend_);
    // Chance comes from a seed, as in the flows, so that a battle goes the same way in every run: drawn afresh, about one run
    // in a hundred saw a hero fall to a blow that the others never dealt.
    game_->Project().Resolve<SeededRandom>() = SeededRandom(1);
    Get<Domain::User::UseCase::IUserService>().RequestGetUser(calls_, {}, {});
    Settle();
    Get<Domain::Master::Model::IMasterRepository>().LoadMaster(calls_, [this](const auto&) {
      Get<Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService>().RequestLogin(calls_, {}, {});
    });
    Settle();
  }

  Sandbox::Start start_;
  void (*amend_)(Container&);
  TempFolder serverFolder_;
  Engine::Assets::Overlay emptyScene_{
      [](std::string_view path) { return path == "Scenes/Empty.xml" ? std::optional<std::string>("<Scene/>") : std::nullopt; }};
  std::optional<Sandbox::Server> server_;
  std::optional<Config::Global> settings_;
  std::optional<Installation::Game> game_;
  Lifetime calls_;  ///< For the test's own requests.
};

}  // namespace Vorlan::Testing
