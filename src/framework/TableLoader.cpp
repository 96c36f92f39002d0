/*
 * Reads a table asset's text and parses it as CSV.
 */
#include "framework/TableLoader.h"

#include "platform/core/Assets.h"

std::optional<CsvTable> TableLoader::Read(const std::string& resourcePath) {
  std::optional<std::string> text = qm::Assets::LoadText(resourcePath);
  if (!text) return std::nullopt;
  try {
    return CsvTable::Parse(*text);
  } catch (const TableError& e) {
    // Passing 0 keeps the line the error already has, if any.
    throw e.InFile(FileName(resourcePath), 0);
  }
}
