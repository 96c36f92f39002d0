// A shop card: income card (card1 = 1) or discount card (card1 = 2).
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class BuffCard {
 public:
  int id = 0;
  std::string name;
  std::string description;
  std::string costType;  // not imported, empty
  std::string price;     // coin price as money text
  int card1 = 0;         // the card's kind
  float discount = 0;    // percent

  BuffCard() = default;
  // Import of one row (column name to cell text).
  explicit BuffCard(const TableRow& data);
};

}  // namespace CompoundInterface
