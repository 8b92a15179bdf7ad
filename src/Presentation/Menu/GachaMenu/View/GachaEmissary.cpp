/*
 * Plays the summon between the roll and its result. The creator builds a fresh GachaEmissary for
 * each result, hands it the skip button, sounds and probability table, and relays its opened and
 * closed events. The summon picks one of the rarest heroes, draws the tables that decide its
 * colours and animations, and then runs the entrance, three taps and the scan. It closes with
 * false when the scan ends and with true when skipped. The sound player and table must be set
 * before Show.
 */
#include "Presentation/Menu/GachaMenu/View/GachaEmissary.h"

#include <algorithm>
#include <stdexcept>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(GachaEmissaryTapButton);
VORLAN_COMPONENT(EmissaryAnimationSound);
VORLAN_COMPONENT(GachaEmissary);
VORLAN_COMPONENT(GachaEmissaryCreator);

using App::Sound::Bgm;
using App::Sound::PlayBgm;
using App::Sound::PlaySe;
using App::Sound::Se;
using Color = Table::ButtonColorType;

// Fades the button out once its arrow animation stops; ResetButton makes it visible again.
void GachaEmissaryTapButton::Awake() {
  tapArrowAnimators_->AddStoppedEvent([this](const std::string& state) {
    if (state == TapArrowState) canvasGroup_->SetAlpha(0);
  });
}

// The colour's value is the position of the object to show in each of the three lists. The index
// picks the sound of the first, second or third tap, and one outside 0 to 2 throws even when no
// sound is asked for.
void GachaEmissaryTapButton::SetButton(Color color, int index, bool playSe, bool playArrowAnim) {
  if (index < 0 || index > 2) throw std::out_of_range("index");
  button_->SetInteractable(false);
  tapBeforeObject_->SetActive(false);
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
  // Colours other than gold and rainbow share the plain sounds; a gold second tap plays
  // GachaEmissaryTab2RareGold.
  const auto& sounds = color == Color::Rainbow ? Rainbow : color == Color::Gold ? Gold : Plain;
  PlaySe(sounds_, sounds[index]);
}

void GachaEmissaryTapButton::ResetButton() {
  canvasGroup_->SetAlpha(1);
  button_->SetInteractable(true);
  tapBeforeObject_->SetActive(true);
  for (auto* objects : {&rarityObjects_, &scanBeforeRarityObjects_, &scanAfterRarityObjects_}) {
    for (auto& object : *objects) object.SetActive(false);
  }
}

void EmissaryAnimationSound::Awake() {
  static constexpr std::pair<const char*, Se> Events[] = {{"PlayGachaEmissaryAnimIn1", Se::GachaEmissaryAnimIn1},
                                                          {"PlayGachaEmissaryAnimIn2", Se::GachaEmissaryAnimIn2},
                                                          {"PlayGachaEmissaryAnimScan1", Se::GachaEmissaryAnimScan1},
                                                          {"PlayGachaEmissaryAnimScan2", Se::GachaEmissaryAnimScan2}};
  auto& animator = Object().Require<Engine::Animator>();
  // The animation clips time these sounds through named events, so a name here must match the one
  // in the clip.
  for (const auto& [name, se] : Events)
    animator.OnEvent(name).Subscribe(lifetime_, [this, se = se](const auto&) { PlaySe(sounds_, se); });
}

void EmissaryAnimationSound::PlaySE(const std::string& seName) { PlaySe(sounds_, "Se/" + seName); }

void GachaEmissary::Awake() {
  for (auto& button : tapButton_) button.OnTapped().Subscribe(lifetime_, [this, &button] { TapButton(button); });
}

void GachaEmissary::SetSkipButton(Engine::Button& button) {
  skipButton_ = &button;
  button.OnClick().Subscribe(lifetime_, [this] { Skip(); });
}

void GachaEmissary::SetSoundPlayer(App::Sound::ISoundPlayer& sounds) {
  sounds_ = &sounds;
  for (auto& button : tapButton_) button.SetSoundPlayer(sounds);
  // Inactive children are included because Enter switches the animators' objects on and off, and a
  // sound under a hidden one needs the player too.
  for (auto* sound : Object().GetComponentsInChildren<EmissaryAnimationSound>(Engine::Inactive::Include))
    sound->SetSoundPlayer(sounds);
}

void GachaEmissary::Show(const Model::GachaResultPtr& result) {
  PlayBgm(sounds_, Bgm::GachaEmissary, {.IsFadeOut = true});
  if (!table_ || !random_) return Log::Error("The summon has no probability table.");
  // Rarities 3, 5, 4 and 5 make best 5 and candidates 1 and 3, of which one is drawn at random.
  // Items without a hero are passed over.
  int best = 1;
  std::vector<int> candidates;
  const auto& items = result->GachaItems;
  for (const auto& item : items) {
    if (item.Unit) best = std::max(best, item.Unit->RarityStatus().Rarity());
  }
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i].Unit && items[i].Unit->RarityStatus().Rarity() == best) candidates.push_back(i);
  }
  if (candidates.empty()) {
    // With no hero to pick, the tables are drawn for item 0 at rarity 1 and no crest is loaded.
    result->ConfirmedProbabillity.emplace(0, 1, *table_, *random_);
    seriesCrestImage_->LoadImage("", false);
  } else {
    const int target = candidates[random_->Range(0, static_cast<int>(candidates.size()))];
    const auto& confirmed = result->ConfirmedProbabillity.emplace(target, best, *table_, *random_);
    // The crest is the drawn hero's, and is loaded only when the drawn rarity table has IsRaser
    // set.
    if (confirmed.RarityTable.IsRaser) {
      seriesCrestImage_->LoadImage(items[target].Unit->Profile().CrestImageName, true);
    } else {
      seriesCrestImage_->LoadImage("", false);
    }
  }
  const auto& confirmed = *result->ConfirmedProbabillity;
  // The tables must be in place before Enter starts, since GetState chooses the entrance from
  // them.
  SetEmissary(confirmed.RarityTable, confirmed.ButtonTable, confirmed.EmissaryTable);
  Object().SetActive(true);
  if (skipButton_) skipButton_->Object().SetActive(true);
  isSkip_ = false;
  opened_.OnNext();
  StartRoutine(Enter());
}

