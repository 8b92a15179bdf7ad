/*
 * Builds the login bonus menu and plays its stamps, from the single reward icon up to the view
 * that holds the sheets. The view makes or refills a sheet for each model, the sheet makes its day
 * cells, and the cells fill their icons. Readiness is counted on the way back up, and the first
 * sheet shows when its own count is full. At a login today's cell is held back and stamped on a
 * timer, and the end of the stamp drives the band and the received reward. Lifetimes are cleared
 * before a rebuild, so old cells and timers cannot reach new data.
 */
#include "Presentation/LoginBonus/View/LoginBonusViews.h"

#include <cmath>
#include <numbers>

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Animation/Tweens.h"
#include "Presentation/Unit/View/UIUnitViewer.h"

namespace Vorlan::Presentation::LoginBonus::View {

using Common::View::SpriteAddress;
using Model::LoginBonusItemIconStatus;

VORLAN_COMPONENT(LoginBonusItemIcon);
VORLAN_COMPONENT(LoginBonusRewardCell);
VORLAN_COMPONENT(NormalLoginBonus);
VORLAN_COMPONENT(SortieLoginBonusCell);
VORLAN_COMPONENT(SortieCellLine);
VORLAN_COMPONENT(SortieLoginBonus);
VORLAN_COMPONENT(LoginBonusTopView);

namespace {
constexpr const char* SheetFolder = "Sprites/02_UI/014_LoginBonus";
constexpr float BlackAlpha = 0.8F;
}  // namespace

// The reward icon.

void LoginBonusItemIcon::Awake() {
  // Leaving this state is the sign that the stamp has finished; the reward is sent from model_, so
  // it is the one set last.
  animator_->OnStateExit("LoginBonus_ItemGetBand_Get").Subscribe(lifetime_, [this](const std::string&) {
    finished_.OnNext(model_);
  });
}

void LoginBonusItemIcon::OnEnable() {
  // Enabling the object sets the remembered trigger again, so an icon whose sheet was hidden comes
  // back with its stamp.
  if (!selectAnimationTrigger_.empty()) animator_->SetTrigger(selectAnimationTrigger_);
}

void LoginBonusItemIcon::SetData(const Model::LoginBonusRewardModel& model) {
  Object().SetActive(true);
  // A refilled icon starts bright; Apply darkens it again if its status asks for that.
  blackImage_->SetEnabled(false);
  model_ = model;
  // A reward whose picture cannot be had still counts as ready, or its sheet would never show.
  itemIcon_->SetIcon(model.Reward.Item, {}, lifetime_.Guard([this] { completed_.OnNext(); }));
  for (Engine::SceneObject& object : amountObjects_) object.SetActive(model.IsDisplayAmountText);
  amountText_->SetText(Format("×{0}", model.Reward.Amount));
}

void LoginBonusItemIcon::Show(bool isToday) {
  // Both calls run for today's reward at a login: the empty look is chosen first, and the status
  // then replaces it unless it is None, which chooses nothing.
  if (model_.IsLogin && isToday) Apply(LoginBonusItemIconStatus::NotReceived);
  Apply(model_.Status);
}

void LoginBonusItemIcon::Apply(LoginBonusItemIconStatus status) {
  switch (status) {
    case LoginBonusItemIconStatus::NowGet:
      // Nothing follows this fade, because the stamp is chosen at once and plays while the icon
      // darkens.
      FadeBlack([] {});
      Choose("Get");
      break;
    case LoginBonusItemIconStatus::Gotten:
      Choose("Gotten");
      // A reward taken earlier is dark from the start, with no fade. If a fade was started before,
      // its end value is the same.
      blackImage_->SetEnabled(true);
      blackImage_->SetAlpha(BlackAlpha);
      break;
    case LoginBonusItemIconStatus::NotReceived:
      Choose("Empty");
      break;
    case LoginBonusItemIconStatus::None:
      break;
  }
}

void LoginBonusItemIcon::FadeBlack(std::function<void()> then) {
  // Ends an earlier fade first, or two tweens would set the same alpha. The new one runs from 0 to
  // 0.8 in 0.2 seconds and then calls the given step.
  fade_.Clear();
  blackImage_->SetEnabled(true);
  blackImage_->SetAlpha(0);
  Engine::Tweens::Fade(fade_, *blackImage_, BlackAlpha, 0.2F).SetEase(Engine::Ease::Linear).OnComplete(std::move(then));
}

// Remembers the trigger and sets it as soon as the animator is initialized. Clearing trigger_
// drops an older wait, so two quick choices, such as Empty and then Get, set only the second.
void LoginBonusItemIcon::Choose(std::string trigger) {
  selectAnimationTrigger_ = std::move(trigger);
  trigger_.Clear();
  Frames::EveryValueChanged([this] {
    return animator_->IsInitialized();
  }).First([](bool isInitialized) {
      return isInitialized;
    }).Subscribe(trigger_, [this](bool) { animator_->SetTrigger(selectAnimationTrigger_); });
}

void LoginBonusItemIcon::ShowGetAnimation() {
  // The trigger is set directly and not through Choose, so this needs an animator that is already
  // initialized.
  FadeBlack([this] { animator_->SetTrigger("Get"); });
}

// The standard layout.

void LoginBonusRewardCell::SetData(const Model::LoginBonusRewardCellModel& model) {
  // Drops the subscriptions of an earlier fill, which would otherwise count each picture twice.
  counting_.Clear();
  assetCompleteCount_ = 0;
  // Subscribed before the icons are filled below, since a picture that is at hand may report
  // during the call.
  normal_->OnCompleteAsset().Subscribe(counting_, [this] { Count(); });
  adReward_->OnCompleteAsset().Subscribe(counting_, [this] { Count(); });
  BaseLoginBonusRewardCell::SetData(model);
  dayText_->SetText(Format("{0}日目", model.Days));
  normal_->SetData(model.Normal);
  if (model.AdReward) {
    adReward_->SetData(*model.AdReward);
  } else {
    // A day without an advert reward has nothing to wait for there.
    adReward_->Object().SetActive(false);
    Count();
  }
  for (Engine::SceneObject& effect : todayRewardEffect_) effect.SetActive(model.IsTodayReward);
}

void LoginBonusRewardCell::Count() {
  // Tested for equality, so a report beyond the expected number does not announce the day again.
  if (++assetCompleteCount_ == EXPECTED_ASSET_COUNT) completed_.OnNext();
}

void LoginBonusRewardCell::Show() {
  normal_->Show(model_.IsTodayReward);
  // A day without an advert reward has its second icon switched off, and there is no status to
  // show on it.
  if (model_.AdReward) adReward_->Show(model_.IsTodayReward);
}

// Goes through the cells in day order and returns the first that is today's. Null means that no
// day is, and the sheets then skip the stamp.
BaseLoginBonusRewardCell* LoginBonusSheet::TodayCell() const {
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    if (cell->IsTodayReward()) return cell;
  }
  return nullptr;
}

