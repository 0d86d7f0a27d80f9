#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes: a temporary file beside the target, renamed over it only when every byte
// is written (QSaveFile). The folder is not created. A target that exists but is not writable
// is left alone. On failure the previous file stays whole and error (when given) says why.
namespace savefile {
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
}
