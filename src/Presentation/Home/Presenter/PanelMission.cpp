/*
 * Shows one sheet of panel missions and ties its login switch to the stored setting. Show keeps a
 * copy of the sheet, and the switch's handler and InitializeToggle take the sheet id from that
 * copy, so both do nothing before the first sheet. Touch input stays off from the start of the
 * break effect to its finish callback, and the rewards are rendered after that. A panel's detail
 * request goes through OpenDetail to a modal of its own.
 */
#include "Presentation/Home/Presenter/PanelMission.h"

#include "Presentation/Home/Presenter/MissionDetail.h"

namespace Vorlan::Presentation::Home::Presenter {

namespace Model = Domain::Menu::HomeMenu::Model;

PanelMission::PanelMission(const Views& views, Domain::Menu::HomeMenu::UseCase::LoginOpenSettings& loginOpen,
                           App::TouchSystem::ITouchEnableManager& touch,
                           Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
                           Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
                           const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
                           App::PopupTextSystem::IPopupTextSystem& popups)
    : views_(views), loginOpen_(loginOpen), touch_(touch), rewards_(rewards), detail_(detail), links_(links), popups_(popups) {
  // A sheet left while its panels break must not leave the input off.
  lifetime_.OnEnd([this] { touch_.Enable(EffectLock); });
  views_.gridEvents.OnDetail().Subscribe(lifetime_, [this](const Model::PanelMissionPanel& panel) { OpenDetail(panel); });
  // The switch also reports a change that `InitializeToggle` makes, so what it shows is stored at once.
  views_.toggleEvents.TappedButton().Subscribe(lifetime_, [this](bool isOn) {
    // Without a sheet there is no SheetId to store the setting under, so the change is dropped.
    if (!panelMission_) return;
    loginOpen_.ChangeLoginOpenPanelMission(panelMission_->SheetId, isOn);
  });
}

void PanelMission::Show(const Model::PanelMission* panelMission) {
  if (!panelMission) return Log::Error("The panel missions were opened without a sheet.");
  panelMission_ = *panelMission;
  const Model::PanelMission& sheet = *panelMission_;
  views_.completeImage.LoadImage(sheet.CompleteImage);
  views_.completeRewardImage.LoadImage(sheet.CompleteRewardImage);
  views_.grid.Inisialize(sheet);
  // The lock comes before PlayEffect: a finish callback that ran inside that call would otherwise
  // enable the input first and leave it disabled afterwards.
  touch_.Disable(EffectLock);
  // The rewards are captured by value because another Show can replace panelMission_, and with it
  // what `sheet` refers to, before the effect ends.
  views_.grid.PlayEffect(sheet, lifetime_.Guard([this, rewards = sheet.NewReceivedRewards] {
    touch_.Enable(EffectLock);
    if (!rewards.empty()) rewards_.Render(std::make_shared<Domain::Common::Model::ModalAcquireRewardParameters>(rewards, false));
  }));
}

void PanelMission::InitializeToggle() {
  // Needs a Show with a sheet first; until then the switch is left as it is.
  if (!panelMission_) return;
  views_.toggle.Initialize(loginOpen_.GetLoginOpenPanelMission(panelMission_->SheetId));
}

void PanelMission::OpenDetail(const Model::PanelMissionPanel& panel) {
  // The panel brings only a transition, so a banner with nothing but an in-app link is built to
  // carry it into MissionDetailOf.
  Model::Banner banner{
      .AppLinker = Domain::AppLinker::Model::AppLinker{Domain::AppLinker::Model::LinkType::InAppLink, panel.ToTransition}};
  detail_.Render(std::make_shared<Model::ModalMissionDetailParameters>(
      MissionDetailOf(panel.MissionText, std::move(banner), panel.Rewards, links_, popups_)));
}

}  // namespace Vorlan::Presentation::Home::Presenter
