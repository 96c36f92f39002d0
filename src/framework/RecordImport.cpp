/*
 * Looks up cells by column name and converts their text to typed values. The public readers all go
 * through Cell, which reports an absent column, and the single-number readers share Number, which
 * decides what blank or unreadable text becomes. Bad single numbers are noted and read as 0, so
 * the import goes on, while a bad list element throws and stops it.
 */
#include "framework/RecordImport.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "framework/TableNumber.h"
#include "platform/io/Trace.h"

// Only a reference to the row is kept, so the row must outlive this object.
RecordImport::RecordImport(const TableRow& data, std::string page, std::string keyColumn)
    : data_(data), page_(std::move(page)), keyColumn_(std::move(keyColumn)) {}

std::string RecordImport::MissingColumnLine(const std::string& page, const std::string& level,
                                            const std::string& column) {
  return "该条目不存在，请检查DataLibrarySheets表中的“" + page + "”页，Level:" + level + ",条目:" + column;
}

const std::string* RecordImport::Cell(const std::string& column) const {
  auto it = data_.find(column);
  if (it != data_.end()) return &it->second;
  // The key cell is looked up directly, not through Cell, so a row that also lacks its key column
  // logs "?" and does not recurse.
  auto key = data_.find(keyColumn_);
  qm::Trace::LogError(MissingColumnLine(page_, key != data_.end() ? key->second : "?", column));
  return nullptr;
}

template <class T>
T RecordImport::Number(const std::string& column) const {
  const std::string* cell = Cell(column);
  // A cell of only spaces or tabs counts as blank and gives 0 without a note.
  if (!cell || cell->find_first_not_of(" \t") == std::string::npos) return T{0};
  std::optional<T> value;
  if constexpr (std::is_same_v<T, int>)
    value = TableNumber::ParseInt(*cell);
  else if constexpr (std::is_same_v<T, float>)
    value = TableNumber::ParseFloat(*cell);
  else
    value = TableNumber::ParseDouble(*cell);
  if (value) return *value;
  TableNotes::Add(column, "\"" + *cell + "\" is not " + (std::is_same_v<T, int> ? "a whole number" : "a number") +
                              "; read as 0");
  return T{0};
}

int RecordImport::Int(const std::string& column) const { return Number<int>(column); }

int RecordImport::Count(const std::string& column) const {
  const int value = Number<int>(column);
  if (value >= 0) return value;
  TableNotes::Add(column, std::to_string(value) + " is negative and the column counts; read as 0");
  return 0;
}

float RecordImport::Float(const std::string& column) const { return Number<float>(column); }

double RecordImport::Double(const std::string& column) const { return Number<double>(column); }

float RecordImport::Percent(const std::string& column) const {
  // The product is taken in double and narrowed once at the end: 25 gives 0.25.
  return static_cast<float>(static_cast<double>(Float(column)) * 0.01);
}

std::string RecordImport::Text(const std::string& column) const {
  const std::string* cell = Cell(column);
  return cell ? *cell : std::string();
}

std::vector<int> RecordImport::IntList(const std::string& column) const {
  std::vector<int> out;
  const std::string* cell = Cell(column);
  // Only a truly empty cell is the empty list; a cell of spaces goes on to ParseInt as one part.
  if (!cell || cell->empty()) return out;
  size_t start = 0;
  while (true) {
    size_t slash = cell->find('/', start);
    // For "3/4/5" the parts start at 0, 2 and 4; the last has no slash after it and takes the rest
    // of the text.
    std::string part = cell->substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    auto value = TableNumber::ParseInt(part);
    // The row is not known here, so -1 is passed; Rows catches the error and rethrows it with the
    // row number.
    if (!value) throw TableError("\"" + *cell + "\" is not a list of integers separated by \"/\"", -1, column);
    out.push_back(*value);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}
