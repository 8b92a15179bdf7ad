#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"

#include "App/SequentialExecutor/Executions.h"
#include "Core/Heap.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Animation/Shaking.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Video/VideoPlayer.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(SpecialSkillCutinAnimator);
VORLAN_COMPONENT(SpecialSkillAnimator);
VORLAN_COMPONENT(SpecialSkillDirector);
VORLAN_COMPONENT(SpecialSkillEffectSpawner);

using Service::InGameLayer;

namespace {

/// The cinematic camera's local depth under its parent.
constexpr float CameraDepth = -20;

/// A frame into a cut-in, where what it grows from nothing has begun to show.
constexpr float FirstFrameSeconds = 1.0F / 60;

/// The figures of a close-up that shows again, from their first pose: they would otherwise show as the last showing left them
/// until its animation has begun and faded from that, a hero of the same skill with its aura at its largest.
void RewindFigures(Engine::SceneObject& closeUp) {
  for (Engine::Skeleton* figure : closeUp.GetComponentsInChildren<Engine::Skeleton>(Engine::Inactive::Include)) figure->Rewind();
}

}  // namespace

SpecialSkillCutinAnimator::~SpecialSkillCutinAnimator() { ReleaseMovie(); }

void SpecialSkillCutinAnimator::Initialize(App::Sound::ISoundPlayer& soundPlayer,
                                           const Domain::User::Model::IReadUserPreferences& readUserPreferences,
                                           Engine::ContentSystem& content,
                                           const Battle::IInGameTutorialState* inGameTutorialState) {
  if (isInitialized_) return;
  isInitialized_ = true;
  soundPlayer_ = &soundPlayer;
  preferences_ = &readUserPreferences;
  content_ = &content;
  sequence_ = Object().GetComponent<Engine::SequencePlayer>();
  if (sequence_) {
    sequence_->OnStopped().Subscribe(lifetime_, [this] { OnSequenceEnd(); });
    sequence_->OnSignal("PlaySeAndDequeue").Subscribe(lifetime_, [this](const auto&) { PlaySeAndDequeue(); });
  }
  if (skipButton_) {
    skipButton_->OnClick().Subscribe(lifetime_, [this] { Skip(); });
    // The first battle has to be seen through.
    if (inGameTutorialState && inGameTutorialState->IsIntroTutorial()) SetSkipButtonEnabled(false);
  }
  (viewParent_ ? *viewParent_ : Object()).SetActive(false);
}

void SpecialSkillCutinAnimator::SetSkipButtonEnabled(bool enabled) {
  if (skipButton_) skipButton_->Object().SetActive(enabled);
}

void SpecialSkillCutinAnimator::SetSize(float width, float height) {
  if (maskView_) maskView_->SetLocalScale({width / ReferenceScreenSize.x, height / ReferenceScreenSize.y, 1});
}

float SpecialSkillCutinAnimator::SeVolume() const {
  return preferences_ ? static_cast<float>(preferences_->SeVolume()) * 0.1F : 1;
}

void SpecialSkillCutinAnimator::Play() {
  if (isPlaying_) return;
  ReleaseMovie();
  if (const std::string path = VideoFilePath(); !path.empty() && content_) {
    movieLoader_ = std::make_shared<ZqLibrary::Movie::MovieContentLoader>(*content_, path);
    moviePlayers_ = std::make_unique<ZqLibrary::Movie::VideoClipPlayers>(Object());
    if (videoImage_) moviePlayers_->SetTargetTexture(*videoImage_);
    moviePlayers_->OnPrepared().First().Subscribe(moviePrepared_, [this](Engine::VideoPlayer* video) { videoPlayer_ = video; });
    moviePlayers_->Prepare(movieLoader_);
  }
  isPlaying_ = true;
  isCutinStopped_ = false;
  isSequenceEnded_ = false;
  seQueue_.assign(seClips_->begin(), seClips_->end());
  RewindFigures(Object());
  Object().SetActive(true);
  (viewParent_ ? *viewParent_ : Object()).SetActive(true);
  for (Engine::SceneObject& view : cutinViews_) view.SetActive(true);
  if (!sequence_) {
    Log::Error("The cut-in {} has no sequence to play.", Object().Name());
    return Finish();
  }
  sequence_->SetTime(0);
  sequence_->Play();
}

