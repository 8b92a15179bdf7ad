/*
 * Fills the detail tab's four pages: status, skills, unisons and profile. UnitDetail switches the
 * page objects, then hands the current unit to the page picked, so a page is redrawn each time it
 * is chosen. The pages read the unit without testing it, and rely on ChangeView to pass one that
 * exists. Taps on rows, unisons and videos leave through the pages' subjects.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/UnitDetail.h"

#include <algorithm>

#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitDetail);
VORLAN_COMPONENT(UnitRarityInfo);
VORLAN_COMPONENT(UnitDetailStatus);
VORLAN_COMPONENT(SkillList);
VORLAN_COMPONENT(UnizonInfo);
VORLAN_COMPONENT(DetailInfo);
VORLAN_COMPONENT(UnitDetailTabGroup);

void UnitRarityInfo::SetRarity(const Model::UnitRarityPtr& rarity) {
  // Without rarity data the old icon is hidden and the labels are reset, so nothing of the
  // previous unit remains.
  if (!rarity) {
    itemIcon_->Object().SetActive(false);
    amount_->SetText("0");
    next_->SetText("-");
    return;
  }
  itemIcon_->Object().SetActive(rarity->Item != nullptr);
  if (rarity->Item) itemIcon_->SetIcon(rarity->Item);
  amount_->SetText(std::to_string(rarity->Amount));
  next_->SetText(rarity->NextRarity ? std::to_string(rarity->NextAmount) : "-");
}

void UnitDetailStatus::Show(const UnitPtr& unit) {
  unit_ = unit;
  unisStatus_->Show(unit);
  classFeatures_->Show(unit->ClassStatus().ClassFeatures());
}

void SkillList::Awake() {
  specialSkill_->OnInfo().Subscribe(lifetime_, [this](const Domain::Unit::Model::Skill&) {
    if (unit_) specialSkillInfo_.OnNext(unit_);
  });
  scrollRect_->OnCreated<Unit::View::SkillListScrollItem>().Subscribe(lifetime_, [this](Unit::View::SkillListScrollItem* row) {
    // Tied to the row's own lifetime, so the subscription ends with the row. The unit is read at
    // the tap, so a row kept for another unit reports the one now shown.
    row->OnInfo().Subscribe(row->GetLifetime(), [this](const Domain::Unit::Model::Skill& skill) {
      if (unit_) skillInfo_.OnNext({unit_, skill});
    });
  });
}

void SkillList::Show(const UnitPtr& unit) {
  unit_ = unit;
  const auto& skills = unit->Skills();
  specialSkill_->Show(skills.SpecialSkill);
  // A copy, so that putting the special skill in front leaves the unit's own list alone. Two
  // skills give three rows.
  std::vector<Domain::Unit::Model::Skill> rows = skills.SkillList();
  rows.insert(rows.begin(), skills.SpecialSkill);
  scrollRect_->SetUp(row_.Get(), std::move(rows));
}

void UnizonInfo::Show(const UnitPtr& unit) {
  // A unit may have no unisons at all, or a missing entry among them.
  std::vector<Domain::Unit::Model::UnisonPtr> unisons;
  for (const auto& unison : unit->Unisons().UnisonList) {
    if (unison) unisons.push_back(unison);
  }
  // Ends the subscriptions of the last Show. Otherwise, showing the same unison again would report
  // one tap twice.
  unisons_.Clear();
  for (const auto& unison : unisons) {
    unison->OnClick().Subscribe(unisons_, [this](const Domain::Unit::Model::UnisonPtr& tapped) { unisonInfo_.OnNext(tapped); });
  }
  // Must read the list before the next line moves it away.
  if (empty_) empty_->SetActive(unisons.empty());
  scrollRect_->SetUp(row_.Get(), std::move(unisons));
}

void DetailInfo::Show(const UnitPtr& unit) {
  const auto& profile = unit->Profile();
  LoadImage(profile.SeriesImageName);
  SetInfo(profile.Description);
  contetntRoot_->SetLocalPosition({});
  // A title without its address has no video to link to.
  const std::size_t count = std::min(profile.MoviesTitle.size(), profile.MoviesUrl.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Thumbnails are made when the kept ones run out. If one unit has 3 videos and the next has 1,
    // the first is reused and the loop at the end turns off the other two.
    if (i == videoThumbnails_.size()) {
      auto& link = videoThumbnail_->Instantiate(*contetntRoot_).Require<Common::View::VideoThumbnail>();
      // Construct must have supplied the settings and the HTTP client before a unit with videos is
      // shown, as both pointers start null.
      link.Construct(*settings_, *http_);
      link.OnTapped().Subscribe(lifetime_, [this](const std::string& url) { videoLinkTap_.OnNext(url); });
      videoThumbnails_.push_back(&link);
    }
    videoThumbnails_[i]->SetVideoId(profile.MoviesTitle[i], profile.MoviesUrl[i]);
  }
  for (std::size_t i = count; i < videoThumbnails_.size(); ++i) videoThumbnails_[i]->SetActive(false);
}

std::array<ISkillDetailSubViewRenderer*, 4> UnitDetail::Views() {
  // The order is the page index, and has to match the page tabs and the entries of `tops` and
  // `bottoms`.
  return {&*unitStatus_, &*skillList_, &*unizonInfo_, &*detailInfo_};
}

void UnitDetail::Show() {
  // Draws page 0 through the ChangeView below, then puts the page tabs back on the first one.
  UnitReinforceSubViewBase::Show();
  unitDetailTabGroup_->Initialize();
}

void UnitDetail::ChangeView(int index) {
  UnitReinforceSubViewBase::ChangeView(index);
  const auto views = Views();
  // Before a unit is set, or with an index outside 0 to 3, the objects still switch but no page is
  // filled.
  if (unit_ && index >= 0 && static_cast<std::size_t>(index) < views.size()) views[static_cast<std::size_t>(index)]->Show(unit_);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
