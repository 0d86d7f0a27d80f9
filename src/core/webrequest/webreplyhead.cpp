/*
 * Follows a reply through three state machines that store no body bytes. ReplyHead takes whole
 * lines and settles whether a body follows and how its length is told. RawHead looks at the same
 * head byte by byte, before it is split into lines. ChunkSizes walks a chunked body, reading the
 * sizes and stepping over the data. Each keeps its place in its members between calls, so bytes
 * must come in order, and one object serves one reply.
 */
#include "webreplyhead.h"

#include "webfailure.h"
#include "webrequest.h"

#include <algorithm>
#include <limits>

namespace webrequest {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Digits only, as a length; -1 when it is not one, the largest number when it is too long for one.
qint64 lengthValue(const QByteArray &value)
{
    if (value.isEmpty())
        return -1;
    qint64 n = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        // Tested before multiplying, so n cannot overflow. Once n is the largest number the test
        // holds for every further digit, so it stays there, while a later character that is no
        // digit still gives -1.
        if (n > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            n = std::numeric_limits<qint64>::max();
        else
            n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

ReplyHead::ReplyHead(const QByteArray &method, qint64 maxReplyBytes)
    : m_method(method)
    , m_maxReplyBytes(maxReplyBytes)
{
}

std::optional<QString> ReplyHead::take(const QByteArray &line, const std::function<int()> &status)
{
    m_lines = true;
    // Counted before the m_headDone test, so interim heads, the final head and trailer lines all
    // draw on one allowance.
    m_headBytes += line.size();
    if (m_headBytes > kMaxHeaderBytes)
        return tooManyHeadersText();
    if (m_headDone)
        return std::nullopt; // a trailer line: counted, passed over
    if (!line.endsWith('\n'))
        return notHttpText();
    const bool crlf = line.endsWith("\r\n");
    // Every line of a head ends alike, in CR LF or in a bare LF; a CR anywhere else is a
    // line end libcurl does not see.
    const LineEnd end = crlf ? LineEnd::CrLf : LineEnd::Lf;
    // The first line fixes the ending; each later line of the head is held to it.
    if (m_lineEnd != LineEnd::Unknown && m_lineEnd != end)
        return notHttpText();
    m_lineEnd = end;
    const QByteArray text = line.left(line.size() - (crlf ? 2 : 1));
    if (text.contains('\r'))
        return notHttpText();

    if (m_expectStatus) {
        m_expectStatus = false;
        if (!text.trimmed().startsWith("HTTP/1."))
            return notHttpText();
        m_status = status();
        // Each status line starts afresh, so nothing from an interim head reaches the final one.
        m_length = -1;
        m_chunked = false;
        return std::nullopt;
    }
    if (text.isEmpty()) {
        if (m_status == 101)
            return notHttpText(); // a switch of protocols nobody asked for
        if (m_status < 200) {
            m_expectStatus = true; // 100 Continue and the like: the reply follows
            return std::nullopt;
        }
        m_headDone = true;
        // These replies end with their head whatever length they state, so a HEAD reply may
        // announce more than the cap.
        const bool body = m_method != "HEAD" && m_status != 204 && m_status != 304;
        // Chunked coding overrides a Content-Length: the length is then neither held to the cap
        // nor announced, and ChunkSizes does the counting.
        if (body && !m_chunked && m_length > m_maxReplyBytes)
            return tooLargeText(m_maxReplyBytes);
        if (body && !m_chunked && m_length > 0)
            m_announced = m_length;
        m_watchChunks = body && m_chunked;
        return std::nullopt;
    }
    if (text.startsWith(' ') || text.startsWith('\t'))
        return std::nullopt; // folded onto the line before (libcurl joins them)
    const int colon = text.indexOf(':');
    // Lines without a name before the colon are passed over, as are the headers of replies that
    // carry no body, whose lengths are not checked.
    if (colon <= 0 || m_status < 200 || m_status == 204 || m_status == 304)
        return std::nullopt;
    const QByteArray name = text.left(colon);
    const QByteArray value = text.mid(colon + 1).trimmed();
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
        const qint64 length = lengthValue(value);
        // A repeated equal length is taken: 5 and 5 pass, 5 and 6 do not. "5, 5" on one line is
        // refused, as the comma is no digit.
        if (length < 0 || (m_length >= 0 && length != m_length))
            return notHttpText();
        m_length = length;
    } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
        for (const QByteArray &coding : value.split(','))
            if (coding.trimmed().compare("chunked", Qt::CaseInsensitive) == 0)
                m_chunked = true;
    }
    return std::nullopt;
}

// The pieces may be cut anywhere, even between a CR and its LF, since m_cr outlasts the call.
// Bytes after the end of the head are neither looked at nor counted.
RawHead::Verdict RawHead::take(const char *data, qint64 size)
{
    for (qint64 i = 0; i < size && !m_ended; ++i) {
        const char c = data[i];
        if (++m_bytes > kMaxHeaderBytes)
            return Verdict::TooLarge;
        if (m_cr) {
            m_cr = false;
            if (c != '\n')
                return Verdict::NotHttp;
        }
        if (c == '\r') {
            m_cr = true;
            continue;
        }
        if (c != '\n') {
            // Enough for the code: "HTTP/1.1 200" is 12 bytes. m_lineLength counts on past the 16,
            // and 0 there marks the blank line.
            if (m_lineStart.size() < 16)
                m_lineStart.append(c);
            ++m_lineLength;
            continue;
        }
        if (m_expectStatus) {
            m_expectStatus = false;
            const QList<QByteArray> words = m_lineStart.split(' ');
            // "HTTP/1.1 200 OK" gives 200. A code that cannot be read gives 0, which is not
            // interim, so the next blank line ends the head.
            m_status = words.size() > 1 ? words[1].left(3).toInt() : 0;
        } else if (m_lineLength == 0) {
            if (m_status >= 100 && m_status < 200)
                m_expectStatus = true; // an interim reply: the reply's own head follows
            else
                m_ended = true;
        }
        m_lineStart.clear();
        m_lineLength = 0;
    }
    return m_ended ? Verdict::Ended : Verdict::Fine;
}

ChunkSizes::Verdict ChunkSizes::take(const char *data, size_t size)
{
    for (size_t i = 0; i < size && m_state != State::Done; ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::Digits:
            if (hexValue(c) >= 0) {
                // 16 digits at most, as libcurl reads them; a 17th is refused there too.
                const int digit = hexValue(c);
                // Checked before the multiplication below, which would otherwise overflow. "1a" is
                // read as 1, then 1 * 16 + 10 = 26.
                if (++m_digits > 16 || m_size > (std::numeric_limits<qint64>::max() - digit) / 16)
                    return Verdict::Unreadable;
                m_size = m_size * 16 + digit;
                continue;
            }
            if (m_digits == 0)
                return Verdict::Unreadable;
            // Written as a subtraction because m_announced + m_size could overflow. With a cap of
            // 100 and 90 announced, a chunk of 10 passes and one of 11 is refused before any of
            // its data is taken.
            if (m_size > m_cap - m_announced)
                return Verdict::TooLarge;
            m_announced += m_size;
            m_state = State::SizeLine; // this byte is already of the rest of the size line
            [[fallthrough]];
        case State::SizeLine:
            // The byte that ended the digits may itself be this LF, hence the fall through.
            // Anything else up to the LF, such as an extension or the CR, is skipped.
            if (c == '\n')
                m_state = m_size == 0 ? State::Done : State::Data; // trailers: libcurl's
            continue;
        case State::Data: {
            // Takes what is left of the chunk or of this piece, whichever is less. A chunk of 10
            // with 4 bytes here leaves 6 for the next call.
            const qint64 n = std::min<qint64>(m_size, qint64(size - i));
            m_size -= n;
            // One less than n, because the loop's own ++i adds the last step. n is at least 1, as
            // a size of 0 goes to Done and never gets here.
            i += size_t(n) - 1;
            if (m_size == 0)
                m_state = State::DataEnd;
            continue;
        }
        case State::DataEnd:
            if (c == '\n') {
                // The digit count and size start again for the next chunk; m_announced stays, as
                // the cap is for the whole body.
                m_state = State::Digits;
                m_digits = 0;
                m_size = 0;
            } else if (c != '\r') {
                return Verdict::Unreadable;
            }
            continue;
        case State::Done:
            break;
        }
    }
    return Verdict::Fine;
}

} // namespace webrequest