void SpecialSkillCutinAnimator::Prefetch() {
  if (isPlaying_) return;
  // Posed as its first frame shows it, then put back at the start, from which `Play` poses it anew.
  if (sequence_) {
    sequence_->SetTime(FirstFrameSeconds);
    sequence_->Evaluate();
  }
  {
    // Its figures too, whose animations `Play` starts: the hero's aura, hidden at rest, has begun to show by then.
    const Engine::Skeleton::PosedAt figures(FirstFrameSeconds);
    Engine::PrefetchSubtree(Object());
    // What `Play` switches on besides.
    if (viewParent_ && !viewParent_->ActiveSelf()) Engine::PrefetchSubtree(*viewParent_);
    for (Engine::SceneObject& view : cutinViews_) {
      if (!view.ActiveSelf()) Engine::PrefetchSubtree(view);
    }
  }
  if (sequence_) sequence_->SetTime(0);
}

void SpecialSkillCutinAnimator::PlaySeAndDequeue() {
  if (seQueue_.empty() || !soundPlayer_) return;
  soundPlayer_->PlaySe(seQueue_.front());
  seQueue_.pop_front();
}

void SpecialSkillCutinAnimator::OnSequenceEnd() {
  if (!isPlaying_ || isCutinStopped_ || isSequenceEnded_) return;
  isCutinStopped_ = true;
  isSequenceEnded_ = true;
  if (!movieLoader_) return Finish();
  Vorlan::Start(playing_, PlayMovie());
}

Routine SpecialSkillCutinAnimator::PlayMovie() {
  // A skip while it waits ends this routine with the rest of the cut-in, which then tells of the interrupted load.
  isWaitingForMovie_ = true;
  while (!videoPlayer_) {
    co_await Next(Loop().After());
    if (!movieLoader_) {
      isWaitingForMovie_ = false;
      Log::Warning(InterruptedLoad);
      co_return;
    }
    // A movie that cannot be had is never prepared: the cut-in ends as if it had played.
    if (movieLoader_->LoadState() == ZqLibrary::Movie::LoadState::LoadCompleted && !movieLoader_->VideoClip()) {
      isWaitingForMovie_ = false;
      Log::Error("The cut-in's movie {} could not be loaded.", VideoFilePath());
      Finish();
      co_return;
    }
  }
  isWaitingForMovie_ = false;
  for (Engine::SceneObject& view : cutinViews_) view.SetActive(false);
  videoPlayer_->SetVolume(SeVolume());
  executor_.OnCompleted().Subscribe(playing_, [this] { Finish(); });
  executor_.Register(std::make_shared<App::SequentialExecutor::MoviePlayExecution>(*moviePlayers_, movieLoader_), 0);
  executor_.Update();
  Loop().OnUpdate().Subscribe(playing_, [this] { executor_.Update(); });
  onStartPlayVideo_.OnNext();
}

void SpecialSkillCutinAnimator::Finish() {
  if (!isPlaying_) return;
  isPlaying_ = false;
  isCutinStopped_ = true;
  if (std::exchange(isWaitingForMovie_, false)) Log::Warning(InterruptedLoad);
  playing_.Clear();
  if (sequence_) sequence_->Stop();
  if (moviePlayers_) moviePlayers_->StopAll();
  executor_.CancelAll();
  ReleaseMovie();
  // Switching off stops the sequence once more, which the flags above ignore.
  (viewParent_ ? *viewParent_ : Object()).SetActive(false);
  Object().SetActive(false);
  onFinishPlayVideo_.OnNext();
}

void SpecialSkillCutinAnimator::ReleaseMovie() {
  moviePrepared_.Clear();
  if (moviePlayers_) moviePlayers_->Dispose();
  if (movieLoader_) movieLoader_->Release();
  moviePlayers_.reset();
  movieLoader_.reset();
  videoPlayer_ = nullptr;
}

