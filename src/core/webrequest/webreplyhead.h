#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The reply's head and a chunked body's sizes held to the program's rules as libcurl reads them:
// libcurl parses the reply, these refuse what it would take and HTTP does not allow, and each cap
// as soon as it is passed.
namespace webrequest {

// The head's lines as libcurl hands them over: a status line of HTTP/1.x first (an interim 1xx
// reply and its head passed over), every line ending alike (CR LF, or a bare LF), no CR inside a
// line, one Content-Length that is one number, the head within kMaxHeaderBytes and an announced
// body within the request's cap; no switch of protocols.
class ReplyHead
{
public:
    ReplyHead(const QByteArray &method, qint64 maxReplyBytes);

    // One whole line of the head (or of a chunked body's trailer, only counted). `status` reads
    // the code libcurl took from a status line. Empty when the line is taken, else the text the
    // reply is refused with.
    std::optional<QString> take(const QByteArray &line, const std::function<int()> &status);

    bool begun() const { return m_lines; }   // a whole line came
    bool done() const { return m_headDone; } // the final head ended
    int status() const { return m_status; }
    // Once done: whether a chunked body follows (its sizes for ChunkSizes), and the length a body
    // that is not chunked announced (0: none, or none said).
    bool chunkedBody() const { return m_watchChunks; }
    qint64 announcedLength() const { return m_announced; }

private:
    enum class LineEnd { Unknown, CrLf, Lf };

    const QByteArray m_method;
    const qint64 m_maxReplyBytes;
    bool m_lines = false;
    qint64 m_headBytes = 0;
    LineEnd m_lineEnd = LineEnd::Unknown;
    bool m_expectStatus = true;
    int m_status = 0;
    qint64 m_length = -1;
    bool m_chunked = false;
    bool m_headDone = false;
    bool m_watchChunks = false;
    qint64 m_announced = 0;
};

// The reply's head in the bytes as they come on a plain connection, looked at before libcurl reads
// them: libcurl waits for each line's LF, so a head whose lines end in a bare CR would hold it to
// the deadline. The same rules as ReplyHead's, there as soon as the bytes come: no CR but before
// an LF, the head (interim ones with it) within kMaxHeaderBytes.
class RawHead
{
public:
    enum class Verdict { Fine, Ended, NotHttp, TooLarge };

    // The next bytes of the reply, from its first.
    Verdict take(const char *data, qint64 size);
    qint64 bytes() const { return m_bytes; } // taken so far

private:
    qint64 m_bytes = 0;
    bool m_cr = false;         // the last byte was a CR
    bool m_expectStatus = true;
    QByteArray m_lineStart;    // the first bytes of the line (a status line's code)
    qint64 m_lineLength = 0;
    int m_status = 0;
    bool m_ended = false;
};

// The size each chunk of a chunked reply announces, read from the reply's bytes as libcurl reads
// them (its chunk reader's own states), so that a chunk past the cap, or a size no 63-bit number
// holds, is refused when its size line comes rather than when its bytes have: libcurl tells its
// caller no chunk size. libcurl decodes the chunks; this only follows them.
class ChunkSizes
{
public:
    enum class Verdict { Fine, TooLarge, Unreadable };

    explicit ChunkSizes(qint64 cap)
        : m_cap(cap)
    {
    }

    Verdict take(const char *data, size_t size);

private:
    enum class State { Digits, SizeLine, Data, DataEnd, Done };

    const qint64 m_cap;
    qint64 m_announced = 0;
    State m_state = State::Digits;
    int m_digits = 0;
    qint64 m_size = 0;
};

} // namespace webrequest
