// One gun level of the merge board; row index = gun id = level − 1. The import looks the
// templates up in the running engine; a template registered only later keeps its path, so
// Assets::LoadTemplate(icon.path) finds it then.
#pragma once

#include <string>

#include "framework/TableRow.h"
#include "platform/core/Assets.h"

namespace CompoundInterface {

class Bow {
 public:
  int level = 0;     // gun level, 1-based
  std::string name;  // gun name
  std::string description;
  qm::Template icon;                  // 2D icon template, "ComResources/2DPrefabs/" + cell
  qm::Template displayPrefab;         // 3D showcase model, by the resource path in the cell
  qm::Template effectPrefab;          // set with the table, not imported
  double revenuecycle = 0;          // seconds between income pops
  double profitPerSecond = 0;       // coins per second
  double totalPercycle = 0;         // coins per cycle
  int mergeExp = 0;                 // experience for merging two of these
  std::string planePrice;           // coin price as money text
  float planePriceCoefficient = 0;  // price growth per coin purchase
  int diamondPrice = 0;
  int diamondReward = 0;  // diamonds for unlocking this level

  Bow() = default;
  // Import of one row (column name to cell text).
  explicit Bow(const TableRow& data);
};

}  // namespace CompoundInterface