void LoginBonusSheet::ShowBand(const char* trigger) {
  completeBand_->Object().SetActive(true);
  completeBand_->SetTrigger(trigger);
}

void LoginBonusSheet::LoadBackground(const std::string& name, std::function<void()> then) {
  // After a second SetData the callback of the first request must not run, for it would act on a
  // sheet that has moved on.
  loading_.Clear();
  // The sheet is built whether or not its picture came.
  backgroundImage_->Load(SpriteAddress::In(SheetFolder, name), {}, loading_.Guard(std::move(then)));
}

void NormalLoginBonus::Awake() {
  // Stays hidden until the background request has ended, and after that shows only at a login.
  closeButton_->Object().SetActive(false);
  // The id is read at the click, so a refilled sheet sends the id of its current model.
  adSkipEffectView_->OnAdPlayButtonClicked().Subscribe(lifetime_, [this] { playAd_.OnNext(model_.LoginBonusSettingId); });
  adSkipEffectView_->OnAdSkipButtonClicked().Subscribe(lifetime_, [this] { adPass_.OnNext(model_.LoginBonusSettingId); });
}

std::vector<BaseLoginBonusRewardCell*> NormalLoginBonus::Cells() const {
  std::vector<BaseLoginBonusRewardCell*> cells;
  for (const auto& cell : cells_) {
    if (cell) cells.push_back(cell.Get());
  }
  return cells;
}

