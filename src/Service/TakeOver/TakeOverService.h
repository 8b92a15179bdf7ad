#pragma once

#include "Core/FrameLoop.h"
#include "Core/Routine.h"
#include "Data/Api/Connector/AccountApis.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/TakeOver/Model/TakeOver.h"
#include "Domain/TakeOver/UseCase/ITakeOverService.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::Service::TakeOver {

/// Serves the take-over. The title and home scenes each make their own, which ends with the scene: a scene that moves an account
/// stays until its new identity is saved, since the way on from it waits for the take-over's answer.
class TakeOverService final : public Domain::TakeOver::UseCase::ITakeOverService, public Subscriber {
 public:
  using Pair = Domain::TakeOver::Model::TakeOverModel;

  TakeOverService(Data::Api::Connector::ITakeOverApi& api, Domain::User::UseCase::IUserService& users,
                  Domain::User::Model::IUser& user, ZqLibrary::Encyption::EncryptedPreferences& store,
                  Domain::Api::Model::IStorageErrorNotice& storage, const FrameLoop& loop)
      : api_(api), users_(users), user_(user), record_(store), storage_(storage), loop_(loop) {}

  void GetPassword(Lifetime& lifetime, Completion<std::string> succeeded, Completion<std::string> failed) override;
  void CheckTakeOver(Lifetime& lifetime, const Pair& pair, Completion<> succeeded, Completion<std::string> failed) override;
  void RunTakeOver(Lifetime& lifetime, const Pair& pair, Completion<> succeeded, Completion<std::string> failed) override;
  [[nodiscard]] bool IsTakeOver() const override { return record_.IsTakeOver(); }
  void CheckPreUserData(Lifetime& lifetime, Completion<bool, std::string> callback) override;
  void DeleteTakeOverUserDate() override { record_.DeleteTakeOver(); }

 private:
  using Identity = Domain::TakeOver::Model::Identity;

  /// An account that has moved to another device can connect, with an error.
  struct Answer {
    bool canConnect = false;
    bool isError = true;
    std::string message;
  };

  Routine CheckUserData(Completion<bool, std::string> callback);
  Task<Answer> ConnectAs(Identity identity);
  void SwitchTo(const Identity& identity) { user_.Update(identity.UserId, identity.Uuid, identity.UuidCheck); }
  /// Makes `identity` the device's, and forgets the old account's data and the record of the take-over.
  void Adopt(const Identity& identity);
  /// Until the disk holds the identity adopted: what the server hears next from this device is for that account, and must not
  /// outlive a crash that loses it. The server has given the account to that identity alone, so a write that fails is tried
  /// again each time the player has closed the notice that asks them to make room.
  Routine UntilSaved();

  Data::Api::Connector::ITakeOverApi& api_;
  Domain::User::UseCase::IUserService& users_;
  Domain::User::Model::IUser& user_;
  Domain::TakeOver::Model::ITakeOver record_;
  Domain::Api::Model::IStorageErrorNotice& storage_;
  const FrameLoop& loop_;
};

}  // namespace Vorlan::Service::TakeOver
