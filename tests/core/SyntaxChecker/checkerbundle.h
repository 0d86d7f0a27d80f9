#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

// The message catalogues bundled in the pinned checker's script (its JSON.parse('...') arguments),
// read by the tests that hold the program's texts against the checker's own.
namespace checkerbundle {

// Every catalogue of `bundle` (a whole object with its "Diagnostic" table), in the script's order;
// none when the file cannot be read.
std::vector<nlohmann::json> catalogues(const QString &bundle);

} // namespace checkerbundle
