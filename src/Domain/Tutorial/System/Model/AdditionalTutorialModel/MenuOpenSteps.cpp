/*
 * Builds the lessons that explain a menu, a newly opened difficulty and the panel missions. Most
 * go through one template, which joins a menu test with an optional test for an object on screen
 * and shows pages until they are closed. The object test matters where several lessons share a
 * menu, as under Shop and Quest. The hard difficulty and the panel missions write their plans out,
 * since they need a message or highlights as well.
 */
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/MenuOpenSteps.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using namespace StepTests;
using Page = PictureTutorialParameters::Data;

/// Pictures shown on the first poll in the menu, once `shown` holds there too; the player may act while it waits.
template <class Step>
TutorialPtr MenuPictures(const StepScreen& screen, App::Menu menu, AbstractTutorial::Pages pages, StepTest shown = Always()) {
  // Both tests must hold for the step to start. For the shop that means the Shop menu and
  // "Middle/Shop"; for a lesson that gives no second test, Always leaves the menu to decide alone.
  return MakeStep<Step>(screen, {.start = All({InMenu(screen, EnumName(menu)), std::move(shown)}),
                                 .end = PicturesClosed(screen),
                                 .pages = std::move(pages),
                                 .canInput = true});
}

}  // namespace

TutorialPtr GachaMenuOpenTutorial(const StepScreen& screen) {
  // No other lesson here uses the Gacha menu, so the menu test is enough.
  return MenuPictures<GachaMenuOpenTutorial01>(
      screen, App::Menu::Gacha,
      {Page{"召喚", "ここでは、クリスタルや召喚チケットを使用して、\nユニットの召喚を行うことができる。", "usage_modal_4_1"},
       Page{"召喚",
            "英雄召喚では、ウィッシュリスト機能が使用できる。\nリストに設定したユニットは、覚醒レベル3以上で出現率が上昇する。",
            "usage_modal_4_2"},
       Page{"召喚", "召喚を行うごとに、召喚ポイントが獲得できる。\n召喚ポイントは交換所でユニットやアイテムと交換できる。",
            "usage_modal_4_3"}});
}

TutorialPtr TeamMenuOpenTutorial(const StepScreen& screen) {
  return MenuPictures<TeamMenuOpenTutorial01>(
      screen, App::Menu::Team,
      {Page{"チーム編成", "ここではチームの編成ができる。\nバトルに連れて行きたいユニットを編成しよう。", "usage_modal_5_1"},
       Page{"チーム編成", "「まとめて編成」機能を使うと、選択した項目を優先して自動的に編成ができる。", "usage_modal_5_2"}});
}

TutorialPtr ShopMenuOpenTutorial(const StepScreen& screen) {
  // The exchange lesson waits in the same Shop menu, so the object "Middle/Shop" decides that this
  // one is meant.
  return MenuPictures<ShopMenuOpenTutorial01>(
      screen, App::Menu::Shop,
      {Page{"ショップ", "ここでは、クリスタルを使用してアイテムやパスを購入することができる。", "usage_modal_3_1"}},
      Exists(screen, "Middle/Shop"));
}

TutorialPtr ExchangeMenuOpenTutorial(const StepScreen& screen) {
  // The menu is Shop here too; without the test for "Middle/ExchangeShop" these pages could come
  // up over the ordinary shop.
  return MenuPictures<ExchangeMenuOpenTutorial01>(screen, App::Menu::Shop,
                                                  {Page{"交換所",
                                                        "交換所では、召喚ポイントや覚醒ポイントをさまざまな商品と交換できる。\n商"
                                                        "品のラインナップはユニットや希少素材など、交換所ごとに異なる。",
                                                        "usage_modal_12_1"}},
                                                  Exists(screen, "Middle/ExchangeShop"));
}

TutorialPtr MissionMenuOpenTutorial(const StepScreen& screen) {
  // The renewal times, 4 in the morning each day and on Mondays, are plain text here and must be
  // edited by hand if they change.
  return MenuPictures<MissionMenuOpenTutorial01>(
      screen, App::Menu::NormalMission,
      {Page{"ミッション", "ここでは、ミッションの達成条件や報酬の確認と、\n達成したミッションの報酬の受け取りができる。",
            "usage_modal_6_1"},
       Page{"ミッション",
            "デイリー、ウィークリー、メイン、アチーブメントの4種類のミッションがある。\nデイリーは毎朝4時、ウィークリーは毎週月曜"
            "の朝4時に更新される。",
            "usage_modal_6_1"}});
}

