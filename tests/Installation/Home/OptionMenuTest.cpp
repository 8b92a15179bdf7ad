/*
 * Clicks the entries of the option menu and checks what each one opens, whether the menu closes,
 * and which entries show for a given server version. The presenter is given recorders for its
 * screens, scene changes and menu changes, while the modal system, user and header come from the
 * game. A test calls Open to render the menu, then Tap, which looks the menu up afresh, and then
 * reads the recorders. Tap needs the menu to be open at that moment.
 */
#include <gtest/gtest.h>

#include "App/Modal/IModalSystem.h"
#include "Config/Global.h"
#include "Engine/Device/Application.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Home/Presenter/Option.h"
#include "Presentation/Home/View/ModalOption.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using namespace Domain::Menu::HomeMenu::Model;
using Domain::Common::Model::CloseMessageParameters;
using Domain::Common::Model::ConfirmMessageParameters;
using Testing::RecordedModals;

// Drops serial code requests without running either completion, and gives the same local address
// for every button type.
struct Options final : Domain::Menu::HomeMenu::UseCase::IOptionService {
  void RequestSerialCode(Lifetime&, const std::string&, Completion<SerialCodeResult>, Completion<>) override {}
  [[nodiscard]] std::string GetUrl(OptionButtonType) const override { return "http://127.0.0.1/Webview/Help"; }
};

// Only Transition is recorded; Initialize and Return leave no trace in the list.
struct Menus final : Domain::Home::UseCase::IMenuTransition {
  void Initialize(App::Menu, std::any) override {}
  void Transition(App::Menu menu, std::any) override { changed.push_back(menu); }
  void Return() override {}
  std::vector<App::Menu> changed;
};

// Answers as an idle Home scene. LoadScene notes the scene asked for and switches nothing, so a
// test can expect Title here without leaving its own stage.
struct Scenes final : App::SceneManager::ISceneSystem {
  [[nodiscard]] bool IsLoading() const override { return false; }
  [[nodiscard]] bool IsInGame() const override { return false; }
  [[nodiscard]] std::string SceneName() const override { return "Home"; }
  void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(App::Scene, std::any) override {}
  std::vector<App::Scene> loaded;
};

/// Holds the profile's fetch until the test answers it.
struct Profiles final : Domain::Profile::UseCase::IModalProfileRenderable {
  // A second request would replace the held completion, so a test answers one fetch before it
  // starts another.
  void RequestProfile(Completion<> openCallback) override { pending = std::move(openCallback); }
  Completion<> pending;
};

/// The option menu of the game's own template under the game's own header, with the screens that its entries open recorded.
class OptionMenu : public Testing::GameTest {
 protected:
  OptionMenu() {
    Build(R"(<Canvas><Backdrop shade="0"/><Include src="Home/Header" name="Header"/></Canvas>)");
    // The presenter is made in the constructor's body because it is handed the Header component,
    // which can be found only once Build has run.
    presenter_.emplace(screens_, Get<App::Modal::IModalSystem>(), scenes_, options_, menus_, user_,
                       Get<Domain::User::Model::AppPayAccount>(), Get<Domain::Apps::UseCase::ICheckAppVersion>(),
                       Engine::Stage::Current().Find("Header")->Require<Presentation::Home::View::Header>(),
                       Get<Config::Global>(), Get<Engine::Browser>());
    // A server version this high keeps the version-bound entries shown, so that a test can tap
    // SerialCode. The version test sets its own value for each case.
    user_.SetFeatureShowUntilVersion("999.0.0");
  }

