/*
 * Turns names, values and file contents into the bytes of a request body. formEncode() passes both
 * halves of each pair through quotePlus() and joins them. Multipart gathers its parts in m_body as
 * they are added, each opened by the boundary fixed at construction. body() and contentType() must
 * come from the same object, because the receiver finds the parts by the boundary the header
 * names.
 */
#include "webrequest.h"

#include <QRandomGenerator>

// The bodies of a form: name=value pairs (quote_plus rules) and multipart/form-data parts.
namespace webrequest {

QByteArray quotePlus(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    // The worst case: every byte becomes three, as in "%C3".
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // char may be signed, and a negative value would index before the table at c >> 4. For
        // example, "ü" is C3 BC in UTF-8 and gives "%C3%BC".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
            || c == '-' || c == '~') {
            out.append(static_cast<char>(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        }
    }
    return out;
}

QByteArray formEncode(const QList<Field> &fields)
{
    QByteArray out;
    for (const Field &f : fields) {
        // After the first pair out holds at least "=", so even a pair with an empty name and value
        // is followed by a separator.
        if (!out.isEmpty())
            out.append('&');
        out.append(quotePlus(f.first));
        out.append('=');
        out.append(quotePlus(f.second));
    }
    return out;
}

namespace {

// A quoted header parameter: the quote and the line breaks are percent-encoded as browsers do,
// so a file name can never end the header or start a new one.
QByteArray headerParam(const QString &value)
{
    QByteArray v = value.toUtf8();
    v.replace('"', "%22");
    v.replace('\r', "%0D");
    v.replace('\n', "%0A");
    return v;
}

QByteArray randomBoundary()
{
    static const char hex[] = "0123456789abcdef";
    QByteArray b;
    for (int i = 0; i < 32; ++i)
        b.append(hex[QRandomGenerator::system()->bounded(16)]);
    return b;
}

} // namespace

Multipart::Multipart()
    : m_boundary(randomBoundary())
{
}

// The boundary is taken unchecked: it must not occur in any value or content, since those are
// written as they are.
Multipart::Multipart(const QByteArray &boundary)
    : m_boundary(boundary)
{
}

void Multipart::addField(const QString &name, const QString &value)
{
    m_body += "--" + m_boundary + "\r\n";
    m_body += "Content-Disposition: form-data; name=\"" + headerParam(name) + "\"\r\n\r\n";
    m_body += value.toUtf8();
    m_body += "\r\n";
}

void Multipart::addFile(const QString &name, const QString &fileName, const QByteArray &contentType,
                        const QByteArray &content)
{
    m_body += "--" + m_boundary + "\r\n";
    m_body += "Content-Disposition: form-data; name=\"" + headerParam(name) + "\"; filename=\""
        + headerParam(fileName) + "\"\r\n";
    m_body += "Content-Type: " + contentType + "\r\n\r\n";
    m_body += content;
    m_body += "\r\n";
}

QByteArray Multipart::body() const
{
    // Closes a copy, so parts can still be added afterwards and body() called again.
    return m_body + "--" + m_boundary + "--\r\n";
}

QByteArray Multipart::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

} // namespace webrequest
