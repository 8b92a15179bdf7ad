#pragma once

#include <vector>

#include "Engine/Input/PointerEvent.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "ZqLibrary/Utilities/SingletonComponent.h"

namespace Vorlan::Debug::Tools {

/// Collects taps and then clicks them all in one frame, to see how buttons cope with several fingers at once. It switches its
/// object off when it is created, so it works only once someone switches it on again.
class DebugMultipleTap final : public ZqLibrary::Utilities::SingletonComponent<DebugMultipleTap> {
 public:
  static constexpr const char* RecordingText = "同時押し実行";
  static constexpr const char* IdleText = "同時押し設定開始";

  [[nodiscard]] bool IsRecording() const { return isMultiTapCheck_; }
  [[nodiscard]] std::size_t RecordedCount() const { return pointerEventDataList_.size(); }

 private:
  void Awake() override;
  void Update() override;
  void Toggle();
  /// Clicks what lies at each recorded point, in order, then forgets the taps.
  void Replay();

  Engine::Ref<Engine::Button> startEndButton_{this, "startEndButton"};
  Engine::Ref<Engine::Label> buttonText_{this, "buttonText"};
  Engine::Ref<Engine::SceneObject> back_{this, "back"};
  Engine::Ref<Engine::SceneObject> pointerParent_{this, "pointerParent"};
  Engine::TemplateRef pointerObject_{this, "pointerObject"};
  std::vector<Engine::PointerEvent> pointerEventDataList_;
  bool isMultiTapCheck_ = false;
};

}  // namespace Vorlan::Debug::Tools
