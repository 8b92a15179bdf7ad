#pragma once

#include "App/Time/IGameTime.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserPreferences.h"
#include "ZqLibrary/LocalPush/NotificationSystem.h"

namespace Vorlan::Service::LocalPush {

/// The game's reasons to call a player back. Their delays follow the game's clock. With all notices off it does nothing at all.
class NotificationSystem final : public ZqLibrary::LocalPush::INotificationSystem {
 public:
  NotificationSystem(Domain::User::Model::IReadUserPreferences& preferences, const App::Time::IGameTime& gameTime,
                     const Domain::User::Model::UserAttribute& attribute, const Domain::User::Model::AutoQuestBattle& autoBattle,
                     const IClock& deviceClock, Engine::NotificationCenter& center);

  void ResetAndScheduleLocalNotifications(bool pause) override;

 private:
  Domain::User::Model::IReadUserPreferences& preferences_;
  ZqLibrary::LocalPush::NotificationSystem library_;
};

}  // namespace Vorlan::Service::LocalPush
