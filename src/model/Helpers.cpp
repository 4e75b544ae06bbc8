#include "model/Module1.h"
#include "model/Records.h"

#include <QList>

namespace Module1 {

namespace {
constexpr int TitleLength = records::TitleBytes;

// Bit numbers outside 0..11 have no mask: the operations then leave v alone.
bool BitMask(int64_t b, uint64_t& mask)
{
    if (b < 0 || b > 11)
        return false;
    mask = uint64_t{1} << b;
    return true;
}
}  // namespace

bool BitTest(int64_t v, int64_t b)
{
    uint64_t t;
    return BitMask(b, t) && (static_cast<uint64_t>(v) & t) == t;
}

int64_t BitSet(int64_t v, int64_t b)
{
    uint64_t t;
    if (!BitMask(b, t))
        return v;
    return static_cast<int64_t>(static_cast<uint64_t>(v) | t);
}

int64_t BitClear(int64_t v, int64_t b)
{
    uint64_t t;
    if (!BitMask(b, t))
        return v;
    return static_cast<int64_t>(static_cast<uint64_t>(v) & ~t);
}

int64_t NibCapL(int64_t v)
{
    return static_cast<int64_t>(static_cast<uint64_t>(v) & ~uint64_t{0xF0});
}

int64_t NibCapH(int64_t v)
{
    const uint64_t u = static_cast<uint64_t>(v);
    return static_cast<int64_t>((u & ~uint64_t{0xFF}) | ((u >> 4) & 0xF));
}

int64_t NibSum(int64_t h, int64_t l)
{
    // Bits from 8 up of both arguments pass into the sum; unsigned so a huge
    // argument wraps instead of overflowing.
    const uint64_t hu = static_cast<uint64_t>(h);
    const uint64_t lu = static_cast<uint64_t>(l) & ~uint64_t{0xF0};
    const uint64_t high = (hu & ~uint64_t{0xFF}) | ((hu & 0xF) << 4);
    return static_cast<int64_t>(high + lu);
}

void BcdConv(int64_t n)
{
    BcdNum[0] = n / 100;
    BcdNum[1] = (n % 100) / 10;
    BcdNum[2] = (n % 100) % 10;
}

QString TitleText(const uint8_t* field)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(field), TitleLength).trimmed();
}

void StoreTitle(uint8_t* field, const QString& text)
{
    // Counted in code points, so a character outside the BMP is one '*'.
    const QList<uint> chars = text.toUcs4();
    for (int i = 0; i < TitleLength; ++i) {
        const uint c = i < chars.size() ? chars[i] : 32u;
        field[i] = records::TitleChar(static_cast<int>(c)) ? static_cast<uint8_t>(c) : uint8_t{'*'};
    }
}

QString DevTtlRtn(int64_t d)
{
    // Device numbers come from stored bytes, which may hold anything.
    const uint8_t* title = DeviceTitleAt(d);
    return title ? TitleText(title) : QString();
}

}  // namespace Module1
