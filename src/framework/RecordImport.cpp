#include "framework/RecordImport.h"

#include <utility>

#include "framework/TableNumber.h"
#include "platform/Trace.h"

RecordImport::RecordImport(const TableRow& data, std::string page, std::string keyColumn)
    : data_(data), page_(std::move(page)), keyColumn_(std::move(keyColumn)) {}

std::string RecordImport::MissingColumnLine(const std::string& page, const std::string& level,
                                            const std::string& column) {
  return "该条目不存在，请检查DataLibrarySheets表中的“" + page + "”页，Level:" + level + ",条目:" + column;
}

const std::string* RecordImport::Cell(const std::string& column) const {
  auto it = data_.find(column);
  if (it != data_.end()) return &it->second;
  auto key = data_.find(keyColumn_);
  qm::Trace::LogError(MissingColumnLine(page_, key != data_.end() ? key->second : "?", column));
  return nullptr;
}

int RecordImport::Int(const std::string& column) const {
  const std::string* cell = Cell(column);
  return cell ? TableNumber::ParseInt(*cell).value_or(0) : 0;
}

float RecordImport::Float(const std::string& column) const {
  const std::string* cell = Cell(column);
  return cell ? TableNumber::ParseFloat(*cell).value_or(0.0f) : 0.0f;
}

double RecordImport::Double(const std::string& column) const {
  const std::string* cell = Cell(column);
  return cell ? TableNumber::ParseDouble(*cell).value_or(0.0) : 0.0;
}

float RecordImport::Percent(const std::string& column) const {
  return static_cast<float>(static_cast<double>(Float(column)) * 0.01);
}

std::string RecordImport::Text(const std::string& column) const {
  const std::string* cell = Cell(column);
  return cell ? *cell : std::string();
}

std::vector<int> RecordImport::IntList(const std::string& column) const {
  std::vector<int> out;
  const std::string* cell = Cell(column);
  if (!cell || cell->empty()) return out;
  size_t start = 0;
  while (true) {
    size_t slash = cell->find('/', start);
    std::string part = cell->substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    auto value = TableNumber::ParseInt(part);
    if (!value) throw TableError("\"" + *cell + "\" is not a list of integers separated by \"/\"", -1, column);
    out.push_back(*value);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}
