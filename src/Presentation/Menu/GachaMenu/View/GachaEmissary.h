/*
 * Declares the summon of a roll: a creator that holds the summon's template, the summon itself
 * with its tap buttons, and a small component that plays sounds by name. Callers work through two
 * interfaces, one that drives the summon and one that reports its events, and the creator
 * implements both. The sound player, the probability table and the random source are kept as plain
 * pointers, null until they are passed in, so they must be set before use and must outlive the
 * components that hold them.
 */
#pragma once

#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Menu/GachaMenu/Model/GachaResult.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/Unit/View/SeriesImages.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The summon of a roll: the emissary, its seals and its scan.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;
using Table = Model::GachaProbabilityTable;
using Animator = ZqLibrary::Utilities::AnimatorHelper;

/// Makes the summon of each roll.
class IGachaEmissaryRenderer {
 public:
  virtual ~IGachaEmissaryRenderer() = default;
  virtual void Show(const Model::GachaResultPtr& result) = 0;
  virtual void Hide() = 0;
  /// Re-arms the summon on show with other looks.
  virtual void SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                           const Table::EmissaryTable& emissary) = 0;
};

// Separate from the renderer, so code that waits for a summon to open or close gets no means to
// show or hide it.
class IGachaEmissaryObservable {
 public:
  virtual ~IGachaEmissaryObservable() = default;
  /// True when the summon was skipped.
  [[nodiscard]] virtual Stream<bool> OnClosed() const = 0;
  [[nodiscard]] virtual Stream<> OnOpened() const = 0;
};

/// One of the summon's three seals. A tap reveals a colour that hints at the best rarity of the roll.
class GachaEmissaryTapButton final : public Engine::Component {
 public:
  static constexpr const char* TapArrowState = "TapMarkArrow_White";

  // Keeps only the address, so the player has to outlive this component. Until this or
  // SetSoundPlayer runs, sounds_ is null.
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void SetSoundPlayer(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  // Hands on the button's own clicks. A tap carries neither its place nor a colour; both come in
  // through SetButton.
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }
  [[nodiscard]] bool IsPlayingTapAnimation() const { return tapArrowAnimators_->IsPlaying(); }
  /// `index` is the tap's place, from 0 to 2.
  void SetButton(Table::ButtonColorType color, int index, bool playSe, bool playArrowAnim);
  void ResetButton();

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::SceneObject> tapBeforeObject_{this, "tapBeforeObject"};
  Engine::RefList<Engine::SceneObject> rarityObjects_{this, "rarityObjects"};
  Engine::RefList<Engine::SceneObject> scanBeforeRarityObjects_{this, "scanBeforeRarityObjects"};
  Engine::RefList<Engine::SceneObject> scanAfterRarityObjects_{this, "scanAfterRarityObjects"};
  Engine::Ref<Animator> tapArrowAnimators_{this, "tapArrowAnimators"};
  Engine::Ref<Engine::CanvasGroup> canvasGroup_{this, "canvasGroup"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// Called by the summon's animations for their sounds.
class EmissaryAnimationSound final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void SetSoundPlayer(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void PlaySE(const std::string& seName);

 private:
  void Awake() override;

  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

/// One roll's summon: the emissary enters, the player breaks three seals, a scan follows. Made and destroyed by its creator.
class GachaEmissary final : public Engine::Component {
 public:
  static constexpr const char* ScanNormalState = "Gacha_3_Normal";
  static constexpr const char* ScanRainbowState = "Gacha_3_Rainbow";

  // Pairs an emissary type with the name of an animator state. The member bears the same name as
  // its type, so the type has to be written with its Table qualifier in here.
  struct InAnimatorState {
    Table::EmissaryType EmissaryType{};
    std::string StateName;
  };

  void SetSkipButton(Engine::Button& button);
  void SetSoundPlayer(App::Sound::ISoundPlayer& sounds);
  // Both arguments are kept as addresses, so a temporary must not be passed, and the two have to
  // live as long as the summon.
  void SetProbabilityTable(const Table& table, IRandom& random) {
    table_ = &table;
    random_ = &random;
  }
  void Show(const Model::GachaResultPtr& result);
  // Only switches the object off: the tap count, the skip flag and the tables keep their values,
  // and neither stream emits.
  void Hide() { Object().SetActive(false); }
  void SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons, const Table::EmissaryTable& emissary);
  /// True when the summon was skipped.
  [[nodiscard]] Stream<bool> OnClosed() const { return closed_; }
  [[nodiscard]] Stream<> OnOpened() const { return opened_; }

 private:
  void Awake() override;
  void TapButton(GachaEmissaryTapButton& button);
  void Skip();
  [[nodiscard]] std::string GetState() const;
  Routine Enter();
  Routine Scan();

  Engine::Ref<Animator> inAnimator_{this, "inAnimator"};
  Engine::Ref<Animator> tapWaitAnimator_{this, "tapWaitAnimator"};
  Engine::Ref<Animator> scanAnimator_{this, "scanAnimator"};
  Engine::RefList<GachaEmissaryTapButton> tapButton_{this, "tapButton"};
  Engine::Ref<Unit::View::SeriesCrestImage> seriesCrestImage_{this, "seriesCrestImage"};
  Engine::Field<std::string> smokeState_{this, "smokeState", "Gacha_1_Smoke"};
  Engine::Field<std::string> vibrationState_{this, "vibrationState", "Gacha_1_Vibration"};
  Engine::Field<std::string> defaultState_{this, "defaultState", "Gacha_1_Normal"};
  const Table* table_ = nullptr;
  IRandom* random_ = nullptr;
  Engine::Button* skipButton_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  // These three tables are held by value and belong to this summon, while table_ points to a table
  // owned elsewhere.
  Table::RarityTable rarityTable_;
  Table::ButtonTable buttonTable_;
  Table::EmissaryTable emissaryTable_;
  std::vector<GachaEmissaryTapButton*> tappedButtonList_;
  int tappedCount_ = 0;
  bool isSkip_ = false;
  // The subjects stay private and leave the class as streams, so outside code can subscribe but
  // cannot emit.
  Subject<bool> closed_;
  Subject<> opened_;
};

/// Makes one summon for each roll, and passes its events on.
class GachaEmissaryCreator final : public Engine::Component, public IGachaEmissaryRenderer, public IGachaEmissaryObservable {
 public:
  // Stores the addresses for later: summons are made roll by roll, and each takes its sound
  // player, table and random source through setters.
  void Construct(App::Sound::ISoundPlayer& sounds, const Table& table, IRandom& random) {
    sounds_ = &sounds;
    table_ = &table;
    random_ = &random;
  }
  void Show(const Model::GachaResultPtr& result) override;
  void Hide() override;
  void SetEmissary(const Table::RarityTable& rarity, const Table::ButtonTable& buttons,
                   const Table::EmissaryTable& emissary) override;
  // Returns the creator's own subject, not that of the current summon, so one subscription lasts
  // from roll to roll while summons come and go.
  [[nodiscard]] Stream<bool> OnClosed() const override { return closed_; }
  [[nodiscard]] Stream<> OnOpened() const override { return opened_; }

 private:
  Engine::TemplateRef gachaEmissaryTemplate_{this, "gachaEmissaryTemplate"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  // A handle, since the summon can be destroyed while the creator lives on.
  Engine::Handle<GachaEmissary> gachaEmissary_;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  const Table* table_ = nullptr;
  IRandom* random_ = nullptr;
  Lifetime relays_;
  Subject<bool> closed_;
  Subject<> opened_;
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