void NormalLoginBonus::SetData(const Model::LoginBonusTopViewModel& model) {
  model_ = model;
  // Cleared before the cells are destroyed, so no old cell can add to the new count or touch the
  // band.
  cellsLifetime_.Clear();
  for (const auto& cell : cells_) {
    if (cell) cell->Object().Destroy();
  }
  cells_.clear();
  assetCompleteCount_ = 0;
  // Each cell's callback captures this number, so the count is checked against the days of this
  // fill.
  const std::size_t total = model.LoginBonusRewardCellModels.size();
  for (const Model::LoginBonusRewardCellModel& day : model.LoginBonusRewardCellModels) {
    auto& cell = cell_->Instantiate<LoginBonusRewardCell>(*cellParent_);
    cells_.emplace_back(cell);
    // Runs when a day's stamp is done: the band comes in if that completed the sheet, and
    // otherwise it is hidden.
    cell.OnReceived().Subscribe(cellsLifetime_, [this](const Model::LoginBonusRewardModel&) {
      if (model_.IsComplete) {
        ShowBand("Show");
      } else {
        HideBand();
      }
    });
    cell.OnCompleteAsset().Subscribe(cellsLifetime_, [this, total] {
      // With 7 days, the seventh report makes the sheet ready. The background is not part of this
      // count.
      if (++assetCompleteCount_ == static_cast<int>(total)) completed_.OnNext();
    });
    // Comes after both subscriptions, so a day that is ready at once is still counted.
    cell.SetData(day);
  }
  adSkipEffectView_->SetButtonInteractable(model.IsAdRewardReceive);
  LoadBackground(Format("login_bonus_bg_{0}", model.LoginBonusSheetGroup.BackGroundId), [this, total] {
    closeButton_->Object().SetActive(model_.IsLogin);
    adSkipEffectView_->Initialize(model_.IsPassEffect);
    // A sheet without days has no pictures to wait for.
    if (total == 0) completed_.OnNext();
  });
}

void NormalLoginBonus::UpdateBand() {
  // Outside a login a complete sheet shows its band already finished. At a login the band is left
  // as it is, since the stamp decides when it comes.
  if (!model_.IsComplete) return HideBand();
  if (!model_.IsLogin) ShowBand("Finish");
}

void NormalLoginBonus::Show(bool visible) {
  // The object is made active before the cells are shown, as their animators and timers work on a
  // sheet that is on screen.
  Object().SetActive(visible);
  if (!visible) return;
  // Drops the timers of an earlier showing, or today's reward could be stamped twice.
  animation_.Clear();
  BaseLoginBonusRewardCell* today = model_.IsLogin ? TodayCell() : nullptr;
  if (!model_.IsLogin) UpdateBand();
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    // Today's cell is left out at a login, because the timer below stamps it. Outside a login
    // today is null and no cell is skipped.
    if (cell != today) cell->Show();
  }
  if (!today) return;
  // SetData destroys the cells but does not clear animation_, so the timer may outlive its cell
  // and has to check the handle.
  const Engine::Handle<BaseLoginBonusRewardCell> target(today);
  Frames::Timer(0.5F).Subscribe(animation_, [target] {
    if (target) target->ShowTodayGet();
  });
  // Counted from the showing and not from the stamp, so a complete sheet gets its band half a
  // second after the stamp begins.
  Frames::Timer(1.0F).Subscribe(animation_, [this] {
    if (model_.IsComplete) ShowBand("Finish");
  });
}

