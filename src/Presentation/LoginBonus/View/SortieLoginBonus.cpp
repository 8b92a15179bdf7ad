/*
 * Builds a login bonus laid out as a path and plays the hero's move along it. SetData stores the
 * model and loads the background, whose callback builds the cells and lines and then places the
 * figures, in that order because the figures take their positions from the cells. Readiness is
 * counted in three parts: the cells' icons together, the hero and the foe. Show then plays today's
 * cell, and the end of its animation passes through GetReward to received_. Work tied to a build
 * hangs on cellsLifetime_, and the timers of a showing on animation_.
 */
#include "Presentation/LoginBonus/View/SortieLoginBonus.h"

#include <cmath>
#include <numbers>

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Engine/Animation/Skeleton.h"
#include "Presentation/Unit/View/UIUnitViewer.h"
#include "ZqLibrary/ContentDelivery/AssetCache.h"

namespace Vorlan::Presentation::LoginBonus::View {

using Common::View::SpriteAddress;

VORLAN_COMPONENT(SortieLoginBonusCell);
VORLAN_COMPONENT(SortieCellLine);
VORLAN_COMPONENT(SortieLoginBonus);

void SortieLoginBonusCell::SetData(const Model::LoginBonusRewardCellModel& model) {
  BaseLoginBonusRewardCell::SetData(model);
  // Done for day 0 as well, though its icon is hidden below: Build waits for an asset report from
  // each cell, the start included, before it counts the cells as ready.
  reward_->SetData(model.Normal);
  const bool isStart = model.Days == 0;
  startObject_->SetActive(isStart);
  dayParents_->SetActive(!isStart);
  if (isStart) {
    onCell_->SetActive(false);
    reward_->Object().SetActive(false);
    return;
  }
  // The number is drawn with sprites, so the format is applied digit by digit: with the default
  // format, day 12 becomes two sprite tags, named 1 and 2.
  std::string digits;
  for (const char digit : std::to_string(model.Days)) digits += Format(*dayTextFormat_, std::string(1, digit));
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

// Lays one piece over the gap by its centre, length and angle, which presumes a pivot in the
// middle. From (0, 0) to (30, 40) it sits at (15, 20), is 50 long and turns by about 53 degrees.
// Two equal points give length 0 and angle 0.
void SortieCellLine::Set(Vector2 start, Vector2 end) {
  const Vector2 span = end - start;
  Object().SetAnchoredPosition({(start.x + end.x) / 2, (start.y + end.y) / 2});
  Object().SetSize({span.Magnitude(), *lineWidth_});
  Object().SetLocalRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}

std::vector<BaseLoginBonusRewardCell*> SortieLoginBonus::Cells() const { return Existing(cells_); }

void SortieLoginBonus::SetData(const Model::LoginBonusTopViewModel& model) {
  model_ = model;
  loadCompleteCount_ = 0;
  const std::string id = std::to_string(model.LoginBonusSheetGroup.BackGroundId);
  logoImage_->Load(SpriteAddress::In(SheetFolder, "special_login_bonus_logo_" + id));
  // The callback reads the stored model_, since the parameter is a reference that may be gone when
  // the image arrives.
  LoadBackground("special_login_bonus_bg_" + id, [this] {
    closeButton_->Object().SetActive(model_.IsLogin);
    Build();
    PlaceFigures();
  });
}

void SortieLoginBonus::Build() {
  // Old subscriptions go first, so that a cell of the previous build cannot add to
  // assetCompleteCount_ once it restarts at 0.
  cellsLifetime_.Clear();
  for (const auto& cell : cells_) {
    if (cell) cell->Object().Destroy();
  }
  cells_.clear();
  lineParent_->DestroyChildren();
  assetCompleteCount_ = 0;
  const int total = static_cast<int>(model_.LoginBonusRewardCellModels.size());
  for (const Model::LoginBonusRewardCellModel& day : model_.LoginBonusRewardCellModels) {
    auto& cell = cell_->Instantiate<SortieLoginBonusCell>(*cellParent_);
    // Subscribed before SetData, so that an icon that reports at once is still counted. The total
    // is taken beforehand because cells_ is still growing while reports may come in.
    cell.OnCompleteAsset().Subscribe(cellsLifetime_, [this, total] {
      if (++assetCompleteCount_ == total) CountCompletion();
    });
    cell.SetData(day);
    cells_.emplace_back(cell);
    cell.OnReceived().Subscribe(cellsLifetime_, [this](const Model::LoginBonusRewardModel& reward) { GetReward(reward); });
    cell.Object().SetAnchoredPosition({static_cast<float>(day.Normal.PosX), static_cast<float>(day.Normal.PosY)});
  }
  // Without days no cell will report, so the cells' share of the readiness count is added here.
  if (total == 0) CountCompletion();
  // As many lines as cells: the first runs from startCell_ to cell 0, and each later one from the
  // cell before it.
  Vector2 from = startCell_->AnchoredPosition();
  for (const auto& cell : cells_) {
    const Vector2 to = cell->Object().AnchoredPosition();
    line_->Instantiate<SortieCellLine>(*lineParent_).Set(from, to);
    from = to;
  }
}

// Falls back to the start for an index outside the list or a cell that is gone. Callers rely on
// this: with no cells, the foe's place is asked for with index -1.
Vector2 SortieLoginBonus::PositionOf(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size()) || !cells_[index]) return startCell_->AnchoredPosition();
  return cells_[index]->Object().AnchoredPosition();
}

