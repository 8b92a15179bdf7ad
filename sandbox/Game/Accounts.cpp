#include "sandbox/Game/Accounts.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Core/Log.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int BusyMilliseconds = 5000;

}  // namespace

Accounts::Accounts(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  // It holds every account's keys: made, or narrowed, to its owner alone before SQLite opens it, whose journals then follow it.
  if (!file.empty()) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor < 0 || fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) Fail("cannot open {}", file.string());
    close(descriptor);
  }
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
  database_.reset(opened);
  if (status != SQLITE_OK) Fail("cannot open {}: {}", file.string(), sqlite3_errstr(status));
  sqlite3_busy_timeout(opened, BusyMilliseconds);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, state TEXT NOT NULL)");
  Run("CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY, request TEXT NOT NULL, answer TEXT NOT NULL)");
}

void Accounts::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(database_.get())) Run("ROLLBACK");
    throw;
  }
}

std::optional<Player> Accounts::Find(Int id) {
  const auto row = Run("SELECT uuid, state FROM players WHERE id = ?", {std::to_string(id)});
  if (row.empty()) return std::nullopt;
  Player player(id, row[0]);
  player.Deserialize(row[1]);
  return player;
}

std::optional<Int> Accounts::IdOf(const std::string& uuid) {
  const auto row = Run("SELECT id FROM players WHERE uuid = ?", {uuid});
  return row.empty() ? std::nullopt : std::optional<Int>(std::stoll(row[0]));
}

Player Accounts::Create(std::string uuid) {
  return {std::stoll(Run("SELECT coalesce(max(id), 100000000) + 1 FROM players")[0]), std::move(uuid)};
}

void Accounts::Save(const Player& player) {
  Run("INSERT INTO players VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET uuid = ?2, state = ?3",
      {std::to_string(player.id), player.uuid, player.Serialize()});
}

std::optional<std::string> Accounts::EarlierAnswer(Int id, const std::string& request) {
  const auto row = Run("SELECT answer FROM answers WHERE id = ? AND request = ?", {std::to_string(id), request});
  return row.empty() ? std::nullopt : std::optional(row[0]);
}

void Accounts::KeepAnswer(Int id, const std::string& request, const std::string& answer) {
  Run("REPLACE INTO answers VALUES (?, ?, ?)", {std::to_string(id), request, answer});
}

std::vector<std::string> Accounts::Run(const char* sql, const std::vector<std::string>& parameters) {
  sqlite3_stmt* prepared = nullptr;
  int status = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  for (int index = 0; status == SQLITE_OK && index < std::ssize(parameters); ++index) {
    status =
        sqlite3_bind_text64(prepared, index + 1, parameters[index].data(), parameters[index].size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (status == SQLITE_OK) status = sqlite3_step(prepared);
  if (status != SQLITE_ROW && status != SQLITE_DONE) Fail("the database failed: {}", sqlite3_errmsg(database_.get()));
  std::vector<std::string> row;
  for (int column = 0; column < sqlite3_data_count(prepared); ++column) {
    row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)));
  }
  return row;
}

}  // namespace Vorlan::Sandbox
