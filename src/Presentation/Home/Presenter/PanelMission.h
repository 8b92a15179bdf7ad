#pragma once

#include <functional>
#include <optional>

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Presentation/Common/View/Controls.h"

/// The panel-mission menu: one sheet of panels, the break of those just received, the rewards they paid, a panel's detail, and
/// the sheet's switch for showing it at login.
namespace Vorlan::Presentation::Home::Presenter {

class IPanelMissionGridlayoutGroupRenderer {
 public:
  virtual ~IPanelMissionGridlayoutGroupRenderer() = default;
  virtual void Inisialize(const Domain::Menu::HomeMenu::Model::PanelMission& panelMission) = 0;
  /// Breaks the panels just received, one after another, then shows the completion of a complete sheet.
  virtual void PlayEffect(const Domain::Menu::HomeMenu::Model::PanelMission& panelMission, std::function<void()> onFinish) = 0;
};

class IPanelMissionGridlayoutGroupObservable {
 public:
  virtual ~IPanelMissionGridlayoutGroupObservable() = default;
  [[nodiscard]] virtual Stream<Domain::Menu::HomeMenu::Model::PanelMissionPanel> OnDetail() const = 0;
};

/// A picture of the sheet's own folder; the two kinds are the sheet's completion and its completion reward.
class IPanelMissionImage {
 public:
  virtual ~IPanelMissionImage() = default;
  virtual void LoadImage(const std::string& imageName) = 0;
};
class IPanelMissionCompleteImage : public IPanelMissionImage {};
class IPanelMissionCompleteRewardImage : public IPanelMissionImage {};

using Common::View::IOnOffToggleObservable;
using Common::View::IOnOffToggleRenderer;

class PanelMission final : public Domain::Menu::HomeMenu::UseCase::IPanelMissionRendarable, public Subscriber {
 public:
  /// The touch lock held while panels break.
  static constexpr std::string_view EffectLock = "PanelMissionEffect";

  struct Views {
    IPanelMissionGridlayoutGroupRenderer& grid;
    IPanelMissionGridlayoutGroupObservable& gridEvents;
    IPanelMissionCompleteImage& completeImage;
    IPanelMissionCompleteRewardImage& completeRewardImage;
    IOnOffToggleRenderer& toggle;
    IOnOffToggleObservable& toggleEvents;
  };

  PanelMission(const Views& views, Domain::Menu::HomeMenu::UseCase::LoginOpenSettings& loginOpen,
               App::TouchSystem::ITouchEnableManager& touch, Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
               Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail,
               const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links,
               App::PopupTextSystem::IPopupTextSystem& popups);

  void Show(const Domain::Menu::HomeMenu::Model::PanelMission* panelMission) override;
  void InitializeToggle() override;

 private:
  void OpenDetail(const Domain::Menu::HomeMenu::Model::PanelMissionPanel& panel);

  Views views_;
  Domain::Menu::HomeMenu::UseCase::LoginOpenSettings& loginOpen_;
  App::TouchSystem::ITouchEnableManager& touch_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable& detail_;
  const Domain::AppLinker::UseCase::ICheckAppLinkerTransition& links_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  std::optional<Domain::Menu::HomeMenu::Model::PanelMission> panelMission_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
