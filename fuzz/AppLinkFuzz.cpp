#include "Domain/AppLinker/Model/AppLinker.h"
#include "Domain/AppLinker/Model/MenuArguments.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Engine/Device/Browser.h"
#include "Fuzz.h"

namespace {

using namespace Vorlan::Domain::AppLinker;

/// Reads a link's arguments as the menu it names would.
class Menus final : public UseCase::IAppLinkerMenuTransition {
 public:
  void Do(Vorlan::App::Menu, std::span<const std::string> args) override {
    (void)Model::QuestArgument::Parse(args);
    (void)Model::GachaArgument::Parse(args);
    (void)Model::ShopArgument::Parse(args);
    (void)Model::PanelMissionArgument::Parse(args);
    (void)Model::ParseUnitReinforceArgument(args);
  }
};

class Profile final : public Vorlan::Domain::Profile::UseCase::IModalProfileRenderable {
 public:
  void RequestProfile(Vorlan::Completion<>) override {}
};

}  // namespace

/// A web page's message, as the game's pages send it when a link is tapped, and the in-app link that it may carry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Menus menus;
  static Profile profile;
  static UseCase::AppLinkerModalDisplayer modals(profile);
  static Vorlan::Engine::Browser browser;
  static UseCase::AppLinker linker(menus, modals, browser);

  const auto message = Model::WebViewCallbackResponse::Parse(Vorlan::Fuzz::Text(data, size));
  if (const auto link = message ? message->TranslationAppLinker() : std::nullopt) {
    // An address outside the game is handed to the system's browser, which a fuzzer must not start.
    if (link->LinkType != Model::LinkType::Url) linker.Do(*link);
  }
  // The same bytes as an in-app link of a banner or mission.
  linker.Do({Model::LinkType::InAppLink, std::string(Vorlan::Fuzz::Text(data, size))});
  return 0;
}
