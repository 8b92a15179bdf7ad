#include "Service/TakeOver/TakeOverService.h"

namespace Vorlan::Service::TakeOver {
namespace {

constexpr char NoIdentity[] = "サーバーの応答にユーザー情報がありません。";

template <class... Results>
Completion<Results...> Guarded(Lifetime& lifetime, Completion<Results...> callback) {
  return lifetime.Guard([callback](const Results&... results) { CallIfPresent(callback, results...); });
}

}  // namespace

void TakeOverService::GetPassword(Lifetime& lifetime, Completion<std::string> succeeded, Completion<std::string> failed) {
  api_.GetPassword(lifetime, succeeded, failed);
}

void TakeOverService::CheckTakeOver(Lifetime& lifetime, const Pair& pair, Completion<> succeeded,
                                    Completion<std::string> failed) {
  const auto onAllowed = [this, &lifetime, succeeded](const std::string& userId) {
    record_.SaveCheckUserData(userId, {user_.UserID(), user_.UUID(), user_.UUIDHash()});
    // The take-over is asked for only once the disk holds its record; the frames go on meanwhile, as a sync takes long on a
    // busy disk. Without it a start after a crash could not find out what became of the account, so a record that the disk
    // cannot hold ends the attempt, and the player may try again once they have made room.
    Start(lifetime, [this, succeeded]() -> Routine {
      co_await Next(loop_.Until([this] { return !record_.IsSaving(); }));
      if (!record_.HasFailedToSave()) co_return CallIfPresent(succeeded);
      record_.DeleteTakeOver();
      storage_.Tell({});
    });
  };
  // A fresh installation must register before the server listens to it.
  users_.RequestGetUser(
      lifetime, [=, this, &lifetime] { api_.CheckTakeOver(lifetime, pair.UserId, pair.Password, onAllowed, failed, {}); }, {});
}

void TakeOverService::RunTakeOver(Lifetime& lifetime, const Pair& pair, Completion<> succeeded, Completion<std::string> failed) {
  succeeded = Guarded(lifetime, succeeded);
  failed = Guarded<std::string>(lifetime, failed);
  const auto onAnswer = [=, this](const Data::Api::Response::TakeOverRunApiResponse& answer) {
    if (!answer.Result || answer.Result->UserId.empty() || answer.Result->Uuid.empty()) return failed(NoIdentity);
    Adopt({answer.Result->UserId, answer.Result->Uuid, answer.Result->UidHash});
    Start(lifetime_, [this, succeeded]() -> Routine {
      co_await UntilSaved();
      succeeded();
    });
  };
  api_.RunTakeOver(lifetime_, pair.UserId, pair.Password, onAnswer, failed);
}

void TakeOverService::CheckPreUserData(Lifetime& lifetime, Completion<bool, std::string> callback) {
  Start(lifetime_, CheckUserData(Guarded<bool, std::string>(lifetime, callback)));
}

Routine TakeOverService::CheckUserData(Completion<bool, std::string> callback) {
  const Identity previous = record_.Previous();
  const Identity pending = record_.Pending();
  const Answer own = co_await ConnectAs(previous);
  if (!own.canConnect) co_return callback(false, own.message);

  const Answer taken = co_await ConnectAs(pending);
  if (!taken.isError) {
    Adopt(pending);
    co_await UntilSaved();
    co_return callback(true, "");
  }
  // While the device's own account still works, the take-over has not happened.
  if (!own.isError) record_.DeleteTakeOver();
  if (!own.isError || !taken.canConnect) SwitchTo(previous);
  callback(false, taken.message);
}

Task<TakeOverService::Answer> TakeOverService::ConnectAs(Identity identity) {
  SwitchTo(identity);
  const Answer answer = co_await Callback<Answer>([this](const Emitter<Answer>& done) {
    users_.RequestCanConnect(done.Scope(), [done](bool canConnect, bool isError, const std::string& message) {
      done.OnNext({canConnect, isError, message});
    });
  });
  co_await Next(loop_.After());  // After a refusal the client empties its queue, and would drop a request made from the callback.
  co_return answer;
}

void TakeOverService::Adopt(const Identity& identity) {
  SwitchTo(identity);
  user_.SaveUser();
  users_.DeleteUserData();
  // Written with the identity or after it, never before: each save writes the whole store.
  record_.DeleteTakeOver();
}

Routine TakeOverService::UntilSaved() {
  for (;;) {
    co_await Next(loop_.Until([this] { return !user_.IsSavingUser(); }));
    if (!user_.HasFailedToSaveUser()) co_return;
    co_await Callback([this](const Emitter<>& done) { storage_.Tell(done.Scope().Guard([done] { done.OnNext(); })); });
    user_.SaveUser();
  }
}

}  // namespace Vorlan::Service::TakeOver
