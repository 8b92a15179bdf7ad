#include <string>

#include "App/ScrollRect/LoopScrollView.h"
#include "App/ScrollRect/ScrollViewAnimation.h"
#include "Engine/Ui/Label.h"

// The smallest use of a loop scroll view, as the gallery shows it.
namespace Vorlan::App::ScrollRect {
namespace {

using SampleItem = ItemList<std::string>;

/// A cell that shows its text.
class SampleItemView final : public Engine::Component, public IItemView<std::string> {
 private:
  void Show(const std::string& text) override { label_->SetText(text); }

  Engine::Ref<Engine::Label> label_{this, "label"};
};

/// Fills the list of its object with twenty texts that repeat without end.
class SampleLoopScrollViewInitializer final : public Engine::Component {
 private:
  static constexpr int Count = 20;

  void Start() override {
    std::vector<std::string> texts;
    for (int i = 0; i < Count; ++i) texts.push_back(fmt::format("text {}", i));
    auto& list = Object().Require<LoopScrollView>();
    list.SetIsInfinite(true);
    list.SetSpawnCount(Count);
    list.Initialize(cell_.Get(), SampleItem(std::move(texts)));
    if (auto* entrance = Object().GetComponent<ScrollViewAnimation>()) entrance->PlayAnimation();
  }

  Engine::TemplateRef cell_{this, "cell"};
};

VORLAN_COMPONENT(SampleItemView);
VORLAN_COMPONENT(SampleLoopScrollViewInitializer);

}  // namespace
}  // namespace Vorlan::App::ScrollRect
