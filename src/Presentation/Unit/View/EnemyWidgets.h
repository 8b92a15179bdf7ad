#pragma once

#include <optional>

#include "App/Behaviours/TextScroller.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UIUnitViewer.h"

namespace Vorlan::Presentation::Unit::View {

/// The marks of an enemy that is a fort or flies. Its object, their frame, shows only with one of them.
class EnemyMarks final : public Engine::Component {
 public:
  void Show(const Domain::Unit::Model::Enemy& enemy);

 private:
  Engine::Ref<Engine::SceneObject> fortMark_{this, "fortMark"};
  Engine::Ref<Engine::SceneObject> flyingMark_{this, "flyingMark"};
};

/// An enemy's face with its marks.
class EnemyIcon final : public Engine::Component {
 public:
  void SetEnemy(const Domain::Unit::Model::Enemy& enemy);
  /// Null until one is set.
  [[nodiscard]] const Domain::Unit::Model::Enemy* Enemy() const { return enemy_ ? &*enemy_ : nullptr; }
  [[nodiscard]] Stream<EnemyIcon*> OnTap() {
    return Object().Require<Engine::Button>().OnClick().Select([this] { return this; });
  }

 private:
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Engine::SceneObject> bossMark_{this, "bossMark"};
  Engine::Ref<EnemyMarks> marks_{this, "marks"};
  std::optional<Domain::Unit::Model::Enemy> enemy_;
};

/// An enemy's name plate, which is another for a boss.
class EnemyName final : public Engine::Component {
 public:
  void Show(const Domain::Unit::Model::Enemy& enemy);

 private:
  Engine::Ref<Engine::SceneObject> enemyPlate_{this, "enemyPlate"};
  Engine::Ref<Engine::SceneObject> bossPlate_{this, "bossPlate"};
  Engine::RefList<App::Behaviours::TextScroller> names_{this, "names"};
  Engine::Ref<EnemyMarks> marks_{this, "marks"};
};

/// What a quest tells about one of its enemies; hidden when that is nothing.
class EnemyFeatures final : public Engine::Component {
 public:
  void SetText(const Domain::Unit::Model::EnemyDescription& description);

 private:
  Engine::Ref<Engine::Label> description_{this, "description"};
};

/// An enemy's battle values.
class EnemyDetailStatusFields final : public Engine::Component {
 public:
  /// Each value as it is to be read, for an enemy or fort on the field.
  struct Texts {
    std::string hp, attack, attackRange, attackSpeed, moveSpeed, attackType, physicalDefense, energyDefense;
  };

  void Show(const Domain::Unit::Model::Enemy& enemy);
  void Show(const Texts& texts);

 private:
  Engine::Ref<Engine::Label> hpText_{this, "hpText"};
  Engine::Ref<Engine::Label> attackText_{this, "attackText"};
  Engine::Ref<Engine::Label> attackRangeText_{this, "attackRangeText"};
  Engine::Ref<Engine::Label> attackSpeedText_{this, "attackSpeedText"};
  Engine::Ref<Engine::Label> moveSpeedText_{this, "moveSpeedText"};
  Engine::Ref<Engine::Label> attackTypeText_{this, "attackTypeText"};
  Engine::Ref<Engine::Label> physicalDefenseText_{this, "physicalDefenseText"};
  Engine::Ref<Engine::Label> energyDefenseText_{this, "energyDefenseText"};
};

/// An enemy's name, marks, values and description.
class EnemyDetail final : public Engine::Component {
 public:
  void SetEnemy(const Domain::Unit::Model::Enemy& enemy);

 private:
  Engine::Ref<EnemyName> enemyName_{this, "enemyName"};
  Engine::Ref<EnemyDetailStatusFields> statusFields_{this, "statusFields"};
  Engine::Ref<EnemyFeatures> enemyFeatures_{this, "enemyFeatures"};
};

/// A quest's enemies: a row of icons, the chosen one's detail and its moving figure.
class ModalEnemyList final : public Modal::View::ModalView<Domain::Unit::Model::EnemyListParameters> {
 public:
  /// The address of an enemy's figure for this modal: a fort's, a boss's (also for a named enemy), or by its kind of attack.
  static std::string PreviewPath(const Domain::Unit::Model::Enemy& enemy);

 private:
  void OnInitialize(Domain::Unit::Model::EnemyListParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void Select(EnemyIcon& icon);
  void ShowPreview(const Domain::Unit::Model::Enemy& enemy);

  Engine::Ref<UIUnitViewer> unitViewer_{this, "unitViewer"};
  Engine::TemplateRef enemyIcon_{this, "enemyIcon"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<EnemyDetail> enemyDetail_{this, "enemyDetail"};
  Engine::Ref<Engine::SceneObject> selection_{this, "selection"};
  std::vector<Engine::Handle<EnemyIcon>> icons_;
  Engine::Handle<Engine::SceneObject> preview_;
  /// The preview that is loading; a new choice or the modal's end drops it.
  Lifetime previewLoad_;
};

}  // namespace Vorlan::Presentation::Unit::View
