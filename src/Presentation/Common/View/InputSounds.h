#pragma once

#include <optional>

#include "App/Sound/ISoundPlayer.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {
class EventSystem;
}

namespace Vorlan::Presentation::Common::View {

/// Gives every button and toggle the standard click, unless its object has a sound component of its own. The project's
/// container owns it.
class InputSounds final : public Subscriber {
 public:
  InputSounds(App::Sound::ISoundPlayer& soundPlayer, Engine::EventSystem& events);

 private:
  App::Sound::ISoundPlayer& soundPlayer_;
};

/// Plays `seType` in place of the standard click; an empty one is silence. Its container hands it the sound player.
///
///     <Button component="ButtonSE" seType="DecideUnit"/>
class InputSE : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }

 protected:
  void Play(std::optional<App::Sound::Se> se);
  void PlayOn(const Stream<>& trigger);

 private:
  Engine::Field<std::optional<App::Sound::Se>> seType_{this, "seType", App::Sound::Se::PushButton};
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
};

/// Sounds when its object's button is clicked.
class ButtonSE final : public InputSE {
  void Awake() override;
};

/// Sounds whenever its object's toggle changes, also by code.
class ToggleSE final : public InputSE {
  void Awake() override;
};

/// Sounds at each event of its object's `LoopScrollLongPressButton`.
class LongButtonSE final : public InputSE {
  void Awake() override;
};

/// Sounds when it is told to.
class PlaySE final : public InputSE {
 public:
  void Do(App::Sound::Se se) { Play(se); }
};

}  // namespace Vorlan::Presentation::Common::View
