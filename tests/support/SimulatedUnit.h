#pragma once
// A KRQ-7 in memory for tests: implements UnitLink and its handle, keeps its
// own ten-area image, answers instantly (never sleeps) and records every
// report written and every read with the time-out asked for.
//
// Messages are counted from 0 in the order they are written to the unit,
// across all handles; the faults below are keyed on that number.
//
// Answers are 64-byte input reports (zero padded), like the real unit's.
// Normal mode answers identify, hold, release, block and next-block requests,
// write headers and data blocks (F0 06 F7 acknowledges); update mode answers
// identify, firmware records and update progress. The reset request and the
// recall message get no answer.
#include "device/link/UnitLink.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class SimulatedUnit : public unit::UnitLink {
public:
    enum class Mode { Normal, Update };

    struct Entry {
        enum class Kind { Write, Read };
        Kind kind = Kind::Write;
        std::vector<uint8_t> bytes;  // write: the 65 report bytes; read: the bytes answered
        int timeoutMs = -1;          // reads only
        int result = 0;              // what the call returned
        bool nonBlocking = false;    // reads: the handle had been set non-blocking
        bool operator==(const Entry&) const = default;
    };

    SimulatedUnit();  // present, normal mode, serial A051234, firmware 3.05, image all 0
    ~SimulatedUnit() override;

    QStringList Enumerate(uint16_t vendorId, uint16_t productId) override;
    std::unique_ptr<unit::UnitHandle> Open(uint16_t vendorId, uint16_t productId) override;

    // ---- identity
    void setMode(Mode mode);
    void setSerial(uint8_t s1, uint8_t s2, uint8_t s3, uint8_t s4);
    void setFirmware(uint8_t major, uint8_t minor);
    void setProductString(const QString& product);
    // Another device with the same ids, listed before the unit. Opened only
    // when the unit itself is absent; it never answers.
    void addOtherDevice(const QString& product);
    // Answers the identify request with exactly these bytes (count = size).
    void setIdentifyAnswer(const std::vector<uint8_t>& answer);
    std::vector<uint8_t> identifyAnswer() const;

    // ---- the unit's image, in Module1::Areas layout
    uint8_t* item(int area, int item);  // nullptr outside the area table
    std::vector<uint8_t> block(int area, int item, int block) const;  // 64 bytes, empty outside
    std::vector<uint8_t> image() const;  // area / item order, like Module1::SnapshotImage()
    void setImage(const std::vector<uint8_t>& image);  // ignored unless ImageBytes long
    void fillPattern(uint8_t seed = 0);  // every block distinct, every byte value used

    // ---- what the unit went through
    bool held() const;
    int holds() const;
    int releases() const;
    int resets() const;
    int recalls() const;
    std::vector<std::vector<uint8_t>> firmwareRecords() const;  // F0 .. F7 as received
    std::vector<int> progress() const;                           // pct of each update progress

    // ---- faults
    void setPresent(bool present);    // false: no device at all
    void setOpenFails(bool fails);    // listed, but every open fails
    void noAnswerAt(int message);
    void shortAnswerAt(int message, int length);
    void answerAt(int message, const std::vector<uint8_t>& answer);  // replaces (or adds) the answer
    void wrongAcknowledgeAt(int message);  // F0 06 00
    void unplugAt(int message);  // that write and all later writes and reads fail; not listed, no open
    void clearFaults();          // also plugs the unit back in

    // ---- records
    const std::vector<Entry>& transcript() const;
    QStringList transcriptText() const;
    std::vector<unit::Report> writes() const;
    int messageCount() const;  // reports written so far
    int opens() const;         // handles handed out
    int closes() const;        // handles destroyed
    int openCalls() const;     // Open() calls, failed ones too
    int enumerations() const;
    void clearRecords();       // transcript and counters (not the image or the faults)

    // Transcript lines: "W F1 00 F7" (report bytes 1.., trailing zeros cut),
    // "R100 F0 06 F7" (answer, trailing zeros cut; "(n)" added unless 64
    // bytes came), "R100 -" (time-out), "R100 fail"; " [blocking]" marks a
    // read not preceded by non-blocking mode, " fail" a failed write.
    static QString text(const Entry& entry);
    static QString writeText(const unit::Report& report);
    // The line of a non-blocking read that got `answer` (empty: a time-out).
    static QString readText(int timeoutMs, const std::vector<uint8_t>& answer);
    static std::vector<uint8_t> Acknowledge();  // F0 06 F7 padded to 64

    struct State;

private:
    std::shared_ptr<State> m_state;
};
