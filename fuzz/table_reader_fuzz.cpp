// Fuzzes the table reader: the CSV text of a table file, then the import and shape check
// of one kind of table, as the loader runs them. The first byte picks the table (its
// index in kTables), the rest is the file's text.
//
// Checks besides the sanitizers: the reader gives a table or a TableError, nothing else;
// a table read is rectangular, its rows' lines count up, and written again (every cell
// quoted) it reads back the same; an import gives the table or a TableError that names
// the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AchievementPool.h"
#include "framework/AirDropContentPool.h"
#include "framework/AirDropPool.h"
#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/CsvTable.h"
#include "framework/DailyADPool.h"
#include "framework/DailyMissionPool.h"
#include "framework/EnemyGradeAndHpPool.h"
#include "framework/FreeGiftPool.h"
#include "framework/FreeLevelUpPool.h"
#include "framework/GameLevelPool.h"
#include "framework/GunTypePool.h"
#include "framework/LevelAndEnemyGradePool.h"
#include "framework/LuckyWheelPool.h"
#include "framework/OfflineIncomePool.h"
#include "framework/PlayerLevelData.h"
#include "framework/QuickBuyPool.h"
#include "framework/RankRewardPool.h"
#include "framework/RankTaskPool.h"
#include "framework/SignInPool.h"
#include "framework/SpeedTimePool.h"
#include "framework/TableLoader.h"
#include "framework/TimeItemPool.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

using namespace CompoundInterface;

template <class Table>
void Import(const CsvTable& csv) {
  const std::string file = "fuzz.csv";
  try {
    TableLoader::FromCsv<Table>(csv, file);
  } catch (const TableError& e) {
    if (e.file() != file) std::abort();
  }
}

using Importer = void (*)(const CsvTable&);
constexpr Importer kTables[] = {
    Import<BowsPool>,           Import<BuffCardPool>,          Import<QuickBuyPool>,
    Import<TimeItemPool>,       Import<OfflineIncomePool>,     Import<SignInPool>,
    Import<LuckyWheelPool>,     Import<AchievementPool>,       Import<DailyMissionPool>,
    Import<DailyADPool>,        Import<RankRewardPool>,        Import<RankTaskPool>,
    Import<FreeGiftPool>,       Import<FreeLevelUpPool>,       Import<AirDropPool>,
    Import<PlayerLevelData>,    Import<AirDropContentPool>,    Import<SpeedTimePool>,
    Import<GameLevelPool>,      Import<GunTypePool>,           Import<LevelAndEnemyGradePool>,
    Import<EnemyGradeAndHpPool>,
};

std::string Quoted(const std::string& cell) {
  std::string q = "\"";
  for (char c : cell) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string Written(const CsvTable& t) {
  std::string out;
  auto line = [&out](const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) out += (c ? "," : "") + Quoted(cells[c]);
    out += "\r\n";
  };
  line(t.columns());
  for (int r = 0; r < t.rowCount(); ++r) line(t.row(r));
  return out;
}

void CheckShape(const CsvTable& t) {
  int lastLine = 1;
  for (int r = 0; r < t.rowCount(); ++r) {
    if (t.row(r).size() != t.columns().size()) std::abort();
    if (t.line(r) <= lastLine) std::abort();
    lastLine = t.line(r);
  }
  if (static_cast<int>(t.ToRows().size()) != t.rowCount()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The gun rows look their models up among the engine's templates.
  static qm::HeadlessBackend backend;
  static qm::Engine engine(backend);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  CsvTable csv;
  try {
    csv = CsvTable::Parse(text);
  } catch (const TableError&) {
    return 0;  // not a table file, said as such
  }
  CheckShape(csv);
  const CsvTable again = CsvTable::Parse(Written(csv));
  if (again.columns() != csv.columns() || again.rowCount() != csv.rowCount()) std::abort();
  for (int r = 0; r < csv.rowCount(); ++r)
    if (again.row(r) != csv.row(r)) std::abort();

  kTables[data[0] % std::size(kTables)](csv);
  qm::Console::Clear();  // the notes of cells read as 0
  return 0;
}
