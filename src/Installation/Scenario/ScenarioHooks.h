/*
 * Adapts the game's own services to the interfaces through which the story player asks for loading
 * signs, error messages, sound and scene changes. Each adapter keeps references to the services it
 * is given and owns none of them, so those must outlive it. The answers about volume, music and
 * loading are asked for anew at each call and not stored here.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/Scenario/ScenarioPorts.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Installation::Scenario {

/// Chapters load behind the curtain, so there is nothing to show.
class Loading final : public App::Scenario::ILoading {
 public:
  void Show() override { Log::Info("Loading Show"); }
  void Hide() override { Log::Info("Loading Hide"); }
};

/// Shows a story's error in the game's error modal.
class ErrorMessage final : public App::Scenario::IErrorMessage {
 public:
  explicit ErrorMessage(App::Modal::IModalSystem& modals) : modals_(modals) {}

  void Show(const std::string& title, const std::string& message) override;
  // Fires once a shown error is closed, and also when its modal could not be opened. The stream
  // belongs to the adapter and not to one message, so a subscriber hears the close of each later
  // error too.
  [[nodiscard]] Stream<> OnClose() const override { return closed_; }

 private:
  App::Modal::IModalSystem& modals_;
  Subject<> closed_;
  // Holds the subscriptions to the modals' close events, whose callbacks use this object and must
  // not run after it is gone.
  Lifetime lifetime_;
};

/// Gives the story player the game's music and the player's volumes.
class SoundPlayer final : public App::Scenario::ISoundPlayer {
 public:
  using Preferences = Domain::User::Model::UserPreferences;

  SoundPlayer(App::Sound::ISoundPlayer& sound, const Preferences& preferences) : sound_(sound), preferences_(preferences) {}

  [[nodiscard]] float BgmVolume() const override { return ToVolume(preferences_.BgmVolume()); }
  [[nodiscard]] float SeVolume() const override { return ToVolume(preferences_.SeVolume()); }
  // Ambience and voice have no preference of their own here and follow the sound effects, so a
  // change to SeVolume changes all three.
  [[nodiscard]] float AmbienceVolume() const override { return SeVolume(); }
  [[nodiscard]] float VoiceVolume() const override { return SeVolume(); }
  [[nodiscard]] std::string GetPlayingBgmName() const override { return sound_.BgmName(); }
  void PlayBgm(const std::string& name) override { sound_.PlayBgm(name); }
  void StopBgm() override { sound_.StopBgm(); }

 private:
  // The preferences hold whole steps, which the rate turns into the player's float volume. Step 0
  // gives 0, and step 2 gives twice the volume of step 1.
  static float ToVolume(int step) { return static_cast<float>(step) * Preferences::UseVolumeRate; }

  App::Sound::ISoundPlayer& sound_;
  const Preferences& preferences_;
};

/// Loads the scenes that a story leads to through their loaders.
class SceneTransition final : public App::Scenario::ISceneTransition {
 public:
  SceneTransition(App::SceneManager::ISceneSystem& scenes, Domain::SceneDTO::IHomeLoader& home,
                  Domain::SceneDTO::IInGameLoader& inGame)
      : scenes_(scenes), home_(home), inGame_(inGame) {}

  // Reports any scene load in the game's scene system, including one that a story did not start.
  [[nodiscard]] bool IsTransitioning() const override { return scenes_.IsLoading(); }
  void LoadScene(const std::string& sceneName, const std::any& parameter) override;

 private:
  App::SceneManager::ISceneSystem& scenes_;
  Domain::SceneDTO::IHomeLoader& home_;
  Domain::SceneDTO::IInGameLoader& inGame_;
};

}  // namespace Vorlan::Installation::Scenario
