#pragma once

#include "Core/Container.h"
#include "Core/FrameLoop.h"
#include "Data/DataStore/User/AccountStores.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Data/Translation/PlayerLevelExpSettings.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Domain/User/Model/Wallet.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::Data::Api {
class RequestToken;
namespace Connector {
class LoginApi;
class UserApi;
}  // namespace Connector
}  // namespace Vorlan::Data::Api

namespace Vorlan::Data::Repository {

/// Keeps the user's models, which the screens watch, in step with the stores, and sends the account requests of the start-up.
class UserRepository final : public IInitializable, public Subscriber {
 public:
  struct Stores {
    const Owned::UserAttribute& attribute;
    const Owned::Coin& coin;
    const Owned::Diamond& diamond;
    const Owned::PaidDiamond& paidDiamond;
    const Owned::UnitCoin& unitCoin;
    const Owned::GachaTickets& gachaTickets;
    const Owned::GachaPoints& gachaPoints;
    const Owned::QuestSkipTicket& skipTicket;
    const Owned::Profile& profile;
    const Owned::AppPayAccount& appPayAccount;
    Owned::AutoQuestBattle& autoQuest;
    const Owned::ExpBoost& expBoost;
    const Owned::Tutorials& tutorials;
  };

  struct Models {
    Domain::User::Model::UserAttribute& attribute;
    Domain::User::Model::Wallet& wallet;
    Domain::User::Model::QuestSkipTicket& skipTicket;
    Domain::User::Model::UserProfile& profile;
    Domain::User::Model::AppPayAccount& appPayAccount;
    Domain::User::Model::AutoQuestBattle& autoQuest;
    Domain::User::Model::ExpBoost& expBoost;
    Domain::User::Model::UserTutorials& tutorials;
  };

  UserRepository(const Stores& stores, const Models& models, Domain::User::Model::IUser& user, Api::Connector::UserApi& userApi,
                 Api::Connector::LoginApi& loginApi, Api::RequestToken& token, const IClock& clock,
                 Domain::Api::Model::IStorageErrorNotice& storage, const FrameLoop& loop)
      : stores_(stores),
        models_(models),
        user_(user),
        userApi_(userApi),
        loginApi_(loginApi),
        token_(token),
        clock_(clock),
        storage_(storage),
        loop_(loop) {}

  void Initialize() override;

  /// The identity is saved even if `lifetime` has ended by then. An answer without one is a failure, and so is an identity that
  /// the disk cannot hold, of which the player is told: what the server does next for an account that the next start would not
  /// know would be lost with it. The next request saves it again.
  void RequestGetUser(Lifetime& lifetime, Completion<> succeeded, Completion<> failed);
  void RequestCanConnect(Lifetime& lifetime, Domain::User::UseCase::IUserService::ConnectResult onResult);
  void RequestLogin(Lifetime& lifetime, Completion<> succeeded, Completion<> failed);

 private:
  template <class T>
  void Mirror(const Stream<T>& store, ReactiveProperty<T>& model);
  /// A text that does not parse counts as now.
  void MirrorDate(const Stream<std::string>& store, ReactiveProperty<DateTime>& model);

  void SubscribeUserAttribute();
  void SubscribeWallet();
  void SubscribeUserProfile();
  void SubscribeAutoQuestBattle();
  void SubscribeExpBoost();
  void SubscribeTutorials();
  void CopyGachaTickets();
  void CopyGachaPoints();
  /// Tells the caller of `RequestGetUser` whether the identity it saved is on the disk, once its write has ended.
  void TellSaved(const std::function<void(bool)>& tell);

  Stores stores_;
  Models models_;
  Domain::User::Model::IUser& user_;
  Api::Connector::UserApi& userApi_;
  Api::Connector::LoginApi& loginApi_;
  Api::RequestToken& token_;
  const IClock& clock_;
  Domain::Api::Model::IStorageErrorNotice& storage_;
  const FrameLoop& loop_;
};

/// The thresholds of player levels are all there is to ask, under the translation's own names.
using PlayerLevelExpSettingsRepository = Translation::PlayerLevelExpSettings;

}  // namespace Vorlan::Data::Repository
