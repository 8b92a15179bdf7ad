#pragma once

#include "sandbox/Game/Accounts.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Start.h"

namespace Vorlan::Sandbox {

/// A request to the game server, without its transport.
struct Request {
  std::string path;  ///< Below "v1/".
  Call::Fields fields;
  std::string userId;
  std::string uuid;
  std::string hash;
  std::string token;
  std::string nonce;
};

/// What every request goes through: the check of its caller, one transaction around its handler, and the envelope. For one thread
/// at a time.
class Api {
 public:
  Api(const std::filesystem::path& database, Start start, std::uint64_t seed);

  /// The text of the answer, also of one that refuses.
  std::string Answer(const Endpoint& endpoint, const Request& request, DateTime now);

  static std::string ErrorAnswer(Code code, std::string_view message, DateTime now);

  /// As if the player had asked for a take-over password on their old device. Answers false for an unknown account.
  bool GivePassword(Int userId, const std::string& password);
  /// The rows of one of an account's stores, as JSON: what the server keeps of it. None for an unknown account.
  [[nodiscard]] std::optional<std::string> Stored(Int userId, const std::string& store);

  /// Every answer announces the maintenance until it starts.
  void ScheduleMaintenance(DateTime start) { maintenance_ = start; }
  /// The drops and draws from here on are those of `seed`.
  void Reseed(std::uint64_t seed) { random_ = SeededRandom(seed); }

 private:
  std::string Handle(const Endpoint& endpoint, const Request& request, Call& call);
  void Identify(const Request& request, Access access, Call& call);
  [[nodiscard]] Row Envelope(Call& call, const Endpoint& endpoint) const;

  const GameData& data_ = GameData::Sample();
  Int masterVersionSum_ = 0;
  Accounts accounts_;
  Start start_;
  SeededRandom random_;
  std::optional<DateTime> maintenance_;
};

}  // namespace Vorlan::Sandbox
