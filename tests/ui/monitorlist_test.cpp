// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor drop-down on the third page, chosen with real key presses: the
// choice is stored, and the position bars and the layout picker take the
// chosen monitor's size.
#include "ui/controls.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace morvent {
namespace {

// Shares a desktop of three monitors whose rectangles are left, top, right, bottom within one
// 1000×700 picture, so DP-1 at {300, 200, 900, 600} measures 600×400. The flag after each
// rectangle marks the primary monitor.
class MonitorListTest : public test::WindowTest {
protected:
    MonitorListTest()
    {
        desktop.rect = {0, 0, 1000, 700};
        desktop.spans = true;
        desktop.monitorList = {{"DP-1", {300, 200, 900, 600}, true},
                               {"HDMI-1", {0, 250, 300, 450}, false},
                               {"HDMI-2", {400, 0, 800, 200}, false}};
    }
    // Turns to the third tab before handing out the box, since a widget on a hidden page cannot
    // take the focus that the key presses rely on.
    QComboBox* list()
    {
        auto& form = window();
        form.Notebook->setCurrentIndex(2);
        return form.OtherPage->MonitorComboBox;
    }
    QStringList items()
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->itemText(i);
        return texts;
    }
};

TEST_F(MonitorListTest, ListsTheMonitorsByNameAndSizeAndMovesTheCalendar)
{
    QComboBox* box = list();
    // Three monitors give four entries: the first stands for whichever monitor is primary, so DP-1
    // is listed again under its own name.
    EXPECT_EQ(items(), (QStringList{QStringLiteral("主螢幕（600×400）"), QStringLiteral("DP-1（600×400）・主螢幕"),
                                    QStringLiteral("HDMI-1（300×200）"), QStringLiteral("HDMI-2（400×200）")}));
    EXPECT_TRUE(box->isEnabled());
    auto& page = *window().MainPage;
    EXPECT_EQ(page.LineDrawShape->heightForWidth(600), 400);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(box->currentText(), QStringLiteral("HDMI-2（400×200）"));
    EXPECT_EQ(stored("CalendarMonitor"), "HDMI-2");
    // The left edge of HDMI-2 within the whole picture.
    EXPECT_EQ(session().wallpaper.monitorLeft, 400);
    // The bars reach across the monitor chosen, not the whole picture.
    EXPECT_EQ(page.PosXScrollBar->maximum(), session().PosXRange(session().settings.CalendarType).max);
    EXPECT_LE(page.PosXScrollBar->maximum(), 400);
    EXPECT_LE(page.PosYScrollBar->maximum(), 200);
    // The picker keeps the chosen monitor's proportions: 600 * 200 / 400 = 300, where DP-1 gave
    // 600 * 400 / 600 = 400.
    EXPECT_EQ(page.LineDrawShape->heightForWidth(600), 300);

    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(stored("CalendarMonitor"), "");
    // Back on the first entry, the primary DP-1 supplies the left edge again.
    EXPECT_EQ(session().wallpaper.monitorLeft, 300);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MonitorListTest, AMonitorNotConnectedKeepsItsPlaceAndThePrimaryStandsIn)
{
    // Stored before the first call to list(), so the name is already there when the box is read.
    WriteSetting(store, "CalendarMonitor", "DVI-0");
    QComboBox* box = list();
    EXPECT_EQ(box->currentText(), QStringLiteral("DVI-0（未連接，現在畫在主螢幕上）"));
    // The item's data holds the bare name, without the note shown in its text.
    EXPECT_EQ(box->currentData().toString(), QStringLiteral("DVI-0"));
    EXPECT_EQ(session().wallpaper.monitorLeft, 300);
    // Drawing on the primary meanwhile must not overwrite the stored choice.
    EXPECT_EQ(stored("CalendarMonitor"), "DVI-0");
}

TEST_F(MonitorListTest, OneMonitorHasNothingToChoose)
{
    // With no monitors listed, the single entry takes its size from desktop.rect, 1000×700.
    desktop.spans = false;
    desktop.monitorList.clear();
    QComboBox* box = list();
    EXPECT_EQ(items(), QStringList{QStringLiteral("主螢幕（1000×700）")});
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(window().OtherPage->MonitorLabel->isEnabled());
}

} // namespace
} // namespace morvent
