#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// One fuzz target: a function over one input that calls the program's own readers on it and
// stops the process (abort) when an invariant breaks. The same target runs under libFuzzer
// (make fuzz) and in the replay of kept inputs (tests/core/fuzz) in the ordinary build.
namespace fuzz {

using Target = void (*)(const uint8_t *data, size_t size);

struct Registrar {
    Registrar(const char *name, Target target);
};
const std::map<std::string, Target> &targets();

QByteArray bytes(const uint8_t *data, size_t size);
// UTF-8 text with its NUL characters (QString::fromUtf8(QByteArray) would stop at the first).
QString text(const QByteArray &utf8);
// The input cut at its first `parts - 1` NUL bytes (missing parts are empty).
QList<QByteArray> split(const QByteArray &input, int parts);

// A private program folder for this process (TALVO_HOME points at it): the shipped databases
// and data of the built program folder, the default settings, an empty log folder. Made once.
QString home();
// Writes bytes to a file (truncating); aborts when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace fuzz

#define FUZZ_CHECK(cond) \
    do { \
        if (!(cond)) \
            ::fuzz::fail(#cond, __FILE__, __LINE__); \
    } while (0)

#define TALVO_FUZZ_TARGET(name) \
    static void fuzz_target_##name(const uint8_t *data, size_t size); \
    static const ::fuzz::Registrar fuzz_registrar_##name(#name, fuzz_target_##name); \
    static void fuzz_target_##name(const uint8_t *data, size_t size)