void NormalLoginBonus::UpdateAdReward(const Model::LoginBonusTopViewModel& model,
                                      const Model::LoginBonusAdRewardGroupModel& granted) {
  // Only the model is replaced. The cells stay, so the one that was granted can play its stamp in
  // place.
  model_ = model;
  for (const auto& cell : cells_) {
    // The grant names its day by sequence number; the first cell that matches plays, and with no
    // match nothing does.
    if (cell && cell->SequenceNum == granted.SequenceNum) {
      cell->PlayAdRewardGet();
      break;
    }
  }
  // Stays off until the next SetData sets it from the model again.
  adSkipEffectView_->SetButtonInteractable(false);
}

// The path layout.

void SortieLoginBonusCell::SetData(const Model::LoginBonusRewardCellModel& model) {
  BaseLoginBonusRewardCell::SetData(model);
  reward_->SetData(model.Normal);
  // Day 0 is the starting point of the path and not a day with a reward, so it shows only its
  // start picture.
  const bool isStart = model.Days == 0;
  startObject_->SetActive(isStart);
  dayParents_->SetActive(!isStart);
  if (isStart) {
    onCell_->SetActive(false);
    // Has to follow the reward's SetData above, which switches the icon's object on.
    reward_->Object().SetActive(false);
    return;
  }
  std::string digits;
  // Each digit is put through the format by itself. With a format of [{0}], day 12 becomes [1][2],
  // which lets a format dress every digit singly.
  for (const char digit : std::to_string(model.Days)) digits += Format(*dayTextFormat_, std::string(1, digit));
  // Both labels get the text, and the switches below leave only the one for today or for another
  // day visible.
  onDayText_->SetText(digits);
  offDayText_->SetText(digits);
  const bool isToday = model.IsTodayReward;
  onDayText_->Object().SetActive(isToday);
  offDayText_->Object().SetActive(!isToday);
  dayOn_->SetActive(isToday);
  dayOff_->SetActive(!isToday);
  onCell_->SetActive(isToday);
  offCell_->SetActive(!isToday);
}

// Lays a bar between two points by its middle, length and angle. From (0, 0) to (100, 100) the
// middle is (50, 50), the length about 141.4 and the rotation 45 degrees.
void SortieCellLine::Set(Vector2 start, Vector2 end) {
  const Vector2 span = end - start;
  Object().SetAnchoredPosition({(start.x + end.x) / 2, (start.y + end.y) / 2});
  Object().SetSize({span.Magnitude(), *lineWidth_});
  Object().SetLocalRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}

// Leaves out cells whose object is gone, so callers may use each pointer without a check, but must
// not keep it past a rebuild.
std::vector<BaseLoginBonusRewardCell*> SortieLoginBonus::Cells() const {
  std::vector<BaseLoginBonusRewardCell*> cells;
  for (const auto& cell : cells_) {
    if (cell) cells.push_back(cell.Get());
  }
  return cells;
}

void SortieLoginBonus::SetData(const Model::LoginBonusTopViewModel& model) {
  model_ = model;
  // Readiness starts over with every fill; CountCompletion needs three reports after this.
  loadCompleteCount_ = 0;
  const std::string id = std::to_string(model.LoginBonusSheetGroup.BackGroundId);
  // The logo is not counted, so the sheet can be ready before it is in.
  logoImage_->Load(SpriteAddress::In(SheetFolder, "special_login_bonus_logo_" + id));
  LoadBackground("special_login_bonus_bg_" + id, [this] {
    closeButton_->Object().SetActive(model_.IsLogin);
    // Build goes first: it clears cellsLifetime_, which the figure requests then use, and it
    // places the cells whose positions PlaceFigures reads.
    Build();
    PlaceFigures();
  });
}

