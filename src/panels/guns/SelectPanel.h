// The gun carousel: a strip of the 50 guns, 500 units apart, that snaps to the nearest gun
// when a drag ends; the centred gun is drawn larger with its name and level, and the take
// button makes it the selected gun when it is unlocked and not already in use. Nothing in
// the game opens it.
#pragma once

#include <memory>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/PanelBase.h"
#include "platform/core/Assets.h"
#include "platform/world/Tween.h"

namespace qm {
class Text;
}  // namespace qm

class SelectPanel : public PanelBase {
 public:
  static constexpr int kGuns = 50;
  static constexpr float kStep = 500;
  static constexpr float kSnapSeconds = 0.2f;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Select;
  qm::Handle<qm::Entity> HaveSelectTips;  // "in use"
  qm::Handle<qm::Entity> LockedTips;
  qm::Handle<qm::Text> text_Name;
  qm::Handle<qm::Text> text_Level;
  qm::Template Item;
  qm::Handle<qm::Transform> Content;  // the strip; its last child stays last
  qm::Handle<qm::Entity> scroll;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::vector<qm::Handle<qm::Entity>> gunPool;
  int num_Select = 0;  // the centred item whose info is shown
  int getIndex = 0;    // the item the strip last snapped to
  int a = 0;           // 0 until the first entry
  qm::Tween moveTween;
  qm::Vec3 sca2{4, 4, 4};  // scale of the centred item

  void Start() override;
  void OnEnter() override;
  void OnExit() override { PanelBase::OnExit(); }
  void OnPause() override { PanelBase::OnPause(); }
  void OnResume() override { PanelBase::OnResume(); }

  // Snaps the strip from its position `x` to the nearest gun over `duration` seconds.
  void SetPos(float x, float duration);
  // End of a drag on the strip.
  void GetEndDragPos();
  void Select();

 private:
  void ShowInfo(int n, bool first);
  void SetItemScale(int n, qm::Vec3 scale);
  void SetLocked(qm::Entity* item, bool locked);
  void Tint(qm::Color color);
  [[nodiscard]] int InUse() const;
};
