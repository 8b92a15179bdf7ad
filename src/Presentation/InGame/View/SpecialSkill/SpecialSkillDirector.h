#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Field.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"
#include "ZqLibrary/Movie/MovieLoader.h"
#include "ZqLibrary/Movie/VideoClipPlayers.h"
#include "ZqLibrary/SequentialExecutor/SequentialExecutor.h"

namespace Vorlan::Engine {
class Camera;
class CanvasGroup;
class SequencePlayer;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::InGame::View {

class Map;

/// A hero's special skill announced across the screen: its sequence, with a sound at each of its "PlaySeAndDequeue" signals,
/// and then the hero's movie, if it has one. Either can be skipped, except in the first battle. On the root of every cut-in
/// template; the battle's director owns the instances.
class SpecialSkillCutinAnimator final : public Engine::Component {
 public:
  static constexpr Vector2 ReferenceScreenSize{1334, 750};

  ~SpecialSkillCutinAnimator() override;

  /// Only the first call counts. It hides the cut-in.
  /// The movie comes from `content`.
  void Initialize(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& readUserPreferences,
                  Engine::ContentSystem& content, const Battle::IInGameTutorialState* inGameTutorialState = nullptr);
  /// Ignored while it plays.
  void Play();
  void Skip() { Finish(); }
  /// Begins the pixels of its first frames, posed as they show them, while it waits to be played, so that the first does not
  /// wait for them. They are let go by the rules of any picture made ahead. Ignored while it plays.
  void Prefetch();
  void SetSkipButtonEnabled(bool enabled);
  void SetSize(float width, float height);
  /// Plays the next of the cut-in's sounds, if one is left.
  void PlaySeAndDequeue();

  [[nodiscard]] const std::string& VideoName() const { return *videoName_; }
  /// Empty for a cut-in without a movie.
  [[nodiscard]] std::string VideoFilePath() const { return videoName_->empty() ? "" : "Movie/" + *videoName_; }
  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
  [[nodiscard]] Stream<> OnStartPlayVideo() const { return onStartPlayVideo_; }
  [[nodiscard]] Stream<> OnFinishPlayVideo() const { return onFinishPlayVideo_; }

 private:
  static constexpr const char* InterruptedLoad = "読み込みが中断されました。再生を中断します";

  void OnSequenceEnd();
  Routine PlayMovie();
  void Finish();
  void ReleaseMovie();
  [[nodiscard]] float SeVolume() const;

  Engine::OptionalRef<Engine::SceneObject> viewParent_{this, "viewParent"};
  Engine::RefList<Engine::SceneObject> cutinViews_{this, "cutinViews"};
  Engine::OptionalRef<Engine::SceneObject> maskView_{this, "maskView"};
  Engine::OptionalRef<Engine::Button> skipButton_{this, "skipButton"};
  Engine::OptionalRef<Engine::Image> videoImage_{this, "videoImage"};
  /// The sounds of the "PlaySeAndDequeue" signals, in their order.
  Engine::Field<std::vector<std::string>> seClips_{this, "seClips"};
  Engine::Field<std::string> videoName_{this, "videoName"};

  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  const Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
  Engine::ContentSystem* content_ = nullptr;
  Engine::SequencePlayer* sequence_ = nullptr;
  bool isInitialized_ = false;
  bool isPlaying_ = false;
  bool isCutinStopped_ = false;
  bool isSequenceEnded_ = false;
  bool isWaitingForMovie_ = false;
  std::deque<std::string> seQueue_;
  std::unique_ptr<ZqLibrary::Movie::VideoClipPlayers> moviePlayers_;
  ZqLibrary::Movie::MovieLoaderPtr movieLoader_;
  Engine::VideoPlayer* videoPlayer_ = nullptr;
  ZqLibrary::SequentialExecutor::SequentialExecutor executor_;
  Lifetime moviePrepared_;
  Lifetime playing_;
  Subject<> onStartPlayVideo_;
  Subject<> onFinishPlayVideo_;
};

/// A hero's special skill played out over the field: its sequence tells the moment the skill lands (`ExecuteAttack`, or the
/// "Impact" signal) and its end; sounds, speed, shakes and sorting follow the sequence's calls. Its own camera looks at the
/// aimed point but never past the map's background. On the root of every cinematic template; the battle's director owns the
/// instances.
class SpecialSkillAnimator final : public Engine::Component {
 public:
  /// How the camera trembles at `ShakeCamera`: for `Duration` seconds, up to `Strength` world units, `Vibrato` swings a
  /// second, each missing the opposite direction by up to `Randomness` degrees.
  struct ShakeParameter {
    float duration = 0.5f;
    float strength = 3;
    int vibrato = 10;
    int randomness = 90;
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] float Strength() const { return strength; }
    [[nodiscard]] int Vibrato() const { return vibrato; }
    [[nodiscard]] int Randomness() const { return randomness; }
  };

