// Reads the cells of one table row into a record's fields, and a whole table into its
// list of records.
//
// Numbers follow TableNumber: an empty cell gives 0; a cell with text that is not a
// number gives 0 with a line naming the row, column and value (TableNotes), and so does a
// negative value in a column that counts something (`Count`). A column that the row does
// not have writes the missing-column line to the console and gives the empty value (0, no
// text). A list cell holds integers separated by "/" ("3/4/5", "7");
// an empty cell is the empty list; a part that is not an integer is a TableError naming
// the column.
#pragma once

#include <string>
#include <vector>

#include "framework/TableError.h"
#include "framework/TableNotes.h"
#include "framework/TableRow.h"

class RecordImport {
 public:
  // `page` names the record's sheet in the missing-column line; `keyColumn` is the column
  // whose cell stands for the row in that line.
  RecordImport(const TableRow& data, std::string page, std::string keyColumn);

  int Int(const std::string& column) const;
  // A whole number that counts something (bandits, diamonds, a level): never negative.
  int Count(const std::string& column) const;
  float Float(const std::string& column) const;
  double Double(const std::string& column) const;
  // A percentage as a fraction: the number × 0.01.
  float Percent(const std::string& column) const;
  std::string Text(const std::string& column) const;
  std::vector<int> IntList(const std::string& column) const;

  // "该条目不存在，请检查DataLibrarySheets表中的“<page>”页，Level:<level>,条目:<column>"
  static std::string MissingColumnLine(const std::string& page, const std::string& level, const std::string& column);

  // The table import: one record per row number 0 .. count − 1, in that order. A row
  // number that is not in the map, or a record that throws, is a TableError naming the row.
  template <class Record>
  static std::vector<Record> Rows(const TableRows& allData) {
    std::vector<Record> out;
    out.reserve(allData.size());
    const int count = static_cast<int>(allData.size());
    for (int i = 0; i < count; ++i) {
      auto it = allData.find(i);
      if (it == allData.end()) throw TableError("the table has no row " + std::to_string(i), i);
      TableNotes notes([i](const TableError& note) { return note.AtRow(i); });
      try {
        out.emplace_back(it->second);
      } catch (const TableError& e) {
        throw e.AtRow(i);
      }
    }
    return out;
  }

 private:
  // The cell, or null after writing the missing-column line.
  const std::string* Cell(const std::string& column) const;
  // The number in the cell; 0 for an empty or missing cell, and 0 with a note for text.
  template <class T>
  T Number(const std::string& column) const;

  const TableRow& data_;
  std::string page_;
  std::string keyColumn_;
};
