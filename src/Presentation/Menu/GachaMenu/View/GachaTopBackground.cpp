/*
 * Drives the top page's plain background, its looping show of heroes, and the panel that names the
 * hero on show. Initialize requests the cut-ins, Loaded files them by index in slots_, and Play
 * waits for them before PlayCurrent starts the first. From there events carry the show: a cut-in's
 * finish brings up the picture, and the end of the picture's animation calls NextPickup, which
 * leads through Move back to PlayCurrent. Release empties the slots and sets isReleased_, so
 * Initialize must run again before another Play.
 */
#include "Presentation/Menu/GachaMenu/View/GachaTopBackground.h"

#include <memory>
#include <vector>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(GachaTopBg);
VORLAN_COMPONENT(GachaTopPickupBg);
VORLAN_COMPONENT(PickUpInfo);

void GachaTopBg::ShowLineup(const Model::GachaInfo& gachaInfo) {
  Object().SetActive(true);
  nameText_->SetText(gachaInfo.Name);
  descriptionText_->SetText(gachaInfo.GachaFeatures.empty() ? "" : gachaInfo.GachaFeatures.front().Description);
  pointText_->Object().SetActive(gachaInfo.IsGachaPoint);
  pointText_->SetText(Format("{0} {1}pt", gachaInfo.GachaPointName, gachaInfo.GachaPoint));
}

void GachaTopBg::LoadImage(const std::string& imageName) {
  // An empty name leaves the image as it was, rather than asking for a path that ends at the
  // folder.
  if (!imageName.empty()) backgroundImage_->Load({Format(BackgroundPathFormat, imageName), imageName});
}

namespace {
constexpr const char* PickUpUnitState = "Gacha_PickUpUnit";
}  // namespace

void GachaTopPickupBg::Awake() {
  // The picture's animation has ended: on to the next hero.
  animator_->OnStateFinish().Subscribe(lifetime_, [this](const std::string& state) {
    // The state's name is checked so that the end of another animation does not advance the show,
    // and isReleased_ so that a late end does not move a show already torn down.
    if (state == PickUpUnitState && !isReleased_) NextPickup();
  });
}

void GachaTopPickupBg::OnDisable() {
  loadingImage_->SetActive(false);
  Release();
}

const Model::GachaFeature* GachaTopPickupBg::CurrentGachaFeature() const {
  // Points into gachaFeatures_, so the pointer must not be kept across an Initialize, which
  // replaces the vector.
  return index_ < gachaFeatures_.size() ? &gachaFeatures_[index_] : nullptr;
}

void GachaTopPickupBg::SetEnable(bool isEnabled) {
  // Turning the show off also drops what Prefetch readied, so a Prefetch for the next lineup has
  // to come after this call. OnDisable leaves the readied cut-in alone.
  if (!isEnabled) {
    Release();
    DropReadied();
  }
  Object().SetActive(isEnabled);
}

void GachaTopPickupBg::Initialize(const std::vector<Model::GachaFeature>& features) {
  loadingImage_->SetActive(true);
  const int loadId = ++currentGachaLoadId_;
  // Set before LoadMovie, which calls Loaded at once for a hero without a unit, and Loaded reads
  // this list.
  gachaFeatures_ = features;
  index_ = 0;
  if (!features.empty()) LoadImage(features.front());
  LoadMovie(features, loadId);
  HidePicture();
}

void GachaTopPickupBg::LoadImage(const Model::GachaFeature& feature) {
  unitMainView_->LoadImage(feature.Unit ? feature.Unit->Profile().ResourceId.Value : "");
  descriptionText_->SetText(feature.Description);
  bandImage_->SetColor(feature.BandColor);
  bandEnd_->SetColor(feature.BandColor);
}

void GachaTopPickupBg::LoadMovie(const std::vector<Model::GachaFeature>& features, int loadId) {
  // Comes first because Release clears the slots and sets isReleased_; run after the lines below,
  // it would undo them and Loaded would turn the cut-ins away.
  Release();
  // One slot for each hero from the start, since the cut-ins may arrive in any order and are
  // stored by index.
  slots_.assign(features.size(), {});
  loadedCount_ = 0;
  // With no heroes Loaded is never called, so the load counts as complete here.
  isLoadCompleted_ = features.empty();
  isReleased_ = false;
  for (std::size_t i = 0; i < features.size(); ++i) {
    const auto& unit = features[i].Unit;
    if (!unit) {
      Loaded(loadId, i, nullptr);
      continue;
    }
    // A cut-in that fails to load leaves its hero with the picture alone.
    ZqLibrary::ContentDelivery::ObjectTemplateManager::GetAsync(
        ZqLibrary::ContentDelivery::ContentOf(*this), loads_,
        Domain::Unit::Model::AssetPaths::SpecialSkillCutIn(unit->Profile().ResourceId), 0,
        [this, loadId, i](const Engine::TemplatePtr& cutin) { Loaded(loadId, i, cutin); },
        [this, loadId, i](const std::string&) { Loaded(loadId, i, nullptr); });
  }
}