// Also starts the taps over: the buttons are reset and the count returns to 0, so a call midway
// discards the taps made so far.
void GachaEmissary::SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                                const Table::EmissaryTable& emissary) {
  rarityTable_ = rarity;
  buttonTable_ = buttons;
  emissaryTable_ = emissary;
  for (auto& button : tapButton_) button.ResetButton();
  tappedButtonList_.clear();
  tappedCount_ = 0;
}

std::string GachaEmissary::GetState() const {
  // This flag outranks the type: without it, even Smoke or Vibration plays the default entrance.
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

// Entrance, tap wait and scan each have their own object, and just one is shown at a time; the tap
// wait appears only after the entrance has played to its end.
Routine GachaEmissary::Enter() {
  inAnimator_->Object().SetActive(true);
  tapWaitAnimator_->Object().SetActive(false);
  scanAnimator_->Object().SetActive(false);
  co_await inAnimator_->PlayToEnd(GetState());
  inAnimator_->Object().SetActive(false);
  tapWaitAnimator_->Object().SetActive(true);
}

// Each tap takes the next colour of the table and repaints the buttons tapped before it, silently
// and without the arrow. With gray, gold and rainbow, the second tap turns the first button gold,
// and the third turns all three rainbow.
void GachaEmissary::TapButton(GachaEmissaryTapButton& button) {
  const int taps = tappedCount_;
  const Color colors[] = {buttonTable_.Button1, buttonTable_.Button2, buttonTable_.Button3};
  const Color color = taps < 3 ? colors[taps] : Color::Gray;
  if (taps < 3) button.SetButton(color, taps, true, true);
  for (auto* earlier : tappedButtonList_) earlier->SetButton(color, 0, false, false);
  // Added after the loop, so the button just tapped is not set a second time.
  tappedButtonList_.push_back(&button);
  // The count equals 3 just once per reset, so one scan starts.
  if (++tappedCount_ == 3) StartRoutine(Scan());
}

// Waits frame by frame for the tap arrows to finish, because hiding the tap wait object earlier
// would cut off the last one.
Routine GachaEmissary::Scan() {
  const auto isArrowPlaying = [this] {
    return std::ranges::any_of(tapButton_, [](const GachaEmissaryTapButton& button) { return button.IsPlayingTapAnimation(); });
  };
  while (isArrowPlaying()) co_await Next(Loop().After());
  tapWaitAnimator_->Object().SetActive(false);
  scanAnimator_->Object().SetActive(true);
  co_await scanAnimator_->PlayToEnd(rarityTable_.IsRaser ? ScanRainbowState : ScanNormalState);
  closed_.OnNext(false);
}

void GachaEmissary::Skip() {
  // A second press, or one while the summon is hidden, must not report another close.
  if (isSkip_ || !Object().ActiveInHierarchy()) return;
  isSkip_ = true;
  closed_.OnNext(true);
}

void GachaEmissaryCreator::Show(const Model::GachaResultPtr& result) {
  // Removes the previous summon and its relays first, so at most one is up.
  Hide();
  auto& emissary = gachaEmissaryTemplate_->Instantiate<GachaEmissary>(Object());
  gachaEmissary_ = emissary;
  emissary.SetSkipButton(*skipButton_);
  if (sounds_) emissary.SetSoundPlayer(*sounds_);
  if (table_ && random_) emissary.SetProbabilityTable(*table_, *random_);
  // The relays must be connected before Show, which sends its opened event during the call.
  emissary.OnOpened().Subscribe(relays_, [this] { opened_.OnNext(); });
  emissary.OnClosed().Subscribe(relays_, [this](bool isSkip) { closed_.OnNext(isSkip); });
  emissary.Show(result);
}

void GachaEmissaryCreator::SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                                       const Table::EmissaryTable& emissary) {
  // Without a summon up, the tables are dropped rather than kept for the next one.
  if (auto* summon = gachaEmissary_.Get()) summon->SetEmissary(rarity, buttons, emissary);
}

void GachaEmissaryCreator::Hide() {
  // The relays go before the summon is destroyed, so none of its late events reach the creator's
  // listeners. With no summon up, this only clears the relays and hides the skip button.
  relays_.Clear();
  skipButton_->Object().SetActive(false);
  if (auto* emissary = gachaEmissary_.Get()) emissary->Object().Destroy();
  gachaEmissary_ = nullptr;
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