void SpecialSkillAnimator::Initialize(App::Sound::ISoundPlayer& soundPlayer,
                                      const Domain::User::Model::IReadUserPreferences& readUserPreferences, const Map& map) {
  if (isInitialized_) return;
  isInitialized_ = true;
  soundPlayer_ = &soundPlayer;
  readUserPreferences_ = &readUserPreferences;
  screenWidthRate_ = ScreenWidthRate(Engine::Screen::Size());
  const Rect background = map.MapBgBounds();
  mapPos_ = background.Center();
  mapSizeExtents_ = background.Size() / 2;
  timeline_ = Object().GetComponent<Engine::SequencePlayer>();
  if (timeline_) {
    timeline_->OnStopped().Subscribe(lifetime_, [this] { OnTimelineEnd(); });
    timeline_->OnSignal("Impact").Subscribe(lifetime_, [this](const auto&) { ExecuteAttack(); });
    timeline_->OnSignal("ExecuteAttack").Subscribe(lifetime_, [this](const auto&) { ExecuteAttack(); });
    timeline_->OnSignal("PlaySeAndDequeue").Subscribe(lifetime_, [this](const auto&) { PlaySeAndDequeue(); });
    timeline_->OnSignal("ShakeCamera").Subscribe(lifetime_, [this](const auto&) { ShakeCamera(); });
    // Its value is the speed: below 1 for slow motion.
    timeline_->OnSignal("ChangePlaySpeed").Subscribe(lifetime_, [this](const Engine::ClipEvent& event) {
      ChangePlaySpeed(event.value);
    });
  }
  UpdateOrderInLayer();
}

void SpecialSkillAnimator::Play(Vector3 targetPosition) {
  isExecutedAttack_ = false;
  if (targetPosition_) targetPosition_->SetPosition(targetPosition);
  shake_.Kill();
  if (cameraShaker_) cameraShaker_->SetLocalPosition({});
  isEndTimeline_ = false;
  ResetSeQueue();
  RewindFigures(Object());
  ViewParent().SetActive(true);
  // The cut-in before it showed the same hero, and has just let go of the pictures that its last frame did not draw, such as
  // the aura, which shows from the close-up's second frame: rehearsed now, they stay.
  RehearseFirstFrame();
  // Where its first frame shows the field from: the late update that keeps the camera inside the map's background comes only
  // after the start of a component switched on during a frame, in the next, and the first frame would show the field from the
  // aimed point itself, past the background's edge and its pixels made ahead.
  AdjustCameraPosition();
  if (!timeline_) {
    Log::Error("The cinematic {} has no sequence to play.", Object().Name());
    return OnTimelineEnd();
  }
  timeline_->SetTime(0);
  timeline_->Play();
  ResetPlaySpeed();
}

void SpecialSkillAnimator::RehearseFirstFrame() {
  // Posed as its first frame shows it, then put back at the start, from which `Play` poses it anew.
  if (timeline_) {
    timeline_->SetTime(FirstFrameSeconds);
    timeline_->Evaluate();
  }
  {
    // The hero's aura, hidden at rest, has begun to show by then.
    const Engine::Skeleton::PosedAt figures(FirstFrameSeconds);
    Engine::PrefetchSubtree(ViewParent());
  }
  if (timeline_) timeline_->SetTime(0);
}

void SpecialSkillAnimator::PrefetchField(const Map& map, Vector2 target) const {
  if (!specialCamera_) return;
  // Where `AdjustCameraPosition` will put the camera, and as far round it as the camera's shake may take it.
  const float halfHeight = specialCamera_->OrthographicSize();
  const Vector2 centre = ClampToArea(target, HalfView(), mapPos_, mapSizeExtents_);
  const Vector2 half = Vector2{halfHeight * Engine::Screen::Aspect(), halfHeight} + Vector2{1, 1} * std::abs(Shake().Strength());
  map.PrefetchScenery(halfHeight, Rect::FromCenter(centre, half * 2));
}

void SpecialSkillAnimator::ResetSeQueue() { seQueue_.assign(seList_->begin(), seList_->end()); }

void SpecialSkillAnimator::PlaySeAndDequeue() {
  if (seQueue_.empty() || !soundPlayer_) return;
  const std::string name = seQueue_.front();
  seQueue_.pop_front();
  soundPlayer_->PlaySe(name, false);
}

