/*
 * Gathers idle time once HaveComputeEnterGame is set and makes one attempt at a hint when it
 * passes `timeSpan`; a press hides the hint and starts the count again. TryHint lists the guns
 * afresh, looks for a pair to merge first and turns to the buy hint only when there is none.
 */
#include "merge/ZhiyinAnim.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/Engine.h"

namespace {
constexpr const char* kGunTag = "Draggable";

// The number a gun is named by; names that are no number sort last.
int NumberIn(const std::string& name) {
  int n = -1;
  std::from_chars(name.data(), name.data() + name.size(), n);
  return n;
}
}  // namespace

void ZhiyinAnim::Start() { Hide(); }

void ZhiyinAnim::Hide() {
  if (shouTr) shouTr->entity()->SetShown(false);
  if (zhiyinBuy) zhiyinBuy->SetShown(false);
  tw.Stop();
}

void ZhiyinAnim::Update() {
  if (!SaveDataCom::Instance().HaveComputeEnterGame) return;
  if (!isZhiYin) time += qm::Time::Delta();
  if (qm::Input::PointerPressed(0)) {
    time = 0;
    isZhiYin = false;
    Hide();
  }
  if (time > timeSpan) {
    TryHint();
    // Set even when no hint was found, so the count stands still until the next press.
    isZhiYin = true;
    time = 0;
  }
}

void ZhiyinAnim::TryHint() {
  list.clear();
  for (qm::Transform* child : transform()->children())
    if (child->entity()->HasTag(kGunTag) && !child->entity()->destroyPending()) list.emplace_back(child);
  // Descending order puts equal names side by side with the highest first: 7, 5, 5, 3, 3 yields
  // the two 5s.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return NumberIn(a->entity()->name) > NumberIn(b->entity()->name);
  });
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i]->entity()->name != list[i + 1]->entity()->name) continue;
    if (!shouTr) return;
    const qm::Vec3 from = list[i]->position(), to = list[i + 1]->position();
    shouTr->entity()->SetShown(true);
    shouTr->SetPosition(from);
    // Repeats without end; Hide stops it.
    tw = qm::TweenMove(shouTr.get(), to, kHandSeconds).Easing(qm::Ease::OutQuart).Repeat(-1, qm::RepeatMode::FromStart);
    return;
  }
  const SaveDataCom& save = SaveDataCom::Instance();
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (!zhiyinBuy || !controller || save.MaxGunLevel > kBuyHintMaxLevel || !controller->HasFreeSpace()) return;
  if (save.CoinsNum >= controller->GunCoinPrice(save.NowRandomGun)) zhiyinBuy->SetShown(true);
}
