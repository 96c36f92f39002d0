// Loads a table asset: reads its CSV text through the engine's resources, runs the
// table's import (the same import constructors that build a table from spreadsheet rows)
// and then the table's own shape check (`Validate`, when it has one).
//
// A cell read as its column's default (text in a number cell, a negative count) writes a
// line naming the file, row, line, column and value (TableNotes); the table still loads.
// A missing asset gives no table. A damaged one (not CSV, a list cell that is not a list
// of integers, a row count or key order its users cannot work with) throws TableError
// naming the file, row, line and column. `TryLoad` is what the game calls: it writes that
// error, or the missing asset, to the console and gives no table, so the game goes on
// with the table unset, exactly as with a missing asset. The line is written as an
// engine report, which is kept and echoed even while the game's logger is switched off
// (the merge board switches it off when it starts): a broken install must be seen.
#pragma once

#include <optional>
#include <string>

#include "framework/CsvTable.h"
#include "framework/TableError.h"
#include "framework/TableNotes.h"
#include "platform/io/Trace.h"

class TableLoader {
 public:
  // The CSV of the asset at `resourcePath` ("ComResources/Data/BowsPool", stored as
  // assets/ComResources/Data/BowsPool.csv); none when there is no such asset.
  static std::optional<CsvTable> Read(const std::string& resourcePath);
  // The name errors give for the asset.
  static std::string FileName(const std::string& resourcePath) { return resourcePath + ".csv"; }

  template <class Table>
  static std::optional<Table> Load(const std::string& resourcePath) {
    std::optional<CsvTable> csv = Read(resourcePath);
    if (!csv) return std::nullopt;
    return FromCsv<Table>(*csv, FileName(resourcePath));
  }

  // The import and shape check of a parsed table file; errors and notes name `file`.
  template <class Table>
  static Table FromCsv(const CsvTable& csv, const std::string& file) {
    TableNotes notes([&csv, &file](const TableError& note) { return note.InFile(file, LineOf(csv, note.row())); });
    try {
      Table table(csv.ToRows());
      if constexpr (requires { table.Validate(); }) table.Validate();
      return table;
    } catch (const TableError& e) {
      throw e.InFile(file, LineOf(csv, e.row()));
    }
  }

  // The line in the file on which `row` begins; 0 when there is no such row.
  static int LineOf(const CsvTable& csv, int row) { return row >= 0 && row < csv.rowCount() ? csv.line(row) : 0; }

  template <class Table>
  static std::optional<Table> TryLoad(const std::string& resourcePath) {
    try {
      std::optional<Table> table = Load<Table>(resourcePath);
      if (!table) qm::Trace::LogException("table " + resourcePath + " not found");
      return table;
    } catch (const TableError& e) {
      qm::Trace::LogException(e.what());
      return std::nullopt;
    }
  }
};
