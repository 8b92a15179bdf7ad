/*
 * Fills the rows of the campaign modal and passes on taps on them. OnInitialize makes a row for
 * each banner and sheet under one parent, and each row's Show fills in its picture and time limit.
 * Taps leave through two streams, one for campaigns and one for sheets, with a copy of what the
 * row shows; nothing is opened here.
 */
#include "Presentation/Home/View/Campaign.h"

namespace Vorlan::Presentation::Home::View {

using namespace Domain::Menu::HomeMenu::Model;
using Common::View::SpriteAddress;

VORLAN_COMPONENT_AS(CampaignButton, "CampaignBannerButton");
VORLAN_COMPONENT(PanelMissionButton);
VORLAN_COMPONENT(ModalCampaign);

namespace {
constexpr const char* CampaignFolder = "Sprites/02_UI/016_Home/Campaign";
}  // namespace

void CampaignButton::Show(const CampaignBanner& banner) {
  image_->Load(SpriteAddress::In(CampaignFolder, banner.ImageName));
  timeLimit_->Show(banner.EndDate, banner.NowDateTime);
}

void PanelMissionButton::Show(const PanelMissionBanner& sheet) {
  image_->Load(SpriteAddress::In(CampaignFolder, sheet.HeaderImage));
  lockObject_->SetActive(!sheet.IsUnlock);
  timeLimit_->Show(sheet.EndDate, sheet.NowDateTime);
  completedObject_->SetActive(sheet.IsComplete);
  // A locked sheet with 3 rewards waiting still gets false and 0, and so does a complete one.
  const bool hasRewards = sheet.IsUnlock && !sheet.IsComplete && sheet.NotReceivedCount > 0;
  notificationBadge_->Initialize(hasRewards, hasRewards ? sheet.NotReceivedCount : 0);
}

void ModalCampaign::AddSheet(const PanelMissionBanner& sheet) {
  auto& button = panelMissionBanner_->Instantiate<PanelMissionButton>(*parent_);
  button.Show(sheet);
  // The sheet is captured by value, since the list that OnInitialize passes it from is gone before
  // a tap comes.
  button.OnTapped().Subscribe(lifetime_, [this, sheet, &button] { sheet_.OnNext({sheet, &button.Object()}); });
}

void ModalCampaign::OnInitialize(ModalCampaignParameter& parameters) {
  // A copy, so that the sheet put first can be taken out and not listed twice.
  std::vector<PanelMissionBanner> sheets = parameters.PanelMissionBanners;
  const auto running = std::ranges::find_if(sheets, [](const PanelMissionBanner& sheet) { return !sheet.IsComplete; });
  if (running != sheets.end()) {
    AddSheet(*running);
    // Only after its row is made, as erasing ends the iterator.
    sheets.erase(running);
  }
  for (const CampaignBanner& banner : parameters.CampaignBanners) {
    auto& button = campaignBanner_->Instantiate<CampaignButton>(*parent_);
    button.Show(banner);
    button.OnTapped().Subscribe(lifetime_, [this, banner] { campaign_.OnNext(banner); });
  }
  for (const PanelMissionBanner& sheet : sheets) AddSheet(sheet);
  emptyText_->SetActive(parameters.CampaignBanners.empty() && parameters.PanelMissionBanners.empty());
}

}  // namespace Vorlan::Presentation::Home::View
