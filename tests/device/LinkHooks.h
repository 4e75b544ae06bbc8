#pragma once
// A link in front of the simulated unit that lets a test act at a chosen
// moment: when the unit is opened, or just before a message is written
// (numbered like the simulated unit's messages). Everything else is the
// simulated unit's own behaviour and transcript.
#include "SimulatedUnit.h"
#include "device/link/UnitLink.h"

#include <functional>
#include <memory>

class HookedLink : public unit::UnitLink {
public:
    explicit HookedLink(SimulatedUnit& u) : unit(u) {}

    std::function<void()> onOpen;
    std::function<void(int message, const unit::Report& report)> beforeWrite;

    QStringList Enumerate(uint16_t vendorId, uint16_t productId) override
    {
        return unit.Enumerate(vendorId, productId);
    }

    std::unique_ptr<unit::UnitHandle> Open(uint16_t vendorId, uint16_t productId) override
    {
        if (onOpen)
            onOpen();
        std::unique_ptr<unit::UnitHandle> inner = unit.Open(vendorId, productId);
        if (!inner)
            return nullptr;
        return std::make_unique<Handle>(*this, std::move(inner));
    }

    SimulatedUnit& unit;

private:
    class Handle : public unit::UnitHandle {
    public:
        Handle(HookedLink& link, std::unique_ptr<unit::UnitHandle> inner) : m_link(link), m_inner(std::move(inner)) {}
        int SetNonBlocking(bool on) override { return m_inner->SetNonBlocking(on); }
        int Write(const unit::Report& report) override
        {
            if (m_link.beforeWrite)
                m_link.beforeWrite(m_link.unit.messageCount(), report);
            return m_inner->Write(report);
        }
        int Read(unit::AnswerBuffer& buffer, int timeoutMs) override { return m_inner->Read(buffer, timeoutMs); }

    private:
        HookedLink& m_link;
        std::unique_ptr<unit::UnitHandle> m_inner;
    };
};
