#pragma once

#include <vector>

#include "Engine/Ui/ScrollView.h"

namespace Vorlan::App::Modal {

class AbstractModal;

/// Holds the plain scroll views of its modal at their start while that opens, and then removes itself. Every modal gets one.
class LockScroll : public Engine::Component {
 private:
  [[nodiscard]] virtual bool HoldsLoopViews() const { return false; }
  void Start() override;
  void Update() override;
  void ScrollToStart();

  AbstractModal* modal_ = nullptr;
  std::vector<Engine::Handle<Engine::ScrollView>> views_;
};

/// The same for the views that recycle their cells. A modal's template adds it where it is wanted.
class LoopLockScroll final : public LockScroll {
 private:
  [[nodiscard]] bool HoldsLoopViews() const override { return true; }
};

}  // namespace Vorlan::App::Modal
