#include "Presentation/Unit/View/EnemyWidgets.h"

#include "Domain/Unit/Model/AssetPaths.h"

namespace Vorlan::Presentation::Unit::View {

namespace Model = Domain::Unit::Model;

VORLAN_COMPONENT(EnemyMarks);
VORLAN_COMPONENT(EnemyIcon);
VORLAN_COMPONENT(EnemyName);
VORLAN_COMPONENT(EnemyFeatures);

void EnemyMarks::Show(const Model::Enemy& enemy) {
  SetActive(enemy.IsFort || enemy.IsAir());
  fortMark_->SetActive(enemy.IsFort);
  flyingMark_->SetActive(enemy.IsAir());
}

void EnemyIcon::SetEnemy(const Model::Enemy& enemy) {
  enemy_ = enemy;
  image_->Load(Model::AssetPaths::EnemyIcon(enemy.ResourceId));
  bossMark_->SetActive(enemy.IsBoss);
  marks_->Show(enemy);
}

void EnemyName::Show(const Model::Enemy& enemy) {
  for (auto& name : names_) name.SetText(enemy.Name);
  enemyPlate_->SetActive(!enemy.IsBoss);
  bossPlate_->SetActive(enemy.IsBoss);
  marks_->Show(enemy);
}

void EnemyFeatures::SetText(const Model::EnemyDescription& description) {
  SetActive(description.IsShow());
  description_->SetText(description.Description());
}

}  // namespace Vorlan::Presentation::Unit::View
