/*
 * Keeps one program-wide list of living renderers: construction adds to it, destruction removes,
 * and all() returns it by reference.
 */
#include "platform/Renderer.h"

#include "platform/InstanceList.h"

namespace qm {

namespace {
InstanceList<Renderer>& Renderers() {
  static InstanceList<Renderer> list;
  return list;
}
}  // namespace

Renderer::Renderer() { Renderers().Add(this); }
Renderer::~Renderer() { Renderers().Remove(this); }

const std::vector<Renderer*>& Renderer::all() { return Renderers().items(); }

}  // namespace qm
