#include "platform/driver/ObjectPaths.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/core/EngineCore.h"
#include "platform/driver/Driver.h"

namespace qm {

namespace {

struct Segment {
  std::string_view name;
  int index = -1;  // -1: every sibling of that name
};

// "name#k" carries an index; a name without digits after its last '#' is taken whole.
Segment Parse(std::string_view s) {
  const size_t hash = s.rfind('#');
  if (hash == std::string_view::npos || hash == 0 || hash + 1 == s.size()) return {s};
  std::string_view digits = s.substr(hash + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {s};
  int k = INT_MAX;  // too many digits: an index no object has
  if (digits.size() <= 9) std::from_chars(digits.data(), digits.data() + digits.size(), k);
  return {s.substr(0, hash), k};
}

Entity* EntityOf(Entity* e) { return e; }
Entity* EntityOf(Transform* t) { return t->entity(); }

template <class T>
int CountNamed(const std::vector<T*>& siblings, std::string_view name) {
  return static_cast<int>(
      std::count_if(siblings.begin(), siblings.end(), [&](T* s) { return EntityOf(s)->name == name; }));
}

// The place of `go` among the siblings that share its name, and how many share it.
template <class T>
std::pair<int, int> NamesakeIndex(const std::vector<T*>& siblings, const Entity* go) {
  int index = 0, count = 0;
  for (T* s : siblings) {
    const Entity* e = EntityOf(s);
    if (e->name != go->name) continue;
    if (e == go) index = count;
    ++count;
  }
  return {index, count};
}

// The objects among `siblings` that the segment names, appended in sibling order.
template <class T>
void Pick(const std::vector<T*>& siblings, Segment seg, std::vector<Entity*>& out) {
  int k = 0;
  for (T* s : siblings) {
    Entity* e = EntityOf(s);
    if (e->name != seg.name) continue;
    if (seg.index < 0 || seg.index == k) out.push_back(e);
    ++k;
  }
}

std::vector<Entity*> RootsOf(const Engine* engine) {
  std::vector<Entity*> roots;
  if (!engine) return roots;
  for (Scene* s : engine->loadedScenes())
    for (Entity* r : s->roots()) roots.push_back(r);
  return roots;
}

// The name as its own path writes it below its parent.
std::string OwnSegment(const Entity* go, std::pair<int, int> namesake) {
  // A name that itself ends in "#digits" always carries its index, so it reads back whole.
  const bool looksIndexed = Parse(go->name).index >= 0;
  if (namesake.second < 2 && !looksIndexed) return go->name;
  return go->name + "#" + std::to_string(namesake.first);
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::string Joined(const std::vector<Entity*>& objects) {
  std::string s;
  for (const Entity* e : objects) {
    if (!s.empty()) s += ' ';
    s += ObjectPaths::OwnPath(e);
  }
  return s;
}

// Why none of `parents` (the objects at `at`; the roots when `at` is empty) has a child
// that the segment names.
std::string WhyNoChild(const std::vector<Entity*>& parents, const std::vector<Entity*>& roots, std::string_view at,
                       Segment seg) {
  const std::string name(seg.name);
  int most = 0;
  std::string where;  // who holds the namesakes
  if (at.empty()) {
    most = CountNamed(roots, seg.name);
    where = "the roots hold";
  } else {
    for (const Entity* p : parents) most = std::max(most, CountNamed(p->transform()->children(), seg.name));
    where = parents.size() == 1 ? ObjectPaths::OwnPath(parents.front()) + " holds"
                                : "the " + std::to_string(parents.size()) + " objects at " + std::string(at) +
                                      " hold at most";
  }
  if (most == 0) return where + " nothing named " + name;
  return name + "#" + std::to_string(seg.index) + " is out of range: " + where + " " + std::to_string(most) +
         " named " + name + " (#0 to #" + std::to_string(most - 1) + ")";
}

bool IsFromRoot(std::string_view path) { return path.find('/') != std::string_view::npos; }

// Every object of the segment's name, anywhere (with an index: only those at that place
// among their namesakes).
std::vector<Entity*> Named(const Engine& engine, const std::vector<Entity*>& roots, Segment seg, std::string* why) {
  std::vector<Entity*> found, named;
  engine.ForEachObject(true, [&](Entity* g) {
    if (g->name != seg.name) return true;
    named.push_back(g);
    if (seg.index >= 0) {
      const Transform* parent = g->transform()->parent();
      const int k = parent ? NamesakeIndex(parent->children(), g).first : NamesakeIndex(roots, g).first;
      if (k != seg.index) return true;
    }
    found.push_back(g);
    return true;
  });
  if (found.empty() && !named.empty() && why)
    *why = "the objects named " + std::string(seg.name) + " are " + Joined(named) + "; none is #" +
           std::to_string(seg.index) + " among its siblings";
  return found;
}

// The objects down the path's segments from the roots.
std::vector<Entity*> Walked(const std::vector<Entity*>& roots, const std::vector<std::string_view>& parts,
                            std::string* why) {
  std::vector<Entity*> found;
  const Segment first = Parse(parts.front());
  Pick(roots, first, found);
  if (found.empty() && why) *why = WhyNoChild({}, roots, "", first);
  std::string at = "/" + std::string(parts.front());
  for (size_t i = 1; i < parts.size() && !found.empty(); ++i) {
    const Segment seg = Parse(parts[i]);
    std::vector<Entity*> next;
    for (Entity* p : found) Pick(p->transform()->children(), seg, next);
    if (next.empty() && why) *why = WhyNoChild(found, roots, at, seg);
    found = std::move(next);
    at += "/" + std::string(parts[i]);
  }
  return found;
}

}  // namespace

std::vector<Entity*> ObjectPaths::Matches(std::string_view path, std::string* why) const {
  const std::vector<std::string_view> parts = SplitPath(path);
  if (parts.empty()) throw DriverError("empty path");
  const std::vector<Entity*> roots = RootsOf(&engine_);
  return IsFromRoot(path) ? Walked(roots, parts, why) : Named(engine_, roots, Parse(parts.front()), why);
}

Entity* ObjectPaths::Resolve(std::string_view path) const {
  std::string why;
  const std::vector<Entity*> found = Matches(path, &why);
  const bool fromRoot = IsFromRoot(path);
  const std::string what = (fromRoot ? "path " : "name ") + std::string(path);
  if (found.empty())
    throw DriverError((fromRoot ? "no object at path " : "no object named ") + std::string(path) +
                      (why.empty() ? "" : ": " + why));
  if (found.size() > 1)
    throw DriverError("the " + what + " is ambiguous: " + Joined(found));
  return found.front();
}

std::string ObjectPaths::RootPath(const Entity* root) {
  return "/" + OwnSegment(root, NamesakeIndex(RootsOf(&root->engine()), root));
}

std::string ObjectPaths::ChildPath(const std::string& parentPath, const Entity* child) {
  const Transform* parent = child->transform()->parent();
  const std::string segment = OwnSegment(child, NamesakeIndex(parent->children(), child));
  // Below a root the leading slash is not needed: the path holds a slash already.
  const bool rootParent = !parent->parent();
  return (rootParent && parentPath.size() > 1 && parentPath[0] == '/' ? parentPath.substr(1) : parentPath) + "/" +
         segment;
}

std::string ObjectPaths::OwnPath(const Entity* go) {
  const Transform* parent = go->transform()->parent();
  if (!parent) return RootPath(go);
  return ChildPath(OwnPath(parent->entity()), go);
}

}  // namespace qm
