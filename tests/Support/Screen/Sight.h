#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"

/// What a player can see of the scenes.
///
/// A target is an object's name or the end of its path ("Window/CloseButton"; "(Clone)" may be left out), or else a whole text as
/// it reads on the screen. "Cell[2]" is the third of several.
namespace Vorlan::Testing::Sight {

/// Active, not faded out, and at least partly on the screen and inside its masks.
[[nodiscard]] bool IsVisible(const Engine::SceneObject& object);
[[nodiscard]] std::vector<Engine::SceneObject*> FindAll(std::string_view target);
/// The visible texts on and below an object, without their tags.
[[nodiscard]] std::vector<std::string> TextsOf(Engine::SceneObject& object);
/// A point of the screen at which a finger would reach the object; none while it is covered or does not respond.
[[nodiscard]] std::optional<Vector2> ReachablePoint(Engine::SceneObject& object);
/// A point of the screen at which a finger would reach the link of a visible web page whose text holds `text`; none while no
/// page shows one there, as when it lies out of view or is covered.
[[nodiscard]] std::optional<Vector2> ReachableLink(std::string_view text);
/// The path and the text of each visible label that is too large for its box.
[[nodiscard]] std::vector<std::string> OverflowingLabels();
/// The visible objects, indented, with their texts and their places from the screen's top left.
[[nodiscard]] std::string Tree();

}  // namespace Vorlan::Testing::Sight
