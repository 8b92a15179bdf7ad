/*
 * Fills the rows, tags and tabs of the news lists. A row view is reused for different entries, so
 * the page button is subscribed once and looks up the current entry when tapped, while the
 * transition button drops its old handler and takes a new one on each fill.
 */
#include "Presentation/Home/View/InformationWidgets.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(InformationTag);
VORLAN_COMPONENT(InformationTransitionButton);
VORLAN_COMPONENT(InformationScrollItem);
VORLAN_COMPONENT(InformationScrollInitializer);
VORLAN_COMPONENT(InformationBanner);
VORLAN_COMPONENT(InformationBannerScrollItem);
VORLAN_COMPONENT(InformationBannerScrollInitializer);
VORLAN_COMPONENT(InformationTabGroup);

using Domain::Menu::HomeMenu::Model::InformationTagType;

void InformationTag::Initialize(InformationTagType tag) {
  tagText_->SetText(std::string(GetName(tag)));
  baseImage_->SetColor(GetColor(tag));
}

void InformationTransitionButton::Initialize(InformationTagType tag, std::function<void()> onClick) {
  text_->SetText(std::string(GetName(tag)));
  image_->SetColor(GetColor(tag));
  button_->OnClick().Subscribe(handler_.Renew(), [onClick = std::move(onClick)] { onClick(); });
}

void InformationRow::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    // Read at tap time, so it follows whichever entry the row shows now; a row given a null entry
    // ignores the tap.
    if (entry_) entry_->OnSelectWebLink();
  });
}

void InformationScrollItem::OnShow(const InformationPtr& entry) {
  newMark_->SetActive(entry->IsNew);
  comment_->SetText(entry->Comment);
  date_->SetText(entry->RecievedAt.ToString("yyyy/MM/dd"));
  informationTag_->Initialize(entry->Tag);
  if (entry->AppLink.LinkType == Domain::AppLinker::Model::LinkType::None) {
    transitionButton_->Hide();
  } else {
    transitionButton_->Show();
    // The handler holds its own shared pointer, so the entry lives at least as long as the
    // handler.
    transitionButton_->Initialize(entry->Tag, [entry] { entry->OnSelectAppLink(); });
  }
}

void InformationTabGroup::Start() {
  buttons_ = tabGroup_->Object().GetComponentsInChildren<Engine::Button>(Engine::Inactive::Include);
  tabGroup_->Initialize();
  for (int index = 0; Engine::Button * button : buttons_) {
    // `index` is captured by value, giving each button its own position; a tap on the second emits
    // 1.
    button->OnClick().Subscribe(lifetime_, [this, index] {
      clicked_.OnNext(index);
      for (int other = 0; Engine::Button * each : buttons_) {
        if (auto* picture = each->Object().GetComponent<Engine::Graphic>()) {
          // Colours change only on a tap, after the index has been published.
          picture->SetColor(other == index ? ActiveColor : DeactiveColor);
        }
        ++other;
      }
    });
    ++index;
  }
}

}  // namespace Vorlan::Presentation::Home::View