void SortieLoginBonus::PlaceFigures() {
  // Stays -1 if no cell is today's; if several are, the last wins. With today at index 3, a login
  // puts the hero at cell 2 and a later viewing at cell 3. With today at index 0, a login asks for
  // -1 and gets the start.
  int today = -1;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i] && cells_[i]->IsTodayReward()) today = static_cast<int>(i);
  }
  // At the login the hero still stands a day short, and moves there when the sheet shows.
  unit_->SetAnchoredPosition(PositionOf(model_.IsLogin ? today - 1 : today));
  unit_->DestroyChildren();
  enemy_->DestroyChildren();
  const auto& sheet = model_.LoginBonusSheetGroup;
  using Unit::View::UiUnitResourceLoader;
  // A missing hero or foe, or one whose figure fails to load, leaves an empty place, and the sheet is ready all the same.
  const auto counted = cellsLifetime_.Guard([this](const std::string&) { CountCompletion(); });
  if (sheet.Unit) {
    UiUnitResourceLoader::LoadAllyUnitObjectTemplateAsync(
        ZqLibrary::ContentDelivery::ContentOf(*this), cellsLifetime_, sheet.Unit->UniType, sheet.Unit->ResourceId,
        cellsLifetime_.Guard([this](const Engine::TemplatePtr& figure) {
          unitFigure_ = Stand(figure, *unit_, true);
          if (unitFigure_) {
            // The foe is looked up at the moment of impact, not now, because the two figures load
            // independently and the hero may be ready first.
            unitFigure_->Animator().OnAttackImpact().Subscribe(cellsLifetime_, [this] {
              if (enemyFigure_) enemyFigure_->Animator().Damage(false);
            });
          }
          CountCompletion();
        }),
        counted);
  } else {
    CountCompletion();
  }
  // A finished sheet opened outside the login has its foe already beaten, so none is placed. At
  // the login that finishes the sheet IsComplete is also true, but the foe is still needed for the
  // strike.
  const bool hasFoe = sheet.UnitEnemy && !(model_.IsComplete && !model_.IsLogin);
  enemy_->SetActive(hasFoe);
  if (!hasFoe) return CountCompletion();
  const Vector2 end = PositionOf(static_cast<int>(cells_.size()) - 1);
  // To the right of the last cell, which stays free for the hero, who faces that way.
  enemy_->SetAnchoredPosition({end.x + 100, end.y});
  UiUnitResourceLoader::LoadEnemyObjectTemplateAsync(
      ZqLibrary::ContentDelivery::ContentOf(*this), cellsLifetime_, sheet.UnitEnemy->ResourceId, sheet.UnitEnemy->GroundOrAir,
      sheet.UnitEnemy->AttackActionType, cellsLifetime_.Guard([this](const Engine::TemplatePtr& figure) {
        enemyFigure_ = Stand(figure, *enemy_, false);
        CountCompletion();
      }),
      counted);
}

