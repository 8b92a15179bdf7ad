#pragma once

#include <string_view>

#include "App/Extensions/DateTimeExtensions.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::App::Extensions {

template <class T>
void SafeRemoveComponent(Engine::SceneObject& object) {
  if (T* component = object.GetComponent<T>()) component->DestroyComponent();
}

/// What `name` leads to from this object, or else from the first of its descendants that has it; active or not.
[[nodiscard]] Engine::SceneObject* FindTransform(Engine::SceneObject& object, std::string_view name);

/// The object's position in its root's parent, without rotations and without the scale of any canvas.
[[nodiscard]] Vector3 GetRootLocalPosition(const Engine::SceneObject& object);

/// Gives the button's own picture one colour, pressed or not.
void SetSameColors(Engine::Button& button, Color color);

inline void SetNormalTextColor(Engine::Label& label) { label.SetColor(Color::White()); }
inline void SetHighlightTextColor(Engine::Label& label) { label.SetColor(HighlightColor); }
inline void SetDisableTextColor(Engine::Label& label) { label.SetColor(Color::FromBytes(129, 123, 255)); }

}  // namespace Vorlan::App::Extensions