void SortieLoginBonus::Build() {
  // Ends the old cells' subscriptions and any figure request still under way before the path is
  // rebuilt.
  cellsLifetime_.Clear();
  for (const auto& cell : cells_) {
    if (cell) cell->Object().Destroy();
  }
  cells_.clear();
  // The lines are not kept in a list, so they are removed as children of their parent.
  lineParent_->DestroyChildren();
  assetCompleteCount_ = 0;
  const int total = static_cast<int>(model_.LoginBonusRewardCellModels.size());
  for (const Model::LoginBonusRewardCellModel& day : model_.LoginBonusRewardCellModels) {
    auto& cell = cell_->Instantiate<SortieLoginBonusCell>(*cellParent_);
    cell.OnCompleteAsset().Subscribe(cellsLifetime_, [this, total] {
      // All days together make up one of the three parts of readiness.
      if (++assetCompleteCount_ == total) CountCompletion();
    });
    cell.SetData(day);
    cells_.emplace_back(cell);
    cell.OnReceived().Subscribe(cellsLifetime_, [this](const Model::LoginBonusRewardModel& reward) { GetReward(reward); });
    cell.Object().SetAnchoredPosition({static_cast<float>(day.Normal.PosX), static_cast<float>(day.Normal.PosY)});
  }
  // Without days no cell would report, and the sheet would never be ready.
  if (total == 0) CountCompletion();
  // Each line joins a cell to the one before it, and the first begins at the start cell, so 5
  // cells give 5 lines. The cells were placed in the loop above, which is why this is a loop of
  // its own.
  Vector2 from = startCell_->AnchoredPosition();
  for (const auto& cell : cells_) {
    const Vector2 to = cell->Object().AnchoredPosition();
    line_->Instantiate<SortieCellLine>(*lineParent_).Set(from, to);
    from = to;
  }
}

Vector2 SortieLoginBonus::PositionOf(int index) const {
  // An index outside the path, or a cell that is gone, stands for the start. Callers rely on this
  // when they pass -1 or less.
  if (index < 0 || index >= static_cast<int>(cells_.size()) || !cells_[index]) return startCell_->AnchoredPosition();
  return cells_[index]->Object().AnchoredPosition();
}

void SortieLoginBonus::PlaceFigures() {
  int today = -1;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i] && cells_[i]->IsTodayReward()) today = static_cast<int>(i);
  }
  // At the login the hero still stands a day short, and moves there when the sheet shows.
  unit_->SetAnchoredPosition(PositionOf(model_.IsLogin ? today - 1 : today));
  // Figures of an earlier fill would otherwise remain beside the new ones.
  unit_->DestroyChildren();
  enemy_->DestroyChildren();
  const auto& sheet = model_.LoginBonusSheetGroup;
  using Unit::View::UiUnitResourceLoader;
  // A missing hero or foe, or one whose figure fails to load, leaves an empty place, and the sheet is ready all the same.
  const auto counted = cellsLifetime_.Guard([this](const std::string&) { CountCompletion(); });
  if (sheet.Unit) {
    UiUnitResourceLoader::LoadAllyUnitObjectTemplateAsync(cellsLifetime_, sheet.Unit->UniType, sheet.Unit->ResourceId,
                                                          cellsLifetime_.Guard([this](const Engine::TemplatePtr& figure) {
                                                            unitFigure_ = Stand(figure, *unit_, true);
                                                            if (unitFigure_) {
                                                              // The hero's blow plays the foe's damage, and the
                                                              // end of that damage is what Show waits for on the
                                                              // last day.
                                                              unitFigure_->Animator().OnAttackImpact().Subscribe(
                                                                  cellsLifetime_, [this] {
                                                                    if (enemyFigure_) enemyFigure_->Animator().Damage(false);
                                                                  });
                                                            }
                                                            // Counted even when Stand gave null, so a figure
                                                            // that cannot be used does not hold the sheet back.
                                                            CountCompletion();
                                                          }),
                                                          counted);
  } else {
    CountCompletion();
  }
  // A complete sheet that is opened outside a login shows no foe, as it was beaten when the last
  // day was stamped.
  const bool hasFoe = sheet.UnitEnemy && !(model_.IsComplete && !model_.IsLogin);
  enemy_->SetActive(hasFoe);
  // An absent foe still counts as one of the three parts.
  if (!hasFoe) return CountCompletion();
  const Vector2 end = PositionOf(static_cast<int>(cells_.size()) - 1);
  // The foe stands 100 to the right of the last cell: for a cell at x 400, at x 500.
  enemy_->SetAnchoredPosition({end.x + 100, end.y});
  UiUnitResourceLoader::LoadEnemyObjectTemplateAsync(cellsLifetime_, sheet.UnitEnemy->ResourceId, sheet.UnitEnemy->GroundOrAir,
                                                     sheet.UnitEnemy->AttackActionType,
                                                     cellsLifetime_.Guard([this](const Engine::TemplatePtr& figure) {
                                                       enemyFigure_ = Stand(figure, *enemy_, false);
                                                       CountCompletion();
                                                     }),
                                                     counted);
}

