/*
 * Fills one gun's battle stats from a table row, column by column, through the shared importer.
 */
#include "framework/GunTypeData.h"

#include "framework/RecordImport.h"

GunTypeData::GunTypeData(const TableRow& data) {
  RecordImport in(data, "枪械数据", "Id");
  id = in.Int("Id");
  name = in.Text("Name");
  attack = in.Float("Attack");
  bulletCount = in.Count("BulletCount");
  speed = in.Float("Speed");
  range = in.Float("Range");
}
