#pragma once

#include <any>

#include "App/Sound/ISoundPlayer.h"
#include "Core/Routine.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Home/Presenter/PanelMission.h"
#include "Presentation/Item/View/Reward.h"

/// The panel-mission menu's parts: the grid of panels, each panel, and the sheet's two pictures.
namespace Vorlan::Presentation::Home::View {

/// One panel: its mission, its progress and its reward. A received panel is see-through; one just received breaks first.
class PanelMissionPanel final : public Engine::Component {
 public:
  static constexpr float BreakDelay = 0.5F;
  static constexpr float BreakLength = 0.5F;
  /// How long before the break its effect's pictures are begun.
  static constexpr float EffectLeadSeconds = 0.1F;

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void SetPanel(const Domain::Menu::HomeMenu::Model::PanelMissionPanel& panel);
  void HidePanel();
  /// The break: the effect over a shown panel, its sound, and then the panel gone.
  Routine PlayBreak();
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::PanelMissionPanel> OnDetail() const { return detail_; }

 private:
  void Awake() override;
  void PlaySe();
  /// On the panel's own object: its alpha shows or hides the whole panel.
  [[nodiscard]] Engine::CanvasGroup& Group() const { return Object().Require<Engine::CanvasGroup>(); }

  Engine::Ref<Engine::Label> missionText_{this, "missionText"};
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Engine::Button> detailButton_{this, "detailButton"};
  Engine::Ref<Engine::Label> progressText_{this, "progressText"};
  Engine::Ref<Engine::Label> goalText_{this, "goalText"};
  Engine::Ref<Common::View::Gauge> progressBar_{this, "progressBar"};
  Engine::Ref<Engine::SceneObject> effect_{this, "effect"};
  std::optional<Domain::Menu::HomeMenu::Model::PanelMissionPanel> panel_;
  Subject<Domain::Menu::HomeMenu::Model::PanelMissionPanel> detail_;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// The grid of a sheet. Each size has its own panel template, largest cell size and column count, in the order of the sizes; the
/// cells shrink to let every row fit. The board, which holds the grid and the sheet's picture under it, takes the grid's size,
/// so that the picture shows only where the panels cover it, whatever room the screen leaves.
class PanelMissionLayoutGroup final : public Engine::Component,
                                      public Presenter::IPanelMissionGridlayoutGroupRenderer,
                                      public Presenter::IPanelMissionGridlayoutGroupObservable {
 public:
  static constexpr float BreakInterval = 0.3F;
  static constexpr float CompleteDelay = 0.5F;
  static constexpr float FinishDelay = 1.0F;

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void Inisialize(const Domain::Menu::HomeMenu::Model::PanelMission& panelMission) override;
  void PlayEffect(const Domain::Menu::HomeMenu::Model::PanelMission& panelMission, std::function<void()> onFinish) override;
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::PanelMissionPanel> OnDetail() const override { return detail_; }

 private:
  Routine Play(Domain::Menu::HomeMenu::Model::PanelMission panelMission, std::function<void()> onFinish);
  void OnRectResized() override { FitCells(); }
  void FitCells();

  Engine::Ref<Engine::Grid> grid_{this, "grid"};
  Engine::OptionalRef<Engine::SceneObject> board_{this, "board"};
  Engine::TemplateList panelUIs_{this, "panelUIs"};
  Engine::Field<std::vector<Vector2>> cellSizes_{this, "cellSizes"};
  Engine::Field<std::vector<int>> columns_{this, "columns"};
  Engine::Ref<Engine::SceneObject> completeAnimator_{this, "completeAnimator"};
  std::vector<PanelMissionPanel*> panels_;
  std::size_t size_ = 0;
  Lifetime panelLifetime_;
  Subscription effect_;
  Subject<Domain::Menu::HomeMenu::Model::PanelMissionPanel> detail_;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// One of the sheet's pictures, from the missions' sprite folder.
template <class Port>
class PanelMissionPicture final : public Engine::Component, public Port {
 public:
  void LoadImage(const std::string& imageName) override;

 private:
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
};
using PanelMissionCompleteImage = PanelMissionPicture<Presenter::IPanelMissionCompleteImage>;
using PanelMissionCompleteRewardImage = PanelMissionPicture<Presenter::IPanelMissionCompleteRewardImage>;

/// A reward cell that a scrolling list can fill with its row.
class PanelMissionReward final : public Item::View::Reward {
 public:
  /// Anything but a reward shows nothing.
  void SetRow(const std::any& row);
};

}  // namespace Vorlan::Presentation::Home::View
