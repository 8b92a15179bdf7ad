/*
 * Keeps one player for each loader and passes requests on by loader. Only Prepare makes a missing
 * player; the other requests do nothing without one. The events of all the players run together
 * into two streams of its own.
 */
#include "ZqLibrary/Movie/VideoClipPlayers.h"

namespace Vorlan::ZqLibrary::Movie {

VideoClipPlayers::PlayerPtr VideoClipPlayers::Find(const MovieLoaderPtr& loader) const {
  const PlayerPtr* player = players_.Find(loader);
  return player ? *player : nullptr;
}

VideoClipPlayers::PlayerPtr VideoClipPlayers::Create(const MovieLoaderPtr& loader) {
  const auto player = std::make_shared<VideoClipPlayer>(host_->AddComponent<Engine::VideoPlayer>(), loader);
  // The target is chosen once, as the player is made, so a target set later does not reach it.
  if (targetCamera_) {
    player->SetCamera(*targetCamera_);
  } else if (targetImage_) {
    player->SetTexture(*targetImage_);
  }
  player->OnPrepared().Subscribe(lifetime_, [this](Engine::VideoPlayer* video) { prepared_.OnNext(video); });
  player->OnEnded().Subscribe(lifetime_, [this](Engine::VideoPlayer* video) { ended_.OnNext(video); });
  return players_[loader] = player;
}

void VideoClipPlayers::Apply(const MovieLoaderPtr& loader, void (VideoClipPlayer::*action)()) {
  // The local pointer keeps the player alive until the action returns, even if a handler of its
  // events removes it from the map.
  if (const PlayerPtr player = Find(loader)) (*player.*action)();
}

bool VideoClipPlayers::IsPlaying(const MovieLoaderPtr& loader) const {
  const PlayerPtr player = Find(loader);
  return player && player->IsPlaying();
}

void VideoClipPlayers::Prepare(const MovieLoaderPtr& loader) {
  (players_.Contains(loader) ? Find(loader) : Create(loader))->Prepare();
}

void VideoClipPlayers::Play(const MovieLoaderPtr& loader, bool isLoop, float playSpeed) {
  if (const PlayerPtr player = Find(loader)) player->Play(isLoop, playSpeed);
}

void VideoClipPlayers::StopAll() {
  for (const PlayerPtr& player : players_.Values()) player->Stop();
}

void VideoClipPlayers::Dispose(const MovieLoaderPtr& loader) {
  // Disposed before it is removed, since Apply finds it through the map. A later Prepare for this
  // loader makes a new player.
  Apply(loader, &VideoClipPlayer::Dispose);
  players_.Remove(loader);
}

void VideoClipPlayers::Dispose() {
  for (const MovieLoaderPtr& loader : players_.Keys()) Dispose(loader);
}

}  // namespace Vorlan::ZqLibrary::Movie
