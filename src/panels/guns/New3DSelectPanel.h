// The gun grid of the merge screen: every gun of the table, two to a row; locked levels
// show "???" and a black picture, the gun in use is marked, and "Use" on another unlocked
// gun makes it the selected gun (the showcase follows). Opens scrolled to the row of the
// gun in use.
#pragma once

#include <memory>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/PanelBase.h"
#include "platform/core/Assets.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class New3DSelectPanel : public PanelBase {
 public:
  static constexpr float kRowPitch = 294;
  static constexpr float kOpenDelay = 0.22f;

  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  qm::Handle<qm::Entity> btn_Close;
  qm::Template Item;                   // one grid item
  qm::Handle<qm::Transform> Content;  // the grid
  qm::Handle<qm::Entity> scroll;     // the scroll view object
  qm::Handle<qm::Text> colletText;   // "owned/total"
  qm::Handle<qm::Text> currentGunId;
  qm::Handle<qm::Text> currentGunName;
  qm::Handle<qm::Image> currentGunLevelIcon;
  std::vector<qm::Handle<qm::Entity>> gunPool;  // the items, in table order
  bool isFirst = true;                            // the items are not made yet

  [[nodiscard]] int selectGunIndex() const;

  void OnCreate() override;
  void Start() override;
  void OnEnter() override;
  void OnExit() override { PanelBase::OnExit(); }
  void OnPause() override {}
  void OnResume() override {}

  // "Use" on an item: its gun becomes the selected gun.
  void Select(qm::Entity* button);

 private:
  void Lock(qm::Entity* item, bool locked);
  void MarkInUse(qm::Entity* item, bool inUse);
  void ShowHeader();
  void Refresh();
  qm::Routine ScrollToSelected();
};
