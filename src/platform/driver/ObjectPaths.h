// The paths by which scripts name objects of the loaded scenes, and each object's own path.
//
//   A/B/C or /A/B/C   from the root object A down through its children; /A is the root alone
//   NAME              every object of that name, anywhere
//   NAME#k            only the k-th (from 0) of the siblings that share that name
//
// A segment without an index goes through every sibling of that name. An object's own path
// carries an index only where siblings share its name, and a root on its own is written
// with its leading slash, so the own path always leads back to that object alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Engine;
class Entity;

class ObjectPaths {
 public:
  explicit ObjectPaths(const Engine& engine) : engine_(engine) {}

  // Every object the path or name leads to, in hierarchy order; throws DriverError for an
  // empty path. `why`, when given, receives the reason when there is none.
  [[nodiscard]] std::vector<Entity*> Matches(std::string_view path, std::string* why = nullptr) const;
  // The one object the path or name leads to; throws DriverError, naming the own paths of
  // the candidates, when there is none or there are several.
  [[nodiscard]] Entity* Resolve(std::string_view path) const;

  // The path that leads to this object alone.
  [[nodiscard]] static std::string OwnPath(const Entity* go);
  // The own path of a child whose parent's own path is `parentPath`.
  [[nodiscard]] static std::string ChildPath(const std::string& parentPath, const Entity* child);
  // The own path of a root object.
  [[nodiscard]] static std::string RootPath(const Entity* root);

 private:
  const Engine& engine_;
};

}  // namespace qm
