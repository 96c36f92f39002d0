/*
 * Compares two draw lists field by field, so that a caller can tell whether a picture would
 * change. A family of Same overloads builds up from vectors and colours to whole items, and
 * SameList applies the fitting one to each pair in order. Numbers are compared exactly, without a
 * tolerance. The three public functions are thin entries to these overloads, for one item, the 3D
 * part or the whole list.
 */
#include "platform/backend/sdl/SameDrawList.h"

#include <algorithm>

namespace qm {

namespace {
bool Same(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }
bool Same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const Mat4& a, const Mat4& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!(a.m[r][c] == b.m[r][c])) return false;
  return true;
}

// Sprites are compared by name and size, not by their pixels.
bool Same(const ImageLook& a, const ImageLook& b) {
  return a.sprite.name == b.sprite.name && Same(a.sprite.size, b.sprite.size) && a.type == b.type &&
         a.fillMethod == b.fillMethod && a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise &&
         a.fillAmount == b.fillAmount && a.preserveAspect == b.preserveAspect;
}

bool Same(const TextLook& a, const TextLook& b) {
  return a.text == b.text && a.font.name == b.font.name && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
         a.alignment == b.alignment && a.richText == b.richText && a.wrap == b.wrap &&
         a.shrinkToFit == b.shrinkToFit && a.shrinkToFitMin == b.shrinkToFitMin && a.lineSpacing == b.lineSpacing;
}

// The kind is compared first, because it decides which of the two looks counts at the end;
// differences in the other look are ignored.
bool Same(const DrawItem2D& a, const DrawItem2D& b) {
  if (a.kind != b.kind || !Same(a.matrix, b.matrix) || !Same(a.rect, b.rect) || !Same(a.scale, b.scale) ||
      !Same(a.color, b.color) || !(a.alpha == b.alpha) || a.clipped != b.clipped)
    return false;
  // The clip rectangle matters only for a clipped item, so differing values in unclipped ones do
  // not count.
  if (a.clipped && !Same(a.clip, b.clip)) return false;
  return a.kind == DrawItem2D::Kind::Image ? Same(a.image, b.image) : Same(a.text, b.text);
}

bool Same(const DrawItem3D& a, const DrawItem3D& b) {
  return a.kind == b.kind && Same(a.world, b.world) && Same(a.color, b.color);
}

bool Same(const ViewEye& a, const ViewEye& b) {
  return Same(a.worldToCamera, b.worldToCamera) && a.fieldOfView == b.fieldOfView && a.nearClip == b.nearClip &&
         a.farClip == b.farClip;
}

template <class T>
bool SameList(const std::vector<T>& a, const std::vector<T>& b) {
  // The size test must come first: std::equal is given no end for `b` and would read past a
  // shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) { return Same(x, y); });
}
}  // namespace

bool SameItem(const DrawItem2D& a, const DrawItem2D& b) { return Same(a, b); }

// Does not look at `hasEye`; SameDrawList checks it before calling.
bool SameWorld(const DrawList& a, const DrawList& b) { return Same(a.eye, b.eye) && SameList(a.items3d, b.items3d); }

bool SameDrawList(const DrawList& a, const DrawList& b) {
  // Without an eye on either side, the solids are not compared at all.
  if (a.hasEye != b.hasEye || !SameList(a.items2d, b.items2d)) return false;
  return !a.hasEye || SameWorld(a, b);
}

}  // namespace qm
