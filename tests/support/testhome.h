#pragma once

#include <QString>
#include <QTemporaryDir>

// A private copy of the built program folder (Config/, Data/, Bin/, Log/, qssfiles/, images/)
// in a temporary folder, with TALVO_HOME pointing at it while the object lives.
// Also gives the test a fresh 0700 XDG_RUNTIME_DIR, TMPDIR and XDG_STATE_HOME inside it.
class TestHome
{
public:
    explicit TestHome(bool withShippedFiles = true);
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const;                      // no trailing "/"
    QString file(const QString &relative) const; // path() + "/" + relative
    static QString buildHome();                // the built program folder, with "/"

    // Helpers for fixtures.
    bool write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldRuntime;
    QByteArray m_oldTmp;
    QByteArray m_oldState;
    bool m_hadState = false;
    bool m_hadTmp = false;
    bool m_hadHome = false;
    bool m_hadRuntime = false;
    bool m_valid = false;
};
