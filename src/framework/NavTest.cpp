#include "framework/NavTest.h"

#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

void NavTest::Start() {
  if (!qm::App::isDebugBuild()) return;
  if (!agent) agent = GetComponent<qm::NavAgent>();
  if (agent && target) agent->SetDestination(target->position());
}
