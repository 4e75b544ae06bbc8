#pragma once
// The service code that unlocks the service window: only a salted hash of it
// is kept, in the editor's settings file, which is made this user's alone
// before anything is written. Widget-free (Qt Core and Network only): the
// window asks Matches, `--set-service-code` calls Store.
#include <QString>

namespace ServiceCode {

// Why a code that is not exactly 8 decimal digits is refused.
inline constexpr const char* NotACode = "the service code must be exactly 8 decimal digits";

// The settings file that holds the code's hash.
QString SettingsPath();
// Whether `code` has the form of a service code: exactly 8 decimal digits.
bool IsWellFormed(const QString& code);
// Whether a code is configured (a well-formed hash is stored).
bool IsConfigured();
// Whether `typed` is the configured code, character for character; false
// while none is configured. Compared in constant time.
bool Matches(const QString& typed);
// Stores the hash of `code` when it is exactly 8 decimal digits; otherwise,
// or when the file cannot be written safely or is in use for more than a few
// seconds, stores nothing, leaves the folder as it was and says why.
bool Store(const QString& code, QString* why = nullptr);
// Tests only: the iteration count of the hashes Store writes from now on
// (each hash keeps its own count); 0 or less gives the real count back.
void SetIterationsForTests(int iterations);
// Tests only: how long Store waits for a settings lock that another live
// process holds; 0 or less gives the real wait back.
void SetLockWaitForTests(int milliseconds);

}  // namespace ServiceCode
