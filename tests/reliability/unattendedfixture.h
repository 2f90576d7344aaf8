#pragma once

#include "session/session.h"
#include "platform/desktop/desktop.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/fakedesktop.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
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
class SessionFixture : public TempHomeTest {
protected:
    SessionFixture()
    {
        fake.rect = {0, 0, 320, 200};
        InitialiseSettings(store, prompts);
        WriteSetting(store, "CalendarType", "0");
        prompts.shown.clear();
    }

    // Runs the window's creation; unattended when onlyDraw.
    bool Create(bool onlyDraw, const std::string& fileArgument = {}, Desktop* desktop = nullptr)
    {
        session = std::make_unique<MorventSession>(SessionServices{
            store, prompts, desktop ? *desktop : fake, clock, bitmapFolder(), [this] { ++quits; }, {}, {}});
        session->OnlyDrawMode = onlyDraw;
        session->fileArgument = fileArgument;
        return session->FormCreate();
    }

    std::filesystem::path bitmapFolder() const { return home.runtimeDir(); }
    std::filesystem::path bitmapPath() const { return bitmapFolder() / "morvent.bmp"; }

    // A small picture made as the user's wallpaper.
    std::string UserWallpaper()
    {
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const auto path = (home.root() / "own.png").string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path)));
        fake.set("Wallpaper", path);
        fake.set("WallpaperStyle", "2");
        fake.set("TileWallPaper", "0");
        return path;
    }

    MemoryStore store;
    ScriptedPrompts prompts;
    FakeDesktop fake;
    FixedClock clock{DateTime{{2024, 1, 15}, 9, 30, 0}};
    int quits = 0;
    std::unique_ptr<MorventSession> session;
};

} // namespace morvent::test
