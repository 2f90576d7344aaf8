// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace morvent {

// Lets one copy of the program run at a time: an exclusive lock on
// "MutexObject_Morvent.lock" in the private runtime folder, held for as long as
// the object lives. The system drops it when the process ends, however it ends.
class InstanceLock {
public:
    // Tries to take the lock without waiting; std::runtime_error when the lock
    // file cannot be opened or locked for another reason than another copy.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another copy holds the lock.
    bool acquired() const { return m_fd >= 0; }

    static constexpr const char* kFileName = "MutexObject_Morvent.lock";

private:
    int m_fd = -1;
};

} // namespace morvent
