/*
 * Drives the settings modal through its presenter and reads the outcome in three places: the
 * widgets on screen, the stored preferences and the sound player that records what it is told.
 * Each test opens the modal before it touches a part, because parts are looked up on the modal
 * that the modal system holds. Closing and opening again shows that a change was stored and not
 * merely left on a widget.
 */
#include "App/Modal/IModalSystem.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Home/Presenter/Option.h"
#include "Presentation/Home/View/ModalOption.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using Domain::Menu::HomeMenu::Model::ModalSettingParameters;
using Domain::User::Model::UserPreferences;

/// The settings modal in its own template, with the game's preferences and a sound player that notes what it is told.
class Settings : public Testing::GameTest {
 protected:
  Settings() { Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)"); }

  void Open() {
    presenter_.Render(std::make_shared<ModalSettingParameters>());
    StepSeconds(1);
  }
  Engine::SceneObject& Part(std::string_view name) {
    // The modal is looked up afresh on every call, so a test that closes and reopens it reads the
    // new one.
    auto* modal = Get<App::Modal::IModalSystem>().GetModal<Presentation::Home::View::ModalSetting>();
    EXPECT_NE(modal, nullptr);
    return *modal->Object().FindIf([name](Engine::SceneObject& object) { return object.Name() == name; });
  }
  std::string Text(std::string_view name) { return Part(name).Require<Engine::Label>().Text(); }
  bool IsOn(std::string_view name) { return Part(name).Require<Engine::Toggle>().IsOn(); }
  void CloseAndReopen() {
    Get<App::Modal::IModalSystem>().ClosePrevious();
    StepSeconds(1);
    Open();
  }

  // The order of these members matters: the presenter is built last, from the two above it.
  UserPreferences& preferences_ = Get<UserPreferences>();
  Testing::RecordedSounds sounds_;
  Presentation::Home::Presenter::ModalSetting presenter_{preferences_, Get<App::Modal::IModalSystem>(), sounds_};
};

TEST_F(Settings, OpenWithTheDefaultsWhenNothingIsStored) {
  Open();
  EXPECT_EQ(Text("BgmVolumeText"), "10");
  EXPECT_EQ(Text("SeVolumeText"), "10");
  EXPECT_FALSE(IsOn("EffectToggle"));
  for (const auto* name : {"AllNoticeToggle", "StaminaNoticeToggle", "AutoBattleNoticeToggle", "DailyNoticeToggle"}) {
    EXPECT_TRUE(IsOn(name)) << name;
  }
}

TEST_F(Settings, AVolumeReachesTheSoundPlayerAtOnceAndIsKept) {
  Open();
  Part("BgmSlider").Require<Engine::Slider>().SetValue(0);
  Part("SeSlider").Require<Engine::Slider>().SetValue(3);
  EXPECT_FLOAT_EQ(sounds_.musicVolume, 0);
  // The slider's 3 reaches the player as 3 / 10 = 0.3, while the preferences keep the whole number
  // 3.
  EXPECT_FLOAT_EQ(sounds_.effectVolume, 0.3F);
  EXPECT_TRUE(sounds_.effects.empty()) << "the SE slider sounds only when it is let go";
  EXPECT_EQ(preferences_.BgmVolume(), 0);
  EXPECT_EQ(preferences_.SeVolume(), 3);

  CloseAndReopen();
  EXPECT_EQ(Text("BgmVolumeText"), "0");
  EXPECT_EQ(Text("SeVolumeText"), "3");
}

TEST_F(Settings, EachSwitchWritesItsOwnSettingAlone) {
  Open();
  Part("AllNoticeToggle").Require<Engine::Toggle>().SetIsOn(false);
  Part("EffectToggle").Require<Engine::Toggle>().SetIsOn(true);
  EXPECT_FALSE(preferences_.AllNotice());
  EXPECT_TRUE(preferences_.EffectLight());
  // Turning the general notice off must not pull the three single notices along, so they stay on
  // as by default.
  EXPECT_TRUE(preferences_.StaminaNotice());
  EXPECT_TRUE(preferences_.AutoBattleNotice());
  EXPECT_TRUE(preferences_.DailyNotice());

  CloseAndReopen();
  EXPECT_FALSE(IsOn("AllNoticeToggle"));
  EXPECT_TRUE(IsOn("EffectToggle"));
  EXPECT_TRUE(IsOn("StaminaNoticeToggle"));
}

}  // namespace
}  // namespace Vorlan::Installation
