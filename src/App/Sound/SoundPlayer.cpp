/*
 * Carries out requests for sound by handing them to the music, effect and voice channels of one
 * sound manager. Play requests pass through Attempt, which logs an exception and lets the caller
 * go on; stopping and clearing go to the channels directly.
 */
#include "App/Sound/SoundPlayer.h"

#include "Core/Log.h"

namespace Vorlan::App::Sound {
namespace {

Engine::SceneObject& CreateHost(Engine::Stage& stage) {
  Engine::SceneObject& host = Engine::SceneObject::Create("SoundPlayer", stage.PersistentScene());
  host.SurviveLoads();
  return host;
}

/// No sound is worth stopping its caller for.
void Attempt(std::string_view kind, std::string_view name, const auto& play) {
  // Covers only what is thrown during the call itself, and only exceptions derived from
  // std::exception.
  try {
    play();
  } catch (const std::exception& error) {
    Log::Error("{}ファイルがありません: {}\n{}", kind, name, error.what());
  }
}

}  // namespace

void PlaySe(ISoundPlayer* sounds, Se id) { sounds ? sounds->PlaySe(id) : Log::Error("SoundPlayer is not initialized."); }

void PlaySe(ISoundPlayer* sounds, const std::string& path) {
  sounds ? sounds->PlaySe(path) : Log::Error("SoundPlayer is not initialized.");
}

void PlayBgm(ISoundPlayer* sounds, Bgm id, const BgmOptions& options) {
  sounds ? sounds->PlayBgmWithId(id, options) : Log::Error("SoundPlayer is not initialized.");
}

SoundPlayer::SoundPlayer(Engine::Stage& stage, Engine::Preferences& store, Engine::ContentSystem& content)
    : manager_(CreateHost(stage), store, content, MusicConfig, EffectConfig) {}

void SoundPlayer::PlayBgm(const std::string& path, const BgmOptions& options) {
  Attempt("BGM", path, [&] { manager_.Bgm().Play(path, options); });
  // Stands outside Attempt, so listeners are told even after a failed request, and an exception
  // from a listener reaches the caller.
  bgmPlayStarted_.OnNext();
}

void SoundPlayer::PlaySe(Se id, bool isOneShot) {
  // The log gets the name of the id, which still says something when the id has no path.
  Attempt("SE", EnumName(id), [&] { manager_.Se().Play(SoundSeMap::GetFilePath(id), {}, isOneShot); });
}

void SoundPlayer::PlaySe(const std::string& path, bool isOneShot) {
  Attempt("SE", path, [&] { manager_.Se().Play(path, {}, isOneShot); });
}

void SoundPlayer::PlaySe(const Engine::AudioClipPtr& clip, bool isOneShot) {
  // A null clip is ignored without a log entry; the test must come first, as the clip's name is
  // read for the log.
  if (clip) Attempt("SE", clip->Name(), [&] { manager_.Se().PlayAudioClip(clip, {}, isOneShot); });
}

void SoundPlayer::StopAll() {
  StopBgm();
  StopSe();
  manager_.Voice().StopAll();
}

void SoundPlayer::ClearCache() {
  manager_.Bgm().ReleaseAll();
  manager_.Se().ReleaseAll();
  manager_.Voice().ReleaseAll();
  manager_.ClearPoolAudioClip();
}

}  // namespace Vorlan::App::Sound
