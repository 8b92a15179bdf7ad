#pragma once

#include <optional>

#include "Engine/Ui/Slider.h"

/// Companions of the engine's controls. Each sits on its control's object: `<Toggle component="CheckBox"/>`.
namespace Vorlan::Presentation::Common::View {

/// Shows `disableImage` while its button is not interactable, or else tints the button's own graphic.
class ButtonColor final : public Engine::Component {
 private:
  void Update() override;

  Engine::OptionalRef<Engine::SceneObject> disableImage_{this, "disableImage"};
  Engine::Field<Color> normalColor_{this, "normalColor", Color::White()};
  Engine::Field<Color> disableColor_{this, "disableColor", Color::Gray()};
  std::optional<bool> interactable_;
};

/// Reports the changes of a toggle.
class CheckBox final : public Engine::Component {
 public:
  [[nodiscard]] Stream<bool> OnChange() const { return Object().Require<Engine::Toggle>().OnValueChanged(); }
  /// Reports only if that is a change.
  void Initialize(bool isOn) { Object().Require<Engine::Toggle>().SetIsOn(isOn); }
};

/// Reports the changes of a slider, and writes its value into the label "valueText" if there is one.
class SliderUI final : public Engine::Component {
 public:
  [[nodiscard]] Stream<float> OnChange() const { return changed_; }
  /// Truncated towards zero.
  [[nodiscard]] Stream<int> OnChangeInt() const { return changedInt_; }
  [[nodiscard]] Stream<> OnChangeEnd() const { return GetSlider().OnReleased(); }
  void Initialize(float value) { GetSlider().SetValue(value); }
  void Initialize(int value);

 private:
  void Awake() override;
  [[nodiscard]] Engine::Slider& GetSlider() const { return slider_ ? *slider_ : Object().Require<Engine::Slider>(); }

  Engine::OptionalRef<Engine::Slider> slider_{this, "slider"};
  Engine::OptionalRef<Engine::Label> valueText_{this, "valueText"};
  Subject<float> changed_;
  Subject<int> changedInt_;
};

class IOnOffToggleRenderer {
 public:
  virtual ~IOnOffToggleRenderer() = default;
  virtual void Initialize(bool isOn) = 0;
};

class IOnOffToggleObservable {
 public:
  virtual ~IOnOffToggleObservable() = default;
  /// Every change of the state, also one that `Initialize` makes.
  [[nodiscard]] virtual Stream<bool> TappedButton() const = 0;
};

/// A toggle that plays the states "SelectOn" and "SelectOff" of its object's animator.
class ToggleButton final : public Engine::Component, public IOnOffToggleRenderer, public IOnOffToggleObservable {
 public:
  [[nodiscard]] Stream<bool> TappedButton() const override { return tapped_; }
  /// Sets the toggle, and shows that with no animation.
  void Initialize(bool isOn) override;
  /// Plays the animation alone.
  void SetOnOff(bool isOn);

 private:
  void Awake() override;
  void OnEnable() override;

  Subject<bool> tapped_;
};

}  // namespace Vorlan::Presentation::Common::View
