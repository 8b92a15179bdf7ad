#include "Presentation/Api/View/Connecting.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Api::View {
namespace {

constexpr float BackgroundAlpha = 0.86F;

}  // namespace

VORLAN_COMPONENT(Connecting);

void Connecting::SetMode(bool isMasterDownload, bool isBgTransparent) {
  bgImage_->SetAlpha(isBgTransparent ? 0 : BackgroundAlpha);
  downloadText_->SetText(isMasterDownload ? "データダウンロード中" : "ゲームデータダウンロード中");
  countText_->SetActive(!isMasterDownload);
  if (!isMasterDownload) slider_->SetActive(true);
}

void Connecting::Show(int loadMax, float progress) {
  progressText_->SetActive(loadMax > 0);
  slider_->SetActive(loadMax > 0);
  ShowProgress(progress);
}

void Connecting::ShowCount(int loadCount, int loadMax) {
  progressText_->SetActive(loadMax > 0);
  countText_->SetText(fmt::format("{} / {}", loadCount, loadMax));
}

void Connecting::ShowProgress(float progress) {
  progressText_->SetText(FormatNumber(progress * 100, "F2") + "%");
  slider_->SetFillAmount(progress);
}

void Connecting::Hide() {
  SetActive(false);
  Show(0, 0);
}

}  // namespace Vorlan::Presentation::Api::View
