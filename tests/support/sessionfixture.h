// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place tests take the session from.
#include "session/session.h"

#include "support/fakedesktop.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <QColor>
#include <QSize>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace morvent::test {

// The moment session tests run at unless they set the clock.
inline constexpr DateTime kSessionNow{{2024, 1, 15}, 9, 30, 0};

// A session over parts a test controls: a private home (the XDG folders), a
// store in memory, scripted prompts, a fake desktop, a clock stopped at
// kSessionNow and a count of the quits asked for. The session is made on
// first use, so a test changes the store and the desktop first.
class SessionFixture : public TempHomeTest {
protected:
    SessionFixture() = default;
    // Today at noon instead.
    explicit SessionFixture(Date today) : clock(today) {}

    // The store as the first run leaves it, with the prompts of that run forgotten.
    void firstRun();

    // The services over these parts, quits counted; the calendar bitmap goes to
    // bitmapFolder. The second form puts other parts in.
    SessionServices services() { return services(store, prompts, desktop); }
    SessionServices services(SettingsStore& otherStore, Prompts& otherPrompts, Desktop& otherDesktop);

    // A new session, replacing the one before; on another desktop when given.
    MorventSession& makeSession(Desktop* otherDesktop = nullptr);
    // The session made last, or a new one.
    MorventSession& session();
    // A new session that runs the window's creation, unattended when onlyDraw.
    bool create(bool onlyDraw = false, std::string fileArgument = {}, Desktop* otherDesktop = nullptr);

    std::filesystem::path bitmapPath() const { return bitmapFolder / "morvent.bmp"; }
    // Where the session keeps the user's wallpaper values while the calendar is saved.
    std::filesystem::path recordFile() const { return home.stateHome() / "morvent" / "saved-wallpaper-test.conf"; }
    std::string stored(std::string_view key) const;
    // A plain picture of this size made the user's stretched wallpaper; its path.
    std::string userWallpaper(QSize size, QColor color = Qt::darkBlue);

    MemoryStore store;
    ScriptedPrompts prompts;
    FakeDesktop desktop;
    FixedClock clock{kSessionNow};
    int quits = 0;
    bool stopRequested = false;
    std::filesystem::path bitmapFolder = home.tmpDir();

private:
    std::unique_ptr<MorventSession> m_session;
};

} // namespace morvent::test
