/*
 * Builds the loading screen's rotation and ties the screen to scene changes. Show brings the
 * screen up at once, while BuildRotation tests the banner pictures in the background, draws from
 * the usable entries by weight and fills the screen. SceneLoading locks touch when a change
 * starts, unlocks it when the change completes, and asks for the screen to show or hide by the
 * scene entered.
 */
#include "Presentation/Load/Presenter/ConnectingScene.h"

#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Load::Presenter {
namespace {

using namespace Domain::Load::Model;

constexpr int ServerEntries = 4;
// Disable and Enable must use the same key for the lock to be released.
constexpr std::string_view DisableKey = "SceneLoading";

/// Clears the banner's picture name when the content has no such picture.
Routine TestPicture(Engine::ContentSystem& content, ConnectionModel& banner) {
  const bool exists = co_await Callback<bool>([&content, &banner](const Emitter<bool>& done) {
    ZqLibrary::ContentDelivery::SpriteManager::IsExists(content, done.Scope(), banner.ImageName,
                                                        [done](bool found) { done.OnNext(found); });
  });
  if (!exists) banner.ImageName.clear();
}

void Append(ConnectionModels& to, const ConnectionModels& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

ConnectionModels PickByWeight(ConnectionModels entries, int count, IRandom& random) {
  ConnectionModels picks;
  for (int turn = 0; turn < count; ++turn) {
    int total = 0;
    for (const ConnectionModel& entry : entries) total += entry.Weight;
    // Weights 1, 3 and 6 total 10. A draw of 3 goes to 2 and then -1, so the second entry is
    // picked; a draw of 4 goes to 3, 0 and -6, so the third is.
    int left = random.Range(0, total);
    const auto pick = std::ranges::find_if(entries, [&left](const ConnectionModel& entry) { return (left -= entry.Weight) < 0; });
    // With no entries left, or only zero weights, nothing falls below zero and fewer than count
    // are returned.
    if (pick == entries.end()) break;
    picks.push_back(std::move(*pick));
    // The entry leaves the pool, and the next turn sums the weights anew without it.
    entries.erase(pick);
  }
  return picks;
}

// Its backdrop is a picture of the whole screen, which takes longer to make than a frame. Before its first showing there is
// nothing to ready.
void ConnectingScene::Prefetch() {
  if (screen_ && !screen_->Object().ActiveSelf()) Engine::PrefetchSubtree(screen_->Object());
}

void ConnectingScene::Show() {
  screen_.Show();
  Start(building_.Renew(), BuildRotation());
}

Routine ConnectingScene::BuildRotation() {
  ConnectionModels offered = entries_.GetBannerList();
  std::vector<Routine> tests;
  // Each test holds a reference into the vector, so it must not grow or shrink until all tests are
  // done; the erasing waits for that.
  for (ConnectionModel& banner : offered) tests.push_back(TestPicture(content_, banner));
  co_await WhenAll(std::move(tests));
  // Only banners are dropped for want of a picture; a tip may have none.
  std::erase_if(offered, [](const ConnectionModel& entry) { return entry.IsBanner && entry.ImageName.empty(); });
  Append(offered, entries_.GetTipsList());

  ConnectionModels rotation = PickByWeight(std::move(offered), ServerEntries, random_);
  // Heavier entries tend to be drawn earlier, so the picks are mixed. The built-in entries are
  // appended afterwards and stay last.
  random_.Shuffle(rotation);
  Append(rotation, entries_.GetDefaultList());
  screen_->Initialize(std::move(rotation), content_);
  screen_->Show();
}

void ConnectingScene::Hide() {
  // Cleared before hiding, so that a build still waiting for its tests doesn't show the screen
  // again.
  building_.Clear();
  if (screen_) screen_->Hide();
}

void ConnectingScene::UpdateDownloadProgress(int, int max, float progress, const std::string& message) {
  if (screen_) screen_->UpdateProgress(max, progress, message);
}

void ConnectingScene::HideProgress() {
  if (screen_) screen_->HideProgress();
}

SceneLoading::SceneLoading(const App::SceneManager::ISceneSystemObservable& scenes, App::TouchSystem::ITouchEnableManager& touch,
                           Domain::Load::UseCase::IConnectingSceneObserver& screen) {
  using App::Scene;
  using App::SceneManager::TransitionScene;
  // Both handlers refer to touch and screen, which must outlive these subscriptions.
  scenes.OnStarted().Subscribe(lifetime_, [&](const TransitionScene& change) {
    touch.Disable(DisableKey);
    // InGameSetup is missing from the list for completion, so the screen stays up through the
    // setup until a listed scene, such as InGame, is complete.
    if (App::SceneManager::Enters(change, {Scene::InGameSetup, Scene::Scenario, Scene::Home})) screen.OnShowConnectingScene();
  });
  scenes.OnCompleted().Subscribe(lifetime_, [&](const TransitionScene& change) {
    touch.Enable(DisableKey);
    // An error can lead to the title from under the loading screen, which nothing else would take away.
    if (App::SceneManager::Enters(change, {Scene::Home, Scene::InGame, Scene::Scenario, Scene::VorlanStrond, Scene::Title}))
      screen.OnHideConnectingScene();
  });
}

}  // namespace Vorlan::Presentation::Load::Presenter
