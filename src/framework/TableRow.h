// A table row as it comes from a table file: column name to cell text; and a whole table:
// row number (0, 1, 2, ...) to row.
#pragma once

#include <map>
#include <string>

using TableRow = std::map<std::string, std::string>;
using TableRows = std::map<int, TableRow>;
