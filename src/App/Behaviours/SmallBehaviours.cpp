#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Graphic.h"

// Components that templates name and no code calls.
namespace Vorlan::App::Behaviours {
namespace {

using namespace Engine;

/// Switches its object off when that first wakes.
class AutoHide final : public Component {
  void Awake() override { SetActive(false); }
};

/// Lets its object survive scene loads, unless one of that name is there already.
class DontDestroyObject final : public Component {
  void Awake() override {
    const SceneObject* first = GetStage().Find(Object().Name());
    first&& first != &Object() ? Object().Destroy() : Object().SurviveLoads();
  }
};

/// Copies one property of its object's graphic to the graphics with the id "targets", every frame.
template <Color (Graphic::*Get)() const, void (Graphic::*Set)(Color)>
class ColorSynchronizer final : public Component {
  void LateUpdate() override {
    const Graphic* base = Object().template GetComponent<Graphic>();
    for (std::size_t i = 0; base && i < targets_.size(); ++i) {
      if (Graphic* target = targets_.Get(i)) (target->*Set)((base->*Get)());
    }
  }

  RefList<Graphic> targets_{this, "targets"};
};

using GraphicColorSyncronizer = ColorSynchronizer<&Graphic::GetColor, &Graphic::SetColor>;
using CanvasRendererColorSynchronizer = ColorSynchronizer<&Graphic::Tint, &Graphic::SetTint>;

VORLAN_COMPONENT(AutoHide);
VORLAN_COMPONENT(DontDestroyObject);
VORLAN_COMPONENT(GraphicColorSyncronizer);
VORLAN_COMPONENT(CanvasRendererColorSynchronizer);

}  // namespace
}  // namespace Vorlan::App::Behaviours
