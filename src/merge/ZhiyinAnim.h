// The idle merge hint, on the object that holds the board's guns: after 3 s without a
// press a hand moves between the two guns of the highest level that has a pair, or, early
// in the game, the buy hint shows when the quick buy is affordable. One try per press.
#pragma once

#include <vector>

#include "platform/core/Script.h"
#include "platform/world/Tween.h"

namespace qm {
class Entity;
class Transform;
}  // namespace qm

class ZhiyinAnim : public qm::Script {
 public:
  static constexpr float kHandSeconds = 1.5f;
  static constexpr int kBuyHintMaxLevel = 6;

  qm::Handle<qm::Transform> shouTr;  // the hand
  qm::Handle<qm::Entity> zhiyinBuy;  // the buy hint
  qm::Tween tw;
  float timeSpan = 3;
  float time = 0;         // idle seconds
  bool isZhiYin = false;  // a hint was tried since the last press
  std::vector<qm::Handle<qm::Transform>> list;

  void Start() override;
  void Update() override;

 private:
  void Hide();
  void TryHint();
};
