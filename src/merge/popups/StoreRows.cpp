#include "merge/popups/StoreRows.h"

#include <algorithm>

namespace StoreRows {

namespace {
constexpr int kOffersFrom = 6;  // best gun level from which the quick-buy row decides
constexpr float kRowPitch = 188;

const CompoundInterface::QuickBuyData* RowOf(int maxGunLevel, const CompoundInterface::QuickBuyPool* pool) {
  if (!pool || maxGunLevel < 1 || maxGunLevel > static_cast<int>(pool->quickBuyPools.size())) return nullptr;
  return &pool->quickBuyPools[static_cast<size_t>(maxGunLevel - 1)];
}
}  // namespace

GunOffer OfferOf(int level, int maxGunLevel, const CompoundInterface::QuickBuyPool* pool) {
  GunOffer offer;
  if (maxGunLevel < kOffersFrom) {
    if (level == 1) {
      offer.price = Price::Coins;
    } else {
      offer.locked = true;
      offer.look = Look::Locked;
    }
    return offer;
  }
  const CompoundInterface::QuickBuyData* q = RowOf(maxGunLevel, pool);
  if (!q) return offer;
  // In this order; a later rule overrides the picture of an earlier one.
  if (std::find(q->diamondBuy.begin(), q->diamondBuy.end(), level) != q->diamondBuy.end()) {
    offer.price = Price::Diamonds;
    offer.look = Look::Diamond;
  }
  if (!q->coinsBuy.empty() && level <= q->coinsBuy.front()) {
    const bool free = level == q->AdGift;
    offer.price = free ? Price::Free : Price::Coins;
    offer.look = free ? Look::Ad : Look::Gold;
  }
  // Every level above the first diamond level carries the lock marks.
  if (!q->diamondBuy.empty() && level > q->diamondBuy.front()) {
    offer.locked = true;
    offer.look = Look::Locked;
  }
  return offer;
}

float OpeningY(int maxGunLevel, const CompoundInterface::QuickBuyPool* pool) {
  if (maxGunLevel < kOffersFrom) return 0;
  if (maxGunLevel == kOffersFrom) return kRowPitch;
  const CompoundInterface::QuickBuyData* q = RowOf(maxGunLevel, pool);
  return q ? kRowPitch * static_cast<float>(q->AdGift) - kRowPitch : 0;
}

}  // namespace StoreRows
