// A table that the game cannot work with: a list cell that is not a list of integers, a
// row count or key order that its users do not expect, a file that is not CSV. Names the
// file, the row (0-based, as in the table) with its line in the file, and the column,
// as far as they are known where the error is found.
#pragma once

#include <stdexcept>
#include <string>

class TableError : public std::runtime_error {
 public:
  explicit TableError(std::string problem, int row = -1, std::string column = {}, std::string file = {}, int line = 0);

  const std::string& problem() const { return problem_; }
  int row() const { return row_; }
  const std::string& column() const { return column_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }

  // The same error, placed in a row or a file it did not name yet.
  TableError AtRow(int row) const;
  TableError InFile(const std::string& file, int line) const;

 private:
  static std::string Describe(const std::string& problem, int row, const std::string& column, const std::string& file,
                              int line);
  std::string problem_;
  int row_;
  std::string column_;
  std::string file_;
  int line_;
};
