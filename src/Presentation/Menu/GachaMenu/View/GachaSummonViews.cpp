/*
 * Runs a summon from the emissary scene to the result grid, mostly as coroutines that start an
 * animation, wait and then look at the skip flags again. GachaEmissaryCreator builds a fresh
 * emissary per roll; the emissary draws the confirmed probability and stores it in the result
 * object, where GachaResult reads it to stage a grade-up. Three taps lead to the scan and the
 * closed event, while the skip button raises that event at once. GachaResult fills its slots and
 * plays the reveal in one long routine; Skip and LaterSkip move the slots to their end frames and
 * set the flags which that routine tests between steps.
 */
#include "Presentation/Menu/GachaMenu/View/GachaSummonViews.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/CanvasHosts.h"
#include "Engine/Animation/ParticleSystem.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(GachaEmissaryTapButton);
VORLAN_COMPONENT(EmissaryAnimationSound);
VORLAN_COMPONENT(GachaEmissary);
VORLAN_COMPONENT(GachaEmissaryCreator);
VORLAN_COMPONENT(AutoCanvasParticlePlayer);
VORLAN_COMPONENT(GachaResultItem);
VORLAN_COMPONENT(GachaResultButtons);
VORLAN_COMPONENT(GachaResult);

using App::Sound::Bgm;
using App::Sound::Se;
using Color = Table::ButtonColorType;

namespace {

// A missing player is logged and the call returns, so a view without sound still runs its
// animation and flow.
void PlaySe(App::Sound::ISoundPlayer* sounds, Se se) {
  if (!sounds) return Log::Error("SoundPlayer is not initialized.");
  sounds->PlaySe(se);
}

void PlayBgm(App::Sound::ISoundPlayer* sounds, Bgm bgm) {
  if (!sounds) return Log::Error("SoundPlayer is not initialized.");
  sounds->PlayBgmWithId(bgm, {.IsFadeOut = true});
}

// Polls once per frame and ends without waiting if the animator is already idle. The animator is
// held by reference, so it has to outlive the wait.
Routine WhilePlaying(const Animator& animator) {
  while (animator.IsPlaying()) co_await NextFrame();
}

/// The height of a flying stone's arc above the middle of its way, in canvas pixels.
constexpr float RouteHeight = 200;

}  // namespace

// Hides the button's canvas group once the tap arrow has played out; other states that stop on the
// same animator are ignored. ResetButton brings the alpha back to 1.
void GachaEmissaryTapButton::Awake() {
  tapArrowAnimators_->AddStoppedEvent([this](const std::string& state) {
    if (state == TapArrowState) canvasGroup_->SetAlpha(0);
  });
}

// Locks the button and shows it in one colour. The index is the tap's place, 0 to 2, and only
// selects the sound, yet it is checked even for silent calls, so those must pass a valid value
// too.
void GachaEmissaryTapButton::SetButton(Color color, int index, bool playSe, bool playArrowAnim) {
  if (index < 0 || index > 2) throw std::out_of_range("index");
  button_->SetInteractable(false);
  tapBeforeObject_->SetActive(false);
  // The enum's numeric value doubles as the position in the three object lists, so the lists must
  // follow the order of the enum. A value beyond the end of a list turns all of that list's
  // objects off.
  const auto shown = static_cast<std::size_t>(color);
  for (auto* objects : {&rarityObjects_, &scanBeforeRarityObjects_, &scanAfterRarityObjects_}) {
    for (std::size_t i = 0; i < objects->size(); ++i) (*objects)[i].SetActive(i == shown);
  }
  if (playArrowAnim) tapArrowAnimators_->Play(TapArrowState);
  if (!playSe) return;
  static constexpr Se Plain[] = {Se::GachaEmissaryTab1, Se::GachaEmissaryTab2, Se::GachaEmissaryTab3};
  static constexpr Se Gold[] = {Se::GachaEmissaryTab1RareGold, Se::GachaEmissaryTab2RareGold, Se::GachaEmissaryTab3RareGold};
  static constexpr Se Rainbow[] = {Se::GachaEmissaryTab1RareRainbow, Se::GachaEmissaryTab2RareRainbow,
                                   Se::GachaEmissaryTab3RareRainbow};
  // Rainbow and gold have their own sets and the other colours share the plain one. Gold with
  // index 1, for example, gives GachaEmissaryTab2RareGold.
  const auto& sounds = color == Color::Rainbow ? Rainbow : color == Color::Gold ? Gold : Plain;
  PlaySe(sounds_, sounds[index]);
}

// Undoes what SetButton and the arrow handler did, so the button can be tapped again. No colour
// object stays on, because the colour is only known once the tap comes.
void GachaEmissaryTapButton::ResetButton() {
  canvasGroup_->SetAlpha(1);
  button_->SetInteractable(true);
  tapBeforeObject_->SetActive(true);
  for (auto* objects : {&rarityObjects_, &scanBeforeRarityObjects_, &scanAfterRarityObjects_}) {
    for (auto& object : *objects) object.SetActive(false);
  }
}

