#include "App/Input/ScreenTapEffector.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Input {

VORLAN_COMPONENT(ScreenTapEffector);

void ScreenTapEffector::Construct(const IInputModule& input) {
  tapEffect_->SetActive(false);
  Frames::EveryUpdate().Subscribe(lifetime_, [this, &input] {
    if (input.GetPointerDown()) ShowAt(input.GetPointerPosition().XY());
  });
}

void ScreenTapEffector::ShowAt(Vector2 screenPoint) {
  tapEffect_->SetActive(false);  // Clears the last tap's particles.
  tapEffect_->SetLocalPosition(Vector3::From(Engine::ScreenToLocal(*tapEffect_->Parent(), screenPoint)));
  tapEffect_->SetActive(true);
  tapEffect_->Require<Engine::ParticleSystem>().Play();
}

}  // namespace Vorlan::App::Input