  /// Which sorting some parts of the cinematic take, written `<layerSetting layer="FrontOfSpecialSkillAnimUnit"
  /// sceneObjects="Burst, Figure/Glow"/>`: the parts are paths below the cinematic's root.
  struct LayerSetting {
    Service::InGameLayerType layer = Service::InGameLayerType::Background;
    std::vector<std::string> sceneObjects;
    [[nodiscard]] Service::InGameLayerType Layer() const { return layer; }
    [[nodiscard]] const std::vector<std::string>& SceneObjects() const { return sceneObjects; }
    static LayerSetting Read(const Engine::Element& element);
  };

  [[nodiscard]] Stream<> OnExecuteAttack() const { return onExecuteAttack_; }
  [[nodiscard]] Stream<> OnFinish() const { return onFinish_; }

  /// Only the first call counts.
  void Initialize(App::Sound::ISoundPlayer& soundPlayer, const Domain::User::Model::IReadUserPreferences& readUserPreferences,
                  const Map& map);
  void Play(Vector3 targetPosition);
  /// Readies the pixels of the field that this cinematic's camera shows, aimed at `target`, at the closeness that it shows them.
  void PrefetchField(const Map& map, Vector2 target) const;

  void PlaySeAndDequeue();
  void ChangePlaySpeed(float speedRate);
  /// Once a run; the end brings it about when the sequence never did.
  void ExecuteAttack();
  void UpdateOrderInLayer();
  void ResetSeQueue();
  void ResetPlaySpeed() { ChangePlaySpeed(1); }
  void ShakeCamera();
  /// Puts the camera on its parent, then inside the map's background.
  void AdjustCameraPosition();

  /// The share of the screen's width that the map's own aspect takes, 1 where the screen is not wider.
  [[nodiscard]] static float ScreenWidthRate(Vector2 screenSize);
  /// The middle of the view that keeps `half` of a view around `wanted` within `area`; where the view is the larger, low wins
  /// below it and high above.
  [[nodiscard]] static Vector2 ClampToArea(Vector2 wanted, Vector2 half, Vector2 centre, Vector2 extents);

 private:
  /// Draws its first frame ahead, which begins the pixels that it lacks and keeps those that it finds to the end of this frame,
  /// as a frame that drew them would.
  void RehearseFirstFrame();
  [[nodiscard]] ShakeParameter Shake() const { return {*shakeDuration_, *shakeStrength_, *shakeVibrato_, *shakeRandomness_}; }
  /// Half the view that the camera is kept to within the map's background.
  [[nodiscard]] Vector2 HalfView() const;
  void LateUpdate() override { AdjustCameraPosition(); }
  void OnTimelineEnd();
  [[nodiscard]] Engine::SceneObject& ViewParent() { return viewParent_ ? *viewParent_ : Object(); }

