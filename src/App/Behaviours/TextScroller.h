#pragma once

#include <string>

#include "Engine/Ui/Label.h"

namespace Vorlan::App::Behaviours {

/// Moves the label with the id "label" sideways, again and again, when it is wider than this object. Distances are canvas units.
class TextScroller final : public Engine::Component {
 public:
  /// Sets the label's text, and starts over.
  void SetText(std::string text);
  /// Sets the label's text, and leaves a running scroll where it is.
  void ChangeText(std::string text);
  /// Starts over in the next frame; call it after changing the label.
  void SetReserveRestart() { isReserveRestart_ = true; }

 private:
  void Awake() override { startPosition_ = label_->Object().AnchoredPosition(); }
  void OnEnable() override { SetReserveRestart(); }
  void OnDisable() override { scrolling_.Clear(); }
  void OnRectResized() override { SetReserveRestart(); }
  void Update() override;
  Routine Scroll(float finishLine);

  Engine::Ref<Engine::Label> label_{this, "label"};
  Engine::Field<float> scrollSpeed_{this, "scrollSpeed", 100};
  /// How far past its end the text moves.
  Engine::Field<float> scrollFinishLineAddValue_{this, "scrollFinishLineAddValue", 50};
  Engine::Field<float> waitTimeBeforeScroll_{this, "waitTimeBeforeScroll", 2};
  Engine::Field<float> waitTimeAfterScroll_{this, "waitTimeAfterScroll", 2};
  Vector2 startPosition_;
  bool isReserveRestart_ = true;
  Lifetime scrolling_;
};

}  // namespace Vorlan::App::Behaviours
