#pragma once

#include <functional>

#include "Domain/Item/Model/SpriteAddress.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::Common::View {

using Domain::Item::Model::SpriteAddress;

/// Fills the image of its object from the downloadable content. The image is blank while it loads, the last request holds, and a
/// picture that the content lacks is warned of and shown as the `placeholder`.
class ContentImage final : public Engine::Component {
 public:
  using OnLoaded = std::function<void(const Engine::SpritePtr&)>;

  /// Also makes it visible. `onLoaded` is not called for a placeholder; `onSettled` is called either way, once the load is over.
  void Load(const SpriteAddress& address, OnLoaded onLoaded = {}, std::function<void()> onSettled = {});

  /// Hiding holds even when a load arrives afterwards.
  void SetVisible(bool isVisible);
  [[nodiscard]] bool IsVisible() const { return isVisible_; }
  [[nodiscard]] Engine::Image& GetImage() const { return Object().Require<Engine::Image>(); }

 private:
  Engine::Field<Engine::SpritePtr> placeholder_{this, "placeholder"};
  bool isVisible_ = true;
};

}  // namespace Vorlan::Presentation::Common::View
