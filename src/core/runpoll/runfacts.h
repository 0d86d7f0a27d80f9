#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// The facts of a failed run: what the launcher (Bin/run/talvo_facts.py) saw on the line where the
// learner's program stopped, in the innermost frame of the learner's own file, read without
// calling anything of the program. Written beside the run's error file, with the run's id, as one
// JSON object:
//   {"format": 1, "run": "<run id>", "file": "<path>", "line": N (1-based), "exception": "TypeError",
//    "col": C, "end_col": E,                  (optional: where on the line it stopped, code points)
//    "values": [{"expr": "a.b", "type": "str", "repr": "'x'", "len": 1}, ...],  (repr, len optional;
//               a module's also "file": "<path>" and "std": true, when known)
//    "missed": {"kind": "index", "expr": "l[i]", "container": "l", "index": 5, "length": 3}
//           or {"kind": "key", "expr": "d[k]", "container": "d", "key": "'x'", "key_type": "str",
//               "length": 2, "keys": ["'a'", "'b'"], "more": 0}   (all but kind and key optional)
//    "assigned": {"name": line, ...}}        (the line above where each name last got a value)
// The file comes from the learner's process: the reader takes it only whole and sound (a cap on
// its size and on every list and text; any member out of shape makes the whole file no facts).
struct RunValue {
    QString expr;                 // the sub-expression as the learner wrote it, blanks folded
    QString type;                 // the type's name ("str", "int", "NoneType", "Ogrenci", "function")
    std::optional<QString> repr;  // at most 80 characters; none when it could not be written safely
    std::optional<qint64> length; // of a built-in sequence or map
    QString file;                 // a module's: the file it was loaded from; empty when not known
    std::optional<bool> standard; // a module's: whether its name is one of the standard library's
};

struct RunMiss {
    QString kind;                 // "index" or "key"
    QString expr;                 // the subscript that failed; empty when not known
    QString container;            // its container's expression; empty when not known
    std::optional<qint64> index;  // the index asked (kind "index")
    QString key;                  // the key asked, as repr (kind "key")
    QString keyType;
    std::optional<qint64> length; // the container's length
    QStringList keys;             // some of the keys it has (at most 20, each at most 40 characters)
    qint64 moreKeys = 0;          // keys not listed
};

struct RunFacts {
    QString runId;
    QString file;
    int line = 0;                    // 1-based
    QString exception;               // the exception's class name
    std::optional<int> column;       // where on the line the run stopped, 0-based code points
    std::optional<int> endColumn;
    std::vector<RunValue> values;
    std::optional<RunMiss> missed;
    QHash<QString, int> assigned;    // name -> 1-based line

    // The value of `expr` (blanks folded, so "a [ i ]" finds "a[i]"); null when not known.
    const RunValue *value(const QString &expr) const;
    QString typeOf(const QString &expr) const;           // empty when not known
    std::optional<QString> reprOf(const QString &expr) const;
    std::optional<qint64> lengthOf(const QString &expr) const;
    // The line (1-based) above the failing one where `name` last got a value; 0 when not known.
    int lastAssignedLine(const QString &name) const;
};

namespace runfacts {

constexpr qint64 kMaxFactsBytes = 64 * 1024;
constexpr int kMaxValues = 64;

// The facts file of a run: beside its error file.
QString factsPath(const QString &errorFile); // errorFile + ".facts"; empty for empty

// The facts in `json`; none when it is not a sound facts object, or (with `runId` given) its run
// is another.
std::optional<RunFacts> parse(const QByteArray &json, const QString &runId = QString());

// Reads the facts file whole (never through a link, at most kMaxFactsBytes), deletes it and parses
// it. None when it is missing, too large, unreadable or unsound, or of another run.
std::optional<RunFacts> take(const QString &path, const QString &runId);

// Blanks folded as the launcher folds them: runs of white space become one blank, none at the ends.
QString foldedExpr(const QString &expr);

} // namespace runfacts
