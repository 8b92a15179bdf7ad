/*
 * Ends a step's streams and searches the steps ahead of a group for an object's name.
 */
#include "Domain/Tutorial/System/Model/Tutorial.h"

#include <algorithm>
#include <ranges>

#include "Domain/Tutorial/System/Model/TutorialGroup.h"

namespace Vorlan::Domain::Tutorial::System::Model {

AbstractTutorial& AbstractTutorial::SetEndCondition(SkipConditionPtr condition) {
  skipCondition_ = std::move(condition);
  return *this;
}

// Completing the stream right after the tap is what silences a second call.
void AbstractTutorial::Close() {
  closed_.OnNext();
  closed_.OnCompleted();
}

void AbstractTutorial::End() {
  // The record is made before any listener hears the streams complete.
  if (skipCondition_) skipCondition_->EndCondition();
  closed_.OnCompleted();
  showBg_.OnCompleted();
  hideBg_.OnCompleted();
}

bool TutorialGroup::PointsAtAhead(std::string_view objectName) const {
  // A step names what it points at by a path of names, each of an object that holds the next.
  const auto within = [objectName](std::string_view path) {
    // Whole names are compared: "Menu" is found in "Root/Menu/Button" but not in "Root/MenuBar".
    // An empty path has no parts and matches nothing.
    for (const auto name : std::views::split(path, '/')) {
      if (std::string_view(name.begin(), name.end()) == objectName) return true;
    }
    return false;
  };
  return std::ranges::any_of(steps_.Ahead(), [&within](const TutorialPtr& step) {
    const std::optional<Model::TutorialObjects> objects = step->TutorialObjects();
    return objects && (within(objects->OriginalObjectName) || within(objects->OtherObjectName));
  });
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
