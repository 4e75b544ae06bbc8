#pragma once
// Holds a page's busy flag at 1 for the life of a scope and puts it back to 0
// on every way out, early returns and exceptions included. While a flag is 1
// the page's change handlers return at once, so a refill never feeds back
// into the data image.
#include <cstdint>

namespace Module1 {

class BusyScope {
public:
    explicit BusyScope(int64_t& flag) : m_flag(flag) { m_flag = 1; }
    ~BusyScope() { m_flag = 0; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int64_t& m_flag;
};

}  // namespace Module1
