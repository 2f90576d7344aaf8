#pragma once

#include "app/session.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/fakedesktop.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"
#include "ui/daylistcontrols.h"
#include "ui/mainpage.h"
#include "ui/mainwindow.h"
#include "ui/optionspage.h"
#include "ui/otherpage.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace morvent::test {

// A settings window over a session on a fake 1024 by 768 desktop without a
// wallpaper, the store after its first run, today 15 January 2024. Tests change
// the store first; the window is made on first use.
class WindowTest : public TempHomeTest {
protected:
    WindowTest()
    {
        desktop.rect = {0, 0, 1024, 768};
        desktop.set("Wallpaper", "");
        desktop.set("TileWallPaper", "0");
        desktop.set("WallpaperStyle", "0");
        InitialiseSettings(store, prompts);
        // A user who declined the Startup shortcut for good: no question at the first showing.
        WriteSetting(store, "StartupCheck", "1");
        prompts.shown.clear();
    }

    TMorventForm& window()
    {
        if (!m_form) {
            m_session = std::make_unique<MorventSession>(
                SessionServices{store, prompts, desktop, clock, home.tmpDir(), [this] { ++quits; }, {}, {}});
            created = m_session->FormCreate();
            m_form = std::make_unique<TMorventForm>(*m_session);
            m_form->show();
        }
        return *m_form;
    }

    MorventSession& session()
    {
        window();
        return *m_session;
    }

    std::string stored(std::string_view key) const { return ReadSetting(store, key); }

    // Picks an item of a drop-down list as a user does, with the keyboard.
    static void PickItem(QComboBox* box, int item)
    {
        {
            const QSignalBlocker block(box);
            box->setCurrentIndex(item > 0 ? item - 1 : 1);
        }
        QTest::keyClick(box, item > 0 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), item);
    }

    // The check dialogs shown, by message.
    std::vector<std::string> checks() const
    {
        std::vector<std::string> result;
        for (const auto& shown : prompts.shown) {
            if (shown.kind == "check")
                result.push_back(shown.request.text);
        }
        return result;
    }

    MemoryStore store;
    ScriptedPrompts prompts;
    FakeDesktop desktop;
    FixedClock clock{DateTime{{2024, 1, 15}, 9, 30, 0}};
    int quits = 0;
    bool created = false;

private:
    std::unique_ptr<MorventSession> m_session;
    std::unique_ptr<TMorventForm> m_form;
};

// The lines a list box shows, top to bottom.
inline QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace morvent::test
