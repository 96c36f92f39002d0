// The merge HUD's quick buy: the gun the board offers for coins right now, its price and
// the button's look, and the purchase.
#pragma once

#include <array>
#include <memory>

#include "framework/QuickBuyPool.h"
#include "merge/HudPart.h"

namespace qm {
class Entity;
class Image;
class Text;
}  // namespace qm

class QuickBuy : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_Buy;
  qm::Handle<qm::Text> text_BuyMoney;
  // Found under btn_Buy when the HUD starts: "Name", "LevelBg/Text", "Image_Buy".
  qm::Handle<qm::Text> text_Name;
  qm::Handle<qm::Text> text_Lv;
  qm::Handle<qm::Image> Icon;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> quickPool;

  // Quick-buy weights of the coin levels, highest level first.
  static constexpr std::array<double, 5> biNum = {19.644020080566406, 9.330883979797363, 4.432157516479492,
                                                  2.105268955230713, 1.0};

  // The gun the quick buy offers (NowRandomGun).
  void GetFreshItem();
  void FreshBuyItem();
  void ClickBuy();
  void ChangeBuySprite(bool Big);

 protected:
  // The button's name, level and picture labels.
  void FindBuyParts();
};