void GachaTopPickupBg::Prefetch(const std::vector<Model::GachaFeature>& features) {
  DropReadied();
  if (features.empty() || !features.front().Unit) return;
  // Copied out because the callback may run after the caller's list is gone.
  const std::int64_t unitId = features.front().UnitId;
  ZqLibrary::ContentDelivery::ObjectTemplateManager::GetAsync(
      ZqLibrary::ContentDelivery::ContentOf(*this), readying_,
      Domain::Unit::Model::AssetPaths::SpecialSkillCutIn(features.front().Unit->Profile().ResourceId), 0,
      [this, unitId](const Engine::TemplatePtr& cutin) {
        if (!cutin) return;
        auto& object = cutin->Instantiate(*movieRoot_);
        auto* animator = object.GetComponent<InGame::View::SpecialSkillCutinAnimator>();
        if (!animator) return object.Destroy();
        animator->Prefetch();
        readied_ = {unitId, Engine::Handle(*animator)};
      },
      [](const std::string&) {});
}

void GachaTopPickupBg::DropReadied() {
  // The pending load goes first, so that it cannot fill readied_ again after the drop.
  readying_.Clear();
  if (auto* cutin = readied_.cutin.Get()) cutin->Object().Destroy();
  readied_ = {};
}

void GachaTopPickupBg::Loaded(int loadId, std::size_t index, const Engine::TemplatePtr& cutin) {
  // A cut-in of an older lineup, or one that comes after Release, is turned away before it is
  // counted or instantiated.
  if (loadId != currentGachaLoadId_ || isReleased_ || index >= slots_.size()) return;
  // The first hero's cut-in readied ahead stands in for the one just loaded, its pixels made; any other is dropped.
  Engine::SceneObject* readied = nullptr;
  if (index == 0) {
    if (readied_.cutin && readied_.unitId == gachaFeatures_[index].UnitId && cutin) {
      readied = &readied_.cutin->Object();
      // Emptied before DropReadied, which would otherwise destroy the very object just taken over.
      readied_ = {};
    }
    DropReadied();
  }
  if (cutin) {
    auto& object = readied ? *readied : cutin->Instantiate(*movieRoot_);
    auto* animator = object.GetComponent<InGame::View::SpecialSkillCutinAnimator>();
    if (animator) {
      auto& group = object.GetOrAddComponent<Engine::CanvasGroup>();
      group.SetAlpha(0);
      slots_[index] = {Engine::Handle(*animator), Engine::Handle(group)};
      // A readied cut-in had its pixels begun in Prefetch; a fresh one for the current hero begins
      // them here. The others wait for PrefetchNextCutin.
      if (index == index_ && !readied) PrefetchCutin(index);
      const std::int64_t unitId = gachaFeatures_[index].UnitId;
      animator->OnFinishPlayVideo().Subscribe(loads_, [this, unitId, index, loadId] {
        const auto* current = CurrentGachaFeature();
        // A finish counts only while its hero is still the current one; after a move it must not
        // bring up the picture over the next hero's cut-in.
        if (isReleased_ || loadId != currentGachaLoadId_ || !current || current->UnitId != unitId) return;
        if (auto* group = slots_[index].group.Get()) group->SetAlpha(0);
        ShowPicture();
      });
    } else {
      Log::Error("The cut-in of {} has no animator.", gachaFeatures_[index].UnitId);
      object.Destroy();
    }
  }
  // Failures and heroes without a unit count as arrivals too, so one missing cut-in cannot hold up
  // the show: with three slots, the third call makes 3 == 3, whatever it brought.
  isLoadCompleted_ = ++loadedCount_ == slots_.size();
  if (isLoadCompleted_) loadingImage_->SetActive(false);
}

void GachaTopPickupBg::Play(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& preferences) {
  // A newer lineup's show replaces the old one's, which never resumes.
  playing_.Clear();
  Core::Start(playing_, Playing(soundPlayer, preferences));
}

// Both references are used after the waits, so the caller must keep the player and the preferences
// alive until the show has begun or playing_ is cleared.
Routine GachaTopPickupBg::Playing(App::Sound::ISoundPlayer& soundPlayer,
                                  const Domain::User::Model::IReadUserPreferences& preferences) {
  isShowing_ = false;
  HidePicture();
  while (!isLoadCompleted_) co_await Next(Loop().After());
  if (isReleased_ || gachaFeatures_.empty()) co_return;
  for (const Slot& slot : slots_) {
    if (auto* cutin = slot.cutin.Get()) cutin->Initialize(soundPlayer, preferences, ZqLibrary::ContentDelivery::ContentOf(*this));
  }
  // The first cut-in opens on large pictures of its own, which its first frames would wait for, keeping the last one on the
  // screen: they were begun as it came, and the show waits for them a few frames at most, and for nothing else being made.
  Engine::PicturesAhead first(GetStage(), {.notes = true});
  first.Ready([this] { PrefetchCutin(index_); });
  co_await first.AwaitMade(MostWaitForFirstCutin);
  isShowing_ = true;
  PlayCurrent();
}

