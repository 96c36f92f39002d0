// Helpers on an object's placement.
#pragma once

#include <string_view>

namespace qm { class Transform; }

struct ExtraTransform {
  // Local position 0, no local rotation, local scale 1.
  static void ResetLocal(qm::Transform* t);
  // Replace one coordinate of the world position.
  static void SetPositionX(qm::Transform* t, float v);
  static void SetPositionY(qm::Transform* t, float v);
  static void SetPositionZ(qm::Transform* t, float v);
  // Replace one coordinate of the local position.
  static void SetlocalPositionX(qm::Transform* t, float v);
  static void SetlocalPositionY(qm::Transform* t, float v);
  static void SetlocalPositionZ(qm::Transform* t, float v);
  // The first of `t` and its descendants (depth first, `t` itself first) named `name`.
  static qm::Transform* FindInAllChild(qm::Transform* t, std::string_view name, bool includeHidden);
  // Destroys every child object at the end of the frame.
  static void ClearChild(qm::Transform* t);
};
