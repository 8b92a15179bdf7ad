/*
 * Describes the rows of a news list and the web page behind the news modal. A row's two links
 * leave through one `OnClick` stream, and the page's messages come in through `OnCallbackWebView`,
 * so both structs leave the handling to their subscribers.
 */
#pragma once

#include <string>
#include <string_view>

#include "App/Modal/ParametersOf.h"
#include "Core/DateTime.h"
#include "Core/Math.h"
#include "Domain/AppLinker/Model/AppLinker.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

VORLAN_ENUM(InformationTagType, Important, Event, Gacha);

// A value outside the enum gets an empty name here and black in `GetColor`. A new tag needs a case
// in both.
constexpr std::string_view GetName(InformationTagType tag) {
  switch (tag) {
    case InformationTagType::Important:
      return "重要";
    case InformationTagType::Event:
      return "イベント";
    case InformationTagType::Gacha:
      return "ガチャ";
  }
  return {};
}

constexpr Color GetColor(InformationTagType tag) {
  switch (tag) {
    case InformationTagType::Important:
      return Color::Gray();
    case InformationTagType::Event:
      return {0, 1, 0, 1};
    case InformationTagType::Gacha:
      return {1, 0.92156863F, 0.015686275F, 1};
  }
  return Color::Black();
}

/// A row of a news list.
struct Information {
  bool IsNew = false;
  bool IsBanner = false;
  bool IsImportant = false;
  std::string Comment;
  std::string BannerImageName;
  AppLinker::Model::AppLinker WebLink;
  AppLinker::Model::AppLinker AppLink;
  InformationTagType Tag{};
  DateTime RecievedAt;
  Subject<AppLinker::Model::AppLinker> OnClick;

  // Subscribers receive just the link, with no sign of which of the two was selected.
  void OnSelectWebLink() { OnClick.OnNext(WebLink); }
  void OnSelectAppLink() { OnClick.OnNext(AppLink); }
};

/// The news page and the identity that it is asked for with.
struct NewsPage {
  std::string URL;
  std::string UserId;
  std::string Uuid;
  std::string UuidHash;
  /// The web view publishes the page's messages here.
  Subject<AppLinker::Model::WebViewCallbackResponse> OnCallbackWebView;
};

struct ModalInformationParameters final : App::Modal::ParametersOf<"ModalInformationWebview", NewsPage> {
  using ParametersOf::ParametersOf;
  // Puts the modal on the web view's layer in place of the one it would inherit.
  [[nodiscard]] App::Modal::Layer CanvasLayer() const override { return App::Modal::Layer::WebView; }
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
