// Plays a MotionGraph on its object: keeps the current state and its time, the parameter
// values, poses the graph's nodes below the object and sends clip cues to the object's
// components (those that are CueReceivers; a cue nobody takes is dropped).
//
// The engine advances every active player once per frame by the game time of the frame,
// after the per-frame callbacks and routines and before the late callbacks. One advance:
// a state asked for with PlayState is entered (else the current state's time runs on),
// then at most one transition is taken, then the pose is written and the cues are sent.
// Entering a state sends the cues at its starting time, so a cue at 0 fires on entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/MotionGraph.h"
#include "platform/core/Script.h"

namespace qm {

class MotionPlayer : public Script {
 public:
  MotionPlayer();
  ~MotionPlayer() override;

  /* GRAPH */

  // Swaps the graph: parameters take the graph's starting values and the first state plays
  // from the next advance. Null stops the player.
  void SetGraph(std::shared_ptr<const MotionGraph> graph);
  // The graph registered under `path` (none when nothing is registered there).
  void SetGraph(std::string_view path) { SetGraph(MotionGraph::Load(path)); }
  [[nodiscard]] const std::shared_ptr<const MotionGraph>& graph() const { return graph_; }

  /* STATES */

  // Enters the state at the next advance unless it is already playing (or asked for).
  void PlayState(std::string_view name);
  // Enters the state at the next advance at `normalizedTime`, even when it is playing.
  void PlayState(std::string_view name, float normalizedTime);
  // Name of the playing state; empty before the first advance.
  [[nodiscard]] const std::string& stateName() const;
  [[nodiscard]] bool IsInState(std::string_view name) const { return stateName() == name; }
  // Time in the playing state over its clip length: 1 at the end of the first pass, 2 at
  // the end of a looping clip's second pass.
  [[nodiscard]] float normalizedTime() const;

  // Runs the machine by `seconds`; 0 applies a state asked for at once.
  void Advance(float seconds);

  /* PARAMETERS (names the graph does not list are kept as well) */

  void SetFlag(std::string_view name, bool on);
  void SetCount(std::string_view name, int value);
  void SetNumber(std::string_view name, float value);
  // Raises a trigger; it stays up until a transition that tests it is taken.
  void Raise(std::string_view name);
  void Lower(std::string_view name);
  [[nodiscard]] bool flag(std::string_view name) const { return ValueOf(name) != 0; }
  [[nodiscard]] int count(std::string_view name) const { return static_cast<int>(ValueOf(name)); }
  [[nodiscard]] float number(std::string_view name) const { return ValueOf(name); }
  [[nodiscard]] bool raised(std::string_view name) const { return ValueOf(name) != 0; }

  // Advances every active and enabled player (the engine's animation phase).
  static void AdvanceAll(float seconds);

  void OnDisable() override;

 private:
  struct Due {
    double at;  // state time the cue falls on
    const Cue* cue;
  };
  int FindState(std::string_view name) const;  // -1, with a warning, when there is none
  void Rewind();
  void Bind();
  void Enter(int state, double time);
  void RunTime(double seconds);
  void TakeTransition();
  [[nodiscard]] float& Slot(int slot) { return params_[static_cast<size_t>(slot)].value; }
  void WritePose();
  void SendCues();
  void CollectCues(double from, double to, bool fromIncluded);
  float ValueOf(std::string_view name) const;
  void SetValue(std::string_view name, float value);

  std::shared_ptr<const MotionGraph> graph_;
  struct Param {
    std::string name;
    float value;
  };
  std::vector<Param> params_;
  std::vector<Handle<Transform>> nodes_;           // the graph's nodes below the object
  std::vector<std::vector<int>> trackNodes_;       // per state and track: index into nodes_
  struct Route {
    const MotionTransition* transition;
    int target;
    std::vector<int> slots;  // per condition: its index in params_, or -1 to look it up by name
  };
  [[nodiscard]] bool Holds(const Route& r) const;
  std::vector<std::vector<Route>> routes_;  // per state: the transitions to try, in order
  bool bound_ = false;
  int state_ = -1;
  double time_ = 0;  // seconds in the state
  int asked_ = -1;
  float askedAt_ = -1;  // normalized; < 0: only when not already playing
  std::vector<Due> due_;
};

}  // namespace qm
