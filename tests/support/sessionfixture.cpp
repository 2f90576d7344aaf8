// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sessionfixture.h"

#include "settings/catalogue.h"
#include "settings/store.h"

#include <QImage>

#include <utility>

namespace morvent::test {

// Assembles sessions from the parts the fixture owns and keeps the latest one alive. create() and
// session() both go through makeSession(), which passes on the result of services(), so a session
// gets the same store, prompts, clock and folders however it is made. The parts stay within the
// test's reach and can be inspected afterwards.
void SessionFixture::firstRun()
{
    InitialiseSettings(store, prompts);
    prompts.shown.clear();
}

SessionServices SessionFixture::services(SettingsStore& otherStore, Prompts& otherPrompts, Desktop& otherDesktop)
{
    // Both callbacks capture the fixture itself, so a test can set stopRequested after the session
    // is made and the next call sees it.
    return SessionServices{
        otherStore,          otherPrompts, otherDesktop, clock,        bitmapFolder,
        [this] { ++quits; }, {},           {},           recordFile(), [this] { return stopRequested; }};
}

MorventSession& SessionFixture::makeSession(Desktop* otherDesktop)
{
    // The new session is built before the assignment destroys the old one; references returned
    // earlier dangle from then on.
    m_session = std::make_unique<MorventSession>(services(store, prompts, otherDesktop ? *otherDesktop : desktop));
    return *m_session;
}

MorventSession& SessionFixture::session()
{
    return m_session ? *m_session : makeSession();
}

bool SessionFixture::create(bool onlyDraw, std::string fileArgument, Desktop* otherDesktop)
{
    auto& made = makeSession(otherDesktop);
    // Both values have to be in place before FormCreate() runs, as it is the call under test.
    made.OnlyDrawMode = onlyDraw;
    made.fileArgument = std::move(fileArgument);
    return made.FormCreate();
}

std::string SessionFixture::stored(std::string_view key) const
{
    return ReadSetting(store, key);
}

std::string SessionFixture::userWallpaper(QSize size, QColor color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    const auto path = (home.root() / "own.png").string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path)));
    desktop.set("Wallpaper", path);
    desktop.set("WallpaperStyle", "2");
    desktop.set("TileWallPaper", "0");
    return path;
}

} // namespace morvent::test