// Gives the current hero its turn: its cut-in if the slot holds one, or else the picture at once.
// Either way changed_ then tells the listeners who is on show.
void GachaTopPickupBg::PlayCurrent() {
  if (index_ >= slots_.size()) return;
  auto* cutin = slots_[index_].cutin.Get();
  if (auto* group = slots_[index_].group.Get()) group->SetAlpha(1);
  if (cutin) {
    cutin->Play();
  } else {
    ShowPicture();
  }
  changed_.OnNext({static_cast<int>(index_), gachaFeatures_[index_]});
}

void GachaTopPickupBg::Move(int step) {
  // Until the show has begun, the buttons wait with it: a move meanwhile would play a cut-in that the show then plays again.
  if (isReleased_ || !isLoadCompleted_ || !isShowing_ || gachaFeatures_.empty()) return;
  // Must come before index_ changes, as it stops the cut-in of the hero being left.
  if (auto* cutin = slots_[index_].cutin.Get()) cutin->Skip();
  const auto count = static_cast<int>(gachaFeatures_.size());
  // The count is added because % keeps a negative sign in C++. With three heroes, a step of -1
  // from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 % 3 = 0.
  index_ = static_cast<std::size_t>((static_cast<int>(index_) + step + count) % count);
  UpdatePickup();
}

void GachaTopPickupBg::UpdatePickup() {
  LoadImage(gachaFeatures_[index_]);
  // Hidden before PlayCurrent, which shows the picture again straight away for a hero without a
  // cut-in.
  HidePicture();
  PlayCurrent();
}

void GachaTopPickupBg::ShowPicture() {
  animator_->Object().SetActive(true);
  animator_->SetEnabled(true);
  animator_->Play(PickUpUnitState);
  PrefetchNextCutin();
}

void GachaTopPickupBg::PrefetchNextCutin() {
  // The check keeps the remainder from dividing by zero. A lone hero is its own next, as (0 + 1) %
  // 1 = 0.
  if (!slots_.empty()) PrefetchCutin((index_ + 1) % slots_.size());
}

void GachaTopPickupBg::PrefetchCutin(std::size_t index) {
  if (index >= slots_.size()) return;
  const Slot& slot = slots_[index];
  auto* cutin = slot.cutin.Get();
  if (!cutin || cutin->IsPlaying()) return;
  // Hidden by its group between its turns, which a rehearsal would honour.
  auto* group = slot.group.Get();
  const float alpha = group ? group->Alpha() : 1;
  if (group) group->SetAlpha(1);
  cutin->Prefetch();
  if (group) group->SetAlpha(alpha);
}

void GachaTopPickupBg::HidePicture() {
  animator_->SetEnabled(false);
  animator_->Object().SetActive(false);
}

void GachaTopPickupBg::Release() {
  // Holds the finish subscriptions as well as the loads, so it is cleared before the cut-ins are
  // skipped; isReleased_ is set only at the end and would not yet stop a finish from showing the
  // picture.
  loads_.Clear();
  playing_.Clear();
  for (const Slot& slot : slots_) {
    if (auto* cutin = slot.cutin.Get()) {
      cutin->Skip();
      cutin->Object().Destroy();
    }
  }
  slots_.clear();
  isReleased_ = true;
}

void PickUpInfo::SetName(const std::string& name, int index) {
  titleText_->SetText(name);
  // The index counts from 0 and the pages from 1, so the first hero is page 1.
  pagerGroup_->SetPage(index + 1);
}

void PickUpInfo::SetMovieInfo(const std::string& /*title*/, const std::string& url) {
  // Read when the video button is tapped, so a tap sends the address of the hero set last.
  url_ = url;
  videoButton_->Object().SetActive(!url.empty());
}

void PickUpInfo::SetActive(bool isActive) {
  Object().SetActive(isActive);
  infoRoot_->SetActive(isActive);
}

void PickUpInfo::SetPickupCount(int count) {
  // A single hero has nowhere to page to, so the arrows and dots appear from two on.
  const bool isPaged = count >= 2;
  nextButton_->Object().SetActive(isPaged);
  prevButton_->Object().SetActive(isPaged);
  pagerGroup_->Object().SetActive(isPaged);
  if (isPaged) pagerGroup_->Initialize(count, 1);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