TutorialPtr SeasonPassMenuOpenTutorial(const StepScreen& screen) {
  return MenuPictures<SeasonPassMenuOpenTutorial01>(
      screen, App::Menu::SeasonPass,
      {Page{"シーズンライセンス",
            "ゲーム内で得られる「シーズンポイント」を集め、\nシーズンランクを上げると、ランクに応じた報酬を獲得できる。",
            "usage_modal_11_1"},
       Page{"シーズンライセンス", "プレミアムライセンスを購入すると、\nランクに応じてさらに多くの報酬を獲得できる。",
            "usage_modal_11_2"}});
}

TutorialPtr ScenarioMenuOpenTutorial(const StepScreen& screen) {
  // Three lessons wait in the Quest menu, told apart by the object in view: "ScenarioGenres" here,
  // "CycleEvent" and "QuestChapters" below.
  return MenuPictures<ScenarioMenuOpenTutorial01>(
      screen, App::Menu::Quest,
      {Page{"シナリオ図鑑", "シナリオ図鑑では、過去に読んだストーリーをいつでも読み返すことができる。", "usage_modal_1_1"}},
      Exists(screen, "ScenarioGenres"));
}

TutorialPtr CycleEventMenuOpenTutorial(const StepScreen& screen) {
  // Being in the Quest menu is not enough: the pages wait until "CycleEvent" is there, so they do
  // not cover the chapters or the scenario list.
  return MenuPictures<CycleEventMenuOpenTutorial01>(
      screen, App::Menu::Quest,
      {Page{"ストーリーイベント",
            "イベントクエストをクリアすると、イベントポイントが獲得できる。\n集めたポイントでルーレットを回して、報酬を入手しよう"
            "。",
            "usage_modal_10_1"},
       Page{
           "ストーリーイベント",
           "ルーレットで出た目に応じて、ビンゴシートのマスが解放される。\nビンゴを達成した列の数に応じて、追加報酬を獲得できる。",
           "usage_modal_10_2"}},
      Exists(screen, "CycleEvent"));
}

TutorialPtr MainHardTutorial(const StepScreen& screen) {
  // The unlock test keeps a reference to this object, which must outlive the step.
  const IOutGameDataGetter& facts = screen.facts;
  // Written out because MenuPictures takes only pages: this lesson shows a message, so its end
  // test is MessageClosed. The quest is fetched through a lambda, so an unlock that comes after
  // the step was built is still noticed.
  return MakeStep<MainHardTutorial01>(
      screen,
      {.start = All({InMenu(screen, EnumName(App::Menu::Quest)), Unlocked([&facts] { return facts.MainHardQuest(); }),
                     Exists(screen, "QuestChapters")}),
       .end = MessageClosed(screen),
       .message =
           Model::TutorialMessage{
               "難易度「ハード」解放",
               "「ノーマル」よりも強力なエネミーが出現するバトルが解放された。\n画面左側のタブで難易度の切り替えができる。"},
       .canInput = true});
}

TutorialPtr SubSkillMixedMenuOpenTutorial(const StepScreen& screen) {
  // The rate in the text, ten sub-skills of one rarity for one of the same or a higher rarity, is
  // not read from game data.
  return MenuPictures<SubSkillMixedMenuOpenTutorial01>(
      screen, App::Menu::SubSkillMixed,
      {Page{"サブスキル合成",
            "ここでは、不要なサブスキルを消費して、新たなサブスキルへの合成ができる。\n同じレアリティのサブスキル10個を消費するこ"
            "とで、\n同等またはそれ以上のレアリティのサブスキル1個に合成される。",
            "usage_modal_7_1"}});
}

std::vector<TutorialPtr> PanelMissionTutorials(const StepScreen& screen) {
  // The order matters: the second step has no start test of its own and relies on following the
  // pictures. It ends once "ModalCampaign" exists, and the third waits for that same modal's
  // animation before highlighting a button inside it.
  return {
      MakeStep<PanelMissionTutorial01>(
          screen,
          {.start = HomeReady(screen),
           .end = PicturesClosed(screen),
           .pages = AbstractTutorial::Pages{Page{
               "パネルミッション", "全パネルクリアで強力なアイテム\n「アタッチメント」を入手可能。", "tutorial_modal_15"}},
           .canInput = true}),
      MakeStep<PanelMissionTutorial02>(
          screen, {.start = Always(), .end = Exists(screen, "ModalCampaign"), .highlight = Highlight("CampaignButton")}),
      MakeStep<PanelMissionTutorial03>(screen, {.start = AnimationWait(screen, "ModalCampaign"),
                                                .highlight = Highlight("PanelMissionButton(Clone)"),
                                                .within = "ModalCampaign"}),
  };
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
