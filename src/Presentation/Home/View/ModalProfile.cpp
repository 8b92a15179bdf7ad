/*
 * Fills the player's card, its emblem plates and statistic rows, and the detail of a single
 * emblem. An EmblemListCell can be shown in three ways that share emblem_ and the streams wired in
 * Awake, so a tap or a hold reports whatever was shown last. ModalProfile hands the holds on its
 * plates to the action that its latest Show received.
 */
#include "Presentation/Home/View/ModalProfile.h"

#include "Core/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"

namespace Vorlan::Presentation::Home::View {

namespace {

const Color Shown{1, 1, 1, 1};
const Color Clear{0, 0, 0, 0};

}  // namespace

void EmblemListCell::Awake() {
  // One tap feeds both streams, the emblem first and then the index, which stays 0 until
  // SetSelectEmblem sets it.
  button_->OnClick().Subscribe(lifetime_, [this] {
    tapped_.OnNext(emblem_);
    equipTapped_.OnNext(index_);
  });
  // In a row without an emblem this reports an empty entry, which asks to take the current one
  // off.
  if (removeButton_) removeButton_->OnClick().Subscribe(lifetime_, [this] { tapped_.OnNext(emblem_); });
  // The long press sits on the button's own object, so that a hold and a tap reach the same plate.
  if (auto* longPress = button_->Object().GetComponent<App::Behaviours::LoopScrollLongPressButton>()) {
    longPress->OnLongPress().Subscribe(lifetime_, [this, longPress] {
      longPressed_.OnNext(emblem_);
      // Ends the press from here, once the hold has been reported, without waiting for the finger
      // to lift.
      longPress->OnPointerUp();
    });
  }
}

void EmblemListCell::Show(const EmblemEntry& emblem) {
  emblem_ = emblem;
  SetName(emblem);
  newObject_->SetActive(emblem && emblem->New);
  removeObject_->SetActive(!emblem);
  backgroundImage_->SetColor(emblem ? Shown : Clear);
  selectObject_->SetActive(false);
}

// Leaves the background's tint alone, unlike the other two ways, as ModalProfile hides the whole
// plate of an empty slot.
void EmblemListCell::SetEquipEmblem(const EmblemEntry& emblem) {
  emblem_ = emblem;
  SetName(emblem);
  newObject_->SetActive(false);
  removeObject_->SetActive(false);
  selectObject_->SetActive(false);
}

void EmblemListCell::SetSelectEmblem(const EmblemEntry& emblem, int index, bool isSelect) {
  emblem_ = emblem;
  index_ = index;
  SetName(emblem);
  newObject_->SetActive(false);
  removeObject_->SetActive(false);
  selectObject_->SetActive(isSelect);
  backgroundImage_->SetColor(emblem ? Shown : Clear);
}

void EquipPlayInfoListCell::Show(const Domain::Profile::Model::PlayInfo& info) {
  nameText_->SetText(info.Name);
  // ID 0 stands for no statistic and leaves the value blank, while any other ID shows its number
  // even when that is 0.
  valueText_->SetText(info.ID == 0 ? "" : FormatNumber(info.Value, "N0"));
}

void ModalProfile::OnInitialize(Domain::Menu::HomeMenu::Model::ModalProfileParameters&) {
  SetOpenStateName(OpenPlaceStateName);
  for (EmblemListCell& cell : emblems_) {
    // Subscribed once, with the action looked up at each hold, so a repeated Show can swap the
    // action without doubling the reports. The check matters because calling an empty
    // std::function throws.
    cell.OnLongPress().Subscribe(lifetime_, [this](const EmblemEntry& emblem) {
      if (longPressAction_) longPressAction_(emblem);
    });
  }
}

void ModalProfile::Show(int rank, const Profile& profile, const std::vector<Domain::Item::Model::UserEmblem>& emblemList,
                        LongPressAction longPressAction, const std::array<std::int64_t, Profile::PlaceCount>& unitResources) {
  longPressAction_ = std::move(longPressAction);
  userRankText_->SetText(std::to_string(rank));
  userNameText_->SetText(profile.UserName);
  const auto& favourite = profile.FavoriteUnit;
  favoriteUnitNameText_->SetText(favourite ? favourite->Profile().Name + "\n" + favourite->Profile().FormName : "");
  unitIcon_->SetUnit(favourite);
  for (std::size_t i = 0; i < profileUnits_.size() && i < unitResources.size(); ++i) profileUnits_[i].Show(unitResources[i]);

  const std::optional<Domain::Item::Model::Emblem>* equipped[] = {&profile.EmblemData1, &profile.EmblemData2};
  for (std::size_t i = 0; i < emblems_.size() && i < std::size(equipped); ++i) {
    const auto& emblem = *equipped[i];
    emblems_[i].Object().SetActive(emblem.has_value());
    if (!emblem) continue;
    // The profile holds just the emblem, so the player's own entry is looked up by its id. If the
    // list lacks it, the plate stays visible with a blank name and a hold on it reports an empty
    // entry.
    const auto found = std::ranges::find(emblemList, emblem->EmblemId,
                                         [](const Domain::Item::Model::UserEmblem& entry) { return entry.Emblem.EmblemId; });
    emblems_[i].SetEquipEmblem(found == emblemList.end() ? EmblemEntry{} : EmblemEntry{*found});
  }
  notificationBadge_->Object().SetActive(
      std::ranges::any_of(emblemList, [](const Domain::Item::Model::UserEmblem& entry) { return entry.New; }));

  std::vector<Domain::Profile::Model::PlayInfo> shown;
  for (const int type : profile.PlayInfoTypes) {
    const auto* info = profile.GetPlayInfo(type);
    // A type without data still takes a row, so the order of the choice is kept: three types with
    // the second unknown give three rows, the middle one a default PlayInfo.
    shown.push_back(info ? *info : Domain::Profile::Model::PlayInfo{});
  }
  // Must be read before the next line moves the vector away.
  emptyText_->SetActive(shown.empty());
  list_->SetUp(cell_.Get(), std::move(shown));
  Object().SetActive(true);
}

void ModalEmblemDetail::Show(const Domain::Item::Model::UserEmblem& userEmblem) {
  nameText_->SetText(userEmblem.Emblem.Text);
  descriptionText_->SetText(userEmblem.Emblem.Description);
  // The date belongs to the player's entry, while the name and description come from the emblem
  // inside it.
  const DateTime& at = userEmblem.CreatedAt;
  acquisitionText_->SetText(Format("入手日：{0}年{1}月{2}日", at.Year(), at.Month(), at.Day()));
}

VORLAN_COMPONENT(EmblemListCell);
VORLAN_COMPONENT(EquipPlayInfoListCell);
VORLAN_COMPONENT(ModalProfile);
VORLAN_COMPONENT(ModalEmblemDetail);

}  // namespace Vorlan::Presentation::Home::View
