/*
 * Plans the popups and cell texts of one MIDI message slot, for a preset or a switch, from the
 * slot's stored values. The message type goes through Route, and the case it lands in decides
 * which columns are used and what they hold; Plan then joins a list's rows with the row the value
 * selects. Popups and cells come from separate functions whose cases must stay in step, or a cell
 * would describe something its popup does not offer. Device titles and program numbering are read
 * from shared Module1 data at each call, so a plan made before a change there is stale.
 */
#include "pages/midi/MidiSlot.h"

#include "model/Module1.h"
#include "model/Records.h"

namespace midi {

namespace {

// v with at least `digits` digits, leading zeros; a wider number stays whole.
QString Digits(int64_t v, int digits)
{
    // Padding a negative number would put the zeros in front of its sign.
    if (v < 0)
        return QString::number(v);
    return QString::number(v).rightJustified(digits, QLatin1Char('0'));
}

// The name at index i of a fixed list, or i itself where the list has none.
template <size_t N>
QString NameAt(const char* const (&names)[N], int64_t i)
{
    // Type 3 gives "Note On", while 9 has no name and comes back as "9".
    if (i >= 0 && static_cast<size_t>(i) < N)
        return QString::fromLatin1(names[i]);
    return QString::number(i);
}

// The index is the stored type, so the order must match the Type constants, and the count must
// match the 8 in RowCount.
const char* const TypeNames[] = {"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};
const char* const PortNames[] = {"MIDI OUT", "USB"};
const char* const SysRtNames[] = {"None", "Start", "Continue", "Stop"};

template <size_t N>
QStringList NameRows(const char* const (&names)[N])
{
    QStringList rows;
    rows.reserve(N);
    for (const char* n : names)
        rows << QString::fromLatin1(n);
    return rows;
}

// "None" lands at row 128, the value that ValueOrNone reads as none.
QStringList NumberRows(bool withNone)
{
    QStringList rows;
    rows.reserve(129);
    for (int v = 0; v <= 127; ++v)
        rows << Digits(v, 3);
    if (withNone)
        rows << QStringLiteral("None");
    return rows;
}

// The four words take rows 128 to 131, the values ProgramText gives the same names. Shifting
// changes the text alone: row 0 reads "001" instead of "000" and still stands for the stored value
// 0.
QStringList PcRows(bool shifted)
{
    QStringList rows;
    rows.reserve(132);
    for (int v = 0; v <= 127; ++v)
        rows << Digits(v + (shifted ? 1 : 0), 3);
    rows << QStringLiteral("None") << QStringLiteral("Inc+") << QStringLiteral("Dec-") << QStringLiteral("Same");
    return rows;
}

// "None" at row 0 makes each row number equal its SysEx number, so the list has last + 1 rows.
QStringList SysExRows(int last)
{
    QStringList rows;
    rows.reserve(last + 1);
    rows << QStringLiteral("None");
    for (int n = 1; n <= last; ++n)
        rows << QStringLiteral("SysEx.") + Digits(n, 2);
    return rows;
}

QStringList DelayRows()
{
    QStringList rows;
    rows.reserve(100);
    for (int t = 0; t <= 99; ++t)
        rows << Digits(t, 2) + QStringLiteral("ms");
    return rows;
}

// There is no upper limit here: a number beyond the popup's list still shows, though the popup
// then selects nothing.
QString SysExText(int64_t n)
{
    return n == 0 ? QStringLiteral("None") : QStringLiteral("SysEx.") + Digits(n, 2);
}

QString DelayText(int64_t t)
{
    return Digits(t, 2) + QStringLiteral("ms");
}

// A switch slot's On or Off CC value or velocity: 128 and above read "None".
QString ValueOrNone(int64_t v)
{
    return v >= 128 ? QStringLiteral("None") : Digits(v, 3);
}

QString Wrap(const char* caption, const QString& text)
{
    return QString::fromLatin1(caption) + QStringLiteral(" (") + text + QLatin1Char(')');
}

// Types above 7 are routed like Delay everywhere but in their own name.
int64_t Route(int64_t t)
{
    // Types below TypeNone go the same way, so the default branch of each switch on a routed type
    // serves Delay and every unknown type.
    return t >= TypeNone && t <= TypeDelay ? t : int64_t(TypeDelay);
}

// A value outside the list still gets the full rows, with -1 as the selection. The device matters
// to the PC list alone, which needs it to choose its numbering.
Popup Plan(List l, const char* caption, int64_t value, Form f, int64_t device = 0)
{
    Popup p;
    p.list = l;
    p.caption = QString::fromLatin1(caption);
    p.rows = Rows(l, f, device);
    p.selected = RowOf(l, f, value);
    return p;
}

// The switch's own type (not a message's) decides what a switch slot shows.
namespace switches = Module1::records::switches;

// Only an IA or a Tap Tempo switch sends an Off value.
bool WithOff(int64_t typeSw)
{
    return typeSw == switches::TypeIa || typeSw == switches::TypeTapTempo;
}

}  // namespace

QString TypeName(int64_t t) { return NameAt(TypeNames, t); }
QString PortName(int64_t p) { return NameAt(PortNames, p); }
QString SysRtName(int64_t c) { return NameAt(SysRtNames, c); }

QString DeviceTitle(int64_t d) { return Module1::DevTtlRtn(d); }

// The range test has to come first, since d indexes DevOffSet; a device outside 0 to 15 counts as
// unshifted.
bool ProgramShifted(int64_t d)
{
    return d >= 0 && d <= 15 && Module1::DevOffSet[d] != 0;
}

// With a shifted device the stored 127 reads "128"; the stored value itself does not move.
// Whatever is left after 130, and any negative value, reads "Same", though the popup has that row
// for 131 alone.
QString ProgramText(int64_t v, int64_t device)
{
    if (v >= 0 && v <= 127)
        return Digits(v + (ProgramShifted(device) ? 1 : 0), 3);
    if (v == 128)
        return QStringLiteral("None");
    if (v == 129)
        return QStringLiteral("Inc+");
    if (v == 130)
        return QStringLiteral("Dec-");
    return QStringLiteral("Same");
}

// These counts must equal the lengths of the lists Rows returns, because RowOf and ValueOf check
// against the count without building the list. The 132 for Pc is 128 numbers and four words; the
// 81 and 41 for SysEx include "None".
int RowCount(List l, Form f)
{
    switch (l) {
    case List::Off: return 0;
    case List::Type: return 8;
    case List::Device: return 16;
    case List::Port: return 2;
    case List::Pc: return 132;
    case List::Number: return 128;
    case List::NumberNone: return 129;
    case List::SysRt: return 4;
    case List::SysEx: return f == Form::Preset ? 81 : 41;
    case List::Delay: return 100;
    }
    return 0;
}

// The form matters to the SysEx list alone, with 80 messages for a preset and 40 for a switch. The
// static lists are handed out as Qt's shared copies, so a caller that changes its copy leaves them
// as they were.
QStringList Rows(List l, Form f, int64_t device)
{
    // The fixed lists are built once; only the device titles and the PC
    // numbering follow the data.
    static const QStringList type = NameRows(TypeNames);
    static const QStringList port = NameRows(PortNames);
    static const QStringList sysRt = NameRows(SysRtNames);
    static const QStringList number = NumberRows(false);
    static const QStringList numberNone = NumberRows(true);
    static const QStringList pc = PcRows(false);
    static const QStringList pcShifted = PcRows(true);
    static const QStringList sysExPreset = SysExRows(80);
    static const QStringList sysExSwitch = SysExRows(40);
    static const QStringList delay = DelayRows();

    switch (l) {
    case List::Off: return {};
    case List::Type: return type;
    case List::Device: {
        QStringList rows;
        rows.reserve(16);
        for (int d = 0; d <= 15; ++d)
            rows << DeviceTitle(d);
        return rows;
    }
    case List::Port: return port;
    case List::Pc: return ProgramShifted(device) ? pcShifted : pc;
    case List::Number: return number;
    case List::NumberNone: return numberNone;
    case List::SysRt: return sysRt;
    case List::SysEx: return f == Form::Preset ? sysExPreset : sysExSwitch;
    case List::Delay: return delay;
    }
    return {};
}

// Works because in every list the row number is the stored value. A list that started elsewhere
// would need a conversion here and its inverse in ValueOf.
int RowOf(List l, Form f, int64_t value)
{
    return value >= 0 && value < RowCount(l, f) ? static_cast<int>(value) : -1;
}

// The longest list has 132 rows, so a row that passes the check fits in the byte. No value for a
// bad row lets the caller leave the stored byte alone.
std::optional<uint8_t> ValueOf(List l, Form f, int row)
{
    if (row < 0 || row >= RowCount(l, f))
        return std::nullopt;
    return static_cast<uint8_t>(row);
}

// The index is a fixed screen column: type, device or port, number, value. A type that skips a
// column leaves its default Popup there, so SysEx and Delay use index 2 and pass over index 1.
std::array<Popup, 4> PresetPopups(const PresetSlot& s)
{
    const Form f = Form::Preset;
    std::array<Popup, 4> p;
    p[0] = Plan(List::Type, "Msg. Type", s.type, f);
    switch (Route(s.type)) {
    case TypeNone:
        break;
    case TypePc:
        p[1] = Plan(List::Device, "Device", s.low, f);
        // The slot's device goes in as well, since its offset decides whether the rows read 000 to
        // 127 or 001 to 128.
        p[2] = Plan(List::Pc, "PC#", s.first, f, s.low);
        break;
    case TypeCc:
        p[1] = Plan(List::Device, "Device", s.low, f);
        p[2] = Plan(List::Number, "CC#", s.first, f);
        p[3] = Plan(List::Number, "Value", s.second, f);
        break;
    case TypeNoteOn:
    case TypeNoteOff:
        p[1] = Plan(List::Device, "Device", s.low, f);
        p[2] = Plan(List::Number, "Note#", s.first, f);
        p[3] = Plan(List::Number, "Velocity", s.second, f);
        break;
    case TypeSysRt:
        p[1] = Plan(List::Port, "Port", s.low, f);
        p[2] = Plan(List::SysRt, "SysRT", s.first, f);
        break;
    case TypeSysEx:
        p[2] = Plan(List::SysEx, "SysEx", s.first, f);
        break;
    default:
        p[2] = Plan(List::Delay, "Time", s.first, f);
        break;
    }
    return p;
}

// A switch without a type of its own plans nothing, not even the message type popup.
std::array<Popup, 5> SwitchPopups(const SwitchSlot& s, int64_t typeSw)
{
    const Form f = Form::Switch;
    std::array<Popup, 5> p;
    if (typeSw == switches::TypeNone)
        return p;
    const bool withOff = WithOff(typeSw);
    p[0] = Plan(List::Type, "Msg. Type", s.type, f);

    // The On and Off popups share a list and differ in their caption word.
    auto onOff = [&](List l, const char* on, const char* off) {
        // The low value is passed for every list, but Rows looks at it for PC alone, so it does no
        // harm where it is a port.
        p[3] = Plan(l, on, s.on, f, s.low);
        if (withOff)
            p[4] = Plan(l, off, s.off, f, s.low);
    };
    switch (Route(s.type)) {
    case TypeNone:
        break;
    case TypePc:
        p[1] = Plan(List::Device, "Device", s.low, f);
        onOff(List::Pc, "On.PC#", "Off.PC#");
        break;
    case TypeCc:
        p[1] = Plan(List::Device, "Device", s.low, f);
        p[2] = Plan(List::Number, "CC#", s.number, f);
        onOff(List::NumberNone, "On.Value", "Off.Value");
        break;
    case TypeNoteOn:
    case TypeNoteOff:
        p[1] = Plan(List::Device, "Device", s.low, f);
        p[2] = Plan(List::Number, "Note#", s.number, f);
        onOff(List::NumberNone, "On.Velocity", "Off.Velocity");
        break;
    case TypeSysRt:
        p[1] = Plan(List::Port, "Port", s.low, f);
        onOff(List::SysRt, "On.SysRT", "Off.SysRT");
        break;
    case TypeSysEx:
        onOff(List::SysEx, "On.SysEx", "Off.SysEx");
        break;
    default:
        onOff(List::Delay, "On.Time", "Off.Time");
        break;
    }
    return p;
}

// Values are written as stored, without a range check: a CC value of 200 reads "200" while its
// popup selects nothing.
std::array<QString, 4> PresetCells(const PresetSlot& s)
{
    std::array<QString, 4> c;
    c[0] = Wrap("Msg", TypeName(s.type));
    // Used by the PC, CC and two note cases; for SysRT the same value is a port, so that case
    // wraps PortName instead.
    const QString device = Wrap("Device", DeviceTitle(s.low));
    switch (Route(s.type)) {
    case TypeNone:
        break;
    case TypePc:
        c[1] = device;
        c[2] = Wrap("PC#", ProgramText(s.first, s.low));
        break;
    case TypeCc:
        c[1] = device;
        c[2] = Wrap("CC#", Digits(s.first, 3));
        c[3] = Wrap("Value", Digits(s.second, 3));
        break;
    case TypeNoteOn:
    case TypeNoteOff:
        c[1] = device;
        c[2] = Wrap("Note#", Digits(s.first, 3));
        c[3] = Wrap("Velocity", Digits(s.second, 3));
        break;
    case TypeSysRt:
        c[1] = Wrap("Port", PortName(s.low));
        c[2] = Wrap("Msg", SysRtName(s.first));
        break;
    case TypeSysEx:
        c[2] = Wrap("Msg", SysExText(s.first));
        break;
    default:
        c[2] = Wrap("Time", DelayText(s.first));
        break;
    }
    return c;
}

// The switch type affects the Off cell alone. Unlike SwitchPopups, a switch of TypeNone still gets
// its other cells.
std::array<QString, 5> SwitchCells(const SwitchSlot& s, int64_t typeSw)
{
    std::array<QString, 5> c;
    c[0] = Wrap("Msg", TypeName(s.type));
    const QString device = Wrap("Device", DeviceTitle(s.low));
    // Column 4 reads the On byte, column 5 the Off byte, in the same words.
    auto onOff = [&](const char* on, const char* off, auto text) {
        // The text argument is whatever turns a value into words: a plain function, or for PC a
        // lambda that also knows the device.
        c[3] = Wrap(on, text(s.on));
        c[4] = Wrap(off, text(s.off));
    };
    switch (Route(s.type)) {
    case TypeNone:
        break;
    case TypePc:
        c[1] = device;
        onOff("On.PC#", "Off.PC#", [&](int64_t v) { return ProgramText(v, s.low); });
        break;
    case TypeCc:
        c[1] = device;
        c[2] = Wrap("CC#", Digits(s.number, 3));
        onOff("On.Value", "Off.Value", ValueOrNone);
        break;
    case TypeNoteOn:
    case TypeNoteOff:
        c[1] = device;
        c[2] = Wrap("Note#", Digits(s.number, 3));
        onOff("On.Velocity", "Off.Velocity", ValueOrNone);
        break;
    case TypeSysRt:
        c[1] = Wrap("Port", PortName(s.low));
        onOff("On.Msg", "Off.Msg", SysRtName);
        break;
    case TypeSysEx:
        onOff("On.Msg", "Off.Msg", SysExText);
        break;
    default:
        onOff("On.Time", "Off.Time", DelayText);
        break;
    }
    // Cleared once at the end, so the cases above can write On and Off together without asking
    // about the switch type.
    if (!WithOff(typeSw))
        c[4].clear();
    return c;
}

// k counts from 0 and the title from 1: slot 0 is " MIDI.01" on a preset and "  MIDI.1" on a
// switch.
QString RowTitle(Form f, int k)
{
    if (f == Form::Preset)
        return QStringLiteral(" MIDI.") + Digits(k + 1, 2);
    return QStringLiteral("  MIDI.") + QString::number(k + 1);
}

// The slot is checked before it is scaled, so a bad k gives -1 and not an offset into other data.
int PresetSlotByte(int64_t k)
{
    return k >= 0 && k < PresetSlots ? static_cast<int>(PresetSlotFirst + PresetSlotBytes * k) : -1;
}

// Any nonzero norHld selects the section starting at HoldBase; within either section the slots lie
// at the same distances.
int SwitchSlotByte(int64_t norHld, int64_t k)
{
    if (k < 0 || k >= SwitchSlots)
        return -1;
    const int section = norHld != 0 ? Module1::records::switches::HoldBase : 0;
    return static_cast<int>(section + SwitchSlotFirst + SwitchSlotBytes * k);
}

}  // namespace midi
