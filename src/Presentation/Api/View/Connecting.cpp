/*
 * Draws the waiting sign in two modes, with or without a count of files, and shows the progress of
 * the current file. SetMode prepares the sign, the Show methods fill it, and Hide resets it for
 * the next use.
 */
#include "Presentation/Api/View/Connecting.h"

#include "Core/Format.h"
#include "Engine/Animation/Animator.h"

namespace Vorlan::Presentation::Api::View {
namespace {

constexpr float BackgroundAlpha = 0.86F;

}  // namespace

VORLAN_COMPONENT(Connecting);

// Leaves the percentage alone: after a Hide it stays hidden until a maximum above 0 is reported.
void Connecting::SetMode(bool isMasterDownload, bool isBgTransparent) {
  bgImage_->SetAlpha(isBgTransparent ? 0 : BackgroundAlpha);
  downloadText_->SetText(isMasterDownload ? "データダウンロード中" : "ゲームデータダウンロード中");
  progressObject_->SetActive(true);
  countText_->SetActive(!isMasterDownload);
  filesBar_->Object().SetActive(!isMasterDownload);
  SetPulse(true);
}

void Connecting::Show(int loadMax, float progress) {
  progressText_->SetActive(loadMax > 0);
  ShowProgress(progress);
}

void Connecting::ShowCount(int loadCount, int loadMax) {
  progressText_->SetActive(loadMax > 0);
  countText_->SetText(fmt::format("{} / {}", loadCount, loadMax));
  // With 3 of 12 files done the text is "3 / 12" and the bar stands at 0.25. A maximum of 0
  // empties the bar instead of dividing by zero.
  filesBar_->SetFillAmount(loadMax > 0 ? static_cast<float>(loadCount) / static_cast<float>(loadMax) : 0);
}

void Connecting::ShowProgress(float progress) {
  // A progress of 0.5 reads "50.00%".
  progressText_->SetText(FormatNumber(progress * 100, "F2") + "%");
  slider_->SetFillAmount(progress);
}

void Connecting::Hide() {
  SetActive(false);
  progressText_->SetActive(false);
  SetPulse(false);
  progressObject_->SetActive(false);
  countText_->SetActive(false);
  filesBar_->Object().SetActive(false);
}

// Stops the animation by setting its speed to 0. A sign without an Animator is left as it is.
void Connecting::SetPulse(bool running) {
  if (auto* pulse = Object().GetComponent<Engine::Animator>()) pulse->SetSpeed(running ? 1 : 0);
}

}  // namespace Vorlan::Presentation::Api::View
