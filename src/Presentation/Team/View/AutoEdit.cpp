/*
 * Shows the automatic edit's priorities as buttons. Each button turns its click into the priority
 * it carries, and the modal runs the edit with it and confirms.
 */
#include "Presentation/Team/View/AutoEdit.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::Team::View {

VORLAN_COMPONENT(AutoEditButton);
VORLAN_COMPONENT(ModalAutoEdit);

Stream<TeamModel::AutoEditType> AutoEditButton::OnTap() const {
  return Object().Require<Engine::Button>().OnClick().Select([this] { return Type(); });
}

void ModalAutoEdit::OnInitialize(TeamModel::AutoEditParameters& parameters) {
  for (auto& button : buttons_) {
    // The handler refers to parameters without owning them, so they must last as long as the
    // modal's lifetime_.
    button.OnTap().Subscribe(lifetime_, [this, &parameters](TeamModel::AutoEditType type) {
      // With no editor set, a tap still confirms the modal.
      if (auto* editor = parameters.TeamAutoEdit()) editor->Execute(type);
      Confirm();
    });
  }
}

}  // namespace Vorlan::Presentation::Team::View
