/*
 * Helpers that search a scene object's subtree, add up positions along its parents, and recolour a
 * button.
 */
#include "App/Extensions/SceneObjectExtensions.h"

#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Extensions {

using namespace Engine;

SceneObject* FindTransform(SceneObject& object, std::string_view name) {
  const SceneObject* holder = object.FindIf([&](SceneObject& each) { return each.Find(name) != nullptr; }, Inactive::Include);
  return holder ? holder->Find(name) : nullptr;
}

Vector3 GetRootLocalPosition(const SceneObject& object) {
  Vector3 position = object.LocalPosition();
  for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    // Scaling precedes the offset, which is already in the next parent's units: x 2 under a parent
    // scaled 3 at x 10 gives 2 * 3 + 10 = 16.
    if (!ancestor->GetComponent<Canvas>()) position = position * ancestor->LocalScale();
    position += ancestor->LocalPosition();
  }
  return position;
}

void SetSameColors(Button& button, Color color) {
  if (auto* picture = button.Object().GetComponent<Graphic>()) picture->SetTint(color);
  button.SetPressedColor(Color::White());
}

}  // namespace Vorlan::App::Extensions
