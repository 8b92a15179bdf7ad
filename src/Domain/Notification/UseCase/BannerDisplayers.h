#pragma once

#include <deque>

#include "App/SceneManager/ISceneSystem.h"
#include "Core/FrameLoop.h"
#include "Domain/Notification/Model/NotificationParameters.h"
#include "Domain/User/Model/Announcements.h"

namespace Vorlan::Domain::Notification::UseCase {

using IMissionCleardNotificationRenderable = App::Modal::IRenderable<Model::MissionCleardNotificationParameters>;

class IMaintenanceNotificationRenderable : public App::Modal::IRenderable<Model::MaintenanceNotificationParameters> {
 public:
  /// Closes the banner of the last `Render`, if it still shows.
  virtual void Close() = 0;
};

/// Holds the banners of cleared missions back while a screen must not be disturbed. They are off at first.
class IMissionClearedNotificationDisplayer {
 public:
  virtual ~IMissionClearedNotificationDisplayer() = default;
  [[nodiscard]] virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool isActive) = 0;
};

/// Shows a banner for each mission that the server reports as cleared, one after the other.
class MissionClearedNotificationDisplayer final : public IMissionClearedNotificationDisplayer, public Subscriber {
 public:
  MissionClearedNotificationDisplayer(IMissionCleardNotificationRenderable& banner, User::Model::INotificationGetter& announced,
                                      const FrameLoop& loop);

  [[nodiscard]] bool IsActive() const override { return isActive_; }
  void SetIsActive(bool isActive) override { isActive_ = isActive; }

 private:
  void TakeAnnounced();
  void ShowNext();

  IMissionCleardNotificationRenderable& banner_;
  User::Model::INotificationGetter& announced_;
  std::deque<std::string> queue_;
  bool isPlaying_ = false;
  bool isActive_ = false;
};

/// Warns of a maintenance within half an hour, whenever the player enters the title, the home scene or a battle.
class MaintenanceNotificationDisplayer final : public Subscriber {
 public:
  MaintenanceNotificationDisplayer(IMaintenanceNotificationRenderable& banner, App::SceneManager::ISceneSystemObservable& scenes,
                                   const App::Time::IGameTime& gameTime, const User::Model::INotificationGetter& announced);
};

}  // namespace Vorlan::Domain::Notification::UseCase
