// The drone's pooled bullet: the one owner of its lifetime, back to the battle pool after
// 0.5 s of activity.
#pragma once

#include "platform/core/Script.h"

class BulletForPlane : public qm::Script {
 public:
  float recyleTime = 0;
  float time1 = 0.5f;

  void OnEnable() override { recyleTime = 0; }
  void Update() override;
};
