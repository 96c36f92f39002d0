// A data-driven animation state machine: states that play keyframed clips of named child
// nodes, parameters, and the transitions between states. Graphs are plain data, registered
// by resource path and shared by every object that plays them (a MotionPlayer).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

/* CLIPS */

// One keyframe of a channel: a local position or local Euler angles (degrees).
struct PoseKey {
  float time = 0;  // seconds from the clip's start
  Vec3 value;
};

// The keyframes of one node. Values between keys are linear; before the first key and after
// the last one the end key holds. An empty channel leaves that part of the node alone.
struct NodeTrack {
  std::string node;  // path below the playing object ("Bip001/Spine"); empty: the object itself
  std::vector<PoseKey> positions;
  std::vector<PoseKey> angles;
};

// A call at a clip time to the method `method` of the playing object's components. The
// receiving method decides which argument it takes.
struct Cue {
  float time = 0;
  std::string method;
  int intArg = 0;
  float floatArg = 0;
  std::string textArg;
};

struct MotionClip {
  float length = 1;   // seconds
  bool loop = false;  // a clip that does not loop holds its last pose
  std::vector<NodeTrack> tracks;
  std::vector<Cue> cues;
};

/* STATES AND PARAMETERS */

struct MotionState {
  std::string name;
  MotionClip clip;
};

enum class ParamKind { Bool, Int, Float, Trigger };

// A parameter with its starting value (bools and triggers: 0 or 1).
struct MotionParam {
  std::string name;
  ParamKind kind = ParamKind::Bool;
  float value = 0;
};

/* TRANSITIONS */

enum class Check { IsTrue, IsFalse, Greater, Less, Equal, NotEqual, Raised };

// A test of one parameter. Triggers that a taken transition tested are lowered.
struct Condition {
  std::string param;
  Check check = Check::IsTrue;
  float value = 0;
};

struct MotionTransition {
  std::string from;  // empty: from any state other than `to`
  std::string to;
  std::vector<Condition> when;  // all must hold
  float exitTime = -1;          // >= 0: also waits for this normalized time of `from`
};

/* GRAPH */

struct MotionGraph {
  std::vector<MotionState> states;  // the first one is where a player starts
  std::vector<MotionParam> params;
  std::vector<MotionTransition> transitions;  // tried in this order, any-state ones first

  // Index of the state named `name`, or -1.
  [[nodiscard]] int StateIndex(std::string_view name) const;

  // Graphs by resource path ("EnemyPrefab/Animator/AKEnemy").
  static void Register(const std::string& path, std::shared_ptr<const MotionGraph> graph);
  // The graph registered under `path`, or null.
  [[nodiscard]] static std::shared_ptr<const MotionGraph> Load(std::string_view path);
};

}  // namespace qm
