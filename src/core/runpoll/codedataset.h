#pragma once

#include <QString>

#include <functional>

// The code dataset that the fix suggestions search: copies of learner code from runs whose
// type-checker pass found no errors, one file each, named by 11 random digits and ".py".
namespace codedataset {

// Configuration::getHomeDir() + "Data/CodeDataset".
QString folder();

// A number drawn uniformly from 10000000000 to 99999999999.
qint64 drawNumber();

// Writes `text` (UTF-8, text mode) into a new file <folder>/<n>.py, drawing n again while the
// name is taken; the folder is created when missing. Returns the file's path, or empty text and
// a Turkish error. `draw` replaces drawNumber() in tests.
QString addCodeData(const QString &folder, const QString &text, QString *error = nullptr,
                    const std::function<qint64()> &draw = {});

} // namespace codedataset
