/*
 * Puts up a progress indicator on demand and feeds it the load counts. The first update finds or
 * instantiates the object through Screen, then looks up its view. Both are kept in handles, so
 * later updates go straight to the view until Destroy resets them.
 */
#include "Presentation/InGameSetup/InGameSetupConnecting.h"

#include "Core/Format.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Presentation::InGameSetup {

using namespace Engine;

class InGameSetupConnectingView final : public Component {
 public:
  void UpdateProgress(int loadCount, int loadMax, float progress) {
    countText_->SetText(fmt::format("{} / {}", loadCount, loadMax));
    // The fraction becomes a percentage with two decimals: 0.4567 reads 45.67%.
    progressText_->SetText(fmt::format("{:.2f}%", progress * 100));
    bar_->SetFillAmount(progress);
    // Repeated on each update, so that siblings added meanwhile don't end up in front.
    Object().SetAsLastSibling();
  }

 private:
  Ref<Label> progressText_{this, "progressText"};
  Ref<Label> countText_{this, "countText"};
  Ref<Graphic> bar_{this, "bar"};
};
VORLAN_COMPONENT(InGameSetupConnectingView);

SceneObject& InGameSetupConnecting::Screen() {
  if (SceneObject* held = screen_.Get()) return *held;
  // One that the scene already shows is taken up.
  SceneObject* screen = stage_.Find(Name);
  if (!screen) {
    SceneObject& panel = canvases_.GetCanvasPanel(App::Modal::Layer::OverTransition);
    screen = &Template::Load("Prefabs/InGameSetup/InGameSetupConnecting")->InstantiateNamed({.parent = &panel});
    // Screen searches the stage by this name, so a new instance must carry it to be found again.
    screen->SetName(std::string(Name));
  }
  screen_ = *screen;
  return *screen;
}

void InGameSetupConnecting::UpdateDownloadProgress(int count, int max, float progress) {
  if (!view_) {
    // A screen without the view shows no progress.
    if (auto* view = Screen().GetComponent<InGameSetupConnectingView>()) view_ = *view;
  }
  if (InGameSetupConnectingView* view = view_.Get()) view->UpdateProgress(count, max, progress);
}

void InGameSetupConnecting::Destroy() {
  if (SceneObject* screen = screen_.Get()) screen->Destroy();
  // With both handles empty, the next update starts over from the search.
  screen_ = {};
  view_ = {};
}

}  // namespace Vorlan::Presentation::InGameSetup
