/*
 * Cycles the loading screen through its entries, each a banner with a picture or a plain tip, and
 * drives the progress bar. Show starts a single Rotate routine, which waits, fades the entry area
 * out and starts FadeInEntry; both routines fill the screen through LoadEntry. playCount_ is the
 * shared place in the round and is kept when the screen hides, so a later rotation goes on from
 * there. The waits and fades run on unscaled time.
 */
#include "Presentation/Load/View/ConnectingScene.h"

#include "Core/Format.h"
#include "Core/Text.h"
#include "Engine/Animation/Tweens.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Load::View {
namespace {

using namespace Engine;

constexpr float FadeSeconds = 0.5F;

std::string WithLineBreaks(const std::string& text) { return Text::Replace(text, "\\n", "\n"); }

Task<SpritePtr> PictureOf(ConnectionModel banner, Engine::ContentSystem& content) {
  const std::string& path = banner.ImageName;
  if (banner.IsDefault) co_return Assets::FindSprite("Sprites/LoadingTips/" + path);
  co_return co_await Callback<SpritePtr>([&path, &content](const Emitter<SpritePtr>& done) {
    // path refers into banner, which this coroutine holds by value across the wait. For a/b/c the
    // short name is c; without a slash, npos plus 1 wraps to 0 and the whole path is taken.
    ZqLibrary::ContentDelivery::SpriteManager::GetAsync(content, done.Scope(), path, path.substr(path.rfind('/') + 1), 0,
                                                        [done](const SpritePtr& sprite) { done.OnNext(sprite); });
  });
}

}  // namespace

VORLAN_COMPONENT(ConnectingBanner);
VORLAN_COMPONENT(ConnectingTips);
VORLAN_COMPONENT(ConnectingScene);

Routine ConnectingBanner::Show(ConnectionModel model, Engine::ContentSystem& content) {
  title_->SetText(model.Title);
  description_->SetText(WithLineBreaks(model.Description));
  // Cleared first, or the previous banner's picture would stand under the new title while this one
  // loads.
  picture_->SetSprite(nullptr);
  SpritePtr picture = co_await PictureOf(model, content);
  picture_->SetSprite(std::move(picture));
}

void ConnectingTips::Show(const ConnectionModel& model) { text_->SetText(WithLineBreaks(model.Description)); }

void ConnectingScene::Show() {
  // LoadEntry needs at least one entry, so an empty list starts no rotation.
  if (!rotation_.IsActive() && !models_.empty()) rotation_ = StartRoutine(Rotate());
}

void ConnectingScene::Hide() {
  SetActive(false);
  entry_.Clear();
  entryArea_->SetAlpha(0);
}

void ConnectingScene::UpdateProgress(int loadMax, float progress, const std::string& description) {
  sliderParent_->SetActive(loadMax > 0);
  progressText_->SetText(FormatNumber(progress * 100, "F2") + "%");
  slider_->SetFillAmount(progress);
  sliderDescription_->SetText(description);
}

Routine ConnectingScene::Rotate() {
  entryArea_->SetAlpha(1);
  co_await LoadEntry();
  while (true) {
    co_await Next(Loop().Timer(switchIntervalSeconds_, TimeMode::Unscaled));
    ++playCount_;
    co_await Tweens::Fade(entry_.Renew(), *entryArea_, 0, FadeSeconds).SetTimeMode(TimeMode::Unscaled).Wait();
    // Not awaited: the next interval already runs while the picture loads.
    Core::Start(entry_, FadeInEntry());
  }
}

Routine ConnectingScene::LoadEntry() {
  // With 3 entries, a count of 3 goes back to 0 here.
  if (playCount_ >= models_.size()) playCount_ = 0;
  const ConnectionModel& entry = models_.at(playCount_);
  banner_->SetActive(entry.IsBanner);
  tips_->SetActive(!entry.IsBanner);
  if (entry.IsBanner) {
    if (!content_) Fail("The loading screen was given no content system.");
    co_await banner_->Show(entry, *content_);
  } else {
    tips_->Show(entry);
  }
}

Routine ConnectingScene::FadeInEntry() {
  co_await LoadEntry();
  Tweens::Fade(entry_, *entryArea_, 1, FadeSeconds).SetTimeMode(TimeMode::Unscaled);
}

}  // namespace Vorlan::Presentation::Load::View