// Returns null for an empty template or one without a UISkeletonUnit. The callers count the load
// all the same, and Show and Relocate go on without the figure.
Unit::View::UISkeletonUnit* SortieLoginBonus::Stand(const Engine::TemplatePtr& figure, Engine::SceneObject& place, bool isRight) {
  if (!figure) return nullptr;
  auto* unit = figure->Instantiate(place).GetComponent<Unit::View::UISkeletonUnit>();
  if (!unit) return nullptr;
  unit->Object().SetLocalScale({*unitScale_, *unitScale_, 1});
  unit->Object().SetAnchoredPosition({0, *figureLift_});
  unit->Animator().Idle(isRight);
  // The sheet stands hidden until it is readied and shown, by which time the figure's parts are cut.
  Engine::CutFiguresAside(unit->Object());
  return unit;
}

void SortieLoginBonus::CountCompletion() {
  // Compares for equality, so completed_ fires once, at the third report, until SetData resets the
  // count. Each of the three parts must therefore report exactly once per build, on success,
  // failure or absence alike.
  if (++loadCompleteCount_ == 3) completed_.OnNext();
}

// Moves the place unit_, not the figure standing in it. Without a figure, or without its Skeleton
// part, the move is immediate and `arrived` runs before this returns; otherwise it runs after both
// effects, with the body hidden in between.
void SortieLoginBonus::Relocate(Vector2 goal, std::function<void()> arrived) {
  Engine::SceneObject* skeleton =
      unitFigure_ ? unitFigure_->Object().FindIf([](Engine::SceneObject& part) { return part.Name() == "Skeleton"; },
                                                 Engine::Inactive::Include)
                  : nullptr;
  if (!unitFigure_ || !skeleton) {
    unit_->SetAnchoredPosition(goal);
    return arrived();
  }
  const Engine::Handle<Engine::SceneObject> body(*skeleton);
  body->SetActive(false);
  unitFigure_->Animator().RelocateIn(cellsLifetime_.Guard([this, goal, body, arrived = std::move(arrived)] {
    unit_->SetAnchoredPosition(goal);
    // If the figure disappears halfway, `arrived` still runs, since the day's reward may be
    // waiting on it.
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
  animation_.Clear();
  // Null outside the login, in which case the cells are shown as they are and nothing is played.
  // Otherwise today's cell is left out of the loop below, because ShowTodayGet will bring up its
  // reward.
  BaseLoginBonusRewardCell* today = model_.IsLogin ? TodayCell() : nullptr;
  if (!model_.IsLogin && !model_.IsComplete) HideBand();
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    if (cell != today) cell->Show();
  }
  if (unitFigure_) unitFigure_->Animator().Idle(true);
  if (enemyFigure_) enemyFigure_->Animator().Idle(false);
  if (!today) return;
  today->ShowTodayCellEffect();
  // The timers outlive this call, so they hold a handle that they can test, and a copy of the
  // position.
  const Engine::Handle<BaseLoginBonusRewardCell> target(today);
  const Vector2 goal = today->Object().AnchoredPosition();
  Loop().Timer(0.5F).Subscribe(animation_, [this, target, goal] {
    if (!model_.IsComplete) {
      Relocate(goal, [this] {
        if (unitFigure_) unitFigure_->Animator().Idle(true);
      });
      // Runs on its own timer rather than on arrival: the reward is stamped about one second after
      // the showing began, wherever the hero's effects have got to.
      Loop().Timer(0.5F).Subscribe(animation_, [target] {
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
      if (!unitFigure_ || !enemyFigure_) return defeated();
      // Subscribed before the attack starts, so that its end cannot be missed. Attack leads to the
      // impact subscribed in PlaceFigures, that to Damage, and the end of the damage to
      // `defeated`; First keeps it to a single run.
      enemyFigure_->Animator().OnCompleteDamage().First().Subscribe(animation_, defeated);
      unitFigure_->Animator().Attack(true);
    });
  });
}

// On the completing day the reward goes out at once and the band stays. On other days the band is
// hidden and the reward follows half a second later, copied into the timer because the reference
// will not last that long.
void SortieLoginBonus::GetReward(const Model::LoginBonusRewardModel& reward) {
  if (model_.IsComplete) return received_.OnNext(reward);
  HideBand();
  Loop().Timer(0.5F).Subscribe(animation_, [this, reward] { received_.OnNext(reward); });
}

}  // namespace Vorlan::Presentation::LoginBonus::View
