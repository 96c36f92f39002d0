// Moves and turns an element a little with the device's tilt (a parallax effect). The
// tilt moves the element around where it was laid out; with no tilt it stays there.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/Transform.h"

class GravityAnimation : public qm::Script {
 public:
  enum class MotionAxial { All = 1, None = 2, x = 3, y = 4, z = 5 };
  enum class MotionMode { Postion = 1, Rotation = 2, All = 3 };
  struct SetUp {
    float sensitivity = 15;
    float maxturnSpeed = 35;
    float maxTilt = 35;
    float posRate = 1.5f;
  };

  MotionAxial motionAxial1 = MotionAxial::y;
  MotionAxial motionAxial2 = MotionAxial::None;
  MotionMode motionMode = MotionMode::Postion;
  SetUp setUp;
  qm::Handle<qm::Transform> tager;  // the element moved
  qm::Vec3 ReversePosition{1, 1, 1};
  qm::Vec3 InitPos;  // the element's offset from its anchors when the component is created
  qm::Vec3 m_MobileOrientation;
  qm::Vec3 m_tagerTransform;  // target angles
  qm::Vec3 m_tagerPos;        // laid-out position moved by the target angles

  void OnCreate() override;
  void AfterUpdate() override;

 private:
  // False when the axis pair moves nothing.
  bool UpdateAngles(qm::Vec3 a);

  qm::Vec3 initLocalPos_;
};
