#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Domain/Unit/Model/Unison.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"
#include "Presentation/Unit/View/UnitIcon.h"

/// The unisons that the shown team activates.
namespace Vorlan::Presentation::Team::View {

/// One activated unison: its texts and the team's units that share it.
class Unison final : public Engine::Component {
 public:
  void SetUnison(const Domain::Unit::Model::UnisonUnits& unisonUnits);

 private:
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> conditionText_{this, "conditionText"};
  Engine::Ref<Engine::Label> detailText_{this, "detailText"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef unitIcon_{this, "unitIcon"};
};

/// The unisons that the shown team activates.
class UnisonList final : public Engine::Component {
 public:
  void SetUnisonList(const std::vector<Domain::Unit::Model::UnisonUnits>& list);

 private:
  Engine::OptionalRef<Engine::ScrollView> scroll_{this, "scroll"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef unison_{this, "unison"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  std::vector<Engine::Handle<Unison>> unisons_;
};

}  // namespace Vorlan::Presentation::Team::View