// Makes a figure under its place, scales and lifts it, and starts its idle motion. It gives null
// when there is no template or the figure has no UISkeletonUnit, and callers treat null as an
// empty place.
Unit::View::UISkeletonUnit* SortieLoginBonus::Stand(const Engine::TemplatePtr& figure, Engine::SceneObject& place, bool isRight) {
  if (!figure) return nullptr;
  auto* unit = figure->Instantiate(place).GetComponent<Unit::View::UISkeletonUnit>();
  if (!unit) return nullptr;
  unit->Object().SetLocalScale({*unitScale_, *unitScale_, 1});
  unit->Object().SetAnchoredPosition({0, *figureLift_});
  unit->Animator().Idle(isRight);
  return unit;
}

void SortieLoginBonus::CountCompletion() {
  // The three are the days, the hero and the foe, in whatever order they come. Equality keeps a
  // further report from announcing the sheet twice.
  if (++loadCompleteCount_ == 3) completed_.OnNext();
}

// Moves the hero in steps: the skeleton is hidden, the first effect plays, the place is moved, the
// second effect plays, and the skeleton returns. Only then does arrived run.
void SortieLoginBonus::Relocate(Vector2 goal, std::function<void()> arrived) {
  Engine::SceneObject* skeleton =
      unitFigure_ ? unitFigure_->Object().FindIf([](Engine::SceneObject& part) { return part.Name() == "Skeleton"; },
                                                 Engine::Inactive::Include)
                  : nullptr;
  // With no figure to animate, the place jumps to the goal and arrived runs before this method
  // returns.
  if (!unitFigure_ || !skeleton) {
    unit_->SetAnchoredPosition(goal);
    return arrived();
  }
  // The figure may be destroyed between the two effects, so its body is held by handle.
  const Engine::Handle<Engine::SceneObject> body(*skeleton);
  body->SetActive(false);
  unitFigure_->Animator().RelocateIn(cellsLifetime_.Guard([this, goal, body, arrived = std::move(arrived)] {
    unit_->SetAnchoredPosition(goal);
    // If the figure went away during the first effect, arrived still runs, or the day's reward
    // would not be stamped.
    if (!unitFigure_) return arrived();
    unitFigure_->Animator().RelocateOut(cellsLifetime_.Guard([body, arrived] {
      if (body) body->SetActive(true);
      arrived();
    }));
  }));
}

