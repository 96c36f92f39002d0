/*
 * Turns CSV text into a header and data rows in one pass over the bytes. Parse first rejects text
 * that is not UTF-8, then gathers characters into a cell, cells into a record, and files each
 * record either as the header or as a row. Errors are thrown as TableError at once, so a table is
 * returned complete or not at all. ToRows then re-keys the finished rows by column name.
 */
#include "framework/CsvTable.h"

#include <set>

#include "framework/TableError.h"

namespace {

// Line (1-based) of the first byte that does not belong to a UTF-8 sequence, or 0.
int FirstBadUtf8Line(std::string_view s) {
  int line = 1;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c == '\n') ++line;
    // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 0x6, so two bytes. A
    // stray continuation byte such as 0x80 matches no case and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return line;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return line;
    i += len;
  }
  return 0;
}

}  // namespace

CsvTable CsvTable::Parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (int bad = FirstBadUtf8Line(text)) throw TableError("the text is not UTF-8", -1, {}, {}, bad);

  CsvTable table;
  std::vector<std::string> record;
  std::string cell;
  int line = 1;
  // Stays at the record's first line while line moves on through breaks inside quoted cells.
  int recordLine = 1;
  bool header = true;
  bool any = false;  // the current record has a character, a quote or a comma

  // Ends the current cell and record. A blank line arrives here as one empty cell with any still
  // false and is dropped, while a line holding only "" or a comma counts as a record.
  auto finishRecord = [&] {
    record.push_back(std::move(cell));
    cell.clear();
    if (any) {
      if (header) {
        std::set<std::string> seen;
        for (size_t c = 0; c < record.size(); ++c) {
          if (record[c].empty())
            throw TableError("column " + std::to_string(c + 1) + " of the header has no name", -1, {}, {}, recordLine);
          if (!seen.insert(record[c]).second)
            throw TableError("the column name appears twice in the header", -1, record[c], {}, recordLine);
        }
        table.columns_ = std::move(record);
        header = false;
      } else {
        // Taken before the push, so it is the zero-based index this row is about to get.
        int row = table.rowCount();
        if (record.size() != table.columns_.size())
          throw TableError("the row has " + std::to_string(record.size()) + " cells, the header has " +
                               std::to_string(table.columns_.size()),
                           row, {}, {}, recordLine);
        table.rows_.push_back(std::move(record));
        table.lines_.push_back(recordLine);
      }
    }
    record.clear();
    any = false;
  };
  // Names the cell being read for error messages. In the header, or past its last column, there is
  // no name to use, so the fourth cell becomes "#4".
  auto column = [&]() -> std::string {
    if (header || record.size() >= table.columns_.size()) return "#" + std::to_string(record.size() + 1);
    return table.columns_[record.size()];
  };

  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    char ch = text[i];
    if (ch != '\r' && ch != '\n') any = true;
    if (ch == '"' && cell.empty()) {
      // A quoted cell: up to the quote that is not doubled.
      int startLine = line;
      ++i;
      bool closed = false;
      while (i < n) {
        char q = text[i];
        if (q == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (q == '\n') ++line;
        cell += q;
        ++i;
      }
      if (!closed)
        throw TableError("a quoted cell is not closed", header ? -1 : table.rowCount(), column(), {}, startLine);
      // After the closing quote only a separator or the end of the text may follow, so the
      // finished cell cannot gain more characters.
      if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
        throw TableError("text follows the closing quote of a cell", header ? -1 : table.rowCount(), column(), {},
                         line);
      continue;
    }
    if (ch == '"')
      throw TableError("a quote inside an unquoted cell", header ? -1 : table.rowCount(), column(), {}, line);
    if (ch == ',') {
      record.push_back(std::move(cell));
      cell.clear();
      ++i;
      continue;
    }
    if (ch == '\r' || ch == '\n') {
      finishRecord();
      // CRLF is taken as one break, otherwise the line number would rise twice.
      if (ch == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      ++i;
      ++line;
      recordLine = line;
      continue;
    }
    cell += ch;
    ++i;
  }
  // Stores a last record that has no line break after it; a text ending in a break adds no extra
  // row.
  if (any) finishRecord();
  if (header) throw TableError("the file has no header row");
  return table;
}

TableRows CsvTable::ToRows() const {
  TableRows out;
  for (int r = 0; r < rowCount(); ++r) {
    TableRow& row = out[r];
    for (size_t c = 0; c < columns_.size(); ++c) row[columns_[c]] = rows_[static_cast<size_t>(r)][c];
  }
  return out;
}
