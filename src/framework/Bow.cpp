/*
 * Fills a gun record from one table row, reading each field by its column name through a
 * RecordImport that is also given the sheet name and the key column.
 */
#include "framework/Bow.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

Bow::Bow(const TableRow& data) {
  RecordImport in(data, "单位数据", "gun_level");
  level = in.Count("gun_level");
  name = in.Text("name");
  description = in.Text("description");
  // The cell holds only the part after the folder prefix, so an empty cell must skip the lookup,
  // or the bare folder would be asked for.
  if (std::string cell = in.Text("icon"); !cell.empty()) {
    icon = qm::Assets::LoadTemplate("ComResources/2DPrefabs/" + cell);
  }
  if (std::string cell = in.Text("display_prefab"); !cell.empty()) displayPrefab = qm::Assets::LoadTemplate(cell);
  revenuecycle = in.Double("revenue_cycle");
  profitPerSecond = in.Double("profit_per_sec");
  totalPercycle = in.Double("cycle_revenue");
  mergeExp = in.Count("merge_exp");
  planePrice = in.Text("gun_price");
  planePriceCoefficient = in.Float("plane_price_coefficient");
  diamondPrice = in.Count("diamond_price");
  diamondReward = in.Count("AD_reward_diamond");
}

}  // namespace CompoundInterface
