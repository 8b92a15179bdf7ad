/*
 * Gives the option menu its button kinds with their captions, and the data that its modals are
 * opened with.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Core/Enum.h"
#include "Domain/Item/Model/UserItem.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

// The order matters: `GetName` uses the value as an index, so a type put in the middle needs its
// label at the same place there.
VORLAN_ENUM(OptionButtonType, Profile, Item, LoginBonus, Setting, Help, Password, Inquiry, TermsOfService, PrivacyPolicy, Kenri,
            Tokushoho, Title, SerialCode, AppPay);

constexpr std::string_view GetName(OptionButtonType type) {
  constexpr std::array Labels{
      "プロフィール",  "所持アイテム", "ログインボーナス確認", "設定",     "ヘルプ",       "引き継ぎパスワード発行",
      "お問い合わせ",  "利用規約",     "プライバシーポリシー", "権利表記", "特定商取引法", "タイトル画面へ",
      "シリアルコード"};
  const auto index = static_cast<std::size_t>(type);
  // A type past the last label gets the fallback instead of a read out of bounds. With 13 labels,
  // `SerialCode` at 12 takes the last one and `AppPay` at 13 the fallback.
  return index < Labels.size() ? Labels[index] : "";
}

struct SerialCodeResult {
  static constexpr int Accepted = 1;

  int Result = 0;
  /// The server's message for the player.
  std::string Text;
};

using ModalOptionParameters = App::Modal::ParametersOf<"ModalOption">;
using ModalSettingParameters = App::Modal::ParametersOf<"ModalSetting">;
using ModalSerialCodeParameters = App::Modal::ParametersOf<"ModalSerialCode">;

struct AppPayAccountId {
  /// The id that the player signs in with on the game's site.
  std::string UserAppPayId;
};
using ModalAppPayParameters = App::Modal::ParametersOf<"ModalAppPay", AppPayAccountId>;

struct OwnedItems {
  /// Those of the tab on show.
  std::vector<Item::Model::UserItemPtr> ItemList;
};
using ModalItemListParameters = App::Modal::ParametersOf<"ModalItemList", OwnedItems>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
