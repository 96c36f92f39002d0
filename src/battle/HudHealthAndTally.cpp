/*
 * Writes the battle's numbers into the HUD texts. Hit points and bullet counts change when their
 * setters are called, while ShowTally rebuilds the kill text from the readKillTally hook and the
 * current fontSize, which UpdateTextNum animates.
 */
#include "battle/HudHealthAndTally.h"

#include <charconv>
#include <string>

#include "framework/GameManager.h"
#include "platform/Engine.h"
#include "platform/core/RunState.h"

namespace {

// Registers a reset that empties the static hook; ShowTally takes an empty hook as no tally to
// show.
const qm::RunState::Registrar kClearHook{[] { HudHealthAndTally::readKillTally = nullptr; }};

constexpr float kMaxHp = 300;
constexpr int kTallyBigSize = 80;
constexpr int kTallySize = 50;

// Shortest decimal form: 300, 276, 1.5.
std::string Shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the length comes from the end pointer.
  return std::string(buf, r.ptr);
}

}  // namespace

void HudHealthAndTally::FindTallyTexts() {
  using qm::Entity;
  if (Entity* n = Entity::Find("Canvas/MainUI/Corpse/bg/CorpseMessage/number")) nowNumberText = n->Get<qm::Text>();
  if (Entity* t = Entity::Find("Canvas/MainUI/Corpse/bg/CorpseMessage/totalNum"))
    totalNumberText = t->Get<qm::Text>();
}

void HudHealthAndTally::ShowTally() {
  if (!nowNumberText || !readKillTally) return;
  const GameManager* gm = GameManager::Instance.get();
  const KillTally tally = readKillTally();
  const int total = tally.total;
  // With 12 of 15 dead the text reads 12/15, but after a victory it reads 15/15 whatever the
  // count.
  const int n = gm && gm->IsVictory ? total : tally.dead;
  nowNumberText->text =
      "(<size=" + std::to_string(fontSize) + ">" + std::to_string(n) + "</size>/" + std::to_string(total) + ")";
}

void HudHealthAndTally::FreshPlayerHP() {
  const GameManager* gm = GameManager::Instance.get();
  if (!gm) return;
  // The bar takes a fraction: 276 of 300 hit points fill 0.92 of it.
  if (PlayerBlood) PlayerBlood->fillAmount = gm->PlayerHp() / kMaxHp;
  if (PlayerBloodText) PlayerBloodText->text = Shortest(gm->PlayerHp());
}

void HudHealthAndTally::UpdateTextNum() {
  qm::Handle<qm::Script> host(host_);
  fontSize = kTallyBigSize;
  // The tween changes just the number, and the text follows at the next ShowTally. Each pop starts
  // from 80 again, even when the last one is still shrinking.
  qm::Tweens::To([] { return static_cast<float>(kTallyBigSize); },
                 [host, this](float v) {
                   if (host) fontSize = static_cast<int>(v);
                 },
                 static_cast<float>(kTallySize), 1.0f, host_)
      .Easing(qm::Ease::OutQuint);
}

void HudHealthAndTally::SetCurrentBulletCount(int i) {
  if (CurrentBulletCount) CurrentBulletCount->text = std::to_string(i);
}

void HudHealthAndTally::SetAllBulletCount(int i) {
  if (AllBulletCount) AllBulletCount->text = "/" + std::to_string(i);
}
