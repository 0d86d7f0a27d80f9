#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// The learner's program as far as the checker's plain words need it (checkerplain.h): its lines
// as written and as code (texts masked, comments cut off), its scopes (module, functions,
// classes), the names each gives a value and where, and the names the interpreter would guess for
// one that is undefined (checkerplain_guess.cpp).
namespace checkerplain {

QRegularExpression re(const QString &pattern); // with Unicode classes
bool isIdentifier(const QString &s);
const QStringList &keywords(); // Python's

class Program
{
public:
    explicit Program(const QString &text);

    QStringList lines; // as written
    QStringList code;  // texts' insides masked with '~' (quotes kept), comments cut off

    struct Scope {
        enum Kind { Module, Function, Class } kind = Module;
        int indent = -1;
        int header = -1; // the def or class line
        int parent = -1;
        QString name;
        QStringList params;
    };
    std::vector<Scope> scopes;
    QVector<int> scopeOf; // the scope each line belongs to (a header to its outer scope)

    struct Binding {
        QString name;
        int line = 0;
        int scope = 0;
    };
    std::vector<Binding> bindings;
    QStringList imports; // names an import gives

    bool statementStart(int line) const { return line >= 0 && line < starts.size() && starts[line]; }
    int indent(int line) const;
    QString statement(int line) const; // the masked logical line that starts at `line`
    int function(int line) const;      // the innermost def around the line, or -1
    // The last line above `before` that gives `name` a value (an assignment, a loop, a
    // parameter), or -1.
    int lastValue(const QString &name, int before) const;
    bool bound(const QString &name) const;
    QString guess(const QString &name, int line) const;

private:
    QVector<bool> starts;
    void readBindings();
    void bind(const QString &name, int line, int scope);
};

// The code of a text (an expression, a part of a line): texts masked, a comment cut off.
QString maskedCode(const QString &text);
// How many brackets the masked line leaves open (negative: closes more than it opens).
int bracketChange(const QString &maskedLine);
// `text` cut at `sep` where no bracket is open (texts are masked), the parts as written.
QStringList splitTop(const QString &text, QChar sep);
// The position of the bracket that closes the one at `open`, or -1.
int closing(const QString &text, int open);
// The name a value got on `line` ("x = ..."), its right side, as written.
QString rightSide(const Program &p, int line);

// The class whose method `method` is, in the program, or empty.
QString classOfMethod(const Program &p, const QString &method);
const Program::Scope *classNamed(const Program &p, const QString &name);
const Program::Scope *methodOf(const Program &p, const QString &cls, const QString &name);

// The interpreter's built-in names, in the order it looks through them for a guess.
const QStringList &builtinNames();
// Modules of the standard library a learner's program uses.
const QStringList &libraryModules();
// Whether `name` is such a module that the program uses (name.x) without importing it.
bool moduleNotImported(const QString &name, const Program &p);

} // namespace checkerplain
