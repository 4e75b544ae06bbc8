// The pages' way into the data image: every typed lookup answers the record or
// byte the raw tables hold there, and nullptr for any number outside its
// table, including numbers that wrap into it when narrowed to int.
#include <QtTest>

#include <cstdint>
#include <functional>
#include <limits>

#include "model/Module1.h"

using namespace Module1;

namespace {

enum class Lookup { Record, RecordByte, DeviceRecord, DeviceTitle, PageTitle, GlobalByte, SysExByte };

uint8_t* Look(Lookup lookup, int area, int64_t a, int64_t b)
{
    const auto in = static_cast<records::Area>(area);
    switch (lookup) {
    case Lookup::Record: return RecordAt(in, a);
    case Lookup::RecordByte: return RecordByteAt(in, a, b);
    case Lookup::DeviceRecord: return DeviceRecordAt(a);
    case Lookup::DeviceTitle: return DeviceTitleAt(a);
    case Lookup::PageTitle: return PageTitleAt(a);
    case Lookup::GlobalByte: return GlobalByteAt(a);
    case Lookup::SysExByte: return SysExByteAt(a, b);
    }
    return nullptr;
}

quintptr Address(const void* p)
{
    return reinterpret_cast<quintptr>(p);
}

using At = std::function<const uint8_t*(int64_t)>;

// The numbers every lookup is tried with: both ends, one past, a middle one,
// and what a stored byte or a wrong int64_t row may hold. 2^32 and 2^32 + 1
// narrow to 0 and 1.
void AddProbes(const QString& name, Lookup lookup, int area, int64_t count, bool second, int64_t other, const At& at)
{
    constexpr int64_t Wrap = int64_t{1} << 32;
    const struct {
        const char* probe;
        int64_t n;
    } probes[] = {
        {"first", 0},
        {"middle", count / 2},
        {"last", count - 1},
        {"one past", count},
        {"-1", -1},
        {"255", 255},
        {"2^32", Wrap},
        {"2^32 + 1", Wrap + 1},
        {"int64 max", std::numeric_limits<int64_t>::max()},
        {"int64 min", std::numeric_limits<int64_t>::min()},
    };
    QList<int64_t> seen;
    for (const auto& p : probes) {
        // A table of one item has the same first, middle and last.
        if (seen.contains(p.n))
            continue;
        seen << p.n;
        const quintptr expected = p.n >= 0 && p.n < count ? Address(at(p.n)) : 0;
        const int64_t a = second ? other : p.n;
        const int64_t b = second ? p.n : other;
        QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(p.probe)))
            << int(lookup) << area << qint64(a) << qint64(b) << expected;
    }
}

}  // namespace

class TestRecordLookup : public QObject {
    Q_OBJECT

private slots:
    void lookups_data()
    {
        QTest::addColumn<int>("lookup");
        QTest::addColumn<int>("area");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<quintptr>("expected");
        using namespace records;

        // Whole items; the row-per-record tables are declared a column wider
        // than their records, so a row's address is not item * bytesPerItem.
        const struct {
            const char* name;
            Area area;
            At at;
        } items[] = {
            {"preset", AreaPreset, [](int64_t i) { return DataPst[i]; }},
            {"song", AreaSong, [](int64_t i) { return DataSng[i]; }},
            {"setlist", AreaSetlist, [](int64_t i) { return DataSet[i]; }},
            {"switch", AreaSwitch, [](int64_t i) { return DataSw[i]; }},
            {"page titles", AreaPageTitle, [](int64_t) { return DataPgTtl; }},
            {"sysex row", AreaSysEx, [](int64_t i) { return DataSys[i]; }},
            {"device titles", AreaDeviceTitle, [](int64_t i) { return DataDevTtl + 128 * i; }},
            {"device info", AreaDeviceInfo, [](int64_t) { return DataDevInfo; }},
            {"global", AreaGlobal, [](int64_t) { return DataGlb; }},
            {"service", AreaService, [](int64_t) { return DataSec; }},
        };
        for (const auto& t : items)
            AddProbes(QStringLiteral("record %1").arg(QLatin1String(t.name)), Lookup::Record, t.area,
                      Areas[t.area].items, false, 0, t.at);
        for (int area : {-1, AreaCount, 255})
            QTest::newRow(qPrintable(QStringLiteral("record of area %1").arg(area)))
                << int(Lookup::Record) << area << qint64(0) << qint64(0) << quintptr(0);

        // Bytes of an item: the spare column past bytesPerItem is never handed out.
        AddProbes("preset byte, row", Lookup::RecordByte, AreaPreset, PresetRows, false, 5,
                  [](int64_t i) { return DataPst[i] + 5; });
        const struct {
            const char* name;
            Area area;
            int64_t item;
            const uint8_t* record;
        } bytes[] = {
            {"global preset", AreaPreset, GlobalPreset, DataPst[GlobalPreset]},
            {"song", AreaSong, SongCount - 1, DataSng[SongCount - 1]},
            {"device titles", AreaDeviceTitle, 1, DataDevTtl + 128},
            {"service", AreaService, 0, DataSec},
        };
        for (const auto& t : bytes) {
            const uint8_t* record = t.record;
            AddProbes(QStringLiteral("%1 byte").arg(QLatin1String(t.name)), Lookup::RecordByte, t.area,
                      Areas[t.area].bytesPerItem, true, t.item, [record](int64_t j) { return record + j; });
        }
        QTest::newRow("byte of area 255") << int(Lookup::RecordByte) << 255 << qint64(0) << qint64(0) << quintptr(0);

        // The tables of several records in one item.
        AddProbes("device record", Lookup::DeviceRecord, 0, DeviceCount, false, 0,
                  [](int64_t d) { return DataDevInfo + 8 * d; });
        AddProbes("device title", Lookup::DeviceTitle, 0, DeviceCount, false, 0,
                  [](int64_t d) { return DataDevTtl + 16 * d; });
        AddProbes("page title", Lookup::PageTitle, 0, SwitchPages, false, 0,
                  [](int64_t p) { return DataPgTtl + 16 * p; });
        AddProbes("global byte", Lookup::GlobalByte, 0, 64, false, 0, [](int64_t b) { return DataGlb + b; });
        AddProbes("sysex row", Lookup::SysExByte, 0, 10, false, 17, [](int64_t r) { return DataSys[r] + 17; });
        AddProbes("sysex column", Lookup::SysExByte, 0, 128, true, 9, [](int64_t c) { return DataSys[9] + c; });
    }
    void lookups()
    {
        QFETCH(int, lookup);
        QFETCH(int, area);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(quintptr, expected);
        QCOMPARE(Address(Look(static_cast<Lookup>(lookup), area, a, b)), expected);
    }
};

QTEST_APPLESS_MAIN(TestRecordLookup)
#include "tst_recordlookup.moc"
