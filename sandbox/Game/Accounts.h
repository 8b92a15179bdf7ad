#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Core/DateTime.h"
#include "sandbox/Game/Player.h"

struct sqlite3;

namespace Vorlan::Sandbox {

/// Wrong take-over passwords given in a row for one account, and until when it refuses every password.
struct TakeOverGuesses {
  int wrong = 0;
  std::optional<DateTime> lockedUntil;
};

/// The players, in an SQLite file that only its owner may read. For one thread at a time.
class Accounts {
 public:
  /// With an empty path they are kept in memory.
  explicit Accounts(const std::filesystem::path& file);

  /// Keeps all that `work` writes, or nothing if it throws.
  void Transact(const std::function<void()>& work);

  [[nodiscard]] std::optional<Player> Find(Int id);
  [[nodiscard]] std::optional<Int> IdOf(const std::string& uuid);
  /// An empty player with a new id, to be saved.
  [[nodiscard]] Player Create(std::string uuid);
  void Save(const Player& player);

  /// The answer to a player's latest request, if that was `request`.
  [[nodiscard]] std::optional<std::string> EarlierAnswer(Int id, const std::string& request);
  void KeepAnswer(Int id, const std::string& request, const std::string& answer);

  /// Kept in memory, outside the transactions, so that a refused guess still counts.
  [[nodiscard]] TakeOverGuesses& GuessesOf(Int id) { return guesses_[id]; }

 private:
  /// Runs one statement, and answers the first row that it yields.
  std::vector<std::string> Run(const char* sql, const std::vector<std::string>& parameters = {});

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<Int, TakeOverGuesses> guesses_;
};

}  // namespace Vorlan::Sandbox
