/*
 * Ties the look of engine controls to their state. ButtonColor polls its button in Update, while
 * SliderUI and ToggleButton subscribe in Awake and pass each change on through subjects of their
 * own, after which the label or animator follows or has already been set.
 */
#include "Presentation/Common/View/Controls.h"

#include "Core/Format.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Common::View {
namespace {

using ZqLibrary::Utilities::AnimatorHelper;

const char* SelectState(bool isOn) { return isOn ? "SelectOn" : "SelectOff"; }

}  // namespace

VORLAN_COMPONENT(ButtonColor);
VORLAN_COMPONENT(CheckBox);
VORLAN_COMPONENT(SliderUI);
VORLAN_COMPONENT(ToggleButton);

void ButtonColor::Update() {
  const bool interactable = Object().Require<Engine::Button>().Interactable();
  // The stored state is empty before the first Update and so equals neither bool: the first pass
  // always applies a look, later ones only a change.
  if (std::exchange(interactable_, interactable) == interactable) return;
  if (disableImage_) return disableImage_->SetActive(!interactable);
  Object().Require<Engine::Graphic>().SetTint(interactable ? normalColor_ : disableColor_);
}

void SliderUI::Awake() {
  GetSlider().OnValueChanged().Subscribe(lifetime_, [this](float value) {
    changed_.OnNext(value);
    changedInt_.OnNext(TruncateToInt(value));
    if (valueText_) valueText_->SetText(ToText(value));
  });
}

void SliderUI::Initialize(int value) {
  Initialize(static_cast<float>(value));
  // Written here as well, so that the label is right even where the slider already stood at this
  // value.
  if (valueText_) valueText_->SetText(ToText(value));
}

void ToggleButton::Awake() {
  Object().Require<Engine::Toggle>().OnValueChanged().Subscribe(lifetime_, [this](bool isOn) {
    SetOnOff(isOn);
    tapped_.OnNext(isOn);
  });
}

// An animator starts over when its object comes back.
void ToggleButton::OnEnable() { Initialize(Object().Require<Engine::Toggle>().IsOn()); }

void ToggleButton::Initialize(bool isOn) {
  Object().Require<Engine::Toggle>().SetIsOn(isOn);
  // Must follow SetIsOn, whose change event starts the animation through SetOnOff; the end frame
  // then takes its place.
  Object().Require<AnimatorHelper>().SetEndFrame(SelectState(isOn));
}

void ToggleButton::SetOnOff(bool isOn) { Object().Require<AnimatorHelper>().Play(SelectState(isOn)); }

}  // namespace Vorlan::Presentation::Common::View
