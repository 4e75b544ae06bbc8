/*
 * Decodes switch records into what the switch page shows, and turns page choices back into stored
 * bytes. Record access goes through SwByte, so LoadSection can fill the caller's tables from any
 * record number, absent bytes reading as 0. The type table, indexed by type code, supplies the
 * names, popup rows and enabled popups that DecideProp combines into the six views. The With
 * functions, DispByte and PlanCopy only compute a result; storing or copying is left to the
 * caller.
 */
#include "pages/switch/SwRecord.h"

#include "model/Module1.h"
#include "pages/midi/MidiSlot.h"

namespace sw {

// The result can be null, so ReadSw and WriteSw both test it before use.
uint8_t* SwByte(int64_t record, int64_t offset)
{
    // The lookup's bounds are the ones promised above.
    static_assert(Module1::Areas[Module1::records::AreaSwitch].items == Records &&
                  Module1::Areas[Module1::records::AreaSwitch].bytesPerItem == Module1::records::switches::Bytes);
    return Module1::RecordByteAt(Module1::records::AreaSwitch, record, offset);
}

// An absent byte looks just like a stored 0, so a bad record decodes as type None, whose code is
// 0.
int64_t ReadSw(int64_t record, int64_t offset)
{
    const uint8_t* b = SwByte(record, offset);
    return b ? *b : 0;
}

bool WriteSw(int64_t record, int64_t offset, int64_t v)
{
    uint8_t* b = SwByte(record, offset);
    // The range test must come before the cast, which would turn 256 into 0 and -1 into 255.
    if (!b || v < 0 || v > 255)
        return false;
    *b = static_cast<uint8_t>(v);
    return true;
}

void LoadSection(int64_t record, int64_t norHld, int64_t& type, DispTable& disp, MidiTable& midi)
{
    const int64_t h = SectionBase(norHld);
    type = ReadSw(record, h);
    for (int i = 0; i < 4; ++i) {
        // Bit 7 is the polarity and the low seven bits the assign number: 133 gives assign 5,
        // polarity 1. DispByte packs them again.
        const int64_t v = ReadSw(record, h + DispEntries + i);
        disp[i][0] = v & 0x7F;
        disp[i][1] = v >> 7;
    }
    for (int j = 0; j < midi::SwitchSlots; ++j) {
        // This offset already counts from the start of the record, because norHld goes into it; h
        // must not be added.
        const int64_t slot = midi::SwitchSlotByte(norHld, j);
        const int64_t t = ReadSw(record, slot);
        // Columns 0 and 1 share the slot's first byte. Columns 2 to 4 take the next three, hence k
        // - 1.
        midi[j][0] = Module1::NibCapH(t);
        midi[j][1] = Module1::NibCapL(t);
        for (int k = 2; k <= 4; ++k)
            midi[j][k] = ReadSw(record, slot + k - 1);
    }
}

// ---- switch types -----------------------------------------------------------

namespace {

// Each type's name and the index of its last enabled property popup, in code
// order (the build checks it).
struct TypeEntry {
    Type code;
    const char* name;
    // Counted from Press as 0: 1 leaves only Press and Type, 2 adds the LED popup, 5 enables all
    // six.
    int lastEnabled;
};
constexpr TypeEntry Types[TypeCount] = {
    {TypeNone, "None", 1},           {TypePreset, "Preset", 3},         {TypeIa, "IA", 5},
    {TypeTapTempo, "Tap Tempo", 2},  {TypeIaStore, "IA Store", 2},      {TypeGotoPage, "Goto Page", 3},
    {TypePagePlus, "Page+", 2},      {TypePageMinus, "Page-", 2},       {TypeBankPlus, "Bank+", 2},
    {TypeBankMinus, "Bank-", 2},     {TypeIncPlus, "Inc+", 2},          {TypeIncMinus, "Inc-", 2},
    {TypePstBpmPlus, "Pst.BPM+", 2}, {TypePstBpmMinus, "Pst.BPM-", 2},
};
// Also catches a missing entry: it would be zero-filled, and code 0 matches only at index 0.
constexpr bool InCodeOrder()
{
    for (int c = 0; c < TypeCount; ++c)
        if (Types[c].code != c)
            return false;
    return true;
}
static_assert(InCodeOrder(), "the type table is indexed by the type code");

// Preset, IA and Tap Tempo are Normal-only: the Hold popup lists None, then
// the types from IA Store on, so its row r > 0 stores r + HoldShift.
constexpr int HoldShift = TypeIaStore - 1;
// Relies on the Hold types being one unbroken run up to the last code. There is no upper bound
// here; callers stay below TypeCount.
constexpr bool InHold(int64_t code) { return code == TypeNone || code >= TypeIaStore; }

QStringList Numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

}  // namespace

QString TypeName(int64_t code)
{
    return code >= 0 && code < TypeCount ? QString::fromLatin1(Types[code].name) : QString();
}

QStringList TypeRows(int64_t norHld)
{
    QStringList out;
    for (int c = 0; c < TypeCount; ++c)
        if (norHld == 0 || InHold(c))
            out << QString::fromLatin1(Types[c].name);
    return out;
}

// Goto Page, code 5, is row 5 in the Normal list but row 2 in the Hold list, where the shift is 3.
int TypeRow(int64_t norHld, int64_t code)
{
    if (code < 0 || code >= TypeCount)
        return -1;
    // None leaves here in both sections; the shift below would make its row -3.
    if (norHld == 0 || code == TypeNone)
        return static_cast<int>(code);
    return InHold(code) ? static_cast<int>(code - HoldShift) : -1;
}

// Inverse of TypeRow for rows that exist; the row is not checked, so -1 must be sorted out by the
// caller.
int64_t TypeCode(int64_t norHld, int row)
{
    return norHld == 0 || row == 0 ? row : row + HoldShift;
}

int LastEnabled(int64_t code)
{
    return code >= 0 && code < TypeCount ? Types[code].lastEnabled : 1;
}

// ---- the six property popups ------------------------------------------------

std::array<PopupView, 6> DecideProp(int64_t norHld, int64_t type, int64_t param, int64_t led)
{
    std::array<PopupView, 6> v;
    v[0].selected = norHld == 0 ? 0 : 1;
    v[1].rows = TypeRows(norHld);
    v[1].selected = TypeRow(norHld, type);

    // The stored value is itself the row. One past the end gives -1, so the popup shows no row
    // instead of a wrong one.
    const auto pick = [](int64_t stored, int rows) { return stored >= 0 && stored < rows ? int(stored) : -1; };
    const int last = LastEnabled(type);
    if (last >= 2) {
        v[2].caption = QStringLiteral("LED Color");
        v[2].rows = QStringList{"None", "Blue", "Red", "Purple"};
        v[2].selected = pick(led, 4);
    }
    switch (type) {
    // The parameter counts from 0 while the rows read from 1: stored 5 selects "6".
    case TypePreset:
        v[3].caption = QStringLiteral("Preset#");
        v[3].rows = Numbers(1, 6);
        v[3].selected = pick(param, 6);
        break;
    case TypeGotoPage:
        v[3].caption = QStringLiteral("Page#");
        v[3].rows = Numbers(1, 8);
        v[3].selected = pick(param, 8);
        break;
    // One byte holds three settings: 0x43 shows Momentary (bit 0), Clr/Pst (bit 1) and Group.2
    // (bits 5 and 6).
    case TypeIa: {
        const bool b1 = param & 0x02, b2 = param & 0x04;
        v[3].caption = QStringLiteral("SW Action");
        v[3].rows = QStringList{"Latched", "Momentary"};
        v[3].selected = (param & 0x01) ? 1 : 0;
        v[4].caption = QStringLiteral("Pst Change");
        v[4].rows = QStringList{"Link/Pst", "Clr/Pst", "NC/Pst"};
        // Bit 2 wins when both bits are set. WithPstChange sets at most one of them.
        v[4].selected = !b1 && !b2 ? 0 : (b1 && !b2 ? 1 : 2);
        v[5].caption = QStringLiteral("Group");
        v[5].rows = QStringList{"None", "Group.1", "Group.2", "Group.3"};
        v[5].selected = int((param >> 5) & 0x03);
        break;
    }
    default:
        break;
    }
    // Runs after the switch so that popups the type gave no caption get "Null".
    for (int i = 0; i < 6; ++i) {
        v[i].enabled = i <= last;
        v[i].captionColor = i <= last ? fw::palette::White : fw::palette::Unused;
        if (i >= 2 && v[i].caption.isEmpty())
            v[i].caption = QStringLiteral("Null");
    }
    return v;
}

int64_t WithSwAction(int64_t param, int row)
{
    return row != 0 ? (param | 0x01) : (param & ~int64_t{0x01});
}

// Both bits are cleared first, so row 0 needs no bit of its own: 0x43 with row 2 becomes 0x45.
int64_t WithPstChange(int64_t param, int row)
{
    const int64_t rest = param & ~int64_t{0x06};
    return rest | (row == 1 ? 0x02 : 0) | (row == 2 ? 0x04 : 0);
}

int64_t WithGroup(int64_t param, int row)
{
    // The mask on row keeps a larger number from spilling into bit 7.
    return (param & ~int64_t{0x60}) | (int64_t(row & 0x03) << 5);
}

// ---- IA display -------------------------------------------------------------

QString Unlisted()
{
    return QStringLiteral("---");
}

QString AssignText(int64_t a)
{
    if (a == 0)
        return QStringLiteral("None");
    return a >= 1 && a < AssignRows ? QString::number(a) : Unlisted();
}

QString PolarityText(int64_t p)
{
    return p == 0 ? QStringLiteral("Normal") : QStringLiteral("Reverse");
}

QStringList AssignList()
{
    QStringList out{QStringLiteral("None")};
    // With None in front, the row number equals the assign number.
    out << Numbers(1, AssignRows - 1);
    return out;
}

QStringList PolarityList()
{
    return QStringList{QStringLiteral("Normal"), QStringLiteral("Reverse")};
}

bool DispActive(int64_t normalType, int64_t norHld)
{
    return normalType == TypeIa && norHld == 0;
}

int64_t DispByte(int64_t assign, int64_t polarity)
{
    return (assign & 0x7F) + (polarity != 0 ? 128 : 0);
}

// ---- switch copy --------------------------------------------------------------

std::optional<CopyPlan> PlanCopy(int64_t shownPage, int64_t pressSw, int64_t destination)
{
    if (destination < 0 || destination >= Records)
        return std::nullopt;
    constexpr int64_t perPage = Module1::records::SwitchesPerPage;
    if (shownPage < 0 || shownPage >= Module1::records::SwitchPages || pressSw < 0 || pressSw >= perPage)
        return std::nullopt;
    // With page 2 shown, record 26 is field 8 (26 = 2 * 9 + 8); with page 1 shown it is -1.
    const int shownField = destination / perPage == shownPage ? int(destination % perPage) : -1;
    return CopyPlan{shownPage * perPage + pressSw, destination, shownField};
}

}  // namespace sw