  // Gives null if the menu is not up after a second of steps.
  Presentation::Home::View::ModalOption* Open() {
    presenter_->Render(std::make_shared<ModalOptionParameters>());
    StepSeconds(1);
    return Shown();
  }
  Presentation::Home::View::ModalOption* Shown() {
    return Get<App::Modal::IModalSystem>().GetModal<Presentation::Home::View::ModalOption>();
  }
  // Inactive objects are searched too, because the version test asks hidden entries for their
  // state. For the type "AppPay" the object sought is "OptionButton_AppPay".
  Engine::SceneObject& Entry(Presentation::Home::View::ModalOption& menu, std::string_view type) {
    const std::string name = fmt::format("OptionButton_{}", type);
    auto* found = menu.Object().FindIf([&name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  void Tap(std::string_view type) {
    Entry(*Shown(), type).Require<Engine::Button>().Click();
    StepSeconds(1);
  }

  Domain::User::Model::IUser& user_ = Get<Domain::User::Model::IUser>();
  RecordedModals<ModalItemListParameters> items_;
  RecordedModals<ModalSettingParameters> settings_;
  Profiles profile_;
  RecordedModals<ModalAppPayParameters> appPay_;
  RecordedModals<ModalSerialCodeParameters> serialCode_;
  RecordedModals<ConfirmMessageParameters> questions_;
  RecordedModals<CloseMessageParameters> messages_;
  struct : Domain::WebView::UseCase::IHomeWebViewRenderable {
    void Render(std::shared_ptr<Domain::Modal::Model::WebViewParameters>) override {}
  } webView_;
  /// The home scene's own, which the game does not keep.
  std::unique_ptr<Presentation::TakeOver::Presenter::ModalTakeOver> takeOver_ =
      game_.Project().Make<Presentation::TakeOver::Presenter::ModalTakeOver>();
  // Members are initialised in the order they are declared, so the recorders and takeOver_ have to
  // stay above this one, which dereferences takeOver_.
  Presentation::Home::Presenter::ModalOption::Screens screens_{items_,     settings_, profile_, appPay_,   serialCode_,
                                                               questions_, messages_, webView_, *takeOver_};
  Options options_;
  Menus menus_;
  Scenes scenes_;
  // Declared after the fakes it is given, so it is destroyed before them.
  std::optional<Presentation::Home::Presenter::ModalOption> presenter_;
};

// An equal version still shows the entries, while 0.0.1 hides them. An empty version shows them
// too, but logs an error that has to be announced before the menu opens. Title does not depend on
// the version and shows in each case.
TEST_F(OptionMenu, TheSerialCodeAndSiteEntriesShowUnlessThisAppIsNewerThanTheServersVersion) {
  const std::string installed(Engine::Application::Version());
  const struct {
    std::string serverVersion;
    bool isShown;
  } cases[] = {{installed, true}, {"999.0.0", true}, {"0.0.1", false}, {"", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverVersion);
    user_.SetFeatureShowUntilVersion(c.serverVersion);
    if (c.serverVersion.empty()) Testing::ExpectErrorLog("target version is null or empty.");
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entry(*menu, "SerialCode").ActiveSelf(), c.isShown);
    EXPECT_EQ(Entry(*menu, "AppPay").ActiveSelf(), c.isShown);
    EXPECT_TRUE(Entry(*menu, "Title").ActiveSelf());
    // The cases share one fixture, so the open menu is cleared here; otherwise the next case could
    // be checked against the menu of the one before.
    dynamic_cast<App::Modal::IClearable&>(Get<App::Modal::IModalSystem>()).Clear();
    Step();
  }
}

TEST_F(OptionMenu, TheProfileClosesTheMenuOnlyOnceItHasBeenFetched) {
  Open();
  Tap("Profile");
  ASSERT_TRUE(profile_.pending);
  EXPECT_NE(Shown(), nullptr) << "the menu waits for the profile, and stays if the fetch fails";
  // Tap has already stepped a second with the fetch unanswered, so the closing that follows comes
  // from this answer and not from time passing.
  profile_.pending();
  StepSeconds(1);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(OptionMenu, ReturningToTheTitleAsksFirstAndACancelLeavesTheMenuOpen) {
  Open();
  Tap("Title");
  ASSERT_EQ(questions_.opened.size(), 1U);
  // The question is only recorded, so the test answers it by calling the recorded parameters
  // directly.
  questions_.opened.back()->Cancel();
  StepSeconds(1);
  EXPECT_NE(Shown(), nullptr);
  EXPECT_TRUE(scenes_.loaded.empty());

  // A second tap has to ask anew: the count goes from 1 to 2, and back() is then the new question.
  Tap("Title");
  ASSERT_EQ(questions_.opened.size(), 2U);
  questions_.opened.back()->Confirm();
  StepSeconds(1);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(scenes_.loaded, std::vector{App::Scene::Title});
}

// LoginBonus is tapped last because it closes the menu, and the four taps before it need the menu
// open.
TEST_F(OptionMenu, TheLoginBonusClosesTheMenuAndOtherScreensOpenOverIt) {
  Open();
  Tap("Item");
  Tap("Setting");
  Tap("SerialCode");
  Tap("Kenri");
  EXPECT_EQ(items_.opened.size(), 1U);
  EXPECT_EQ(settings_.opened.size(), 1U);
  EXPECT_EQ(serialCode_.opened.size(), 1U);
  ASSERT_EQ(messages_.opened.size(), 1U);
  EXPECT_EQ(messages_.opened.back()->Title, "権利表記");
  EXPECT_NE(Shown(), nullptr);

  Tap("LoginBonus");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(menus_.changed, std::vector{App::Menu::LoginBonus});
}

}  // namespace
}  // namespace Vorlan::Installation
