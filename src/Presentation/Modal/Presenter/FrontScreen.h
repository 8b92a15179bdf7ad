#pragma once

#include <string>
#include <utility>

#include "App/Modal/ModalSystem.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Modal::Presenter {

/// A view in front of the curtain that is no modal: it is made when first shown, and then stays for the whole game.
template <class View>
class FrontScreen {
 public:
  FrontScreen(App::Modal::IModalCanvasLayer& canvases, std::string address) : canvases_(canvases), address_(std::move(address)) {}

  View& Show() {
    if (!view_) {
      Engine::SceneObject& panel = canvases_.GetCanvasPanel(App::Modal::Layer::OverTransition);
      view_ = Engine::Template::Load(address_)->InstantiateNamed({.parent = &panel}).template Require<View>();
    }
    view_->SetActive(true);
    return *view_;
  }

  /// False until it has been shown.
  explicit operator bool() const { return static_cast<bool>(view_); }
  View* operator->() const { return &*view_; }

 private:
  App::Modal::IModalCanvasLayer& canvases_;
  std::string address_;
  Engine::Handle<View> view_;
};

}  // namespace Vorlan::Presentation::Modal::Presenter
