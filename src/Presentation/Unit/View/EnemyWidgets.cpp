/*
 * Shows enemies as icons, name plates, marks, status texts and a preview figure. ModalEnemyList
 * makes one icon for each enemy in its parameters and selects the first; a tap selects another. A
 * selection moves the marker onto the icon, has EnemyDetail spread the enemy over its widgets, and
 * loads the figure asynchronously in place of the previous one.
 */
#include "Presentation/Unit/View/EnemyWidgets.h"

#include "Core/Format.h"
#include "Domain/InGame/Model/Value/Stats.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Scene/Stage.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

namespace Vorlan::Presentation::Unit::View {

namespace Model = Domain::Unit::Model;

VORLAN_COMPONENT(EnemyMarks);
VORLAN_COMPONENT(EnemyIcon);
VORLAN_COMPONENT(EnemyName);
VORLAN_COMPONENT(EnemyFeatures);
VORLAN_COMPONENT(EnemyDetailStatusFields);
VORLAN_COMPONENT_AS(EnemyDetail, "EnemyListDetail");
VORLAN_COMPONENT(ModalEnemyList);

void EnemyMarks::Show(const Model::Enemy& enemy) {
  // The whole widget is hidden when neither mark applies; an enemy that is both a fort and
  // airborne shows both.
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
  // Every label gets the name, whichever of the two plates is then shown.
  for (auto& name : names_) name.SetText(enemy.Name);
  enemyPlate_->SetActive(!enemy.IsBoss);
  bossPlate_->SetActive(enemy.IsBoss);
  marks_->Show(enemy);
}

void EnemyFeatures::SetText(const Model::EnemyDescription& description) {
  SetActive(description.IsShow());
  description_->SetText(description.Description());
}

void EnemyDetailStatusFields::Show(const Model::Enemy& enemy) {
  const auto grouped = [](int value) { return FormatNumber(value, "N0"); };
  hpText_->SetText(grouped(enemy.Hp));
  attackText_->SetText(grouped(enemy.Attack));
  attackRangeText_->SetText(grouped(enemy.AttackRange));
  physicalDefenseText_->SetText(grouped(enemy.PhysicalDefense));
  energyDefenseText_->SetText(grouped(enemy.EnergyDefense));
  attackSpeedText_->SetText(Domain::InGame::Model::AttackSpeed(enemy.AttackCoolTime).DisplayValue());
  moveSpeedText_->SetText(ToText(enemy.Speed.Normalized()));
  attackTypeText_->SetText(std::string(Domain::InGame::Model::GetName(enemy.AttackPowerType)));
}

// Takes finished texts and sets them as they are, where the other overload formats an enemy's
// numbers.
void EnemyDetailStatusFields::Show(const Texts& texts) {
  hpText_->SetText(texts.hp);
  attackText_->SetText(texts.attack);
  attackRangeText_->SetText(texts.attackRange);
  attackSpeedText_->SetText(texts.attackSpeed);
  moveSpeedText_->SetText(texts.moveSpeed);
  attackTypeText_->SetText(texts.attackType);
  physicalDefenseText_->SetText(texts.physicalDefense);
  energyDefenseText_->SetText(texts.energyDefense);
}

void EnemyDetail::SetEnemy(const Model::Enemy& enemy) {
  enemyName_->Show(enemy);
  statusFields_->Show(enemy);
  enemyFeatures_->SetText(enemy.EnemyDescription);
}

std::string ModalEnemyList::PreviewPath(const Model::Enemy& enemy) {
  using Model::AssetPaths::FigureUse;
  // The order settles overlaps: a fort that is also a boss gets the fort figure, which matches
  // ShowPreview looking for a UIFort whenever IsFort is set.
  if (enemy.IsFort) return Model::AssetPaths::FortFigure(FigureUse::UI, enemy.ResourceId);
  if (enemy.IsBoss || enemy.IsNamed) return Model::AssetPaths::BossFigure(FigureUse::UI, enemy.ResourceId);
  return Model::AssetPaths::EnemyFigure(FigureUse::UI, {enemy.ResourceId, enemy.GroundOrAir, enemy.AttackActionType});
}

void ModalEnemyList::OnInitialize(Model::EnemyListParameters& parameters) {
  // Clears the icons of an earlier initialization, which would otherwise stay beside the new ones.
  for (const auto& icon : icons_) {
    if (icon) icon->Object().Destroy();
  }
  icons_.clear();
  for (const Model::Enemy& enemy : parameters.Enemies) {
    auto& icon = enemyIcon_->Instantiate<EnemyIcon>(*content_);
    icon.Object().SetActive(true);
    icon.SetEnemy(enemy);
    icon.OnTap().Subscribe(lifetime_, [this](EnemyIcon* tapped) { Select(*tapped); });
    icons_.emplace_back(icon);
  }
  // An empty list shows no enemy at all.
  selection_->SetActive(!icons_.empty());
  if (!icons_.empty()) Select(*icons_.front());
}

void ModalEnemyList::Select(EnemyIcon& icon) {
  const Model::Enemy* enemy = icon.Enemy();
  // An icon without an enemy leaves the current selection as it is.
  if (!enemy) return;
  selection_->SetParent(&icon.Object());
  // The position is relative to the parent, so it is zeroed after the marker has moved to its new
  // icon.
  selection_->SetAnchoredPosition({});
  enemyDetail_->SetEnemy(*enemy);
  ShowPreview(*enemy);
}

void ModalEnemyList::ShowPreview(const Model::Enemy& enemy) {
  // Drops a load still under way; otherwise, after two quick taps, the first figure could arrive
  // on top of the second.
  previewLoad_.Clear();
  // The viewer lets go of the old figure before that figure is destroyed.
  unitViewer_->Reset();
  if (preview_) preview_->Destroy();
  preview_ = {};
  // Copied out because the callback may run after the enemy reference has ended.
  const bool isFort = enemy.IsFort;
  ZqLibrary::ContentDelivery::ObjectTemplateManager::GetAsync(
      ZqLibrary::ContentDelivery::ContentOf(*this), previewLoad_, PreviewPath(enemy), 0,
      [this, isFort](const Engine::TemplatePtr& figure) {
        Engine::SceneObject& copy = figure->Instantiate({.scene = &GetStage().ActiveScene()});
        // The copy is placed in the active scene, so this handle is what lets the next selection
        // destroy it.
        preview_ = Engine::Handle(copy);
        if (isFort) {
          // Components on inactive children count too. A figure without the expected one leaves
          // the viewer as Reset left it.
          if (auto* fort = copy.GetComponentInChildren<UIFort>(Engine::Inactive::Include)) unitViewer_->SetFort(*fort);
        } else if (auto* skeleton = copy.GetComponentInChildren<UISkeletonUnit>(Engine::Inactive::Include)) {
          unitViewer_->SetSkeleton(*skeleton);
        }
      });
}

}  // namespace Vorlan::Presentation::Unit::View
