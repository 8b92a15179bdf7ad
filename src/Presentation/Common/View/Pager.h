#pragma once

#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Common::View {

/// The dot of one page. Pages count from 1.
class Pager final : public Engine::Component {
 public:
  void Initialize(int page) { page_ = page; }
  [[nodiscard]] int Page() const { return page_; }
  void SetOnImage(bool isActive) { onImage_->SetActive(isActive); }

 private:
  Engine::Ref<Engine::SceneObject> onImage_{this, "onImage"};
  int page_ = 0;
};

/// A row of dots, with that of the present page lit.
class PagerGroup final : public Engine::Component {
 public:
  void Initialize(int pageMax, int nowPage);
  void SetPage(int page);

 private:
  Engine::TemplateRef pager_{this, "pager"};
};

}  // namespace Vorlan::Presentation::Common::View
