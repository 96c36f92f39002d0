// A "+N" label beside a read-out: each time it is shown or its text changes it rises a
// little and fades out over `seconds` of game time, then hides itself until it is shown
// again.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Script.h"

namespace qm { class Text; }

class GainLabel : public qm::Script {
 public:
  float seconds = 1.5f;  // from shown to hidden
  float rise = 40;       // units it moves up meanwhile

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Restart();
  void Pose(float age);

  qm::Handle<qm::Text> text_;
  std::string shown_;
  qm::Vec2 home_;
  float alpha_ = 1;
  float age_ = 0;
};
