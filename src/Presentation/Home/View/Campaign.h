#pragma once

#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// A running campaign in the campaign modal.
class CampaignButton final : public Engine::Component {
 public:
  void Show(const Domain::Menu::HomeMenu::Model::CampaignBanner& banner);
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Common::View::TimeLimit> timeLimit_{this, "timeLimit"};
};

/// A sheet of panel missions in the campaign modal: locked, running with rewards to take, or complete.
class PanelMissionButton final : public Engine::Component {
 public:
  void Show(const Domain::Menu::HomeMenu::Model::PanelMissionBanner& sheet);
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Engine::SceneObject> lockObject_{this, "lockObject"};
  Engine::Ref<Common::View::TimeLimit> timeLimit_{this, "timeLimit"};
  Engine::Ref<Engine::SceneObject> completedObject_{this, "completedObject"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
};

/// Lists the campaigns and panel sheets: the first sheet still to complete, then the campaigns, then the other sheets.
class ModalCampaign final : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::ModalCampaignParameter> {
 public:
  struct SheetTap {
    Domain::Menu::HomeMenu::Model::PanelMissionBanner Sheet;
    /// The sheet's banner, over which what opens a locked one is told.
    Engine::SceneObject* Banner = nullptr;
  };

  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::CampaignBanner> OnClickCampaignBanner() const { return campaign_; }
  [[nodiscard]] Stream<SheetTap> OnClickPanelMissionBanner() const { return sheet_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalCampaignParameter& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  void AddSheet(const Domain::Menu::HomeMenu::Model::PanelMissionBanner& sheet);

  Engine::Ref<Engine::SceneObject> parent_{this, "parent"};
  Engine::TemplateRef campaignBanner_{this, "campaignBanner"};
  Engine::TemplateRef panelMissionBanner_{this, "panelMissionBanner"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Subject<Domain::Menu::HomeMenu::Model::CampaignBanner> campaign_;
  Subject<SheetTap> sheet_;
};

}  // namespace Vorlan::Presentation::Home::View
