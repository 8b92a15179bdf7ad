/*
 * Holds the lineups of the menu and remembers the selected one by index, so a new list leaves the
 * selection number as it was.
 */
#include "Domain/Menu/GachaMenu/Model/Gacha.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Domain::Menu::GachaMenu::Model {

// Everything else stays, including the banner and its `IsNew` flag.
void GachaInfo::Update(const GachaInfo& other) {
  WishUnit = other.WishUnit;
  GachaCosts = other.GachaCosts;
}

std::vector<BannerInfo> Gacha::BannerInfos() const {
  std::vector<BannerInfo> banners;
  for (const GachaInfo& info : infos_) banners.push_back(info.BannerInfo);
  return banners;
}

GachaInfo* Gacha::SelectGachaInfo() {
  // The setter stores any index, so the range is checked here. The pointer leads into `infos_` and
  // must not be kept across `SetGachaInfos`.
  return selectIndex_ >= 0 && std::cmp_less(selectIndex_, infos_.size()) ? &infos_[static_cast<std::size_t>(selectIndex_)]
                                                                         : nullptr;
}

void Gacha::UpdateGachaInfo(const GachaInfo& info) {
  const auto listed = std::ranges::find(infos_, info.LineUpId, &GachaInfo::LineUpId);
  if (listed != infos_.end()) listed->Update(info);
}

void Gacha::SetGachaInfoIndexByLineupId(int lineupId) {
  const auto listed = std::ranges::find(infos_, lineupId, &GachaInfo::LineUpId);
  // On an empty list index 0 names nothing, and `SelectGachaInfo` gives null.
  selectIndex_ = listed == infos_.end() ? 0 : static_cast<int>(listed - infos_.begin());
}

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
