// The pictures a shop row's buy button takes: the price it asks, or why it cannot be pressed.
#pragma once

#include "platform/core/Assets.h"

struct StoreLooks {
  qm::Sprite GoldSprite;     // coin price
  qm::Sprite DiamondSprite;  // diamond price
  qm::Sprite AdSprite;       // free for a video
  qm::Sprite LockSprite;     // coin price not affordable
  qm::Sprite LockSprite1;    // locked
};
