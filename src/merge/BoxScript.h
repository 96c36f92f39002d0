// A reward box on the merge board. Kinds: 1 bought, 2 free or offline gift, 3 four-gun
// reward, 4 winged super box, 5 golden gun. It drops onto its space (a gift box shrinks
// into place instead), squashes while it waits, and opens on a tap or by itself after 8 s
// (not the super box): the gun takes its place. The gun is in the player record's space
// list from the moment the box is set on its space, so a game killed meanwhile keeps it;
// it earns from the moment the box opens.
#pragma once

#include "platform/core/Script.h"
#include "platform/world/Tween.h"

namespace qm {
class Button;
class Entity;
}  // namespace qm

class BoxScript : public qm::Script {
 public:
  static constexpr float kOpenSelfSeconds = 8;
  static constexpr int kSuperBox = 4;
  static constexpr int kGiftBox = 2;

  qm::Handle<qm::Button> btn_Box;             // on the child "Image"
  qm::Handle<qm::Entity> gettargetSpace;  // none while a winged box waits for room
  int getid = 0;
  int box = 0;
  qm::Tween BoxMovetween;  // the winged box's flight

  // Kinds 1, 2, 3, 5 on `space`.
  void GetInfo(int id, qm::Entity* space, int kind);
  // The super box: flying at the top with `Wings` (no space yet), else dropping on `space`.
  void GetInfo(int id, qm::Entity* space, int kind, bool Wings);
  void Click();
  // The winged box flies down to `space`.
  void MoveToTarget(qm::Entity* space);
  // Re-placing after a board resize.
  void OutToReset();

  void OnDestroy() override;

  // Whether an unopened box of kind 1, 2, 3 or 5 stands on the board space: its gun is the
  // board's but earns nothing until the box opens.
  [[nodiscard]] static bool Covers(int spaceIndex);

 private:
  void Bind(int id, qm::Entity* space, int kind);
  void ListenClick();
  void SetScale();
  void Landed();
  qm::Vec3 ItemPosition() const;
  qm::Routine waitToOpenSelf();
  qm::Routine waittodown();
  qm::Routine ResetLater();

  qm::Tween entry_;  // the move onto the space
  bool clickBound_ = false;
  bool opened_ = false;
};
