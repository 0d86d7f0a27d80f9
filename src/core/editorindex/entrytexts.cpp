/*
 * Stores many strings back to back in one byte buffer and hands out small references (offset,
 * length, width flag) in place of string objects. Adding appends; reading, comparing and prefix
 * tests work on the bytes in place, so a table can be ordered by its references alone. Released
 * bytes stay in the buffer until compacting copies the texts still in use to a new one and
 * rewrites their references. A reference means something only together with the buffer as it
 * stands, so clearing or compacting invalidates those not rewritten.
 */
#include "entrytexts.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kLeastCompacted = 256 * 1024; // released bytes worth a new buffer at least

} // namespace

EntryTexts::Ref EntryTexts::add(const QChar *chars, int size)
{
    // One character above 0xff makes the whole text two bytes a character: "faz" takes 3 bytes,
    // "değ" takes 6, as ğ is U+011F.
    const bool wide = std::any_of(chars, chars + size, [](QChar c) { return c.unicode() > 0xff; });
    Ref ref;
    ref.offset = std::uint32_t(m_bytes.size());
    ref.length = std::uint32_t(size) | (wide ? kWide : 0);
    if (wide) {
        m_bytes.resize(m_bytes.size() + 2 * std::size_t(size));
        std::memcpy(m_bytes.data() + ref.offset, chars, 2 * std::size_t(size));
    } else {
        m_bytes.resize(m_bytes.size() + std::size_t(size));
        unsigned char *out = m_bytes.data() + ref.offset;
        for (int i = 0; i < size; ++i)
            out[i] = (unsigned char)chars[i].unicode();
    }
    return ref;
}

void EntryTexts::clear()
{
    // A fresh vector is assigned because clear() on the old one would keep its capacity.
    m_bytes = std::vector<unsigned char>();
    m_released = 0;
}

QString EntryTexts::text(Ref ref) const
{
    if (ref.isNull())
        return QString();
    if (!ref.wide())
        return QString::fromLatin1(reinterpret_cast<const char *>(data(ref)), ref.size());
    QString s(ref.size(), Qt::Uninitialized);
    std::memcpy(s.data(), data(ref), bytes(ref));
    return s;
}

char16_t EntryTexts::at(Ref ref, int i) const
{
    if (!ref.wide())
        return data(ref)[i];
    // Copied out rather than read through a pointer, since a wide text can start at an odd offset
    // after a narrow one.
    char16_t c;
    std::memcpy(&c, data(ref) + 2 * std::size_t(i), sizeof c);
    return c;
}

int EntryTexts::compare(Ref a, const QChar *b, int size) const
{
    const int n = std::min(a.size(), size);
    if (!a.wide()) {
        const unsigned char *p = data(a);
        for (int i = 0; i < n; ++i) {
            if (p[i] != b[i].unicode())
                return int(p[i]) - int(b[i].unicode());
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const char16_t c = at(a, i);
            if (c != b[i].unicode())
                return int(c) - int(b[i].unicode());
        }
    }
    return a.size() - size;
}

int EntryTexts::compare(Ref a, Ref b) const
{
    if (!a.wide() && !b.wide()) {
        const int n = std::min(a.size(), b.size());
        // memcmp compares unsigned bytes, which for narrow texts is the code unit order the other
        // branches give, so mixed tables sort consistently.
        const int c = std::memcmp(data(a), data(b), std::size_t(n));
        return c != 0 ? c : a.size() - b.size();
    }
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const char16_t x = at(a, i);
        const char16_t y = at(b, i);
        if (x != y)
            return int(x) - int(y);
    }
    return a.size() - b.size();
}

bool EntryTexts::holds(Ref ref, char16_t c) const
{
    for (int i = 0; i < ref.size(); ++i) {
        if (at(ref, i) == c)
            return true;
    }
    return false;
}

bool EntryTexts::startsWith(Ref ref, const QString &prefix) const
{
    // The size test comes first so that the shortened reference stays inside the text; it keeps
    // the width flag, as the bytes are still laid out that way.
    return ref.size() >= prefix.size() && compare(Ref{ref.offset, std::uint32_t(prefix.size()) | (ref.length & kWide)}, prefix) == 0;
}

bool EntryTexts::wantsCompacting() const
{
    // With 300 KiB released, a buffer of 500 KiB qualifies and one of 700 KiB does not.
    return m_released >= kLeastCompacted && m_released * 2 >= m_bytes.size();
}

// `refs` must list every reference still in use, each pointer once: one left out keeps an offset
// into the old buffer, and one listed twice would be read again after its rewriting. Texts don't
// change, so tables sorted by them stay sorted.
void EntryTexts::compact(const std::vector<Ref *> &refs)
{
    std::vector<Ref *> order;
    order.reserve(refs.size());
    for (Ref *r : refs) {
        if (!r->isNull())
            order.push_back(r);
    }
    // Sorting brings equal references together, so a text they share is copied once and they share
    // it afterwards too.
    std::sort(order.begin(), order.end(), [](const Ref *a, const Ref *b) {
        return a->offset != b->offset ? a->offset < b->offset : a->length < b->length;
    });
    std::vector<unsigned char> kept;
    std::size_t size = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || !(*order[i] == *order[i - 1]))
            size += bytes(*order[i]);
    }
    kept.reserve(size);
    Ref last;
    Ref placed;
    for (Ref *r : order) {
        if (!(*r == last)) {
            // The old value is kept before `*r` is overwritten, as the next reference is compared
            // with it.
            last = *r;
            placed = Ref{std::uint32_t(kept.size()), r->length};
            kept.insert(kept.end(), data(*r), data(*r) + bytes(*r));
        }
        *r = placed;
    }
    m_bytes.swap(kept);
    m_released = 0;
}
