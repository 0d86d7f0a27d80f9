#pragma once

// A stand-in of the run's facts (the runner's report of the failing line's values) with the
// query surface the rules read, until the reader of that report is in the tree; then this file
// goes and its includes name the reader's header.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct RunValue {
    QString expr;
    QString type;
    std::optional<QString> repr;
    std::optional<qint64> length;
};

struct RunMiss {
    QString kind; // "index" or "key"
    QString expr;
    QString container;
    std::optional<qint64> index;
    QString key;
    QString keyType;
    std::optional<qint64> length;
    QStringList keys;
    qint64 moreKeys = 0;
};

struct RunFacts {
    QString runId;
    QString file;
    int line = 0;
    QString exception;
    std::optional<int> column;
    std::optional<int> endColumn;
    std::vector<RunValue> values;
    std::optional<RunMiss> missed;
    QHash<QString, int> assigned;

    const RunValue *value(const QString &expr) const
    {
        QString bare = expr.simplified();
        bare.remove(QLatin1Char(' '));
        for (const RunValue &v : values) {
            QString other = v.expr;
            other.remove(QLatin1Char(' '));
            if (!bare.isEmpty() && other == bare)
                return &v;
        }
        return nullptr;
    }
    QString typeOf(const QString &expr) const
    {
        const RunValue *v = value(expr);
        return v ? v->type : QString();
    }
    std::optional<QString> reprOf(const QString &expr) const
    {
        const RunValue *v = value(expr);
        return v ? v->repr : std::nullopt;
    }
    std::optional<qint64> lengthOf(const QString &expr) const
    {
        const RunValue *v = value(expr);
        return v ? v->length : std::nullopt;
    }
    int lastAssignedLine(const QString &name) const { return assigned.value(name.trimmed(), 0); }
};
