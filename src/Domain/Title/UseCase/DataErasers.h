#pragma once

#include "App/AssetDownloader/IAssetDownloader.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/Master/Model/Master.h"
#include "Domain/TakeOver/UseCase/ITakeOverService.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::Domain::Title::UseCase {

/// Drops the master data and the loaded content, which the next start-up fetches again.
class CacheClear {
 public:
  CacheClear(Master::Model::IMasterRepository& master, App::Sound::ISoundPlayer& sound,
             App::AssetDownloader::IAssetDownloader& downloader)
      : master_(master), sound_(sound), downloader_(downloader) {}

  /// `onComplete` is told whether it succeeded.
  void ClearCache(Lifetime& lifetime, std::function<void(bool)> onComplete);

 private:
  Master::Model::IMasterRepository& master_;
  App::Sound::ISoundPlayer& sound_;
  App::AssetDownloader::IAssetDownloader& downloader_;
};
using ICacheClear = CacheClear;

/// Makes the device forget its player, and all else but a few settings.
class UserDataDelete {
 public:
  UserDataDelete(User::Model::IUser& user, Engine::Preferences& store, User::Model::IWriteUserPreferences& settings,
                 User::UseCase::IUserService& userService, TakeOver::UseCase::ITakeOverService& takeOver)
      : user_(user), store_(store), settings_(settings), userService_(userService), takeOver_(takeOver) {}

  void Do();
  [[nodiscard]] Stream<> OnUserDataDeleteCompleted() const { return completed_; }

 private:
  void ResetPreferences();

  User::Model::IUser& user_;
  Engine::Preferences& store_;
  User::Model::IWriteUserPreferences& settings_;
  User::UseCase::IUserService& userService_;
  TakeOver::UseCase::ITakeOverService& takeOver_;
  Subject<> completed_;
};
using IUserDataDelete = UserDataDelete;

}  // namespace Vorlan::Domain::Title::UseCase
