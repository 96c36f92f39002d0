// A table file in CSV form (RFC 4180, UTF-8): a header row of column names, then one row
// per record. Cells may be quoted ("a, b", "say ""hi""") and quoted cells may hold line
// breaks; lines end with CRLF or LF; empty lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/TableRow.h"

class CsvTable {
 public:
  // Throws TableError (naming row, line and column, not the file) when the text is not
  // such a table: a quote out of place, an unterminated quoted cell, a row with another
  // number of cells than the header, an empty or repeated column name, bytes that are
  // not UTF-8.
  static CsvTable Parse(std::string_view text);

  const std::vector<std::string>& columns() const { return columns_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<std::string>& row(int i) const { return rows_.at(static_cast<size_t>(i)); }
  // Line of the file (1-based) on which row i begins.
  int line(int i) const { return lines_.at(static_cast<size_t>(i)); }
  // The rows in the form the record importers take.
  TableRows ToRows() const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> lines_;
};
