// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/sessionfixture.h"
#include "support/widgets.h"
#include "ui/daylistcontrols.h"
#include "ui/mainpage.h"
#include "ui/mainwindow.h"
#include "ui/optionspage.h"
#include "ui/otherpage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvent::test {

// A settings window over a session on a fake 1024 by 768 desktop without a
// wallpaper, the store after its first run, today 15 January 2024. Tests change
// the store first; the window is made on first use, shown offscreen in the test
// program's one application.
class WindowTest : public SessionFixture {
protected:
    WindowTest()
    {
        desktop.rect = {0, 0, 1024, 768};
        desktop.set("Wallpaper", "");
        desktop.set("TileWallPaper", "0");
        desktop.set("WallpaperStyle", "0");
        firstRun();
        // A user who declined the Startup shortcut for good: no question at the first showing.
        WriteSetting(store, "StartupCheck", "1");
    }

    TMorventForm& window()
    {
        if (!m_form) {
            created = create();
            m_form = std::make_unique<TMorventForm>(SessionFixture::session());
            m_form->show();
        }
        return *m_form;
    }

    MorventSession& session()
    {
        window();
        return SessionFixture::session();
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

    bool created = false;

private:
    std::unique_ptr<TMorventForm> m_form;
};

} // namespace morvent::test