void SpecialSkillAnimator::ChangePlaySpeed(float speedRate) {
  if (timeline_) timeline_->SetSpeed(speedRate);
}

void SpecialSkillAnimator::ExecuteAttack() {
  if (isExecutedAttack_) return;
  isExecutedAttack_ = true;
  onExecuteAttack_.OnNext();
}

void SpecialSkillAnimator::ShakeCamera() {
  if (!cameraShaker_) return;
  const ShakeParameter parameter = Shake();
  const Engine::Shaking shaking{.duration = parameter.Duration(),
                                .strength = {parameter.Strength(), parameter.Strength()},
                                .vibrato = parameter.Vibrato(),
                                .randomness = static_cast<float>(parameter.Randomness()),
                                .fadeOut = true};
  Engine::SceneObject& shaker = *cameraShaker_;
  shake_.Kill();
  shake_ = Engine::Tween::Progress(
               Loop(), lifetime_, shaking.duration, {},
               [&shaker, offsets = shaking.Roll()](float t) { shaker.SetLocalPosition(Vector3::From(offsets.At(t), 0)); },
               &shaker.GetLifetime())
               .SetEase(Engine::Ease::Linear)
               .OnComplete([&shaker] { shaker.SetLocalPosition({}); });
}

float SpecialSkillAnimator::ScreenWidthRate(Vector2 screenSize) {
  const float screenAspect = screenSize.x / screenSize.y;
  return screenAspect > Map::BaseAspect ? Map::BaseAspect / screenAspect : 1;
}

Vector2 SpecialSkillAnimator::ClampToArea(Vector2 wanted, Vector2 half, Vector2 centre, Vector2 extents) {
  const auto clamp = [](float value, float low, float high) { return value < low ? low : value > high ? high : value; };
  const Vector2 low = centre - extents + half;
  const Vector2 high = centre + extents - half;
  return {clamp(wanted.x, low.x, high.x), clamp(wanted.y, low.y, high.y)};
}

Vector2 SpecialSkillAnimator::HalfView() const {
  const float halfHeight = specialCamera_ ? specialCamera_->OrthographicSize() : 0;
  return {halfHeight * Engine::Screen::Aspect() * screenWidthRate_, halfHeight};
}

void SpecialSkillAnimator::AdjustCameraPosition() {
  if (!specialCamera_) return;
  Engine::SceneObject& camera = specialCamera_->Object();
  camera.SetLocalPosition({0, 0, CameraDepth});
  const Vector3 at = camera.Position();
  camera.SetPosition(Vector3::From(ClampToArea({at.x, at.y}, HalfView(), mapPos_, mapSizeExtents_), at.z));
}

SpecialSkillAnimator::LayerSetting SpecialSkillAnimator::LayerSetting::Read(const Engine::Element& element) {
  return {element.Get<Service::InGameLayerType>("layer"), element.Get<std::vector<std::string>>("sceneObjects", {})};
}

