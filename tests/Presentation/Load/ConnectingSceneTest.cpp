/*
 * Drives the loading screen prefab through its rotating entries and its progress bar. The fixture
 * loads the prefab and keeps the screen component; the tests feed it entries or progress, let time
 * pass, and read which parts are active and what their labels say.
 */
#include "Engine/Ui/Label.h"
#include "Presentation/Load/View/ConnectingScene.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Load::View {
namespace {

using Domain::Load::Model::ConnectionModel;

class LoadingScreen : public Testing::UiTest {
 protected:
  LoadingScreen() {
    Show(R"(<Include src="Prefabs/App/Connecting/Connecting_Scene"/>)");
    screen_ = Engine::Stage::Current().FindComponent<ConnectingScene>();
  }

  static Engine::SceneObject& Part(Engine::SceneObject& root, std::string_view name) {
    // Inactive objects are searched too, since the tests ask about parts that are hidden at the
    // time.
    return *Engine::Handle(
        root.FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include));
  }
  Engine::SceneObject& Part(std::string_view name) const { return Part(screen_->Object(), name); }

  /// The text of the entry on show.
  std::string Showing() const {
    if (Part("Banner").ActiveInHierarchy()) return Part("BannerTitle").Require<Engine::Label>().Text();
    if (Part("Tips").ActiveInHierarchy()) return Part("TipsText").Require<Engine::Label>().Text();
    return "";
  }

  ConnectingScene* screen_ = nullptr;
};

TEST_F(LoadingScreen, ABannerWithoutItsPictureStillMakesWayForTheNext) {
  // The first entry names a picture that cannot be loaded, so the error it logs is allowed
  // beforehand.
  Testing::AllowErrorLog("loading_tips_missing");
  screen_->Initialize({{.Title = "欠けた絵", .ImageName = "loading_tips_missing", .IsBanner = true, .IsDefault = true},
                       {.Title = "TIPS1", .Description = "一行目\\n二行目", .IsDefault = true},
                       {.Title = "属性マス", .ImageName = "loading_tips_default_2", .IsBanner = true, .IsDefault = true}},
                      Engine::ContentSystem::Current());
  screen_->Show();
  Step();
  EXPECT_EQ(Showing(), "欠けた絵");
  StepSeconds(11);
  // The description was given as a backslash and an n, two characters; the label must show a real
  // line break.
  EXPECT_EQ(Showing(), "一行目\n二行目");
  StepSeconds(10.5F);
  EXPECT_EQ(Showing(), "属性マス");

  // Hidden and shown again, it goes on where it was.
  screen_->Hide();
  screen_->Object().SetActive(true);
  screen_->Show();
  Step();
  EXPECT_EQ(Showing(), "属性マス");
  // The third entry is the last, so the rotation wraps round to the first.
  StepSeconds(11);
  EXPECT_EQ(Showing(), "欠けた絵");
}

TEST_F(LoadingScreen, TheBarShowsOnlyWhenThereIsATotal) {
  screen_->UpdateProgress(0, 0, "");
  EXPECT_FALSE(Part("Progress").ActiveSelf());
  screen_->UpdateProgress(4, 0.5F, "マスタ");
  EXPECT_TRUE(Part("Progress").ActiveSelf());
  // The fraction 0.5 is shown as a percentage with two decimals.
  EXPECT_EQ(Part("ProgressText").Require<Engine::Label>().Text(), "50.00%");
}

}  // namespace
}  // namespace Vorlan::Presentation::Load::View