// Ties named animation events to sounds. The sound player is read when an event fires, so it may
// be set after Awake.
void EmissaryAnimationSound::Awake() {
  static constexpr std::pair<const char*, Se> Events[] = {{"PlayGachaEmissaryAnimIn1", Se::GachaEmissaryAnimIn1},
                                                          {"PlayGachaEmissaryAnimIn2", Se::GachaEmissaryAnimIn2},
                                                          {"PlayGachaEmissaryAnimScan1", Se::GachaEmissaryAnimScan1},
                                                          {"PlayGachaEmissaryAnimScan2", Se::GachaEmissaryAnimScan2}};
  auto& animator = Object().Require<Engine::Animator>();
  for (const auto& [name, se] : Events)
    animator.OnEvent(name).Subscribe(lifetime_, [this, se = se](const auto&) { PlaySe(sounds_, se); });
}

// Plays a sound by name instead of by enum value, adding the folder prefix: "X" is requested as
// "Se/X".
void EmissaryAnimationSound::PlaySE(const std::string& seName) {
  if (!sounds_) return Log::Error("SoundPlayer is not initialized.");
  sounds_->PlaySe("Se/" + seName);
}

// The handlers keep references to the elements of tapButton_, so that list must not be rebuilt or
// resized after this point.
void GachaEmissary::Awake() {
  for (auto& button : tapButton_) button.OnTapped().Subscribe(lifetime_, [this, &button] { TapButton(button); });
}

void GachaEmissary::SetSkipButton(Engine::Button& button) {
  skipButton_ = &button;
  button.OnClick().Subscribe(lifetime_, [this] { Skip(); });
}

// Hands the player on to the tap buttons and to the animation sounds below this object. Inactive
// children are included because the wait and scan parts are switched off for much of the scene and
// would otherwise be missed.
void GachaEmissary::SetSoundPlayer(App::Sound::ISoundPlayer& sounds) {
  sounds_ = &sounds;
  for (auto& button : tapButton_) button.SetSoundPlayer(sounds);
  for (auto* sound : Object().GetComponentsInChildren<EmissaryAnimationSound>(Engine::Inactive::Include))
    sound->SetSoundPlayer(sounds);
}

// Picks the unit the scene is built around, stores the drawn tables in the result and starts the
// entry animation. The table and the random source must be set beforehand; without them it logs
// and returns before the object is activated or the opened event is raised.
void GachaEmissary::Show(const Model::GachaResultPtr& result) {
  PlayBgm(sounds_, Bgm::GachaEmissary);
  if (!table_ || !random_) return Log::Error("The summon has no probability table.");
  // Two passes are used: the first finds the highest rarity, the second gathers the units that
  // have it. With rarities 3, 5, 4, 5 best becomes 5 and candidates holds 1 and 3, so ties are
  // settled by the draw below. Entries without a unit are passed over.
  int best = 1;
  std::vector<int> candidates;
  const auto& items = result->GachaItems;
  for (const auto& item : items) {
    if (item.Unit) best = std::max(best, item.Unit->RarityStatus().Rarity());
  }
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i].Unit && items[i].Unit->RarityStatus().Rarity() == best) candidates.push_back(i);
  }
  // With no unit to feature, as in a roll of items only, index 0 and rarity 1 stand in, so the
  // result still carries a confirmed probability for the code that follows.
  if (candidates.empty()) {
    result->ConfirmedProbabillity.emplace(0, 1, *table_, *random_);
    seriesCrestImage_->LoadImage("", false);
  } else {
    // The list's size is passed as the upper bound and the outcome is used directly as an index,
    // so this relies on Range leaving its upper bound out.
    const int target = candidates[random_->Range(0, static_cast<int>(candidates.size()))];
    const auto& confirmed = result->ConfirmedProbabillity.emplace(target, best, *table_, *random_);
    if (confirmed.RarityTable.IsRaser) {
      seriesCrestImage_->LoadImage(items[target].Unit->Profile().CrestImageName, true);
    } else {
      seriesCrestImage_->LoadImage("", false);
    }
  }
  const auto& confirmed = *result->ConfirmedProbabillity;
  SetEmissary(confirmed.RarityTable, confirmed.ButtonTable, confirmed.EmissaryTable);
  Object().SetActive(true);
  if (skipButton_) skipButton_->Object().SetActive(true);
  // Cleared before the opened event and the entry animation, so that a skip made from here on is
  // accepted by Skip.
  isSkip_ = false;
  opened_.OnNext();
  StartRoutine(Enter());
}

// Loads a new set of tables and returns the taps to their start. The button list and the counter
// are reset together because TapButton uses both to work out the next colour.
void GachaEmissary::SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                                const Table::EmissaryTable& emissary) {
  rarityTable_ = rarity;
  buttonTable_ = buttons;
  emissaryTable_ = emissary;
  for (auto& button : tapButton_) button.ResetButton();
  tappedButtonList_.clear();
  tappedCount_ = 0;
}

// Names the entry animation. The emissary type counts only when the rarity table asks for an
// emissary; otherwise, and for types other than smoke and vibration, the default state is used.
std::string GachaEmissary::GetState() const {
  if (!rarityTable_.IsEmissary) return *defaultState_;
  switch (emissaryTable_.EmissaryType) {
    case Table::EmissaryType::Smoke:
      return *smokeState_;
    case Table::EmissaryType::Vibration:
      return *vibrationState_;
    default:
      return *defaultState_;
  }
}

