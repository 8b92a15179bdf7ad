/*
 * Shows the heroes in a carousel, then singly on a detail page, then in a question. The carousel
 * makes one cell for each hero and shares one Context with them: the scroller's finished snap
 * changes the selected index there, and a cell's tap comes back through its callback. The hero
 * tapped is then turned into its index in the list, which the detail page takes up and changes as
 * the player flicks. Both pages hide their hint by counting frame time in Update.
 */
#include "Presentation/Tutorial/VorlanStrond/View/VorlanStrondViews.h"

#include "Core/FrameLoop.h"
#include "Core/Text.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond::View {

VORLAN_COMPONENT(VorlanStrondScrollCell);
VORLAN_COMPONENT(VorlanStrondScrollView);
VORLAN_COMPONENT(VorlanStrondCompletedTutorial);
VORLAN_COMPONENT(VorlanStrond);
VORLAN_COMPONENT(VorlanStrondDetail);
VORLAN_COMPONENT(ModalVorlanStrondSelectConfirm);

namespace {

// The name is both the last part of the path and the sprite's own name: folder "A", prefix "b_"
// and id "7" give "Sprites/01_character/Strond/A/b_7" and "b_7".
Common::View::SpriteAddress Banner(const std::string& folder, const std::string& prefix, const std::string& resourceId) {
  const std::string name = prefix + resourceId;
  return {"Sprites/01_character/Strond/" + folder + "/" + name, name};
}

}  // namespace

// Has to come before UpdateContent, which ends in Refresh and so reads both values.
void VorlanStrondScrollCell::Initialize(Context& context, int index) {
  context_ = &context;
  index_ = index;
}

void VorlanStrondScrollCell::Start() {
  button_->OnClick().Subscribe(GetLifetime(), [this] {
    if (context_ && context_->OnCellClick) context_->OnCellClick(index_);
  });
}

void VorlanStrondScrollCell::UpdateContent(const VorlanStrondData& data) {
  name_->SetText(data.UnitProfile.Name);
  background_->Load(Banner("VorlanSelectBnr", "vorlan_select_bnr_", data.FirstSelectUnit.ResourceId));
  mainImage_->LoadImage(data.FirstSelectUnit.SelectUnitImageName);
  seriesLogo_->LoadImage(data.UnitProfile.SeriesImageName);
  Refresh();
}

void VorlanStrondScrollCell::Refresh() {
  // While a list is being filled the shared index is -1, so a new cell starts out unselected until
  // UpdateSelection runs.
  const bool isSelected = context_ && context_->SelectedIndex == index_;
  backImage_->SetActive(isSelected);
  seriesLogo_->SetActive(isSelected);
  button_->Object().SetActive(isSelected);
}

void VorlanStrondScrollView::Awake() {
  context_.OnCellClick = [this](int index) { SelectCell(index); };
  guide_->SetActive(false);
  isGuideRunning_ = false;
  // The pages lie in one row, so the vertical index is ignored.
  scroller_->FinishSnapAction = [this](int horizontal, int) { UpdateSelection(horizontal); };
}

void VorlanStrondScrollView::UpdateData(const HeroList& items) {
  items_ = items;
  contents_->DestroyChildren();
  cells_.clear();
  // Forgets the old selection. If hero 0 had been selected before, the closing UpdateSelection(0)
  // would otherwise return early and leave the new cells without back, logo and button.
  context_.SelectedIndex = -1;
  for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
    auto& cell = cell_->Instantiate<VorlanStrondScrollCell>(*contents_);
    cell.Initialize(context_, index);
    cell.UpdateContent(items_[index]);
    cells_.emplace_back(&cell);
  }
  scroller_->SetStatus(static_cast<int>(items_.size()), 0);
  scroller_->SetSnapRect(0, 0);
  // An empty list passes -1, which equals the index just reset, so nothing is refreshed.
  UpdateSelection(items_.empty() ? -1 : 0);
}

void VorlanStrondScrollView::UpdateSelection(int index) {
  if (index == context_.SelectedIndex) return;
  context_.SelectedIndex = index;
  for (const auto& cell : cells_) {
    if (cell) cell->Refresh();
  }
}

void VorlanStrondScrollView::SelectCell(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  clicked_.OnNext(items_[index]);
  // Stops the countdown of the hint; EnbaleGuide starts it again from zero.
  isGuideRunning_ = false;
}

// Jumps to a hero and selects it directly, without waiting for the scroller to report a snap.
// Should the scroller report the same page afterwards, UpdateSelection finds nothing changed.
void VorlanStrondScrollView::ListForceScroll(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || index == context_.SelectedIndex) return;
  scroller_->SetDefaultPosition(index, 0);
  UpdateSelection(index);
}

void VorlanStrondScrollView::EnbaleGuide() {
  guide_->SetActive(true);
  guideTimer_ = 0;
  isGuideRunning_ = true;
}

