#pragma once

#include <string>

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Engine {

/// What buttons and the other controls share: they can be switched off, and they show a press by tinting and shrinking
/// their object with all below it.
class Control : public Component, public IPressHandler, public ISubtreeEffect {
 public:
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Whether it is enabled and interactable, and every canvas group above it is too.
  [[nodiscard]] bool Responds() const;

  void SetPressedColor(Color color) { pressedColor_ = color; }
  void SetDisabledColor(Color color) { disabledColor_ = color; }

 protected:
  void OnDisable() override { pressed_ = false; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = Responds(); }
  void OnPointerUp(const PointerEvent& event) override;
  void Modify(Paint& paint, const Rect& rect) const override;

  [[nodiscard]] bool IsPressed() const { return pressed_; }

 private:
  Field<bool> interactable_{this, "interactable", true};
  Field<Color> pressedColor_{this, "pressedColor", {0.8F, 0.8F, 0.85F, 1}};
  Field<Color> disabledColor_{this, "disabledColor", {0.5F, 0.5F, 0.58F, 1}};
  /// How far the longer side moves in under a finger, in canvas units.
  Field<float> pressDepth_{this, "pressDepth", 3};
  bool pressed_ = false;
  double releaseTime_ = -1;
};

/// Makes its object clickable, whatever it looks like.
class Button final : public Control {
 public:
  [[nodiscard]] Stream<> OnClick() const { return clicked_; }
  /// Acts as if it were clicked; nothing happens unless it `Responds`.
  void Click();

  /// The label with the id "label", which the button widgets have.
  [[nodiscard]] Label& GetLabel() const { return *label_; }
  void SetText(std::string text) { label_->SetText(std::move(text)); }

 private:
  void OnPointerClick(const PointerEvent&) override { Click(); }

  OptionalRef<Label> label_{this, "label"};
  Subject<> clicked_;
};

/// A switch that a click flips. It shows the objects with the id "on" or those with the id "off".
class Toggle final : public Control {
 public:
  [[nodiscard]] bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
  /// Each change, by the player or by `SetIsOn`.
  [[nodiscard]] Stream<bool> OnValueChanged() const { return changed_; }

  /// Writes into the labels with the id "label".
  void SetText(const std::string& text);

 private:
  void Awake() override { Show(); }
  void OnPointerClick(const PointerEvent& event) override;
  void Set(bool isOn, bool notify);
  void Show();

  Field<bool> isOn_{this, "isOn"};
  RefList<SceneObject> on_{this, "on"};
  RefList<SceneObject> off_{this, "off"};
  RefList<Label> labels_{this, "label"};
  Subject<bool> changed_;
};

/// Lets only one of the toggles below it be on.
class ToggleGroup final : public Component {
 public:
  /// Whether a click can switch off the toggle that is on.
  [[nodiscard]] bool AllowsSwitchOff() const { return allowSwitchOff_; }

 private:
  Field<bool> allowSwitchOff_{this, "allowSwitchOff"};
};

}  // namespace Vorlan::Engine