// Shows one of the three animated parts at a time: the entry part plays to its end, then gives way
// to the part that waits for taps. Scan makes the next switch.
Routine GachaEmissary::Enter() {
  inAnimator_->Object().SetActive(true);
  tapWaitAnimator_->Object().SetActive(false);
  scanAnimator_->Object().SetActive(false);
  inAnimator_->Play(GetState());
  co_await WhilePlaying(*inAnimator_);
  inAnimator_->Object().SetActive(false);
  tapWaitAnimator_->Object().SetActive(true);
}

// Each of the first three taps takes the next colour of the button table, and the buttons tapped
// earlier are recoloured to match. With Gray, Gold, Rainbow, the first button turns grey, the
// second tap makes two buttons gold, and the third makes all three rainbow and starts the scan.
void GachaEmissary::TapButton(GachaEmissaryTapButton& button) {
  const int taps = tappedCount_;
  const Color colors[] = {buttonTable_.Button1, buttonTable_.Button2, buttonTable_.Button3};
  const Color color = taps < 3 ? colors[taps] : Color::Gray;
  if (taps < 3) button.SetButton(color, taps, true, true);
  // Earlier buttons change colour without sound or arrow, so only the button just tapped reacts
  // audibly. Index 0 merely satisfies the range check here.
  for (auto* earlier : tappedButtonList_) earlier->SetButton(color, 0, false, false);
  tappedButtonList_.push_back(&button);
  if (++tappedCount_ == 3) StartRoutine(Scan());
}

// Waits for the arrows of all buttons first, because switching off the waiting part earlier would
// cut off the animation of the last tap. The closed event then carries false, meaning the scene
// ran to its end.
Routine GachaEmissary::Scan() {
  const auto isArrowPlaying = [this] {
    return std::ranges::any_of(tapButton_, [](const GachaEmissaryTapButton& button) { return button.IsPlayingTapAnimation(); });
  };
  while (isArrowPlaying()) co_await NextFrame();
  tapWaitAnimator_->Object().SetActive(false);
  scanAnimator_->Object().SetActive(true);
  scanAnimator_->Play(rarityTable_.IsRaser ? ScanRainbowState : ScanNormalState);
  co_await WhilePlaying(*scanAnimator_);
  closed_.OnNext(false);
}

// Raises the closed event with true, once per showing. The check on the hierarchy ignores clicks
// that arrive while the emissary is not on screen.
void GachaEmissary::Skip() {
  if (isSkip_ || !Object().ActiveInHierarchy()) return;
  isSkip_ = true;
  closed_.OnNext(true);
}

// Replaces any emissary of an earlier roll and wires up a new one. The relays are subscribed
// before the emissary's own Show because that call raises the opened event synchronously, and a
// later subscription would miss it.
void GachaEmissaryCreator::Show(const Model::GachaResultPtr& result) {
  Hide();
  auto& emissary = gachaEmissaryTemplate_->Instantiate<GachaEmissary>(Object());
  gachaEmissary_ = emissary;
  emissary.SetSkipButton(*skipButton_);
  if (sounds_) emissary.SetSoundPlayer(*sounds_);
  if (table_ && random_) emissary.SetProbabilityTable(*table_, *random_);
  emissary.OnOpened().Subscribe(relays_, [this] { opened_.OnNext(); });
  emissary.OnClosed().Subscribe(relays_, [this](bool isSkip) { closed_.OnNext(isSkip); });
  emissary.Show(result);
}

void GachaEmissaryCreator::SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                                       const Table::EmissaryTable& emissary) {
  if (auto* summon = gachaEmissary_.Get()) summon->SetEmissary(rarity, buttons, emissary);
}

// The relays are cleared before the object is destroyed, so the old emissary's events no longer
// reach this creator's listeners. It can be called with no emissary present, as Show does on first
// use.
void GachaEmissaryCreator::Hide() {
  relays_.Clear();
  skipButton_->Object().SetActive(false);
  if (auto* emissary = gachaEmissary_.Get()) emissary->Object().Destroy();
  gachaEmissary_ = nullptr;
}

