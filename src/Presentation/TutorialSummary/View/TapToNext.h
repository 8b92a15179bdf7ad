#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Presentation/TutorialSummary/Presenter/TapToNext.h"

namespace Vorlan::Presentation::TutorialSummary::View {

/// The prompt to tap on. While it shows, each frame with a finger on the screen is a tap.
class TapToNext final : public Engine::Component, public Presenter::ITapToNextRenderer, public Presenter::ITapToNextObservable {
 public:
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnTapped() const override { return tapped_; }

 private:
  void Update() override;

  Subject<> tapped_;
};

}  // namespace Vorlan::Presentation::TutorialSummary::View
