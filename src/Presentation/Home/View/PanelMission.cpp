#include "Presentation/Home/View/PanelMission.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/ParticleSystem.h"

namespace Vorlan::Presentation::Home::View {

namespace Model = Domain::Menu::HomeMenu::Model;

VORLAN_COMPONENT(PanelMissionPanel);
VORLAN_COMPONENT(PanelMissionLayoutGroup);
VORLAN_COMPONENT_AS(PanelMissionCompleteImage, "PanelMissionCompleteImage");
VORLAN_COMPONENT_AS(PanelMissionCompleteRewardImage, "PanelMissionCompleteRewardImage");
VORLAN_COMPONENT(PanelMissionReward);

namespace {

bool IsNewlyCleared(const Model::PanelMission& sheet, const Model::PanelMissionPanel& panel) {
  return std::ranges::find(sheet.NewClearMissionIds, panel.MissionId) != sheet.NewClearMissionIds.end();
}

/// The panels that the grid draws: as many as the size holds, and no more than the sheet has.
std::size_t DrawnCount(const Model::PanelMission& sheet) {
  return std::min(static_cast<std::size_t>(Model::PanelCount(sheet.PanelMissionSize)), sheet.Panels.size());
}

}  // namespace

void PanelMissionPanel::Awake() {
  detailButton_->OnClick().Subscribe(lifetime_, [this] {
    if (panel_) detail_.OnNext(*panel_);
  });
}

void PanelMissionPanel::SetPanel(const Model::PanelMissionPanel& panel) {
  Group().SetAlpha(1);
  Group().SetBlocksRaycasts(true);
  panel_ = panel;
  missionText_->SetText(panel.MissionText);
  // One reward a panel; a panel without one shows an empty cell.
  reward_->Object().SetActive(!panel.Rewards.empty());
  if (!panel.Rewards.empty()) reward_->Initialize(panel.Rewards.front());
  progressText_->SetText(FormatNumber(panel.Progress, "N0"));
  goalText_->SetText(FormatNumber(panel.Goal, "N0"));
  const float fill = panel.Goal > 0 ? std::clamp(static_cast<float>(panel.Progress) / static_cast<float>(panel.Goal), 0.0F, 1.0F)
                                    : (panel.Progress >= panel.Goal ? 1.0F : 0.0F);
  progressBar_->SetFillAmount(fill);
}

// A hidden panel takes no taps, so one that was never filled can open nothing.
void PanelMissionPanel::HidePanel() {
  Group().SetAlpha(0);
  Group().SetBlocksRaycasts(false);
}

Routine PanelMissionPanel::PlayBreak() {
  co_await Next(Loop().Timer(BreakDelay - EffectLeadSeconds));
  // The break's glow and stars are larger than anything on the sheet, whose opening has ended by now, and the first frame of the
  // break would wait for their pixels.
  Engine::PrefetchParticlesWithin(*effect_);
  co_await Next(Loop().Timer(EffectLeadSeconds));
  effect_->SetActive(true);
  Group().SetAlpha(1);
  PlaySe();
  co_await Next(Loop().Timer(BreakLength));
  HidePanel();
}

void PanelMissionPanel::PlaySe() {
  if (!sounds_) {
    if (Container* container = App::Context::Context::ContainerOf(Object()))
      sounds_ = container->TryResolve<App::Sound::ISoundPlayer>();
  }
  if (!sounds_) return Log::Error("SoundPlayer is not initialized.");
  sounds_->PlaySe(App::Sound::Se::PanelMissionPanelBreak);
}

void PanelMissionLayoutGroup::Inisialize(const Model::PanelMission& panelMission) {
  grid_->Object().DestroyChildren();
  panelLifetime_.Clear();
  panels_.clear();
  const auto size = static_cast<std::size_t>(panelMission.PanelMissionSize);
  if (size >= panelUIs_.size()) return Log::Error("The panel sheet {} has no layout of size {}.", panelMission.SheetId, size);
  size_ = size;
  for (std::size_t index = 0; index < DrawnCount(panelMission); ++index) {
    const Model::PanelMissionPanel& panel = panelMission.Panels[index];
    auto& shown = panelUIs_[size]->Instantiate<PanelMissionPanel>(grid_->Object());
    if (sounds_) shown.Construct(*sounds_);
    if (!panel.IsReceived || IsNewlyCleared(panelMission, panel)) {
      shown.SetPanel(panel);
    } else {
      shown.HidePanel();
    }
    shown.OnDetail().Subscribe(panelLifetime_, [this](const Model::PanelMissionPanel& tapped) { detail_.OnNext(tapped); });
    panels_.push_back(&shown);
  }
  FitCells();
  completeAnimator_->SetActive(false);
}

void PanelMissionLayoutGroup::FitCells() {
  if (panels_.empty() || size_ >= cellSizes_->size() || size_ >= columns_->size()) return;
  const int columns = std::max(1, (*columns_)[size_]);
  const int rows = (static_cast<int>(panels_.size()) + columns - 1) / columns;
  const Vector2 gap = grid_->Gap();
  const Vector2 room = Object().Size();  // The grid fills it, and may not have been resized yet.
  const Vector2 largest = (*cellSizes_)[size_];
  const float width = (room.x - gap.x * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  const float height = (room.y - gap.y * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  // The panels take the room's whole height, so that a tall window shows no empty bands above and below the board; their width
  // stays within the layout's, so that a wide window does not stretch them.
  const Vector2 cell{room.x > 0 ? std::min(largest.x, width) : largest.x, room.y > 0 ? height : largest.y};
  grid_->SetColumns(columns);
  grid_->SetCellSize(cell);
  const int widest = std::min(columns, static_cast<int>(panels_.size()));
  if (board_) board_->SetSize({Engine::LengthOfCells(widest, cell.x, gap.x), Engine::LengthOfCells(rows, cell.y, gap.y)});
}

void PanelMissionLayoutGroup::PlayEffect(const Model::PanelMission& panelMission, std::function<void()> onFinish) {
  effect_.Dispose();
  effect_ = StartRoutine(Play(panelMission, std::move(onFinish)));
}

Routine PanelMissionLayoutGroup::Play(Model::PanelMission panelMission, std::function<void()> onFinish) {
  // A sheet shorter than the one drawn breaks only the panels that it has.
  for (std::size_t index = 0; index < std::min(panels_.size(), panelMission.Panels.size()); ++index) {
    if (!IsNewlyCleared(panelMission, panelMission.Panels[index])) continue;
    panels_[index]->StartRoutine(panels_[index]->PlayBreak());
    co_await Next(Loop().Timer(BreakInterval));
  }
  if (panelMission.IsComplete) {
    co_await Next(Loop().Timer(CompleteDelay));
    completeAnimator_->SetActive(true);
  }
  co_await Next(Loop().Timer(FinishDelay));
  if (onFinish) onFinish();
}

template <class Port>
void PanelMissionPicture<Port>::LoadImage(const std::string& imageName) {
  image_->Load(Common::View::SpriteAddress::In("Sprites/02_UI/008_Mission", imageName));
}

template class PanelMissionPicture<Presenter::IPanelMissionCompleteImage>;
template class PanelMissionPicture<Presenter::IPanelMissionCompleteRewardImage>;

void PanelMissionReward::SetRow(const std::any& row) {
  const auto* reward = std::any_cast<Domain::Item::Model::Reward>(&row);
  Object().SetActive(reward != nullptr);
  if (reward) Initialize(*reward);
}

}  // namespace Vorlan::Presentation::Home::View