  Engine::OptionalRef<Engine::SceneObject> viewParent_{this, "viewParent"};
  Engine::OptionalRef<Engine::SceneObject> targetPosition_{this, "targetPosition"};
  Engine::OptionalRef<Engine::Camera> specialCamera_{this, "specialCamera"};
  Engine::OptionalRef<Engine::SceneObject> cameraShaker_{this, "cameraShaker"};
  Engine::Field<float> shakeDuration_{this, "shakeDuration", ShakeParameter{}.duration};
  Engine::Field<float> shakeStrength_{this, "shakeStrength", ShakeParameter{}.strength};
  Engine::Field<int> shakeVibrato_{this, "shakeVibrato", ShakeParameter{}.vibrato};
  Engine::Field<int> shakeRandomness_{this, "shakeRandomness", ShakeParameter{}.randomness};
  Engine::SequencePlayer* timeline_ = nullptr;
  Engine::Records<LayerSetting> layerSettings_{this, "layerSetting"};
  /// The hero's figure, between the parts behind it and those before it.
  Engine::OptionalRef<Engine::Renderer> skeletonMeshRenderer_{this, "skeletonMeshRenderer"};
  /// The sounds that the sequence's `PlaySeAndDequeue` plays one by one, by name.
  Engine::Field<std::vector<std::string>> seList_{this, "seList"};
  std::deque<std::string> seQueue_;
  Subject<> onExecuteAttack_;
  Subject<> onFinish_;
  bool isInitialized_ = false;
  bool isEndTimeline_ = false;
  bool isExecutedAttack_ = false;
  float screenWidthRate_ = 1;
  Vector2 mapPos_;
  Vector2 mapSizeExtents_;
  Engine::Tween shake_;
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  const Domain::User::Model::IReadUserPreferences* readUserPreferences_ = nullptr;
};

/// Shows a released special skill as a short film in two acts, the unit's cut-in and then its cinematic, with the battle
/// frozen and the HUD faded out; the skill lands at the cinematic's moment and the battle plays on at its end. A unit without
/// a cut-in or a cinematic skips that act, so the battle never stays frozen. One per battle scene; it owns the instances.
class SpecialSkillDirector final : public Engine::Component {
 public:
  void Construct(const Domain::User::Model::IReadUserPreferences& readUserPreferences, const Battle::IDeck& deck,
                 Presenter::ISpecialSkillPresenter& specialSkillPresenter, const Service::IUnitResourceLoader& unitResourceLoader,
                 App::Sound::ISoundPlayer& soundPlayer, const Battle::IInGameTutorialState& inGameTutorialState, const Map& map,
                 Engine::ContentSystem& content);

  void Play(const Battle::SpecialSkillRequest& request);
  void SuppressBgmVolume();
  void ResetBgmVolume();

 private:
  /// Readies the cut-in of a hero whose special skill is being aimed.
  void PrefetchCutin(const Battle::IAllyUnit& unit);
  void PlayCinematic(const Battle::SpecialSkillRequest& request);
  void End(const Battle::SpecialSkillRequest& request);
  void SetHudAlpha(float alpha);
  void OnDestroy() override;

  Engine::OptionalRef<Engine::SceneObject> specialSkillCutinParent_{this, "specialSkillCutinParent"};
  Engine::OptionalRef<Engine::SceneObject> specialSkillParent_{this, "specialSkillParent"};
  Engine::OptionalRef<Engine::CanvasGroup> uiCanvasGroup_{this, "uiCanvasGroup"};
  const Domain::User::Model::IReadUserPreferences* readUserPreferences_ = nullptr;
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  Presenter::ISpecialSkillPresenter* specialSkillPresenter_ = nullptr;
  const Map* map_ = nullptr;
  std::map<std::string, Engine::Handle<SpecialSkillCutinAnimator>> specialSkillCutinAnimators_;
  std::map<std::string, Engine::Handle<SpecialSkillAnimator>> specialSkillAnimators_;
  float defaultBgmVolume_ = 1;
};

/// Plays a special skill's field effect and sound at the aimed point when the skill lands, on the engine's clock, so that it
/// plays while the battle stands still. One per battle scene.
class SpecialSkillEffectSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::ISpawnedUnitList& spawnedUnitList, App::Sound::ISoundPlayer& soundPlayer,
                 EffectEmitterPool& effectEmitterPool);
};

}  // namespace Vorlan::Presentation::InGame::View
