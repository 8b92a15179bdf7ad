/*
 * Spreads one flat list of badges over the header and the menu bar. Both halves find their entries
 * by type with the same linear search and skip a type that has none. The header receives its
 * places together in one call, while the bar is called button by button and ends with a shop
 * button summed up from two others.
 */
#include "Domain/Home/UseCase/HomeBadges.h"

#include <algorithm>

namespace Vorlan::Domain::Home::UseCase {

using Type = Model::BadgeNotificationType;
using Button = Model::GlobalButtonType;

// The pointer leads into `badges` itself, so it holds only while that vector lives and is not
// changed.
const Model::BadgeNotification* FindBadge(const std::vector<Model::BadgeNotification>& badges, Type type) {
  const auto found = std::ranges::find(badges, type, &Model::BadgeNotification::BadgeType);
  return found == badges.end() ? nullptr : &*found;
}

void ShowShellBadges(const std::vector<Model::BadgeNotification>& badges, IHeaderRenderable& header, IGlobalMenuRenderable& bar) {
  HeaderBadges ofHeader;
  // The order is that of the places in `HeaderBadges`, since the loop pairs both by index.
  const Type places[] = {Type::Profile, Type::Mission, Type::PresentBox, Type::Notice};
  for (std::size_t i = 0; i < ofHeader.size(); ++i) {
    if (const auto* badge = FindBadge(badges, places[i])) ofHeader[i] = *badge;
  }
  header.SetActiveBadgeNotification(ofHeader);

  // A type may stand in several rows: one attachment or unit entry sets two buttons.
  static constexpr std::pair<Type, Button> Buttons[] = {{Type::Attachment, Button::Attachments},
                                                        {Type::Attachment, Button::AttachmentReinforce},
                                                        {Type::Unit, Button::Unit},
                                                        {Type::Unit, Button::UnitReinforce},
                                                        {Type::Quest, Button::Quest},
                                                        {Type::Gacha, Button::Gacha},
                                                        {Type::Shop, Button::NormalShop},
                                                        {Type::ExchangeGachaPoint, Button::ExchangeShop}};
  bool isAnyShopNew = false;
  for (const auto& [type, button] : Buttons) {
    const auto* badge = FindBadge(badges, type);
    if (!badge) continue;
    // An entry with a count of 0 still makes the call and switches the badge off, unlike a missing
    // entry.
    bar.SetBadgeNotification(button, badge->Count > 0, badge->Count);
    if (button == Button::NormalShop || button == Button::ExchangeShop) isAnyShopNew |= badge->Count > 0;
  }
  // With 0 in the normal shop and 2 in the exchange shop, this button is lit with a counter of 0.
  bar.SetBadgeNotification(Button::Shop, isAnyShopNew, 0);
}

}  // namespace Vorlan::Domain::Home::UseCase
