#pragma once

namespace fw {

// Sets a flag for the life of a scope and restores its earlier value, so
// nested calls from handlers keep it right.
struct FlagGuard {
    bool& flag;
    bool saved;
    explicit FlagGuard(bool& f) : flag(f), saved(f) { flag = true; }
    ~FlagGuard() { flag = saved; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
};

}  // namespace fw
