/*
 * Fills one shop card from a table row by column name; the description comes from the column
 * "effect".
 */
#include "framework/BuffCard.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

BuffCard::BuffCard(const TableRow& data) {
  RecordImport in(data, "增益卡商店", "id");
  id = in.Int("id");
  name = in.Text("name");
  description = in.Text("effect");
  price = in.Text("coin_price");
  card1 = in.Int("card1");
  discount = in.Float("discount");
}

}  // namespace CompoundInterface
