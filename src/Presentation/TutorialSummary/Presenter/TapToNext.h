#pragma once

#include "Domain/TutorialSummary/UseCase/Downloader.h"

namespace Vorlan::Presentation::TutorialSummary::Presenter {

class ITapToNextRenderer {
 public:
  virtual ~ITapToNextRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class ITapToNextObservable {
 public:
  virtual ~ITapToNextObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

/// Hands the summary's prompt to its use case.
class TapToNext final : public Domain::TutorialSummary::UseCase::ITapToNextRenderable,
                        public Domain::TutorialSummary::UseCase::ITapToNextObservable {
 public:
  // The view's port is named as the use case's, which a base of this class hides.
  TapToNext(Presenter::ITapToNextRenderer& view, const Presenter::ITapToNextObservable& taps) : view_(view), taps_(taps) {}

  void Show() override { view_.Show(); }
  void Hide() override { view_.Hide(); }
  [[nodiscard]] Stream<> OnTapped() const override { return taps_.OnTapped(); }

 private:
  Presenter::ITapToNextRenderer& view_;
  const Presenter::ITapToNextObservable& taps_;
};

}  // namespace Vorlan::Presentation::TutorialSummary::Presenter
