#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The texts of a word index's entries, all in one buffer: an entry is an offset and a length
// into it, not a heap block of its own (a large file's 170,000 lines and names each cost one,
// and their holes kept the heap's pages). A text of code units below 256 takes a byte each,
// any other two. The order is QString's (by UTF-16 code units). Texts are only added; what is
// released stays until the buffer is made anew (see compacted).
class EntryTexts
{
public:
    struct Ref {
        std::uint32_t offset = kNone;
        std::uint32_t length = 0; // code units; the top bit marks two bytes a unit
        bool isNull() const { return offset == kNone; }
        int size() const { return int(length & ~kWide); }
        bool wide() const { return (length & kWide) != 0; }
        bool operator==(const Ref &o) const { return offset == o.offset && length == o.length; }
    };

    Ref add(const QChar *chars, int size);
    Ref add(const QString &text) { return add(text.constData(), text.size()); }
    // Its bytes are no longer wanted (counted for compacted's decision only).
    void release(Ref ref) { m_released += bytes(ref); }
    void clear();
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }

    QString text(Ref ref) const;
    char16_t at(Ref ref, int i) const;
    // Below zero, zero or above, as QString's compare of the two.
    int compare(Ref a, const QChar *b, int size) const;
    int compare(Ref a, const QString &b) const { return compare(a, b.constData(), b.size()); }
    int compare(Ref a, Ref b) const;
    bool startsWith(Ref ref, const QString &prefix) const;
    bool holds(Ref ref, char16_t c) const;

    // Whether released bytes are so many that making the buffer anew pays.
    bool wantsCompacting() const;
    // A new buffer of the texts of `refs` only (each changed to its place there; refs to one text
    // stay one).
    void compact(const std::vector<Ref *> &refs);

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::uint32_t kWide = 0x80000000u;
    static std::size_t bytes(Ref ref) { return std::size_t(ref.size()) * (ref.wide() ? 2 : 1); }
    const unsigned char *data(Ref ref) const { return m_bytes.data() + ref.offset; }

    std::vector<unsigned char> m_bytes;
    std::size_t m_released = 0;
};

Q_DECLARE_TYPEINFO(EntryTexts::Ref, Q_MOVABLE_TYPE); // moved as bytes, made by its constructor
