/*
 * Start schedules the entity's own destruction, so its spawner need not track it.
 */
#include "battle/testsuilie.h"

#include "platform/Engine.h"

void testsuilie::Start() { qm::Destroy(entity(), kLifetime); }
