// The shop's rules for its gun rows: how each gun level is offered for the player's best
// gun level (from the quick-buy row of that level), and where the gun list opens.
#pragma once

#include "framework/QuickBuyPool.h"

namespace StoreRows {

// The price child a gun row shows; it decides what a press on the row's button does.
enum class Price { None, Coins, Diamonds, Free };
// The row button's picture; Keep leaves the one it has.
enum class Look { Keep, Gold, Diamond, Ad, Locked };

struct GunOffer {
  Price price = Price::None;  // the one price child shown
  bool locked = false;        // the lock overlay "Unlocked" is shown
  Look look = Look::Keep;     // the button's picture
  bool operator==(const GunOffer&) const = default;
};

// How gun `level` (1-based) is offered while the best gun is `maxGunLevel`. Below best
// level 6 only level 1 is sold, for coins; from 6 on the quick-buy row of the best level
// says which levels go for diamonds, for coins, free for a video, and which are locked.
// A level the row offers in no way gets no price child.
[[nodiscard]] GunOffer OfferOf(int level, int maxGunLevel, const CompoundInterface::QuickBuyPool* pool);

// The gun list's scroll (content local y) on opening: the free-for-video row at the top.
[[nodiscard]] float OpeningY(int maxGunLevel, const CompoundInterface::QuickBuyPool* pool);

}  // namespace StoreRows
