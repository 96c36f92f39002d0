/*
 * Reads the target's position once, at start, and does nothing when agent or target is missing.
 */
#include "framework/NavTest.h"

#include "platform/device/App.h"
#include "platform/Engine.h"
#include "platform/world/NavAgent.h"

void NavTest::Start() {
  if (!qm::App::isDeveloperBuild()) return;
  if (!agent) agent = Get<qm::NavAgent>();
  if (agent && target) agent->WalkTo(target->position());
}
