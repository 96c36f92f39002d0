// Cells a table import could not take as they stand and read as their column's default
// instead (text in a number cell, a negative value in a column that counts): each one gets
// a line naming the table, row, column and value, as precise as the damage lines of
// TableError, while the table itself still loads.
//
// The notes collect in scopes that place them: the table import places a row's notes in
// their row, the loader places a file's notes in the file (with each row's line). The
// outermost scope, or an import with no scope around it, writes them as engine reports, so
// they are seen even while the game's logger is off.
#pragma once

#include <functional>
#include <vector>

#include "framework/TableError.h"

class TableNotes {
 public:
  using Place = std::function<TableError(const TableError&)>;

  // Collects the notes added on this thread until destroyed; `place` completes each one.
  explicit TableNotes(Place place);
  // Hands the collected notes, placed, to the scope around this one, or writes them.
  ~TableNotes();
  TableNotes(const TableNotes&) = delete;
  TableNotes& operator=(const TableNotes&) = delete;

  // One note: `problem` about `column`; goes to the innermost scope, or is written at once.
  static void Add(const std::string& column, const std::string& problem);

 private:
  static void Pass(TableError note);

  Place place_;
  std::vector<TableError> notes_;
  TableNotes* outer_;
};
