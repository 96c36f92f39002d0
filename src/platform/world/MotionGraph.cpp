/*
 * Finds states by name and keeps shared graphs by path; registering a path again replaces the
 * graph for later loads, while holders of the old pointer keep the old one.
 */
#include "platform/world/MotionGraph.h"

#include <map>

namespace qm {

namespace {
std::map<std::string, std::shared_ptr<const MotionGraph>, std::less<>>& Graphs() {
  static std::map<std::string, std::shared_ptr<const MotionGraph>, std::less<>> graphs;
  return graphs;
}
}  // namespace

// Of two states with one name, the first wins.
int MotionGraph::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void MotionGraph::Register(const std::string& path, std::shared_ptr<const MotionGraph> graph) {
  Graphs()[path] = std::move(graph);
}

std::shared_ptr<const MotionGraph> MotionGraph::Load(std::string_view path) {
  auto& g = Graphs();
  auto it = g.find(path);
  return it == g.end() ? nullptr : it->second;
}

}  // namespace qm