void SpecialSkillAnimator::UpdateOrderInLayer() {
  for (const LayerSetting& setting : layerSettings_) {
    const int order = InGameLayer::GetLayer(setting.Layer());
    for (const std::string& path : setting.SceneObjects()) {
      Engine::SceneObject* part = Object().Find(path);
      if (!part) {
        Log::Error("The cinematic {} has no {} to sort.", Object().Name(), path);
        continue;
      }
      for (auto* renderer : part->GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
        renderer->SetSortingOrder(order);
      for (auto* canvas : part->GetComponentsInChildren<Engine::Canvas>(Engine::Inactive::Include))
        canvas->SetSortingOrder(order);
    }
  }
  if (skeletonMeshRenderer_) skeletonMeshRenderer_->SetSortingOrder(InGameLayer::SpecialSkillAnimUnit);
}

void SpecialSkillAnimator::OnTimelineEnd() {
  if (isEndTimeline_) return;
  isEndTimeline_ = true;
  ViewParent().SetActive(false);
  // A sequence that never signalled the skill's moment lands it now, so that it always comes before the end.
  ExecuteAttack();
  onFinish_.OnNext();
}

void SpecialSkillDirector::Construct(const Domain::User::Model::IReadUserPreferences& readUserPreferences,
                                     const Battle::IDeck& deck, Presenter::ISpecialSkillPresenter& specialSkillPresenter,
                                     const Service::IUnitResourceLoader& unitResourceLoader,
                                     App::Sound::ISoundPlayer& soundPlayer,
                                     const Battle::IInGameTutorialState& inGameTutorialState, const Map& map,
                                     Engine::ContentSystem& content) {
  readUserPreferences_ = &readUserPreferences;
  soundPlayer_ = &soundPlayer;
  specialSkillPresenter_ = &specialSkillPresenter;
  map_ = &map;
  defaultBgmVolume_ = static_cast<float>(readUserPreferences.BgmVolume()) * Domain::User::Model::UserPreferences::UseVolumeRate;

  std::vector<Battle::ResourceId> resourceIds;
  for (const auto& unit : deck.DeckUnits()) {
    const bool isRepeat =
        std::ranges::any_of(resourceIds, [&unit](const Battle::ResourceId& id) { return id.Value == unit->ResourceId().Value; });
    if (!isRepeat) resourceIds.push_back(unit->ResourceId());
  }
  Engine::SceneObject& cutinParent = specialSkillCutinParent_ ? *specialSkillCutinParent_ : Object();
  Engine::SceneObject& cinematicParent = specialSkillParent_ ? *specialSkillParent_ : Object();
  for (const Battle::ResourceId& id : resourceIds) {
    const std::string key = id.Value;
    StartRoutine(unitResourceLoader.LoadSpecialSkillCutinAnimatorPrefabAsync(
        id, [this, key, &cutinParent, &soundPlayer, &readUserPreferences, &content,
             &inGameTutorialState](const std::shared_ptr<const Engine::Template>& source) {
          auto* cutin = source->Instantiate(cutinParent).GetComponent<SpecialSkillCutinAnimator>();
          if (!cutin) return Log::Error("The cut-in of {} has no SpecialSkillCutinAnimator at its root.", key);
          // The tutorial knows a hero's cut-in by this name.
          cutin->Object().SetName(key + "_SpecialSkill_Cutin(Clone)");
          cutin->Initialize(soundPlayer, readUserPreferences, content, &inGameTutorialState);
          specialSkillCutinAnimators_[key] = *cutin;
        }));
    StartRoutine(unitResourceLoader.LoadSpecialSkillAnimatorPrefabAsync(
        id, [this, key, &cinematicParent, &soundPlayer, &readUserPreferences,
             &map](const std::shared_ptr<const Engine::Template>& source) {
          auto* cinematic = source->Instantiate(cinematicParent).GetComponent<SpecialSkillAnimator>();
          if (!cinematic) return Log::Error("The cinematic of {} has no SpecialSkillAnimator at its root.", key);
          cinematic->Initialize(soundPlayer, readUserPreferences, map);
          cinematic->Object().SetActive(false);
          specialSkillAnimators_[key] = *cinematic;
        }));
  }
  specialSkillPresenter.OnSkillEffectStart().Subscribe(lifetime_,
                                                       [this](const Battle::SpecialSkillRequest& request) { Play(request); });
  specialSkillPresenter.OnAimStart().Subscribe(lifetime_, [this](const Battle::IAllyUnit* unit) {
    if (unit) PrefetchCutin(*unit);
  });
}

void SpecialSkillDirector::PrefetchCutin(const Battle::IAllyUnit& unit) {
  const auto cutin = specialSkillCutinAnimators_.find(unit.ResourceId().Value);
  if (cutin != specialSkillCutinAnimators_.end() && cutin->second) cutin->second->Prefetch();
}

void SpecialSkillDirector::SuppressBgmVolume() { soundPlayer_->UpdateBgmVolume(defaultBgmVolume_ / 3); }

void SpecialSkillDirector::ResetBgmVolume() { soundPlayer_->UpdateBgmVolume(defaultBgmVolume_); }

void SpecialSkillDirector::SetHudAlpha(float alpha) {
  if (uiCanvasGroup_) uiCanvasGroup_->SetAlpha(alpha);
}

void SpecialSkillDirector::OnDestroy() {
  if (soundPlayer_) ResetBgmVolume();
}

void SpecialSkillDirector::Play(const Battle::SpecialSkillRequest& request) {
  if (!request.Unit) return Log::Error("A special skill was released without its unit.");
  SuppressBgmVolume();
  soundPlayer_->PlaySe(App::Sound::Se::SpecialSkillCutIn, false);
  SetHudAlpha(0);
  const std::string key = request.Unit->ResourceId().Value;
  const auto cutin = specialSkillCutinAnimators_.find(key);
  // Without its cut-in the film starts with its second act, rather than leaving the battle frozen.
  if (cutin == specialSkillCutinAnimators_.end() || !cutin->second) {
    Log::Error("No special-skill cut-in for {}: the cinematic plays alone.", key);
    return PlayCinematic(request);
  }
  // The cinematic's camera shows the field closer than the battle's: its pixels are made while the cut-in plays.
  if (const auto cinematic = specialSkillAnimators_.find(key); cinematic != specialSkillAnimators_.end() && cinematic->second)
    cinematic->second->PrefetchField(*map_, request.Position);
  cutin->second->OnFinishPlayVideo().First().Subscribe(lifetime_, [this, request] { PlayCinematic(request); });
  cutin->second->Object().SetActive(true);
  cutin->second->Play();
}

void SpecialSkillDirector::PlayCinematic(const Battle::SpecialSkillRequest& request) {
  specialSkillPresenter_->SpecialMovieCompleted(request);
  const std::string key = request.Unit->ResourceId().Value;
  const auto cinematic = specialSkillAnimators_.find(key);
  // Without its cinematic the skill still lands, and the battle plays on.
  if (cinematic == specialSkillAnimators_.end() || !cinematic->second) {
    Log::Error("No special-skill cinematic for {}: the skill lands at once.", key);
    specialSkillPresenter_->EffectExecute(request);
    return End(request);
  }
  SpecialSkillAnimator& animator = *cinematic->second;
  // The close-up is the battle's largest moment in memory, its scenery and effects on top of the field's: the pages that the
  // cut-in's pictures and the battle left free in the heap go back to the system first, on a worker: the frame that cuts to
  // the close-up waits for it only where it allocates from a heap that is being gone through.
  Loop().RunInBackground(lifetime_, Heap::GiveFreePagesBack, [] {});
  animator.OnExecuteAttack().First().Subscribe(lifetime_, [this, request] { specialSkillPresenter_->EffectExecute(request); });
  animator.OnFinish().First().Subscribe(lifetime_, [this, request] { End(request); });
  animator.Object().SetActive(true);
  animator.Play({request.Position.x, request.Position.y, 0});
}

void SpecialSkillDirector::End(const Battle::SpecialSkillRequest& request) {
  ResetBgmVolume();
  SetHudAlpha(1);
  specialSkillPresenter_->OnEndDirection(request);
}

void SpecialSkillEffectSpawner::Construct(const Battle::ISpawnedUnitList& spawnedUnitList, App::Sound::ISoundPlayer& soundPlayer,
                                          EffectEmitterPool& effectEmitterPool) {
  spawnedUnitList.GetAllyList().ObserveAdd().Subscribe(
      lifetime_, [this, &soundPlayer, &effectEmitterPool](const CollectionEvent<Battle::IAllyUnit*>& added) {
        const Battle::ISpecialSkill* skill = added.value->SpecialSkill();
        if (!skill) return;
        skill->OnRequestPlayVfx().Subscribe(lifetime_,
                                            [&soundPlayer, &effectEmitterPool](const Battle::SpecialSkillVfxNames& request) {
                                              if (request.VfxNames.IsEmpty()) return;
                                              const Battle::VfxNames names = request.VfxNames;
                                              const Vector2 at = request.Position;
                                              effectEmitterPool.LoadPoolEffect(names, InGameLayer::SpecialSkillEffect,
                                                                               [&soundPlayer, names, at](EffectEmitter& emitter) {
                                                                                 emitter.Place({at.x, at.y, 0});
                                                                                 emitter.Emit();
                                                                                 soundPlayer.PlaySe(names.SeName, false);
                                                                               });
                                            });
      });
}

}  // namespace Vorlan::Presentation::InGame::View
