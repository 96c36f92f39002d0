/*
 * Builds the error text from whatever places are known. AtRow and InFile return another error
 * rather than change this one, because the text is fixed at construction.
 */
#include "framework/TableError.h"

#include <utility>

// The base is built first, so Describe reads the strings before they are moved into the members.
TableError::TableError(std::string problem, int row, std::string column, std::string file, int line)
    : std::runtime_error(Describe(problem, row, column, file, line)),
      problem_(std::move(problem)),
      row_(row),
      column_(std::move(column)),
      file_(std::move(file)),
      line_(line) {}

TableError TableError::AtRow(int row) const {
  if (row_ >= 0) return *this;
  return TableError(problem_, row, column_, file_, line_);
}

TableError TableError::InFile(const std::string& file, int line) const {
  // File and line are filled in separately, each only where still unset.
  return TableError(problem_, row_, column_, file_.empty() ? file : file_, line_ > 0 ? line_ : line);
}

std::string TableError::Describe(const std::string& problem, int row, const std::string& column,
                                 const std::string& file, int line) {
  std::string where = file.empty() ? "table" : file;
  if (row >= 0) {
    where += ": row " + std::to_string(row);
    if (line > 0) where += " (line " + std::to_string(line) + ")";
  } else if (line > 0) {
    where += ": line " + std::to_string(line);
  }
  if (!column.empty()) where += (row >= 0 || line > 0 ? ", column " : ": column ") + column;
  return where + ": " + problem;
}
