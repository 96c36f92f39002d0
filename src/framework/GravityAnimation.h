// Moves and turns an element a little with the device's tilt (a parallax effect). The
// tilt moves the element around where it was laid out; with no tilt it stays there.
#pragma once

#include "platform/Math.h"
#include "platform/MonoBehaviour.h"
#include "platform/Transform.h"

namespace qm {

class GravityAnimation : public MonoBehaviour {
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
  Handle<Transform> tager;  // the element moved
  Vector3 ReversePosition{1, 1, 1};
  Vector3 InitPos;  // the element's anchored position when the component is created
  Vector3 m_MobileOrientation;
  Vector3 m_tagerTransform;  // target angles
  Vector3 m_tagerPos;        // laid-out position moved by the target angles

  void Awake() override;
  void LateUpdate() override;

 private:
  // False when the axis pair moves nothing.
  bool UpdateAngles(Vector3 a);

  Vector3 initLocalPos_;
};

}  // namespace qm
