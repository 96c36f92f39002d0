/*
 * Ties a model's parts to transforms in the scene and resolves their colours. SetModel and
 * SetAnchor only mark the node list as out of date; PartNodes rebuilds it at the next call and
 * keeps it until one of them runs again. Paints are stored by name, apart from the model, so they
 * outlive a model change.
 */
#include "platform/world/Renderer.h"

#include "platform/core/InstanceList.h"
#include "platform/core/Transform.h"

namespace qm {

namespace {
InstanceList<Renderer>& Renderers() {
  static InstanceList<Renderer> list;
  return list;
}

Transform* NodeBelow(Transform* root, const std::string& path) {
  if (!root) return nullptr;
  return path.empty() ? root : root->Find(path);
}
}  // namespace

Renderer::Renderer() { Renderers().Add(this); }
Renderer::~Renderer() { Renderers().Remove(this); }

const std::vector<Renderer*>& Renderer::all() { return Renderers().items(); }

void Renderer::SetModel(std::string_view name) {
  modelName_ = std::string(name);
  model_ = Model::Load(name);
  bound_ = false;
}

void Renderer::SetPaint(const std::string& name, Color c) { paints_[name] = c; }

// Needs a loaded model and a valid index; neither is checked here.
Color Renderer::PartColor(size_t index) const {
  const ModelPart& part = model_->parts[index];
  if (!part.paint.empty() && !paints_.empty())
    if (auto it = paints_.find(part.paint); it != paints_.end()) return it->second;
  return part.color;
}

void Renderer::SetAnchor(Transform* node) {
  anchored_ = node != nullptr;
  anchor_ = node;
  bound_ = false;
}

// `anchored_` is kept apart from the handle, so an anchor that is gone yields null instead of
// falling back to this object.
Transform* Renderer::modelRoot() const { return anchored_ ? anchor_.get() : transform(); }

const std::vector<Handle<Transform>>& Renderer::PartNodes() const {
  if (!bound_) {
    bound_ = true;
    nodes_.clear();
    if (model_)
      for (const ModelPart& part : model_->parts) nodes_.emplace_back(NodeBelow(modelRoot(), part.node));
  }
  return nodes_;
}

std::vector<std::string> Renderer::MissingNodes() const {
  std::vector<std::string> missing;
  if (!model_) return missing;
  for (const ModelPart& part : model_->parts)
    if (!NodeBelow(modelRoot(), part.node)) missing.push_back(part.node.empty() ? "(root)" : part.node);
  return missing;
}

}  // namespace qm
