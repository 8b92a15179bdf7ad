#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The automatic edit of a team: its priorities.
namespace Vorlan::Presentation::Team::View {

namespace TeamModel = Domain::Team::Model;

/// A button of the automatic edit, which carries its priority.
class AutoEditButton final : public Engine::Component {
 public:
  [[nodiscard]] TeamModel::AutoEditType Type() const { return static_cast<TeamModel::AutoEditType>(*type_); }
  [[nodiscard]] Stream<TeamModel::AutoEditType> OnTap() const;

 private:
  Engine::Field<int> type_{this, "autoEditType"};
};

/// Offers the priorities of the automatic edit; a tap runs it and closes.
class ModalAutoEdit final : public Modal::View::ModalView<TeamModel::AutoEditParameters> {
 protected:
  void OnInitialize(TeamModel::AutoEditParameters& parameters) override;
  /// Closes without an edit.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

 private:
  Engine::RefList<AutoEditButton> buttons_{this, "buttons"};
};

}  // namespace Vorlan::Presentation::Team::View
