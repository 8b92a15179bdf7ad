/*
 * Follows links, and tells beforehand whether they can be followed. An in-app link is split at its
 * slashes, and its first segment is tried as a menu and then as a modal. `AppLinker` and
 * `CheckAppLinkerTransition` each make these choices for themselves, so a new link type or modal
 * name has to be added to both.
 */
#include "Domain/AppLinker/UseCase/AppLinker.h"

#include "App/Extensions/CustomUrlOpener.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::AppLinker::UseCase {
namespace {

using Model::LinkType;

constexpr std::string_view ProfileLink = "Profile";

std::optional<App::Menu> MenuNamed(const std::string& name) { return ParseEnum<App::Menu>(name, true); }

bool CanOpen(App::Menu menu) { return IsDefined(menu); }

}  // namespace

void AppLinkerModalDisplayer::Do(const std::string& name) {
  if (name == ProfileLink) profile_.RequestProfile({});
}

void AppLinker::Do(const Model::AppLinker& link) {
  // An empty link ends here whatever its type, so `FollowInApp` has some text to split.
  if (link.Link.empty()) return;
  switch (link.LinkType) {
    case LinkType::InAppLink:
      return FollowInApp(link.Link);
    case LinkType::Webview:
      return Log::Info("OpenWebview: {}", link.Link);
    case LinkType::Url:
      return static_cast<void>(App::Extensions::CustomUrlOpener::Open(browser_, link.Link));
    case LinkType::None:
      return;
  }
}

void AppLinker::FollowInApp(const std::string& link) {
  const auto segments = Text::Split(link, "/");
  const auto menu = MenuNamed(segments.front());
  if (!menu) return modals_.Do(segments.front());
  if (!CanOpen(*menu)) return Log::Warning("The link {} leads to no menu.", link);
  // "Shop/Normal/3" opens the shop with "Normal" and "3". The span views the local `segments`, so
  // the arguments must be read or copied before this call returns.
  menus_.Do(*menu, std::span(segments).subspan(1));
}

LinkCheck CheckAppLinkerTransition::Do(const Model::AppLinker& link) const {
  if (link.Link.empty()) return {};
  if (link.LinkType == LinkType::InAppLink) return CheckInApp(link.Link);
  return {link.LinkType == LinkType::Webview || link.LinkType == LinkType::Url};
}

LinkCheck CheckAppLinkerTransition::CheckInApp(const std::string& link) const {
  const auto segments = Text::Split(link, "/");
  const auto menu = MenuNamed(segments.front());
  if (!menu) return {segments.front() == ProfileLink};
  // "Reinforce/42" can be followed only if the unit service finds unit 42. Where the second
  // segment is no number, the link is judged as one to the plain menu. The message is filled in on
  // success too, so `CanTransition` has to be looked at first.
  if (menu == App::Menu::Reinforce && segments.size() > 1) {
    if (const auto unitId = Text::ParseNumber<std::int64_t>(segments[1]))
      return {units_.RequestGetUserUnit(*unitId) != nullptr, "このユニットを所持していません"};
  }
  return {CanOpen(*menu)};
}

}  // namespace Vorlan::Domain::AppLinker::UseCase
