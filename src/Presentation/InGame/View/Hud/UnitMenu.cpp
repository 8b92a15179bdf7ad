/*
 * Runs the command menu of one ally unit and the buttons inside it. OpenMenu hands the unit to the
 * buttons, and the two defined here follow its cooldowns until their next SetUnitData. Clicks
 * leave as streams, so the menu itself neither moves nor withdraws the unit. A withdrawal first
 * goes through a confirmation modal, and its stream fires only once that is confirmed.
 */
#include "Presentation/InGame/View/Hud/UnitMenu.h"

#include <cmath>

#include "Core/Format.h"
#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Engine/Graphics/Camera.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(ActiveSkillButton);
VORLAN_COMPONENT(RelocateAllyButton);
VORLAN_COMPONENT(UnitMenu);

namespace {

void ShowCoolTime(Engine::SceneObject& view, Engine::Label& text, const Battle::CoolTime& coolTime) {
  view.SetActive(coolTime.IsInCoolTime());
  text.SetText(Format("{0:F0}", coolTime.RemainingSeconds()));
}

}  // namespace

void ActiveSkillButton::SetUnitData(Battle::IAllyUnit& unit) {
  // Cleared before the early return below, so that a unit without an active skill also drops the
  // previous unit's subscriptions.
  unitLifetime_.Clear();
  Battle::IActiveSkill* skill = unit.ActiveSkill();
  Object().SetActive(skill != nullptr);
  if (!skill) return;
  // The fill depends on both the enabled flag and the cooldown, so each subscription repaints it
  // with the other's current value.
  skill->Enabled().Subscribe(unitLifetime_, [this, skill](bool enabled) {
    ChangeEnabled(enabled);
    UpdateCoolTime(skill->RemainingCoolTime().Value(), enabled);
  });
  skill->RemainingCoolTime().Subscribe(
      unitLifetime_, [this, skill](const Battle::CoolTime& coolTime) { UpdateCoolTime(coolTime, skill->Enabled().Value()); });
}

void ActiveSkillButton::ChangeEnabled(bool enable) {
  buttonGraphic_->SetColor(enable ? *normalColor_ : *disableColor_);
  button_->SetInteractable(enable);
}

void ActiveSkillButton::UpdateCoolTime(const Battle::CoolTime& coolTime, bool isEnabled) {
  ShowCoolTime(*coolTimeView_, *coolTimeText_, coolTime);
  // While the skill is disabled, a Normalize() of 0.25 gives a fill of 0.75. Once it is enabled
  // the fill is 0, whatever the cooldown says.
  coolTimeFill_->SetFillAmount(isEnabled ? 0 : 1 - coolTime.Normalize());
}

void RelocateAllyButton::SetUnitData(Battle::IAllyUnit& unit) {
  unitLifetime_.Clear();
  unit_ = &unit;
  unit.Placement().Relocator().CoolTime().Subscribe(unitLifetime_, [this](const Battle::CoolTime& coolTime) {
    ShowCoolTime(*coolTimeView_, *coolTimeText_, coolTime);
    coolTimeFill_->SetFillAmount(1 - coolTime.Normalize());
  });
}

bool RelocateAllyButton::CanRelocate() const {
  // The null and Disposed tests must stay first, since the later terms read the unit's placement
  // and status.
  return unit_ && !unit_->Disposed() && unit_->Placement().Relocator().CanRelocate().Value() &&
         !unit_->StatusCondition().IsImmobile().Value();
}

Stream<> RelocateAllyButton::OnClick() const {
  // The test runs at each click, not at subscription, so a unit that became immobile after the
  // menu opened yields no event.
  return button_->OnClick().Where([this] { return CanRelocate(); });
}

void UnitMenu::Construct(App::Modal::IModalSystem& modals, App::Sound::ISoundPlayer& sounds,
                         Service::IUnitResourceLoader& loader) {
  modals_ = &modals;
  sounds_ = &sounds;
  loader_ = &loader;
}

void UnitMenu::Awake() {
  (portrait_ ? *portrait_ : unitIcon_->Object()).SetActive(*isFunctionCloseUnitFit_);
  if (!*isFunctionCloseUnitFit_) Object().SetHints({.flows = false});
  Object().SetActive(false);
  withdrawalButton_->OnClick().Subscribe(lifetime_, [this] { ConfirmWithdrawal(); });
  // This only plays the sound. Subscribers to OnDecideActiveSkillAsObservable get the same click.
  activeSkillButton_->OnClick().Subscribe(lifetime_, [this] {
    if (sounds_) sounds_->PlaySe(App::Sound::Se::ExecuteActiveSkill);
  });
}

Stream<Battle::IAllyUnit*> UnitMenu::OnRelocateAsObservable() const {
  // unit_ is read at the click, so one subscription serves whichever unit the menu was last opened
  // for.
  return relocateButton_->OnClick().Select([this] { return unit_; });
}

void UnitMenu::OpenMenu(Battle::IAllyUnit& unit) {
  unit_ = &unit;
  activeSkillButton_->SetUnitData(unit);
  relocateButton_->SetUnitData(unit);
  specialSkillButton_->SetUnitData(unit);
  // Only the fixed panel shows the icon. Renewing iconLoad_ gives up the previous unit's load, so
  // that a late sprite cannot replace the new one.
  if (loader_ && *isFunctionCloseUnitFit_) {
    Vorlan::Start(iconLoad_.Renew(), loader_->LoadAllyUnitIconAsync(
                                         unit.ResourceId(), [this](const auto& sprite) { unitIcon_->SetSprite(sprite); }));
  }
  Object().SetActive(true);
  // Sent last, when the buttons already hold the unit and the menu is visible.
  opened_.OnNext(unit_);
}

void UnitMenu::CloseMenu() {
  // unit_ is kept, so Unit() still returns the last unit after closing.
  Object().SetActive(false);
  closed_.OnNext();
}

void UnitMenu::LateUpdate() {
  if (!unit_ || *isFunctionCloseUnitFit_ || unit_->Disposed()) return;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  // A canvas's world is the screen.
  const Vector2 screen = camera->WorldToScreenPoint(unit_->BodyArea().Position().ToVector2());
  Object().SetPosition(Vector3::From(screen));
}

void UnitMenu::ConfirmWithdrawal() {
  if (!unit_ || !modals_) return;
  constexpr int FontSize = 24;
  const auto question = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>(
      Format("帰還させますか？（帰還によるコスト+{0:N0}）", unit_->CostRecoverValue().Value()),
      "帰還させたユニットはクールタイム経過後に再出撃する事ができます\n選択したユニットを帰還させますか？", "帰還", "キャンセル",
      FontSize);
  // The unit is captured when the question is asked, so opening the menu for another unit
  // meanwhile does not change which one is withdrawn. Subscribing before Open means that no
  // confirmation can be missed.
  question->OnConfirmed().Subscribe(question_.Renew(), [this, unit = unit_] { withdrawal_.OnNext(unit); });
  modals_->Open(question);
  if (sounds_) sounds_->PlaySe(App::Sound::Se::PushButton);
}

}  // namespace Vorlan::Presentation::InGame::View
