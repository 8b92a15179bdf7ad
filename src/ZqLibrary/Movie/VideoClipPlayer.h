#pragma once

#include <string>

#include "Engine/Video/VideoPlayer.h"
#include "ZqLibrary/Movie/MovieLoader.h"

namespace Vorlan::ZqLibrary::Movie {

/// Plays the video of one loader on one of the engine's players. Disposing or destroying it ends both.
class VideoClipPlayer final : public IDisposable {
 public:
  VideoClipPlayer(Engine::VideoPlayer& videoPlayer, MovieLoaderPtr loader);
  /// For a video that is built into the app.
  VideoClipPlayer(Engine::VideoPlayer& videoPlayer, std::string resourcePath)
      : VideoClipPlayer(videoPlayer, std::make_shared<MovieResourceLoader>(std::move(resourcePath))) {}
  ~VideoClipPlayer() override { Dispose(); }

  [[nodiscard]] Stream<Engine::VideoPlayer*> OnPrepared() const { return prepared_; }
  /// At the end of a video that does not loop, and when it is skipped or stopped.
  [[nodiscard]] Stream<Engine::VideoPlayer*> OnEnded() const { return ended_; }
  [[nodiscard]] bool HasClip() const { return videoPlayer_ && videoPlayer_->Clip(); }
  [[nodiscard]] std::string ClipName() const { return HasClip() ? videoPlayer_->Clip()->Name() : ""; }
  [[nodiscard]] bool IsPlaying() const { return videoPlayer_ && videoPlayer_->IsPlaying(); }

  /// Shows the video behind all that the camera sees.
  void SetCamera(Engine::Camera& camera) { videoPlayer_->SetTargetCamera(&camera); }
  /// Shows it, while it plays, in a copy of `image` beside that. Only the first call counts.
  void SetTexture(const Engine::Image& image);

  /// A clip that has loaded comes at once.
  void LoadVideoClip(OnFinishLoadMovie onFinish);
  void ReleaseClip() { loader_->Release(); }

  void Prepare();
  void Play(bool isLoop = false, float playSpeed = 1);
  void Pause() { videoPlayer_->Pause(); }
  void Resume() { videoPlayer_->Play(); }
  void Skip();
  /// It can play again at once.
  void Stop();
  void Dispose() override;

 private:
  void EndPlay();

  MovieLoaderPtr loader_;
  Engine::Handle<Engine::VideoPlayer> videoPlayer_;
  Engine::Handle<Engine::Image> image_;
  Subject<Engine::VideoPlayer*> prepared_;
  Subject<Engine::VideoPlayer*> ended_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::ZqLibrary::Movie
