/*
 * Sets single coordinates of a transform, resets it, and searches or empties its subtree. The
 * coordinate setters read the whole vector, replace one component and write it back, so the other
 * two keep their values.
 */
#include "framework/ExtraTransform.h"

#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/core/Objects.h"

using namespace qm;

void ExtraTransform::ResetLocal(Transform* t) {
  t->SetLocalPosition(Vec3::zero());
  t->SetLocalRotation(Quat::identity());
  t->SetLocalScale(Vec3::one());
}

// Works in world space: under a rotated parent, changing this one coordinate can alter several
// local ones.
void ExtraTransform::SetPositionX(Transform* t, float v) {
  Vec3 p = t->position();
  p.x = v;
  t->SetPosition(p);
}
void ExtraTransform::SetPositionY(Transform* t, float v) {
  Vec3 p = t->position();
  p.y = v;
  t->SetPosition(p);
}
void ExtraTransform::SetPositionZ(Transform* t, float v) {
  Vec3 p = t->position();
  p.z = v;
  t->SetPosition(p);
}

void ExtraTransform::SetlocalPositionX(Transform* t, float v) {
  Vec3 p = t->localPosition();
  p.x = v;
  t->SetLocalPosition(p);
}
void ExtraTransform::SetlocalPositionY(Transform* t, float v) {
  Vec3 p = t->localPosition();
  p.y = v;
  t->SetLocalPosition(p);
}
void ExtraTransform::SetlocalPositionZ(Transform* t, float v) {
  Vec3 p = t->localPosition();
  p.z = v;
  t->SetLocalPosition(p);
}

// A hidden object ends the search of its whole branch unless includeHidden is set. Null input and
// no match both give null.
Transform* ExtraTransform::FindInAllChild(Transform* t, std::string_view name, bool includeHidden) {
  if (!t) return nullptr;
  if (!includeHidden && !t->entity()->shownInTree()) return nullptr;
  if (t->entity()->name == name) return t;
  for (Transform* child : t->children())
    if (Transform* hit = FindInAllChild(child, name, includeHidden)) return hit;
  return nullptr;
}

void ExtraTransform::ClearChild(Transform* t) {
  // Walks a copy, so the loop does not depend on the child list staying unchanged during Destroy.
  std::vector<Transform*> kids = t->children();
  for (Transform* k : kids) Destroy(k->entity());
}
