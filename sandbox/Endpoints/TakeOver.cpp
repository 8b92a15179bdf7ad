// Moving an account to another device: the old device asks for a password, the new one names the account and gives it.

#include "sandbox/Game/TakeOver.h"

#include "Core/Crypto/Crypto.h"
#include "Core/Text.h"
#include "sandbox/Game/Accounts.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Identity.h"

namespace Vorlan::Sandbox {
namespace {

constexpr char Letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // Without the look-alikes O, 0, I and 1.
constexpr int PasswordLength = 10;

std::string RandomText(IRandom& random, std::string_view alphabet, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
  return text;
}

std::string NewUuid(IRandom& random) {
  constexpr std::string_view Hex = "0123456789abcdef";
  return RandomText(random, Hex, 8) + "-" + RandomText(random, Hex, 4) + "-" + RandomText(random, Hex, 4) + "-" +
         RandomText(random, Hex, 4) + "-" + RandomText(random, Hex, 12);
}

/// After this many wrong passwords in a row an account takes none, not even the right one, for a while, so that a password cannot
/// be guessed by trying them all. The lock is answered as a wrong password is, so that it tells a guesser nothing.
constexpr int WrongGuessesBeforeLock = 5;
constexpr int LockMinutes = 10;

/// The account that `call` names by its "UserId" and "Password", which must not be the caller's own.
Player Named(Call& call) {
  const auto id = Text::ParseNumber<Int>(call.Text("UserId"));
  std::optional<Player> target = id ? call.accounts.Find(*id) : std::nullopt;
  bool matches = false;
  if (target) {
    TakeOverGuesses& guesses = call.accounts.GuessesOf(target->id);
    if (guesses.lockedUntil && call.now >= *guesses.lockedUntil) guesses = {};
    matches = !guesses.lockedUntil && Matches(*target, call.Text("Password"));
    if (matches) {
      guesses = {};
    } else if (!guesses.lockedUntil && ++guesses.wrong >= WrongGuessesBeforeLock) {
      guesses.lockedUntil = call.now.AddMinutes(LockMinutes);
    }
  }
  Require(matches, "ユーザーIDかパスワードが違います。", Code::TakeOverNotFound);
  Require(target->id != call.player.id, "この端末のアカウントは引き継げません。", Code::TakeOverSameUser);
  return std::move(*target);
}

Json::Value Issue(Call& call) {
  const std::string password = RandomText(call.random, Letters, PasswordLength);
  SetPassword(call.player, password);
  return Row{{"Password", password}};
}

Json::Value Check(Call& call) { return Row{{"UserId", std::to_string(Named(call).id)}}; }

Json::Value Run(Call& call) {
  Player target = Named(call);
  // The old device loses the account, and the password serves once.
  target.uuid = NewUuid(call.random);
  target.Notes(PasswordNote).clear();
  call.accounts.Save(target);
  return Row{{"UserId", std::to_string(target.id)}, {"Uuid", target.uuid}, {"UidHash", HashOf(target.uuid)}};
}

const Endpoint Endpoints[] = {
    {Method::Post, "TakeOver", Issue},
    {Method::Post, "TakeOver/Check", Check, Access::Identified},
    {Method::Post, "TakeOver/Run", Run, Access::Identified},
};

}  // namespace

void SetPassword(Player& player, const std::string& password) {
  const std::string salt = std::to_string(player.id);
  player.Notes(PasswordNote) = {Row{{"Hash", Crypto::ToHex(Crypto::Sha1(salt + password))}}};
}

bool Matches(Player& player, const std::string& password) {
  const Table& note = player.Notes(PasswordNote);
  const std::string salt = std::to_string(player.id);
  return !note.empty() && !password.empty() && note.front().Text("Hash") == Crypto::ToHex(Crypto::Sha1(salt + password));
}

}  // namespace Vorlan::Sandbox
