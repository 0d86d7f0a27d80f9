#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes: a temporary file beside the target, renamed over it only when every byte
// is written (QSaveFile). The folder is not created. A target that exists but is not writable
// is left alone. On failure the previous file stays whole and error (when given) says why.
namespace savefile {
// InPlaceFallback: where the folder takes no temporary file but the target is writable, the
// target is written in place instead (a failure part-way may then leave it cut).
enum class Mode { AtomicOnly, InPlaceFallback };
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr, Mode mode = Mode::AtomicOnly);

// Why a write failed, for the learner: a full disk (or a file-size limit) in Turkish, otherwise
// the device's own text. systemError is errno right after the failing call.
QString failureReason(int systemError, const QString &deviceText);
}
