#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::App::Modal {

/// The phases that modals and banners share: opening, open, closing, closed. A view plays the two animations and says when each
/// has ended.
class Openable : public Engine::Component {
 public:
  [[nodiscard]] bool IsDuringOpenAnimation() const { return isOpening_; }
  [[nodiscard]] bool IsDuringCloseAnimation() const { return isClosing_; }
  [[nodiscard]] Stream<> OnOpened() const { return opened_; }
  [[nodiscard]] Stream<> OnCloseAnimationStart() const { return closeAnimationStart_; }
  [[nodiscard]] Stream<> OnClosed() const { return closed_; }

  void Open() { PlayOpenAnimation(); }
  void PlayOpenAnimation() {
    isOpening_ = true;
    isClosing_ = false;
    OnPlayOpenAnimation();
  }
  void FinishOpenAnimation() {
    isOpening_ = false;
    opened_.OnNext();
  }

 protected:
  /// In the view's first frame, which comes after its `Initialize`.
  virtual void OnStart() {}
  virtual void OnPlayOpenAnimation() = 0;

  void BeginClosing() {
    isClosing_ = true;
    closeAnimationStart_.OnNext();
  }
  void EndClosing() {
    isClosing_ = false;
    closed_.OnNext();
  }

 private:
  void Start() final { OnStart(); }

  bool isOpening_ = false;
  bool isClosing_ = false;
  Subject<> opened_;
  Subject<> closeAnimationStart_;
  Subject<> closed_;
};

}  // namespace Vorlan::App::Modal