void SortieLoginBonus::Show(bool visible) {
  Object().SetActive(visible);
  if (!visible) return;
  // Ends the timers of an earlier showing before new ones are started.
  animation_.Clear();
  BaseLoginBonusRewardCell* today = model_.IsLogin ? TodayCell() : nullptr;
  if (!model_.IsLogin && !model_.IsComplete) HideBand();
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    // At a login today's cell is not shown here, since one of the timed steps below stamps it.
    if (cell != today) cell->Show();
  }
  if (unitFigure_) unitFigure_->Animator().Idle(true);
  if (enemyFigure_) enemyFigure_->Animator().Idle(false);
  if (!today) return;
  today->ShowTodayCellEffect();
  const Engine::Handle<BaseLoginBonusRewardCell> target(today);
  // Read now and captured by value, so the move does not depend on the cell still being there
  // later.
  const Vector2 goal = today->Object().AnchoredPosition();
  Frames::Timer(0.5F).Subscribe(animation_, [this, target, goal] {
    if (!model_.IsComplete) {
      Relocate(goal, [this] {
        if (unitFigure_) unitFigure_->Animator().Idle(true);
      });
      // The stamp does not wait for the hero to arrive. It comes half a second after the move
      // begins, one second after the sheet shows.
      Frames::Timer(0.5F).Subscribe(animation_, [target] {
        if (target) target->ShowTodayGet();
      });
      return;
    }
    // On the last day the hero strikes the foe, who falls, and only then is the day's reward stamped.
    const auto defeated = [this, target] {
      enemy_->SetActive(false);
      if (enemyFigure_) enemyFigure_->Animator().Idle(true);
      if (target) target->ShowTodayGet();
    };
    Relocate(goal, [this, defeated] {
      // With either figure missing there is no fight to wait for, and the reward is stamped at
      // once.
      if (!unitFigure_ || !enemyFigure_) return defeated();
      // Subscribed before the attack starts so that its end cannot be missed, and limited to the
      // first so that several blows stamp the reward once.
      enemyFigure_->Animator().OnCompleteDamage().First().Subscribe(animation_, defeated);
      unitFigure_->Animator().Attack(true);
    });
  });
}

void SortieLoginBonus::GetReward(const Model::LoginBonusRewardModel& reward) {
  // On the last day the reward is passed on at once and the band is left alone; on other days the
  // band is hidden and the reward follows after half a second.
  if (model_.IsComplete) return received_.OnNext(reward);
  HideBand();
  Frames::Timer(0.5F).Subscribe(animation_, [this, reward] { received_.OnNext(reward); });
}

// The menu's view.

void LoginBonusTopView::Awake() {
  nextButton_->OnClick().Subscribe(lifetime_, [this] { Page(1); });
  prevButton_->OnClick().Subscribe(lifetime_, [this] { Page(-1); });
  optionObject_->SetActive(false);
}

ILoginBonus* LoginBonusTopView::SheetAt(std::size_t index) const {
  // An index past the end and a sheet that is gone both give null, and CloseBonusView takes that
  // as the end of the sheets.
  return index < sheets_.size() ? sheets_[index].Get() : nullptr;
}

void LoginBonusTopView::Show(const Model::LoginBonuses& bonuses) {
  for (const Model::LoginBonusTopViewModel& model : bonuses) {
    // A sheet is known by its setting id and sheet group id together, so two groups of one setting
    // get a sheet each.
    const auto known = std::ranges::find_if(sheets_, [&model](const auto& sheet) {
      return sheet && sheet->LoginBonusSettingId() == model.LoginBonusSettingId &&
             sheet->LoginBonusSheetGroupId() == model.LoginBonusSheetGroupId;
    });
    // A known sheet is hidden and refilled in place, which keeps its position in the order and its
    // subscriptions.
    if (known != sheets_.end()) {
      (*known)->Show(false);
      (*known)->SetData(model);
      continue;
    }
    LoginBonusSheet* sheet = nullptr;
    // The flag also picks the layout: advert rewards go on the standard one, which has the advert
    // buttons, and all other sheets use the path.
    if (model.IsAdReward) {
      auto& normal = normalLoginBonus_->Instantiate<NormalLoginBonus>(*bonusParents_);
      normal.OnPlayAd().Subscribe(sheetsLifetime_, [this](int id) { playAd_.OnNext(id); });
      normal.OnAdPass().Subscribe(sheetsLifetime_, [this](int id) { adPass_.OnNext(id); });
      sheet = &normal;
    } else {
      auto& sortie = sortieLoginBonus_->Instantiate<SortieLoginBonus>(*bonusParents_);
      sortie.OnReceiveReward().Subscribe(sheetsLifetime_,
                                         [this](const Model::LoginBonusRewardModel& reward) { received_.OnNext(reward); });
      sheet = &sortie;
    }
    sheet->OnClose().Subscribe(sheetsLifetime_, [this] { CloseBonusView(); });
    sheets_.emplace_back(*sheet);
    sheet->Object().SetActive(false);
    // Only the first sheet's pictures hold the screen back; the others are in by the time they show.
    if (sheets_.size() == 1) {
      sheet->OnCompleteAsset().Subscribe(sheetsLifetime_, [this] {
        // The report may come again after a refill, and isShowed_ keeps the opening to one time
        // until Remove.
        if (isShowed_ || sheets_.empty() || !sheets_.front()) return;
        isShowed_ = true;
        sheets_.front()->Show(true);
        optionObject_->SetActive(!sheets_.front()->IsLogin());
      });
    }
    // Comes after the subscriptions, since a sheet may report that it is ready during this call.
    sheet->SetData(model);
  }
  currentPage_ = 0;
  SetPageText();
}

