/*
 * Holds the built-in Japanese banners and tips and turns them into models for the connecting
 * screen. Each call builds a new list in table order, marks its entries as default and leaves
 * their weight at 1.
 */
#include "Domain/Load/Model/ConnectionModel.h"

#include <utility>

namespace Vorlan::Domain::Load::Model {
namespace {

constexpr std::pair<const char*, const char*> Banners[] = {
    {"シーズンライセンスポイント",
     "ミッション達成やバトル等で専用ポイントを獲得。\n一定ポイント達成で報酬を入手することができる。"},
    {"属性マス", "属性が付与されたマスが存在するバトルもある。\nユニットとマスの属性一致で能力が強化。"},
    {"必殺技",
     "専用のゲージを消費し、強力な技を発動可能。\nユニットをタップ後に表示されるメニューから\n「必殺技」を選択することで放つこと"
     "ができる。"},
    {"ブロック数", "ブロック数が多いユニットは複数の\nエネミーを同時に止めることができる。"},
    {"帰還", "戦況に応じてユニットを戻すことができる。\n帰還すると出撃コストの半分が戻ってくる。"},
};

constexpr const char* Tips[] = {
    "バトルの勝利にはユニット強化が重要。\n「強化クエスト」で様々な強化素材を\n入手することが可能。",
    "同じユニットを複数入手することで\n「覚醒レベル」が最大10までアップ。\nユニットの更なる力が解放される。",
    "ユニットの「タイプレベル」を上げることで\nタイプが持つ特性を強化することができる。",
    "ユニットの「スキルレベル」を上げることで\nスキルの持つ効果を更に強化する事ができる。",
    ("「アタッチメント」をユニットに装備することで\n更なる力を手に入れることができる。\n"
     "どのユニットに装備するかも重要なポイント。"),
};

}  // namespace

ConnectionModels DefaultBannerModels() {
  ConnectionModels banners;
  for (const auto& [title, description] : Banners) {
    // The size is read before the entry is added, so numbering starts at 1: the first banner gets
    // "loading_tips_default_1". Reordering the table therefore pairs texts with other pictures.
    banners.push_back({.Title = title,
                       .Description = description,
                       .ImageName = "loading_tips_default_" + std::to_string(banners.size() + 1),
                       .IsBanner = true,
                       .IsDefault = true});
  }
  return banners;
}

ConnectionModels DefaultTipsModels() {
  ConnectionModels tips;
  for (const char* description : Tips) {
    // Titles are numbered by position in the same way, from "TIPS1" on. The image name stays empty
    // and `IsBanner` false.
    tips.push_back({.Title = "TIPS" + std::to_string(tips.size() + 1), .Description = description, .IsDefault = true});
  }
  return tips;
}

}  // namespace Vorlan::Domain::Load::Model
