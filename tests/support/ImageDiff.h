#pragma once
// "This click changed exactly these bytes" as one comparison: take a snapshot
// of the data image before, act, then compare ChangedBytes(before) with the
// list of changes expected.
#include <QList>
#include <QString>
#include <QtTest/QTest>
#include <cstdint>
#include <vector>

#include "model/Module1.h"

namespace support {

struct ByteChange {
    int area;
    int item;
    int offset;
    int oldValue;
    int newValue;
    bool operator==(const ByteChange&) const = default;
};

inline std::vector<uint8_t> Snapshot() { return Module1::SnapshotImage(); }

// Every byte of the used image that differs from `before`, in area, item,
// offset order.
inline QList<ByteChange> ChangedBytes(const std::vector<uint8_t>& before)
{
    QList<ByteChange> out;
    const std::vector<uint8_t> now = Module1::SnapshotImage();
    size_t at = 0;
    for (const Module1::AreaInfo& a : Module1::Areas) {
        for (int item = 0; item < a.items; ++item) {
            for (int off = 0; off < a.bytesPerItem; ++off, ++at) {
                if (at < before.size() && at < now.size() && before[at] != now[at])
                    out.append({a.area, item, off, before[at], now[at]});
            }
        }
    }
    return out;
}

}  // namespace support

namespace QTest {
template <>
inline char* toString(const support::ByteChange& c)
{
    return qstrdup(QStringLiteral("(area %1, item %2, offset %3: %4 -> %5)")
                       .arg(c.area).arg(c.item).arg(c.offset).arg(c.oldValue).arg(c.newValue)
                       .toLatin1().constData());
}
}  // namespace QTest
