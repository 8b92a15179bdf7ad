#pragma once

#include <optional>

#include "App/Behaviours/TextScroller.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/ContentImage.h"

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

}  // namespace Vorlan::Presentation::Unit::View