// Acts only when a UiParticle sits on this very object; it then starts the particle systems found
// among its children.
void AutoCanvasParticlePlayer::Start() {
  if (!Object().GetComponent<Engine::UiParticle>()) return;
  for (Engine::ParticleSystem* particles : Object().GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play();
}

// Maps a step of the reveal to a slot state. Items take part in the entry alone, so later steps
// give None for them. A unit of MAX_RARITY gets its own rarity state; lower ones share ShowRarity.
GachaResultItem::State GachaResultItem::ConvertState(FlowState flow, bool isItem, int rarity) {
  if (flow == FlowState::In) return isItem ? State::ItemIn : State::UnitIn;
  if (isItem) return State::None;
  switch (flow) {
    case FlowState::ShowRarity:
      return rarity == GachaResult::MAX_RARITY ? State::ShowMaxRarity : State::ShowRarity;
    case FlowState::OverlapAwakingPoint:
      return State::OverlapAwakingPoint;
    case FlowState::OverlapAwakingStone:
      return State::OverlapAwakingStone;
    case FlowState::AwakingStoneEffect:
      return State::AwakingStoneEffect;
    case FlowState::GaugePopUp:
      return State::GaugePopUp;
    case FlowState::GaugeAwakingPoint:
      return State::GaugeAwakingPoint;
    default:
      return State::None;
  }
}

std::string GachaResultItem::StateName(FlowState flow) const {
  // A slot without a result is treated like an item, so only the entry step can yield a name for
  // it.
  const State state = ConvertState(flow, !item_ || item_->IsItem(), rarity_);
  // Each animator state bears the name of the slot state it plays; a state the slot lacks plays nothing.
  if (state == State::None) return "";
  std::string name = EnumName(state);
  return animatorHelper_->Object().Require<Engine::Animator>().HasState(name) ? name : "";
}

// Activates the slot but keeps its animated content off. Play or PlayEndFrame turns that content
// on, so results stay hidden until their turn comes.
void GachaResultItem::Show() {
  animationRoot_->SetActive(false);
  Object().SetActive(true);
  effectRoot_->SetActive(true);
}

void GachaResultItem::Hide() {
  Object().SetActive(false);
  effectRoot_->SetActive(false);
}

// Fills the slot for a new roll after removing the effects and pose left by the last one. A
// dummyRarity of -1 means the unit's own rarity; another value is shown in its place until
// SetRarity is called again.
void GachaResultItem::SetItem(const Model::GachaItem& item, int dummyRarity) {
  item_ = item;
  DestroyEffect();
  animatorHelper_->SetEndFrame(ResetStateName);
  animatorHelper_->Stop();
  for (auto& background : unitBgs_) background.SetActive(false);
  if (item.IsItem()) {
    // Zero lies outside the range of the effect templates, which makes ShowEffect do nothing for
    // items.
    rarity_ = 0;
    itemBg_->SetActive(true);
    itemIcon_->Object().SetActive(true);
    itemIcon_->SetIcon(item.Item);
    itemAmount_->SetText(Format("{0}", item.ItemAmount));
    itemAmount_->Object().SetActive(true);
    unitImage_->SetActive(false);
    seriesCrest_->LoadImage("", false);
    for (auto& group : raritieCanvasGroups_) group.SetAlpha(0);
  } else {
    itemBg_->SetActive(false);
    itemIcon_->Object().SetActive(false);
    itemAmount_->Object().SetActive(false);
    SetRarity(dummyRarity == -1 ? item.Unit->RarityStatus().Rarity() : dummyRarity);
    unitImage_->SetActive(true);
    unitImage_->LoadImage(item.Unit->Profile().ResourceId.Value);
    seriesCrest_->LoadImage(item.Unit->Profile().CrestImageName, false);
  }
  awakingStone_->SetText(Format("{0}", item.RarityItemAmount()));
  awakingPoint_->SetText(Format("{0}", item.AddUnitCoin));
  newIcon_->SetActive(item.IsNew);
}

// Switches on the background of this rarity without switching others off; SetItem clears them all
// beforehand. Rarities start at 1 and the lists at 0, so rarity 4 uses entry 3.
void GachaResultItem::SetRarity(int rarity) {
  rarity_ = rarity;
  if (rarity >= 1 && rarity <= std::ssize(unitBgs_)) unitBgs_[rarity - 1].SetActive(true);
  for (std::size_t i = 0; i < raritieCanvasGroups_.size(); ++i)
    raritieCanvasGroups_[i].SetAlpha(rarity == static_cast<int>(i) + 1 ? 1 : 0);
  bgAnimatorHelper_->Play(UnitBgAnimationStateName);
}

void GachaResultItem::ShowEffect() {
  if (rarity_ < 1 || rarity_ > std::ssize(rarityEffectTemplates_) || !rarityEffectTemplates_[rarity_ - 1]) return;
  rarityEffect_ = rarityEffectTemplates_[rarity_ - 1]->Instantiate(*effectRoot_);
}

// Starts the animation for a step and ends when it stops. If the slot has no state for that step,
// it returns at once and leaves the objects as they were, so callers may start it on all slots
// alike.
Routine GachaResultItem::Play(FlowState flow) {
  const std::string name = StateName(flow);
  if (name.empty()) co_return;
  if (flow == FlowState::In) PlaySe(sounds_, Se::GachaCrestIn);
  animationRoot_->SetActive(true);
  Object().SetActive(true);
  animatorHelper_->Play(name);
  co_await WhilePlaying(*animatorHelper_);
}

// The skipping counterpart of Play: it puts the slot straight into the last frame of the step,
// with no sound and no waiting.
void GachaResultItem::PlayEndFrame(FlowState flow) {
  const std::string name = StateName(flow);
  if (name.empty()) return;
  animationRoot_->SetActive(true);
  Object().SetActive(true);
  animatorHelper_->SetEndFrame(name);
  animatorHelper_->Stop();
}

void GachaResultItem::SkipBgAnimation() {
  if (!bgAnimatorHelper_->IsPlaying()) return;
  bgAnimatorHelper_->SetEndFrame(UnitBgKeepStateName);
  bgAnimatorHelper_->Stop();
}

// Lights the icons for a level and fills the bar. Up to level 5 the icons add up, so level 3
// lights entries 0 to 2; above that a single icon replaces them, so level 7 lights entry 6 alone.
// Level 0 lights none.
void GachaResultItem::SetAwakingGauge(int level, float rate) {
  constexpr int PlainLevels = 5;
  for (int i = 0; i < std::ssize(awakingGaugeLevelIcons_); ++i) {
    const bool isShown = i < PlainLevels ? i < level && level <= PlainLevels : i == level - 1;
    awakingGaugeLevelIcons_[i].SetActive(isShown);
  }
  // A rate that is infinite or not a number, as a division by zero can produce, is drawn as a full
  // bar, since clamp cannot be relied on to tame NaN.
  awakingGauge_->SetFillAmount(std::isfinite(rate) ? std::clamp(rate, 0.0F, 1.0F) : 1.0F);
}

// Splits the duration evenly over the levels passed. From level 2 at 0.5 to level 4 at 0.25 in 1
// second there are three steps of a third each: 0.5 to 1, 0 to 1, and 0 to 0.25.
Routine GachaResultItem::PlayAwakingGauge(int beforeLevel, float beforeRate, int afterLevel, float afterRate, float duration) {
  const int steps = afterLevel - beforeLevel + 1;
  for (int step = 0; step < steps; ++step) {
    const float from = step == 0 ? beforeRate : 0.0F;
    const float to = steps == 1 ? afterRate : step == steps - 1 ? afterRate : 1.0F;
    const float stepTime = duration / static_cast<float>(steps);
    awakingGauge_->PlayAnimation(from, to, stepTime);
    co_await WaitSeconds(stepTime);
    // The exact comparison works because steps before the last one take the literal 1.0. The bar
    // is emptied and the next level's icon lit before the following step starts from zero.
    if (to == 1.0F) {
      SetAwakingGauge(beforeLevel + step + 1, 0);
      PlaySe(sounds_, Se::ArousalLevelUp);
    }
  }
  // Settles on the exact final values, and also covers the case where afterLevel is below
  // beforeLevel and the loop does not run.
  SetAwakingGauge(afterLevel, afterRate);
}

// Creates the trail at the origin of its root. Without a template no trail exists, and
// MoveTrailEffect then returns immediately.
Routine GachaResultItem::ShowTrailEffect() {
  if (trailEffectTemplate_.size() == 0 || !trailEffectTemplate_[0]) co_return;
  auto& trail = trailEffectTemplate_[0]->Instantiate(*trailEffectRoot_);
  trail.SetLocalPosition({});
  trail.SetActive(true);
  trailEffect_ = trail;
  co_await NextFrame();
}

// Flies the trail along the curve in x and y while keeping its starting z, rests 0.2 seconds at
// the target and removes it. With a duration of 0 the loop is passed over and the trail jumps to
// the target.
Routine GachaResultItem::MoveTrailEffect(Vector3 target, float duration) {
  auto* trail = trailEffect_.Get();
  if (!trail) co_return;
  const Vector3 start = trail->Position();
  float t = 0;
  // A trail that another skip has removed ends the flight, and the flight ends at its time even when z differs.
  while (t < duration) {
    // Looked up again in each frame because LaterSkip can destroy the trail while this routine is
    // suspended, which would leave the old pointer dangling.
    trail = trailEffect_.Get();
    if (!trail) co_return;
    const Vector3 at = CalRouteCurve(start, target, duration > 0 ? t / duration : 1);
    trail->SetPosition({at.x, at.y, start.z});
    t = std::min(duration, t + FrameLoop::Current().DeltaTime());
    co_await NextFrame();
  }
  if ((trail = trailEffect_.Get())) trail->SetPosition({target.x, target.y, start.z});
  co_await WaitSeconds(0.2F);
  HideTrailEffect();
}

// A quadratic Bezier curve whose control point lies RouteHeight above the midpoint. The path
// itself rises only half as far: from (0, 0) to (100, 0) the control point is (50, 200), and at t
// = 0.5 the two inner points (25, 100) and (75, 100) give (50, 100).
Vector3 GachaResultItem::CalRouteCurve(Vector3 start, Vector3 end, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  const auto lerp = [](Vector3 a, Vector3 b, float k) {
    return Vector3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
  };
  Vector3 control = lerp(start, end, 0.5F);
  control.y += RouteHeight;
  return lerp(lerp(start, control, t), lerp(control, end, t), t);
}

// Clears the reference after destroying, so repeated calls do no harm; both a finished flight and
// a skip end up here.
void GachaResultItem::HideTrailEffect() {
  if (auto* trail = trailEffect_.Get()) trail->Destroy();
  trailEffect_ = nullptr;
}

void GachaResultItem::DestroyEffect() {
  if (auto* effect = rarityEffect_.Get()) effect->Destroy();
  rarityEffect_ = nullptr;
  HideTrailEffect();
}

// Passes on the cost stored by Setup, not the one the button reports, and stays silent while none
// is stored.
void GachaResultButtons::Awake() {
  gachaButton_->OnTapped().Subscribe(lifetime_, [this](const Model::GachaCost&) {
    if (gachaCost_) gacha_.OnNext(*gachaCost_);
  });
}

// Must run before the repeat button is used, since it stores the cost that a tap sends out. The
// cost is kept even when the button is hidden.
void GachaResultButtons::Setup(bool isGachaButton, const std::optional<Model::GachaCost>& cost,
                               const Model::UserGachaCost& userCost, bool isAdSkip) {
  if (isGachaButton && cost) gachaButton_->SetUp(*cost, userCost, isAdSkip);
  gachaButton_->Object().SetActive(isGachaButton);
  gachaCost_ = cost;
}

void GachaResultButtons::Show() {
  Object().SetActive(true);
  shown_.OnNext();
}

void GachaResult::Awake() {
  acquireCloseUp_->Object().SetActive(false);
  awakingLevelUp_->Object().SetActive(false);
  gradeUpAnimator_->Object().SetActive(false);
  skipButton_->OnClick().Subscribe(lifetime_, [this] { Skip(); });
  laterSkipButton_->OnClick().Subscribe(lifetime_, [this] { LaterSkip(); });
}

// Resets both skips, fills the slots and starts the reveal. Slots beyond the number of results are
// hidden and left out of the list handed to Play, so Play can rely on each slot there holding a
// result.
void GachaResult::Show(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip,
                       std::function<void()> reviewRequestCallback) {
  PlayBgm(sounds_, Bgm::GachaResult);
  isSkip_ = false;
  isLaterSkip_ = false;
  gachaResultButtons_->Hide();
  laterSkipButton_->Object().SetActive(false);
  for (auto& view : views_) view.SetActive(true);
  skipButton_->Object().SetActive(true);
  Slots slots;
  const auto& confirmed = result->ConfirmedProbabillity;
  for (int i = 0; i < std::ssize(resultItems_); ++i) {
    auto& slot = resultItems_[i];
    if (i >= std::ssize(result->GachaItems)) {
      slot.Hide();
      continue;
    }
    slot.Show();
    const bool isGradeUp = confirmed && confirmed->RarityTable.IsGradeUp && i == confirmed->TargetIndex;
    slot.SetItem(result->GachaItems[i], isGradeUp ? 4 : -1);
    slots.push_back(&slot);
  }
  if (result->GachaItems.size() > resultItems_.size())
    Log::Warning("A roll drew {} results, and only {} are shown.", result->GachaItems.size(), resultItems_.size());
  // A roll made with a wished unit offers no repeat once the summon no longer has a wish unit set.
  // Otherwise the button depends on a cost being present and on the amount the user holds.
  const bool lostWish = result->WishUnitId != 0 && result->GachaInfo.WishUnit.UnitId() == 0;
  const bool isGachaButton =
      !lostWish && result->GachaCost && result->GachaCost->IsGachaButtonActive(result->UserGachaCost.Amount);
  gachaResultButtons_->Setup(isGachaButton, result->GachaCost, result->UserGachaCost, isAdSkip);
  Core::Start(playing_.Renew(), Play(std::move(slots), result, isSkip, std::move(reviewRequestCallback)));
}

void GachaResult::Hide() {
  PlayBgm(sounds_, Bgm::Home);
  for (auto& view : views_) view.SetActive(false);
}

// Gives false for a null item. The targets point into the result, so the comparison goes by
// content, and two entries equal in all six fields count as the same one.
bool GachaResult::Contains(const Model::GachaResult::Targets& targets, const Model::GachaItem* item) {
  return item && std::ranges::any_of(targets, [item](const Model::GachaItem* target) {
           // The slots hold copies of the result's entries, so they are matched by place in the roll.
           return target->ItemType == item->ItemType && target->UnitId() == item->UnitId() &&
                  target->BeforeRarityItemAmount == item->BeforeRarityItemAmount &&
                  target->AfterRarityItemAmount == item->AfterRarityItemAmount && target->IsNew == item->IsNew &&
                  target->AddUnitCoin == item->AddUnitCoin;
         });
}

// Ends when the close-up is closed, by itself or through Skip. The reference parameters are fine
// because callers await it directly, which keeps even a temporary string alive until it finishes.
Routine GachaResult::WaitCloseUp(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& line) {
  acquireCloseUp_->Setup(unit, isNew, line);
  while (acquireCloseUp_->IsOpen()) co_await NextFrame();
}

// The parameters are taken by value so that they live in the coroutine across its waits. The
// references to the items and to the confirmed probability below stay valid because result keeps
// their owner alive.
Routine GachaResult::Play(Slots slots, Model::GachaResultPtr result, bool isSkip, std::function<void()> reviewRequestCallback) {
  gachaResult_ = result;
  // Skip and LaterSkip work through these two members, so they have to be set before the Skip call
  // further down; otherwise it would act on the slots of the previous roll.
  activeResultItems_ = slots;
  const auto gaugeTargets = result->GetAwakingGaugeTargets();
  const auto pointTargets = result->GetAwakingPointTargets();
  const auto stoneTargets = result->GetAwakingStoneTargets();
  const auto stoneEffectTargets = result->GetAwakingStoneEffectTargets();
  const auto& items = result->GachaItems;
  // For an empty list all_of gives true, so a roll without results passes over the unit stages and
  // goes straight to the buttons.
  const bool isAllItems = std::ranges::all_of(items, [](const Model::GachaItem& item) { return item.IsItem(); });
  const bool isAllNewUnits =
      std::ranges::all_of(items, [](const Model::GachaItem& item) { return !item.IsItem() && item.IsNew; });
  const auto& confirmed = result->ConfirmedProbabillity;
  const bool isGradeUp = confirmed && confirmed->RarityTable.IsGradeUp;
  const int targetIndex = confirmed ? confirmed->TargetIndex : 0;
  // Brings the slots to their end frames before the first wait, so the opening loop below does not
  // run at all. The rarity, grade-up and gauge stages still play, as they do not depend on
  // isSkip_.
  if (isSkip) Skip();
  co_await WaitSeconds(1);
  PlaySe(sounds_, slots.size() == 1 ? Se::GachaCrestOpenSingle : Se::GachaCrestOpenMulti);
  const bool isReview = std::ranges::any_of(slots, [](const GachaResultItem* slot) {
    const auto* item = slot->GachaItem();
    return item && item->Unit && item->Unit->RarityStatus().Rarity() == MAX_RARITY;
  });

  for (int i = 0; i < std::ssize(slots) && !isSkip_; ++i) {
    const auto& item = *slots[i]->GachaItem();
    if (item.Unit) {
      // The grade-up target gets an early close-up only if it is new, and without its line. Its
      // full close-up waits until after the grade-up animation, where the line would no longer
      // give the rarity away.
      if (isGradeUp && i == targetIndex) {
        if (item.IsNew) {
          co_await WaitCloseUp(item.Unit, true, "");
          co_await WaitSeconds(0.2F);
        }
      } else if (item.IsNew || item.Unit->RarityStatus().Rarity() == MAX_RARITY) {
        co_await WaitCloseUp(item.Unit, item.IsNew, item.UnitRaritySerifText);
        co_await WaitSeconds(0.2F);
      }
    }
    // A skip during the close-up closes it and places all slots at their end frames. Without this
    // second check the current slot would start its entry animation over that finished pose.
    if (isSkip_) break;
    slots[i]->ShowEffect();
    slots[i]->StartRoutine(slots[i]->Play(GachaResultItem::FlowState::In));
    co_await WaitSeconds(0.5F);
  }
  skipButton_->Object().SetActive(false);

  if (!isAllItems) {
    co_await WaitSeconds(0.2F);
    if (isGradeUp) {
      gradeUpAnimator_->Object().SetActive(true);
      gradeUpAnimator_->Play("RaisingOfStatus");
      co_await WhilePlaying(*gradeUpAnimator_);
      gradeUpAnimator_->Object().SetActive(false);
      // The index refers to the whole roll, which can be longer than the list of slots, so it is
      // checked before use.
      if (targetIndex >= 0 && targetIndex < std::ssize(slots)) {
        const auto& item = *slots[targetIndex]->GachaItem();
        if (item.Unit) {
          slots[targetIndex]->SetRarity(item.Unit->RarityStatus().Rarity());
          co_await WaitCloseUp(item.Unit, item.IsNew, item.UnitRaritySerifText);
        }
      }
      co_await WaitSeconds(1);
    }
    for (auto* slot : slots) slot->StartRoutine(slot->Play(GachaResultItem::FlowState::ShowRarity));

    // When every result is a new unit, the point, stone and gauge stages are passed over.
    if (!isAllNewUnits) {
      laterSkipButton_->Object().SetActive(true);
      co_await WaitSeconds(2);
      bool isStoneFlow = false;
      // The flag is read again after each wait in this part, because LaterSkip may have put the
      // slots in their final pose meanwhile and a new animation would run over it.
      if (!isLaterSkip_) {
        for (auto* slot : slots) {
          // Stones take precedence over points for a result that has both; its points are shown at
          // the very end by GaugeAwakingPoint. LaterSkip follows the same precedence.
          if (Contains(stoneTargets, slot->GachaItem())) {
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::OverlapAwakingStone));
            isStoneFlow = true;
          } else if (Contains(pointTargets, slot->GachaItem())) {
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::OverlapAwakingPoint));
          }
        }
        co_await WaitSeconds(2);
      }
      // Set only when a stone animation was really started, so a later skip in the first two
      // seconds also bypasses the gauge stage and its waits.
      if (isStoneFlow) {
        if (!isLaterSkip_) {
          for (auto* slot : slots) {
            if (!Contains(stoneEffectTargets, slot->GachaItem())) continue;
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::AwakingStoneEffect));
            slot->StartRoutine(slot->ShowTrailEffect());
          }
          co_await WaitSeconds(1.5F);
          if (!isLaterSkip_) {
            for (auto* slot : slots) {
              if (!Contains(stoneEffectTargets, slot->GachaItem())) continue;
              const auto unitId = slot->GachaItem()->UnitId();
              // Stones fly to the first slot that shows the same unit and carries its gauge. If a
              // unit sits in slots 1 and 4 and only slot 1 is a gauge target, the trails of both
              // end at slot 1.
              const auto gauge = std::ranges::find_if(slots, [&](const GachaResultItem* other) {
                return other->GachaItem()->UnitId() == unitId && Contains(gaugeTargets, other->GachaItem());
              });
              if (gauge != slots.end()) slot->StartRoutine(slot->MoveTrailEffect((*gauge)->GaugePosition(), 0.3F));
            }
          }
        }
        // Half a second covers the 0.3 second flight and the 0.2 second rest of MoveTrailEffect
        // before the gauges pop up.
        co_await WaitSeconds(0.5F);
        if (!isLaterSkip_) {
          Slots gauges;
          for (auto* slot : slots) {
            if (!Contains(gaugeTargets, slot->GachaItem())) continue;
            const auto* amount = result->GetRarityItemAmount(slot->GachaItem()->UnitId());
            if (!amount) continue;
            slot->SetAwakingGauge(amount->BeforeLevel, amount->BeforeRate);
            slot->StartRoutine(slot->Play(GachaResultItem::FlowState::GaugePopUp));
            // Only slots whose amount was found are gathered, which is why the second lookup below
            // uses its pointer without a check.
            gauges.push_back(slot);
          }
          co_await WaitSeconds(2);
          if (!isLaterSkip_) {
            for (auto* slot : gauges) {
              const auto* amount = result->GetRarityItemAmount(slot->GachaItem()->UnitId());
              slot->StartRoutine(
                  slot->PlayAwakingGauge(amount->BeforeLevel, amount->BeforeRate, amount->AfterLevel, amount->AfterRate, 1));
            }
            co_await WaitSeconds(1.5F);
          }
        }
      }
      // The level-up screens are shown one after another and do not look at isLaterSkip_, so they
      // appear even after a later skip.
      for (const auto& amount : result->UnitRarityItemAmounts) {
        if (!amount.IsLevelUp()) continue;
        awakingLevelUp_->Setup(amount.ResourceId, amount.BeforeLevel, amount.AfterLevel);
        co_await awakingLevelUp_->Play();
      }
      laterSkipButton_->Object().SetActive(false);
      for (auto* slot : slots) {
        if (Contains(stoneTargets, slot->GachaItem()) && Contains(pointTargets, slot->GachaItem()))
          slot->StartRoutine(slot->Play(GachaResultItem::FlowState::GaugeAwakingPoint));
      }
    }
  }

  co_await WaitSeconds(1);
  // The callback needs a shown unit of MAX_RARITY, judged by the real rarity, and an empty
  // callback is passed over. It runs before the buttons appear.
  if (isReview && reviewRequestCallback) reviewRequestCallback();
  gachaResultButtons_->Show();
}

