#pragma once

#include <string>

#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::Load::UseCase {

struct LoadProgress {
  int LoadCount = 0;
  int LoadMax = 0;
  std::string LoadMessage;
};

/// The share of a load that is done; 0 of a load with nothing in it.
constexpr float ProgressOf(int count, int max) { return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0; }

/// Lets any use case ask for the full-screen loading screen without knowing it.
class ConnectingSceneObserver {
 public:
  /// A load is about to begin, such as the one that a retreat's answer starts: the screen readies its pictures unseen.
  void OnReadyConnectingScene() { ready_.OnNext(); }
  void OnShowConnectingScene() { show_.OnNext(); }
  void OnHideConnectingScene() { hide_.OnNext(); }
  void OnUpdateDownloadProgress(LoadProgress progress) { progress_.OnNext(std::move(progress)); }

  [[nodiscard]] Stream<> ReadyConnectingScene() const { return ready_; }
  [[nodiscard]] Stream<> ShowConnectingScene() const { return show_; }
  [[nodiscard]] Stream<> HideConnectingScene() const { return hide_; }
  [[nodiscard]] Stream<LoadProgress> UpdateDownloadProgress() const { return progress_; }

 private:
  Subject<> ready_;
  Subject<> show_;
  Subject<> hide_;
  Subject<LoadProgress> progress_;
};
using IConnectingSceneObserver = ConnectingSceneObserver;

class IConnectingSceneRenderable {
 public:
  virtual ~IConnectingSceneRenderable() = default;
  /// Has the pixels of the screen made without showing it, once it has been shown before, so that its first frame next time
  /// does not wait for them.
  virtual void Prefetch() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// `progress` goes from 0 to 1. The bar shows while `max` is above 0.
  virtual void UpdateDownloadProgress(int count, int max, float progress, const std::string& message) = 0;
  virtual void HideProgress() = 0;
};

/// Passes the observer's requests on to the loading screen.
class SceneConnectingDisplayer final : public Subscriber {
 public:
  SceneConnectingDisplayer(const IConnectingSceneObserver& requests, IConnectingSceneRenderable& screen) {
    requests.ReadyConnectingScene().Subscribe(lifetime_, [&screen] { screen.Prefetch(); });
    requests.ShowConnectingScene().Subscribe(lifetime_, [&screen] { screen.Show(); });
    requests.HideConnectingScene().Subscribe(lifetime_, [&screen] { screen.Hide(); });
    requests.UpdateDownloadProgress().Subscribe(lifetime_, [&screen](const LoadProgress& load) {
      screen.UpdateDownloadProgress(load.LoadCount, load.LoadMax, ProgressOf(load.LoadCount, load.LoadMax), load.LoadMessage);
    });
  }
};

}  // namespace Vorlan::Domain::Load::UseCase
