/*
 * Ties a loader to one engine player: Prepare fetches the clip and gives it to the player, and
 * Play then runs it. Natural end, skip and stop meet in EndPlay, which hides the image and sends
 * ended_. The subscriptions hang on lifetime_, so Dispose ends them before it takes the player
 * apart.
 */
#include "ZqLibrary/Movie/VideoClipPlayer.h"

#include "Core/Log.h"

namespace Vorlan::ZqLibrary::Movie {

VideoClipPlayer::VideoClipPlayer(Engine::VideoPlayer& videoPlayer, MovieLoaderPtr loader)
    : loader_(std::move(loader)), videoPlayer_(videoPlayer) {
  videoPlayer.SetPlayOnAwake(false);
  videoPlayer.OnPrepared().Subscribe(lifetime_, [this] { prepared_.OnNext(videoPlayer_.Get()); });
  videoPlayer.OnLoopPointReached().Subscribe(lifetime_, [this] {
    // A looping video reaches this point on every round, which is not its end.
    if (!videoPlayer_->IsLooping()) EndPlay();
  });
}

void VideoClipPlayer::SetTexture(const Engine::Image& image) {
  if (image_) return;
  image_ = Engine::Instantiate(image.Object(), {.parent = image.Object().Parent()}).Require<Engine::Image>();
  // The copy is active but not enabled, so it stays unseen until Play enables it.
  image_->SetEnabled(false);
  image_->SetActive(true);
  videoPlayer_->SetTargetImage(image_.Get());
}

void VideoClipPlayer::LoadVideoClip(OnFinishLoadMovie onFinish) {
  // The loader refuses a second Load without an answer, so a finished one is answered from its
  // kept clip.
  loader_->LoadState() == LoadState::LoadCompleted ? onFinish(loader_->VideoClip())
                                                   : loader_->Load(lifetime_, std::move(onFinish));
}

void VideoClipPlayer::Prepare() {
  LoadVideoClip([this](const Engine::VideoClipPtr& clip) {
    // The clip is null after a failed load, and the player may have gone while it loaded.
    if (!clip || !videoPlayer_) return;
    videoPlayer_->SetClip(clip);
    videoPlayer_->Prepare();
  });
}

void VideoClipPlayer::Play(bool isLoop, float playSpeed) {
  if (!HasClip()) return Log::Warning("Prepareが必要です");
  if (image_) image_->SetEnabled(true);
  videoPlayer_->SetLooping(isLoop);
  videoPlayer_->SetPlaybackSpeed(playSpeed);
  videoPlayer_->SetEnabled(true);
  videoPlayer_->Play();
}

void VideoClipPlayer::Skip() {
  if (videoPlayer_->IsLooping()) {
    Log::Warning("ループ設定がある場合は再生スキップではなく再生停止しないと動作がおかしくなる為、Stopとして処理します");
    return Stop();
  }
  videoPlayer_->Pause();
  videoPlayer_->SetFrame(0);
  EndPlay();
}

void VideoClipPlayer::Stop() {
  if (!videoPlayer_) return;
  videoPlayer_->Stop();
  videoPlayer_->Prepare();
  EndPlay();
}

void VideoClipPlayer::EndPlay() {
  if (image_) image_->SetEnabled(false);
  ended_.OnNext(videoPlayer_.Get());
}

void VideoClipPlayer::Dispose() {
  lifetime_.End();
  // A loader whose clip never reached the player is left as it is, for a player that comes after.
  if (HasClip()) ReleaseClip();
  // The member is emptied first, so a second Dispose, such as the destructor's, finds nothing left
  // to destroy.
  if (const auto player = std::exchange(videoPlayer_, nullptr)) {
    player->SetClip(nullptr);
    player->DestroyComponent();
  }
  if (const auto image = std::exchange(image_, nullptr)) image->Object().Destroy();
}

}  // namespace Vorlan::ZqLibrary::Movie
