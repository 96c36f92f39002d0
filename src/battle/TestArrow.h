// An arrow at the edge of the battle HUD that points at a bandit out of view on its side.
// Its container's name tells the sides apart: the left arrow's is "LeftArrow".
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Script.h"

class EnemyBase;

class TestArrow : public qm::Script {
 public:
  static constexpr const char* kLeftContainer = "LeftArrow";

  qm::Handle<EnemyBase> target;  // the bandit pointed at
  qm::Handle<qm::Transform> self;  // the main camera
  qm::Quat originRot;
  std::vector<qm::Handle<EnemyBase>> target1;  // the bandits last collected
  float time1 = 0;
  float time2 = 4;  // the warm-up
  float direction = 0;  // degrees
  qm::Vec3 u;

  // How an arrow turns to point at a target.
  struct Pointing {
    float degrees = 0;  // the turn about z: the angle from the view's up, signed by `axis`
    qm::Vec3 axis;      // up x the target's direction, in the view's own axes
  };
  // The pointing at `toTarget` from `view`; false when the target lies straight ahead or
  // straight behind (no direction on the screen).
  [[nodiscard]] static bool PointingAt(const qm::Transform& view, qm::Vec3 toTarget, Pointing* out);

  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] std::string SideWord() const;
  void SetShown(bool on);
  void Search(const std::string& side);
  void Point();
};
