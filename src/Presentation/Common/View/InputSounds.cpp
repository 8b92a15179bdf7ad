/*
 * Plays sounds for the use of controls. InputSounds listens to the event system for all controls
 * and plays the standard click, while the InputSE components subscribe in Awake to their own
 * object's event and play their chosen sound.
 */
#include "Presentation/Common/View/InputSounds.h"

#include "App/Behaviours/LongPressButton.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::Common::View {

using App::Sound::Se;

VORLAN_COMPONENT(ButtonSE);
VORLAN_COMPONENT(ToggleSE);
VORLAN_COMPONENT(LongButtonSE);
VORLAN_COMPONENT(PlaySE);

InputSounds::InputSounds(App::Sound::ISoundPlayer& soundPlayer, Engine::EventSystem& events) : soundPlayer_(soundPlayer) {
  events.OnControlUsed().Subscribe(lifetime_, [this](const Engine::SceneObject* control) {
    // Only these two replace the click. A control with just a LongButtonSE or PlaySE still gets
    // it, in addition to that component's sound.
    if (!control->GetComponent<ButtonSE>() && !control->GetComponent<ToggleSE>()) soundPlayer_.PlaySe(Se::PushButton);
  });
}

void InputSE::Play(std::optional<Se> se) {
  if (!se) return;
  App::Sound::PlaySe(soundPlayer_, *se);
}

void InputSE::PlayOn(const Stream<>& trigger) {
  // Reads the sound type at each event, not when subscribing, so a later change of the field
  // counts.
  trigger.Subscribe(lifetime_, [this] { Play(*seType_); });
}

void ButtonSE::Awake() { PlayOn(Object().Require<Engine::Button>().OnClick()); }

void ToggleSE::Awake() { PlayOn(Object().Require<Engine::Toggle>().OnValueChanged().AsEvent()); }

void LongButtonSE::Awake() { PlayOn(Object().Require<App::Behaviours::LoopScrollLongPressButton>().OnLongPress()); }

}  // namespace Vorlan::Presentation::Common::View
