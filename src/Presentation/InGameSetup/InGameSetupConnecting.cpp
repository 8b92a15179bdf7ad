#include "Presentation/InGameSetup/InGameSetupConnecting.h"

#include "Core/Format.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Presentation::InGameSetup {

using namespace Engine;

class InGameSetupConnectingView final : public Component {
 public:
  void UpdateProgress(int loadCount, int loadMax, float progress) {
    countText_->SetText(fmt::format("{} / {}", loadCount, loadMax));
    progressText_->SetText(fmt::format("{:.2f}%", progress * 100));
    bar_->SetFillAmount(progress);
    Object().SetAsLastSibling();
  }

 private:
  Ref<Label> progressText_{this, "progressText"};
  Ref<Label> countText_{this, "countText"};
  Ref<Graphic> bar_{this, "bar"};
};
VORLAN_COMPONENT(InGameSetupConnectingView);

void InGameSetupConnecting::UpdateDownloadProgress(int count, int max, float progress) {
  if (!view_) {
    SceneObject& panel = canvases_.GetCanvasPanel(App::Modal::Layer::OverTransition);
    const TemplatePtr source = Template::Load("Prefabs/InGameSetup/InGameSetupConnecting");
    view_ = source->InstantiateNamed({.parent = &panel}).Require<InGameSetupConnectingView>();
  }
  view_->UpdateProgress(count, max, progress);
}

void InGameSetupConnecting::Destroy() {
  if (const auto view = std::exchange(view_, nullptr)) view->Object().Destroy();
}

}  // namespace Vorlan::Presentation::InGameSetup
