#include "App/Input/ScreenTapEffector.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Input {

VORLAN_COMPONENT(ScreenTapEffector);

void ScreenTapEffector::Construct(const IInputModule& input, const FrameLoop& loop) {
  tapEffect_->SetActive(false);
  loop.OnUpdate().Subscribe(lifetime_, [this, &input] {
    if (input.GetPointerDown()) return ShowAt(input.GetPointerPosition().XY());
    // The ring lets its first sizes go as it grows, and a tap that made them in its own frame held that frame whenever a worker
    // was drawing from the same drawing, as one is while the ring of the tap before grows, or the frame had spent its time for
    // small pictures. The ring's pixels at its first and largest sizes are begun in the frames without a tap instead, which
    // costs nothing while they are there.
    if (Object().ActiveInHierarchy()) tapEffect_->Require<Engine::ParticleSystem>().PrefetchParticles();
  });
}

void ScreenTapEffector::ShowAt(Vector2 screenPoint) {
  tapEffect_->SetActive(false);  // Clears the last tap's particles.
  tapEffect_->SetLocalPosition(Vector3::From(Engine::ScreenToLocal(*tapEffect_->Parent(), screenPoint)));
  tapEffect_->SetActive(true);
  tapEffect_->Require<Engine::ParticleSystem>().Play();
}

}  // namespace Vorlan::App::Input
