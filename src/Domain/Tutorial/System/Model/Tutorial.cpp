#include "Domain/Tutorial/System/Model/Tutorial.h"

namespace Vorlan::Domain::Tutorial::System::Model {

AbstractTutorial& AbstractTutorial::SetEndCondition(SkipConditionPtr condition) {
  skipCondition_ = std::move(condition);
  return *this;
}

void AbstractTutorial::Close() {
  closed_.OnNext();
  closed_.OnCompleted();
}

void AbstractTutorial::End() {
  if (skipCondition_) skipCondition_->EndCondition();
  closed_.OnCompleted();
  showBg_.OnCompleted();
  hideBg_.OnCompleted();
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
