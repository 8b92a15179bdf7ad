#pragma once

#include <string>
#include <vector>

#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Engine {

/// Shows one of several texts, and on a click a list from which to choose another.
class Dropdown final : public Control {
 public:
  [[nodiscard]] const std::vector<std::string>& Options() const { return options_; }
  /// Keeps the chosen index if it is still in range.
  void SetOptions(std::vector<std::string> options);
  /// The index of the chosen option; the setters clamp it.
  [[nodiscard]] int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  [[nodiscard]] Stream<int> OnValueChanged() const { return changed_; }

  void Open();
  void Close() { popup_->SetActive(false); }

 private:
  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;
  void AddOption(int index);
  void PlaceWindow();

  Field<std::vector<std::string>> options_{this, "options"};
  Field<int> value_{this, "value"};
  Field<float> maxListHeight_{this, "maxListHeight", 360};
  Ref<Label> label_{this, "label"};
  Ref<SceneObject> popup_{this, "popup"};
  Ref<Button> outside_{this, "outside"};
  Ref<SceneObject> window_{this, "window"};
  Ref<SceneObject> list_{this, "list"};
  TemplateRef option_{this, "option"};
  Subject<int> changed_;
};

}  // namespace Vorlan::Engine
