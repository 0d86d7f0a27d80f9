#include "configuration.h"

ConfigError::ConfigError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}
