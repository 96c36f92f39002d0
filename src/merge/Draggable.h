// A gun on the merge board: binds to its level and space, pops its income label every
// income cycle, follows the finger with the shared drag image and applies the drop rules:
// move to an empty space, merge with an equal gun, swap with another gun, sell on the
// recycle button, select for battle on the showcase. One gun is dragged at a time.
#pragma once

#include "framework/Subscriptions.h"
#include "platform/ui/PointerRouter.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"

namespace qm {
class Entity;
class Image;
class Text;
}  // namespace qm

namespace CompoundInterface {

class BowsManager;

class Draggable : public qm::Script,
                  public qm::BeginDragTarget,
                  public qm::DragTarget,
                  public qm::EndDragTarget {
 public:
  static constexpr float kMergeWait = 0.3f;

  int ID = 0;  // level − 1; the object is named by it
  qm::Handle<qm::Entity> currentOccupiedSpace;
  qm::Handle<qm::Image> dragedImage;  // the main picture: the child "Image"
  qm::Handle<qm::Entity> effectImage;  // twinkle shown while an equal gun is dragged
  qm::Handle<qm::Text> levelText;     // its parent is the label holder
  qm::Handle<qm::Text> incomeText;
  qm::Handle<qm::Image> image_Left;
  qm::Handle<qm::Image> image_Right;
  qm::Handle<qm::Image> image_Gun;
  qm::Handle<qm::Image> levelMask;
  qm::Vec3 initIncomcePos;
  qm::Handle<qm::Image> recyleButtonImage;
  qm::Handle<BowsManager> bowsManager;
  double FlyTime = 0;  // seconds between income pops
  double money = 0;    // coins per second shown in the income pop
  bool isDraging = false;
  qm::Tween bigger;  // the recycle button's scale animation
  qm::Handle<qm::Entity> NeedDes;  // the gun this one merges into
  bool isLevelUp = false;              // a merge target; cannot be dragged
  qm::Handle<qm::Image> drag;          // the drag image once this drag has shown it

  // The gun being dragged, or null.
  static Draggable* Dragged() { return dragged_.get(); }

  void Initialization(int id, qm::Entity* space);

  void OnBeginDrag(qm::PointerInfo& e) override;
  void OnDrag(qm::PointerInfo& e) override;
  void OnEndDrag(qm::PointerInfo& e) override;

  // The drop rules, for a drop on `target`.
  void CheckAndExecute(qm::Entity* target);
  void ChangeSpace(qm::Entity* space);
  void ExchangeSpaceWith(qm::Entity* other);
  void InstantiateNextLevelWith(qm::Entity* target);
  void ShowCompose();
  // Entry `index` of the space list = `value`, then FreshRevenue.
  void SetUseSpace(int index, int value);
  void SetTwinkleOnCombinable(bool on);
  void SetEffect(bool on);
  void ResetGlobalState();
  void ResetImage();
  void RecoverPar();

  void Start() override;
  void OnDestroy() override;

 private:
  static inline qm::Handle<Draggable> dragged_;

  bool Guarded() const;
  bool TutorialDone() const;
  void Recycle();
  void RestoreOwnImage();
  void ListenResetDrag(bool on);
  qm::Routine waitToFly();
  qm::Routine waitToLevelUp();

  Subscriptions resetDrag_;  // ResetDrag, while a drag runs
};

}  // namespace CompoundInterface
