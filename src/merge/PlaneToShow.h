// The showcase's plane: every 2 s it flies a loop through its three markers (0 middle,
// 1 first stop, 2 second stop) as a chain of turns and moves, then waits again.
#pragma once

#include <array>

#include "platform/core/Script.h"

namespace qm { class Transform; }

class PlaneToShow : public qm::Script {
 public:
  std::array<qm::Handle<qm::Transform>, 3> Pos;
  float time1 = 1;  // the first loop starts after 1 s
  float time2 = 2;
  bool isMove = true;  // waiting between loops

  void Update() override;
  // A quick roll into the last two steps of the loop.
  void RotateSelf();

 private:
  void Fly();
  void TurnBack();
  void MoveTo(int marker, float seconds, void (PlaneToShow::*next)());
  void Stop1();
  void Stop2();
  void Home();
};
