/*
 * Feeds two notification banners: cleared missions, queued and shown one at a time, and a warning
 * shown on entering certain scenes when maintenance is near. The mission side polls on every frame
 * and moves announced texts into its own queue, even while it is inactive, so they wait there
 * until it is switched on. `isPlaying_` spans the time from one banner's start to its close and
 * keeps the next one back.
 */
#include "Domain/Notification/UseCase/BannerDisplayers.h"

namespace Vorlan::Domain::Notification::UseCase {
namespace {

constexpr int WarningMinutes = 30;

}  // namespace

MissionClearedNotificationDisplayer::MissionClearedNotificationDisplayer(IMissionCleardNotificationRenderable& banner,
                                                                         User::Model::INotificationGetter& announced,
                                                                         const FrameLoop& loop)
    : banner_(banner), announced_(announced) {
  loop.OnUpdate().Subscribe(lifetime_, [this] {
    if (announced_.HasMissionCleareds()) TakeAnnounced();
    if (isActive_ && !isPlaying_ && !queue_.empty()) ShowNext();
  });
}

void MissionClearedNotificationDisplayer::TakeAnnounced() {
  for (auto& mission : announced_.GetMissionCleareds(true)) queue_.push_back(std::move(mission.MissionText));
}

void MissionClearedNotificationDisplayer::ShowNext() {
  const auto parameters = std::make_shared<Model::MissionCleardNotificationParameters>(std::move(queue_.front()));
  queue_.pop_front();
  // Set before `Render`, as is the subscription below, so that a banner closing during that call
  // still frees the queue for the next one.
  isPlaying_ = true;
  parameters->OnClosed().First().Subscribe(lifetime_, [this] { isPlaying_ = false; });
  banner_.Render(parameters);
}

MaintenanceNotificationDisplayer::MaintenanceNotificationDisplayer(IMaintenanceNotificationRenderable& banner,
                                                                   App::SceneManager::ISceneSystemObservable& scenes,
                                                                   const App::Time::IGameTime& gameTime,
                                                                   const User::Model::INotificationGetter& announced) {
  using App::Scene;
  scenes.OnCompleted().Subscribe(lifetime_, [&](const App::SceneManager::TransitionScene& change) {
    if (!App::SceneManager::Enters(change, {Scene::Title, Scene::Home, Scene::InGame})) return;
    const DateTime start = announced.MaintenanceStartTime();
    // The limit itself is excluded: at 12:00 a start at 12:29 is shown, one at 12:30 is not.
    if (start >= gameTime.Now().AddMinutes(WarningMinutes)) return;
    banner.Render(std::make_shared<Model::MaintenanceNotificationParameters>(&gameTime, start));
  });
}

}  // namespace Vorlan::Domain::Notification::UseCase
