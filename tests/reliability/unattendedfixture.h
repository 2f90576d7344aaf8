// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store.h"
#include "support/sessionfixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace morvent::test {

// Ends the test program when a step hangs, naming the step, instead of leaving
// it to the test's overall timeout.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit)
        : m_thread([this, what = std::move(what), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fprintf(stderr, "%s did not end within %lld seconds\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

// The program's session after its first run, on a small desktop, with the
// calendar bitmap in the private runtime folder. Today is 15 January 2024.
class UnattendedFixture : public SessionFixture {
protected:
    UnattendedFixture()
    {
        desktop.rect = {0, 0, 320, 200};
        bitmapFolder = home.runtimeDir();
        firstRun();
        WriteSetting(store, "CalendarType", "0");
    }

    // A small picture made the user's wallpaper.
    std::string userWallpaper() { return SessionFixture::userWallpaper({64, 40}); }
};

} // namespace morvent::test
