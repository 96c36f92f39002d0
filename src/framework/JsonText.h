// Compact JSON text in the save file's form: no whitespace, members in order, numbers with
// a fractional part always written with a decimal point (20000.0, 1.0, 0.7).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Writes `j` without whitespace. Invalid UTF-8 in texts is replaced, never thrown.
std::string WriteJsonText(const nlohmann::ordered_json& j);
void AppendJsonText(const nlohmann::ordered_json& j, std::string& out);

// Shortest round-trip text of `v` with ".0" added to integral values; scientific form
// ("1E+15", "1E-05") from 1e15 and below 1e-4. Non-finite values are the JSON texts
// "NaN", "Infinity" and "-Infinity" (quotes included).
std::string FormatJsonNumber(double v);
