// The prize banner: two stripes slide across the screen with the prize's icon and text
// (a turning speed gauge for the speed-up prize); after 1.5 s the banner collapses and
// closes itself. Shows and hides itself by its scale (no base animation).
#pragma once

#include <memory>

#include "framework/PanelBase.h"

namespace qm {
class Image;
class Text;
struct Material;
}  // namespace qm

class RewardTipsPanel : public PanelBase {
 public:
  static constexpr int kSpeedPrize = 5;  // the wheel's speed-up segment
  static constexpr float kIconHeight = 300;

  qm::Handle<qm::Entity> HuangTiao1;  // the two stripes; their parent collapses
  qm::Handle<qm::Entity> HuangTiao2;
  qm::Handle<qm::Image> rewardImage;
  qm::Handle<qm::Text> rewardText;
  qm::Handle<qm::Entity> SpeedObj;  // the gauge of the speed-up prize; its first child is the needle
  std::shared_ptr<qm::Material> mt;  // the stripes' material; each stripe gets its own copy
  std::shared_ptr<qm::Material> mt1;
  std::shared_ptr<qm::Material> mt2;
  bool isShow = false;

  void Start() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void Collapse();
  qm::Transform* Needle() const;
};
