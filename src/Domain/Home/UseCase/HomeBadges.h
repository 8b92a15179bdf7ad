#pragma once

#include <vector>

#include "Domain/Home/UseCase/HomeShellPorts.h"

namespace Vorlan::Domain::Home::UseCase {

/// The first badge of the type, or null.
[[nodiscard]] const Model::BadgeNotification* FindBadge(const std::vector<Model::BadgeNotification>& badges,
                                                        Model::BadgeNotificationType type);

/// Lights the header's four badges and those of the menu bar. A type without an entry changes nothing.
void ShowShellBadges(const std::vector<Model::BadgeNotification>& badges, IHeaderRenderable& header, IGlobalMenuRenderable& bar);

}  // namespace Vorlan::Domain::Home::UseCase
