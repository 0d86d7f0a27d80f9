#pragma once

#include <QString>
#include <QVariant>

#include "runtimeerrortable.h"

// The error-text table the build ships (Config/error_texts.db), read once, as the explainer's tests
// hand it to the explainer.
namespace shippedtexts {

const RuntimeErrorList &rows(); // prepared as the program prepares them
QString path();
// The Turkish text of the row `key` names; throws DiagnosticsError when there is none.
QString lookup(const QVariant &key);

} // namespace shippedtexts
