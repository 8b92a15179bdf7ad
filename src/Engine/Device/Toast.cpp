/*
 * Keeps at most one toast on show: a new one removes the last, outlives scene loads and counts its
 * own age until it goes.
 */
#include "Engine/Device/Toast.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Engine {
namespace {

/// Fades its message in and out, and then removes itself.
class SystemToast final : public Component {
 public:
  void Show(std::string text) {
    message_->SetText(std::move(text));
    group_->SetAlpha(0);
  }

 private:
  void Update() override {
    age_ += Loop().UnscaledDeltaTime();
    // The nearer end decides. With 3 seconds and a fade of 0.5, ages 0.25 and 2.75 both give 0.5;
    // between the fades the value passes 1.
    group_->SetAlpha(std::min(age_, seconds_ - age_) / fadeSeconds_);
    if (age_ >= seconds_) Object().Destroy();
  }

  Ref<Label> message_{this, "message"};
  Ref<CanvasGroup> group_{this, "group"};
  Field<float> seconds_{this, "seconds"};
  Field<float> fadeSeconds_{this, "fadeSeconds"};
  float age_ = 0;
};

VORLAN_COMPONENT(SystemToast);

}  // namespace

void Toast::Show(Stage& stage, std::string text) {
  // Searched for in the persistent scene, since `SurviveLoads` below takes toasts out of the
  // active one.
  if (auto* last = stage.PersistentScene().FindComponent<SystemToast>()) last->Object().DestroyNow();
  auto& toast = Template::Load("Device/Toast")->Instantiate<SystemToast>({.scene = &stage.ActiveScene()});
  toast.Object().SurviveLoads();
  toast.Show(std::move(text));
}

}  // namespace Vorlan::Engine
