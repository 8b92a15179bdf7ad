#include "Presentation/Unit/View/UnitAcquireCloseUp.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Heap.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(UnitAcquireCloseUpAnimationSound);
VORLAN_COMPONENT(UnitAcquireCloseUp);
VORLAN_COMPONENT(ModalUnitAcquireCloseUp);

using App::Sound::PlaySe;
using App::Sound::Se;

void UnitAcquireCloseUpAnimationSound::Awake() {
  auto& animator = Object().Require<Engine::Animator>();
  const auto on = [&](const char* event, void (UnitAcquireCloseUpAnimationSound::*play)()) {
    animator.OnEvent(event).Subscribe(lifetime_, [this, play](const auto&) { (this->*play)(); });
  };
  on("UnitAcquireCloseUpStart", &UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUpStart);
  on("UnitAcquireCloseUp1", &UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUp1);
  on("UnitAcquireCloseUp2", &UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUp2);
  on("UnitNewGet", &UnitAcquireCloseUpAnimationSound::PlayUnitNewGet);
}

void UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUpStart() { PlaySe(sounds_, Se::UnitAcquireCloseUpStart); }
void UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUp1() { PlaySe(sounds_, Se::UnitAcquireCloseUp1); }
void UnitAcquireCloseUpAnimationSound::PlayUnitAcquireCloseUp2() { PlaySe(sounds_, Se::UnitAcquireCloseUp2); }
void UnitAcquireCloseUpAnimationSound::PlayUnitNewGet() { PlaySe(sounds_, Se::UnitNewGet); }

void UnitAcquireCloseUp::Awake() {
  skipButton_->OnClick().Subscribe(lifetime_, [this] { Skip(); });
  closeButton_->OnClick().Subscribe(lifetime_, [this] { Close(); });
}

void UnitAcquireCloseUp::Setup(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& serifText) {
  if (!unit) return Log::Error("The close-up has no hero to show.");
  const auto& profile = unit->Profile();
  newMark_->SetActive(isNew);
  serifText_->SetText(serifText);
  nameText_->SetText(profile.Name + "\n" + profile.FormName);
  seriesImage_->Object().SetActive(!profile.SeriesImageName.empty());
  // Counted before each load, which may arrive at once.
  loading_ = 0;
  const auto load = [this](Common::View::ContentImage& image, const Domain::Item::Model::SpriteAddress& address) {
    ++loading_;
    image.Load(address, {}, [this] { --loading_; });
  };
  if (!profile.SeriesImageName.empty())
    load(*seriesImage_, Domain::Item::Model::SpriteAddress::In("Sprites/02_UI/003_Unit/SeriesLogo", profile.SeriesImageName));
  const int rarity = unit->RarityStatus().Rarity();
  for (std::size_t i = 0; i < rarityBackgrounds_.size(); ++i) rarityBackgrounds_[i].SetActive(std::cmp_equal(i, rarity));
  hasText_ = !serifText.empty();
  const auto picture = Domain::Unit::Model::AssetPaths::UnitFullView(profile.ResourceId);
  for (Common::View::ContentImage& image : unitImages_) load(image, picture);
  load(*mainUnitImage_, picture);
  Core::Start(lifetime_, Play());
}

Routine UnitAcquireCloseUp::Play() {
  // The close-up is the largest moment of the menus in memory, its light and cut-in on top of the screen under it: the pages
  // that the screens before it left free in the heap go back to the system first, on a worker, as for a special skill's.
  Loop().RunInBackground(lifetime_, Heap::GiveFreePagesBack, [] {});
  isOpen_ = true;
  // The cut-in opens on the hero and on a glow whose pixels are begun as it comes, behind the close-up's larger pictures:
  // shown at once, its first frames kept the screen still while they were made, and the hero came later still. It stays hidden
  // until they are there, a few frames at most.
  co_await Ready(hasText_ ? TextStateName : CutinStateName);
  if (!isOpen_) co_return;
  // What of the hero is still being made then comes in once it is, as a picture that arrives while the close-up shows does.
  std::vector<std::pair<Engine::Image*, Engine::SpritePtr>> making;
  if (Engine::PicturesAhead::HasWindow(GetStage())) {
    const auto unmade = [&](Common::View::ContentImage& content) {
      Engine::Image& image = content.GetImage();
      if (Engine::SpritePtr sprite = image.GetSprite(); sprite && Engine::PicturesAhead::IsMaking(GetStage(), *sprite)) {
        image.SetSprite(nullptr);
        making.emplace_back(&image, std::move(sprite));
      }
    };
    for (Common::View::ContentImage& image : unitImages_) unmade(image);
    unmade(*mainUnitImage_);
    unmade(*seriesImage_);
  }
  Object().SetActive(true);
  for (auto& [image, sprite] : making) image->SetSpriteOnceRasterised(std::move(sprite));
  skipButton_->Object().SetActive(true);
  closeButton_->Object().SetActive(false);
  const auto cutIn = [this] { PlayState(CutinStateName, [this] { Skip(); }); };
  if (hasText_) {
    PlayState(TextStateName, cutIn);
  } else {
    cutIn();
  }
  // The light of the hero's rarity is as large as the screen and appears at once: it is made while the line and the cut-in
  // play, once the close-up has been laid out.
  co_await Next(Loop().After());
  Engine::Image::PrefetchWithin(Object());
  while (isOpen_) co_await Next(Loop().After());
}

Routine UnitAcquireCloseUp::Ready(const char* state) {
  const double until = Loop().UnscaledTime() + MostFirstFrameWait;
  while (loading_ > 0 && Loop().UnscaledTime() < until) co_await Next(Loop().After());
  // A little of the way in, where what fades in at the state's start is drawn already.
  constexpr float FirstFrames = 0.02F;
  Engine::PicturesAhead first(GetStage(), {.notes = true});
  first.Ready([this, state] {
    animatorHelper_->Object().Require<Engine::Animator>().PoseFor(state, FirstFrames,
                                                                  [this] { Engine::PrefetchSubtree(Object()); });
  });
  co_await first.AwaitMade(std::max(0.0, until - Loop().UnscaledTime()));
}

void UnitAcquireCloseUp::PlayState(const char* state, std::function<void()> then) {
  // A later state takes the place of what an earlier one was to do at its end.
  animatorHelper_->InitializeStoppedEvent([then = std::move(then)](const std::string&) { then(); });
  animatorHelper_->Play(state);
}

void UnitAcquireCloseUp::Skip() {
  skipButton_->Object().SetActive(false);
  PlayState(MainVisualStateName, [this] { closeButton_->Object().SetActive(true); });
}

void UnitAcquireCloseUp::Close() {
  isOpen_ = false;
  Object().SetActive(false);
  closed_.OnNext();
}

void ModalUnitAcquireCloseUp::Initialize(App::Sound::ISoundPlayer& sounds) {
  if (auto* sound = closeUp_->Object().GetComponentInChildren<UnitAcquireCloseUpAnimationSound>(Engine::Inactive::Include))
    sound->Initialize(sounds);
}

void ModalUnitAcquireCloseUp::OnStart() {
  ModalView::OnStart();
  // The close-up has a close button of its own.
  if (close_) close_->Object().SetActive(false);
  closeUp_->OnClosed().Subscribe(lifetime_, [this] { Close(); });
}

void ModalUnitAcquireCloseUp::OnInitialize(Domain::Unit::Model::ModalUnitAcquireCloseUpParameters& parameters) {
  closeUp_->Setup(parameters.Unit, parameters.IsNew, parameters.SerifText);
}

}  // namespace Vorlan::Presentation::Unit::View