// Cuts the opening short. Closing the close-up releases the wait in WaitCloseUp, and the flag then
// stops the loop in Play; repeated calls do nothing.
void GachaResult::Skip() {
  if (isSkip_) return;
  acquireCloseUp_->Close();
  for (auto* slot : activeResultItems_) {
    slot->PlayEndFrame(GachaResultItem::FlowState::In);
    slot->SkipBgAnimation();
  }
  isSkip_ = true;
  skipButton_->Object().SetActive(false);
}

// Puts the slots in the pose that the point, stone and gauge stages would have reached, applying
// the end frames in the order Play runs those steps. It does nothing before the first reveal has
// started.
void GachaResult::LaterSkip() {
  if (isLaterSkip_ || !gachaResult_) return;
  const auto gaugeTargets = gachaResult_->GetAwakingGaugeTargets();
  const auto pointTargets = gachaResult_->GetAwakingPointTargets();
  const auto stoneTargets = gachaResult_->GetAwakingStoneTargets();
  const auto stoneEffectTargets = gachaResult_->GetAwakingStoneEffectTargets();
  // Only the slots in use hold a result of this roll.
  for (auto* slot : activeResultItems_) {
    const auto* item = slot->GachaItem();
    if (Contains(stoneTargets, item)) {
      slot->PlayEndFrame(GachaResultItem::FlowState::OverlapAwakingStone);
    } else if (Contains(pointTargets, item)) {
      slot->PlayEndFrame(GachaResultItem::FlowState::OverlapAwakingPoint);
    }
    if (Contains(stoneEffectTargets, item)) slot->PlayEndFrame(GachaResultItem::FlowState::AwakingStoneEffect);
    if (Contains(gaugeTargets, item)) {
      if (const auto* amount = gachaResult_->GetRarityItemAmount(item->UnitId())) {
        // Goes directly to the values after the roll, where the animated path would begin with the
        // earlier ones and count up.
        slot->SetAwakingGauge(amount->AfterLevel, amount->AfterRate);
        slot->PlayEndFrame(GachaResultItem::FlowState::GaugePopUp);
      }
    }
    slot->HideTrailEffect();
  }
  isLaterSkip_ = true;
  laterSkipButton_->Object().SetActive(false);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
