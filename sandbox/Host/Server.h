#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Core/DateTime.h"
#include "sandbox/Game/Start.h"

namespace Vorlan::Sandbox {

struct Options {
  std::filesystem::path database;  ///< Empty keeps the accounts in memory.
  Start start = Start::New;
  std::uint64_t seed = 1;
  std::optional<DateTime> time;  ///< Stops the clock there; otherwise it is the device's.
  int port = 0;                  ///< 0 takes a free one.
};

/// A way to spoil answers, to see how the game copes.
struct Fault {
  enum class Kind {
    Error,      ///< Answers with `code`.
    Down,       ///< Fails without handling the request.
    Lost,       ///< Handles the request, then fails.
    Garbage,    ///< Answers with what is no JSON.
    Truncated,  ///< Handles the request, and answers with the first half of its JSON.
    Silent,     ///< Does not answer until the same path is asked for again.
    Outdated,   ///< Answers, but asks for a newer app than any there is.
    Empty,      ///< Handles the request, and answers with a result that holds nothing.
  };

  Kind kind;
  int code = 0;
  int count = 1;
  std::string path = "v1/";  ///< Spoils requests whose path has this in it.
};

/// The game server, the content host and the web pages, on this machine alone. It serves from its own threads while it lives.
class Server {
 public:
  explicit Server(const Options& options);
  ~Server();

  /// Such as "http://127.0.0.1:40123".
  [[nodiscard]] const std::string& Origin() const;
  /// The text of a settings file that leads the game here.
  [[nodiscard]] std::string Settings() const;

  void Advance(TimeSpan span);
  void Spoil(Fault fault);
  /// Makes the drops and draws from here on those of `seed`, as a server started with it would make them.
  void Reseed(std::uint64_t seed);
  /// Announces a maintenance that starts `span` after the server's present moment, as an operator would before one.
  void ScheduleMaintenance(TimeSpan span);
  /// Gives an account a take-over password, as its owner's old device would have asked for. Answers false for an unknown one.
  bool GivePassword(std::int64_t userId, const std::string& password);
  /// The rows of one of an account's stores as JSON, such as "Teams". None for an unknown account.
  [[nodiscard]] std::optional<std::string> Stored(std::int64_t userId, const std::string& store);
  /// Whether it is working on an answer or has a request waiting its turn, from when the request's connection is made: a loaded
  /// machine may keep the server's threads from taking or reading it for seconds. A request held silent by a fault counts for
  /// neither.
  [[nodiscard]] bool IsAnswering() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> self_;
};

}  // namespace Vorlan::Sandbox
