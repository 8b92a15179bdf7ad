#include "Presentation/Title/View/Title.h"

#include "Domain/Title/Model/Title.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Device/Application.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Assets.h"
#include "Engine/Ui/Layout.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Title::View {

using App::Sound::Bgm;
using Engine::Label;

namespace {
/// Home's menu backdrop, and the city behind its menus.
constexpr std::string_view HomeBackdrops[] = {"Sprites/Backdrops/Home", "Sprites/Backdrops/City"};
}  // namespace

void Title::Initialize(App::Sound::ISoundPlayer& sound) {
  // Home mostly comes next, its backdrops filling the screen as this picture does: they are made while the login and curtain
  // run.
  nextSceneButton_->OnClick().Subscribe(lifetime_, [this] {
    for (const std::string_view backdrop : HomeBackdrops) titleImage_->Prefetch(Engine::Assets::FindSprite(backdrop));
  });
  const std::string imageName = store_->GetString(Domain::Title::Model::TitleImageNameKey);
  if (imageName.empty()) return sound.PlayBgmWithId(Bgm::Title);

  // The built-in picture stays until the season's has come and its pixels are made, which without a connection is never.
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(*content_, lifetime_, "Sprites/TitleImage/" + imageName, imageName, 0,
                                                      [this](const Engine::SpritePtr& sprite) {
                                                        if (sprite) titleImage_->SetSpriteOnceRasterised(sprite);
                                                      });
  const std::string bgm = store_->GetString(Domain::Title::Model::TitleBgmKey);
  if (!bgm.empty()) return sound.PlayBgmWithName(bgm);
  Log::Warning("BGMが設定されていません。デフォルトのBGMを再生します。");
  sound.PlayBgmWithId(Bgm::Title);
}

void Title::Start() {
  // In season the season's picture takes the backdrop's place once it is made, and the built-in one stays until then.
  if (!store_->GetString(Domain::Title::Model::TitleImageNameKey).empty()) return;
  const Engine::SpritePtr backdrop = titleImage_->GetSprite();
  if (!backdrop || !Engine::PicturesAhead::HasWindow(GetStage())) return;
  Engine::Layout::Rebuild(Object());
  titleImage_->SetSprite(nullptr);
  titleImage_->SetSpriteOnceRasterised(backdrop, [this] {
    if (!isBackdropLate_) return;
    titleImage_->SetAlpha(0);
    Engine::Tweens::Fade(fading_, *titleImage_, 1, BackdropFadeSeconds);
  });
  isBackdropLate_ = titleImage_->GetSprite() != backdrop;
}

void UserId::Render(const std::string& userId) { Object().Require<Label>().SetText("UserId." + userId); }

Stream<> TitleMenuButton::OnTapped() const { return Object().Require<Engine::Button>().OnClick(); }

/// The line with the app's version.
class AppVersion final : public Engine::Component {
  void Start() override { Object().Require<Label>().SetText(fmt::format("Ver.{}", Engine::Application::Version())); }
};

VORLAN_COMPONENT(Title);
VORLAN_COMPONENT(UserId);
VORLAN_COMPONENT(TitleMenuButton);
VORLAN_COMPONENT(AppVersion);

}  // namespace Vorlan::Presentation::Title::View