// Pages are counted from 0 but shown from 1, so the first of 3 sheets reads 1/3.
void LoginBonusTopView::SetPageText() { pageText_->SetText(Format("{0}/{1}", currentPage_ + 1, sheets_.size())); }

void LoginBonusTopView::Page(int step) {
  const int count = static_cast<int>(sheets_.size());
  if (count == 0) return;
  currentPage_ += step;
  // Wraps at both ends for steps of one: with 3 sheets, going back from 0 gives -1 and then 2, and
  // going on from 2 gives 3 and then 0.
  if (currentPage_ < 0) currentPage_ = count - 1;
  if (currentPage_ >= count) currentPage_ = 0;
  SetPageText();
  for (const auto& sheet : sheets_) {
    if (sheet) sheet->Show(false);
  }
  if (ILoginBonus* shown = SheetAt(static_cast<std::size_t>(currentPage_))) shown->Show(true);
}

// Steps through the sheets as each is closed. With 2 sheets the first close shows index 1; the
// second finds nothing at index 2, sets the index back to 0 and reports that the menu is done.
void LoginBonusTopView::CloseBonusView() {
  if (ILoginBonus* shown = SheetAt(nowIndex_)) shown->Show(false);
  ++nowIndex_;
  if (ILoginBonus* next = SheetAt(nowIndex_)) return next->Show(true);
  nowIndex_ = 0;
  close_.OnNext();
}

void LoginBonusTopView::ReceiveReward(const Model::LoginBonuses& bonuses, const Model::LoginBonusAdRewardGroupModel& granted) {
  const int group = granted.LoginBonusRewardGroupId;
  const auto sheet =
      std::ranges::find_if(sheets_, [group](const auto& shown) { return shown && shown->LoginBonusAdRewardGroupId() == group; });
  const auto model = std::ranges::find_if(bonuses, [group](const Model::LoginBonusTopViewModel& bonus) {
    return bonus.LoginBonusSheetGroup.LoginBonusAdRewardGroupId == group;
  });
  // Both the sheet on screen and its new model must be found, or the grant changes nothing here.
  if (sheet == sheets_.end() || model == bonuses.end()) return;
  // Only the standard layout can play an advert reward; for a path sheet the cast gives null.
  if (auto* normal = dynamic_cast<NormalLoginBonus*>(sheet->Get())) normal->UpdateAdReward(*model, granted);
}

void LoginBonusTopView::Remove() {
  // Cleared before the sheets are destroyed, so none of them can call back into this view on its
  // way out.
  sheetsLifetime_.Clear();
  for (const auto& sheet : sheets_) {
    if (sheet) sheet->Destroy();
  }
  sheets_.clear();
  // Reset so that the next Show can open its first sheet again.
  isShowed_ = false;
  nowIndex_ = 0;
}

}  // namespace Vorlan::Presentation::LoginBonus::View
