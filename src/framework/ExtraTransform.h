// Helpers on an object's placement.
#pragma once

#include <string_view>

namespace qm {

class Transform;

struct ExtraTransform {
  // Local position 0, no local rotation, local scale 1.
  static void ResetLocal(Transform* t);
  // Replace one coordinate of the world position.
  static void SetPositionX(Transform* t, float v);
  static void SetPositionY(Transform* t, float v);
  static void SetPositionZ(Transform* t, float v);
  // Replace one coordinate of the local position.
  static void SetlocalPositionX(Transform* t, float v);
  static void SetlocalPositionY(Transform* t, float v);
  static void SetlocalPositionZ(Transform* t, float v);
  // The first of `t` and its descendants (depth first, `t` itself first) named `name`.
  static Transform* FindInAllChild(Transform* t, std::string_view name, bool includeInactive);
  // Destroys every child object at the end of the frame.
  static void ClearChild(Transform* t);
};

}  // namespace qm
