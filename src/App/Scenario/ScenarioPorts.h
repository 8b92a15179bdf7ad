/*
 * Interfaces through which the story player reaches loading display, error messages, sound and
 * scene changes, so that it depends on none of their implementations.
 */
#pragma once

#include <any>
#include <string>

#include "Core/Reactive/Stream.h"

namespace Vorlan::App::Scenario {

// What the story player needs of the game around it.

class ILoading {
 public:
  // `ScenarioScene` shows it before it loads the chapters and hides it afterwards, also when a
  // chapter could not be loaded.
  virtual ~ILoading() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IErrorMessage {
 public:
  virtual ~IErrorMessage() = default;
  virtual void Show(const std::string& title, const std::string& message) = 0;
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
};

/// Volumes go from 0 to 1.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  [[nodiscard]] virtual float BgmVolume() const = 0;
  [[nodiscard]] virtual float SeVolume() const = 0;
  [[nodiscard]] virtual float AmbienceVolume() const = 0;
  [[nodiscard]] virtual float VoiceVolume() const = 0;
  /// Empty in silence.
  [[nodiscard]] virtual std::string GetPlayingBgmName() const = 0;
  // Takes a name as `GetPlayingBgmName` gives it, which is how the music from before a story comes
  // back.
  virtual void PlayBgm(const std::string& name) = 0;
  virtual void StopBgm() = 0;
};

class ISceneTransition {
 public:
  virtual ~ISceneTransition() = default;
  // `AdventureManager` polls this once a frame, before and after its loads.
  [[nodiscard]] virtual bool IsTransitioning() const = 0;
  virtual void LoadScene(const std::string& sceneName, const std::any& parameter) = 0;
};

}  // namespace Vorlan::App::Scenario