void VorlanStrondScrollView::Update() {
  if (!guide_->ActiveSelf() || !isGuideRunning_) return;
  guideTimer_ += Loop().DeltaTime();
  // With the default of 4, the hint goes in the first frame in which the summed frame times reach
  // 4 seconds.
  if (guideTimer_ >= *guideViewTime_) guide_->SetActive(false);
}

void VorlanStrond::Start() {
  if (sounds_) sounds_->PlayBgmWithId(App::Sound::Bgm::VorlanStrondSelect, {.IsLoop = true, .IsFadeOut = true});
}

void VorlanStrond::Show(const HeroList& list) {
  list_ = list;
  // Drops the subscription of an earlier Show; with two of them alive, one tap would be passed on
  // twice.
  shown_.Clear();
  scrollView_->OnClick().Subscribe(shown_, [this](const VorlanStrondData& data) {
    for (int index = 0; index < static_cast<int>(list_.size()); ++index) {
      // The carousel hands out the hero's data, and the unit id finds its place in the list again.
      // The search ends at the first match, so one tap gives at most one index.
      if (list_[index].FirstSelectUnit.UnitId == data.FirstSelectUnit.UnitId) return tapped_.OnNext(index);
    }
  });
  Object().SetActive(true);
  scrollView_->UpdateData(list_);
  if (animator_) {
    // The hint waits until the opening animation has stopped; without an animator it appears at
    // once.
    animator_->InitializeStoppedEvent([this](const std::string&) { scrollView_->EnbaleGuide(); });
    animator_->SetFirstFrame("Open");
    animator_->Play("Open");
  } else {
    scrollView_->EnbaleGuide();
  }
}

void VorlanStrond::Redisplay(int index) {
  // Does nothing if that hero is already selected, but the hint below starts over all the same.
  scrollView_->ListForceScroll(index);
  scrollView_->EnbaleGuide();
}

void VorlanStrondDetail::Awake() {
  backButton_->OnClick().Subscribe(GetLifetime(), [this] { closed_.OnNext(index_); });
  decideButton_->OnClick().Subscribe(GetLifetime(), [this] {
    // Guards the access to the list, for instance while it is still empty before the first Show.
    if (index_ < 0 || index_ >= static_cast<int>(list_.size())) return;
    guide_->SetActive(false);
    decided_.OnNext(list_[index_]);
  });
  // A flick to the right brings back the previous hero, one to the left the next.
  flick_->OnFlickRight().Subscribe(GetLifetime(), [this] { Turn(-1); });
  flick_->OnFlickLeft().Subscribe(GetLifetime(), [this] { Turn(1); });
}

void VorlanStrondDetail::Show(int index, HeroList list) {
  Object().SetActive(true);
  list_ = std::move(list);
  guide_->SetActive(true);
  index_ = index;
  guideTimer_ = 0;
  // An index outside the list leaves the pictures and texts as they were.
  StrondShow();
}

void VorlanStrondDetail::Turn(int step) {
  const int count = static_cast<int>(list_.size());
  if (count == 0) return;
  // Wraps round at both ends. The count is added because % keeps the sign in C++: with 5 heroes, a
  // step of -1 from 0 gives -1, then 4, and a step of 1 from 4 gives 0.
  index_ = ((index_ + step) % count + count) % count;
  StrondShow();
}

void VorlanStrondDetail::StrondShow() {
  if (index_ < 0 || index_ >= static_cast<int>(list_.size())) return;
  const VorlanStrondData& data = list_[index_];
  mainImage_->LoadImage(data.FirstSelectUnit.SelectUnitImageName);
  seriesLogo_->LoadImage(data.UnitProfile.SeriesImageName);
  name_->SetText(data.UnitProfile.SummaryDetailName());
  description_->SetText(data.UnitProfile.Description);
  // The text carries line breaks as a backslash followed by an n; these two characters become one
  // real line break for the label.
  style_->SetText(Text::Replace(data.FirstSelectUnit.Description, "\\n", "\n"));
}

void VorlanStrondDetail::Update() {
  if (!guide_->ActiveSelf()) return;
  guideTimer_ += Loop().DeltaTime();
  if (guideTimer_ >= *guideViewTime_) guide_->SetActive(false);
}

void ModalVorlanStrondSelectConfirm::OnStart() {
  ModalBase::OnStart();
  decideButton_->OnClick().Subscribe(GetLifetime(), [this] {
    // Closing comes first, so whoever hears the decision finds the modal already told to close.
    Close();
    decClicked_.OnNext();
  });
}

void ModalVorlanStrondSelectConfirm::OnTouchCloseButton() {
  // Listeners hear of the tap before the base class handles it.
  closeClicked_.OnNext();
  ModalBase::OnTouchCloseButton();
}

void ModalVorlanStrondSelectConfirm::Show(const VorlanStrondData& data) {
  name_->SetText(data.UnitProfile.SummaryDetailName());
  banner_->Load(Banner("VorlanSelectConfirm", "vorlan_select_confirm_bnr_", data.FirstSelectUnit.ResourceId));
}

}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond::View
