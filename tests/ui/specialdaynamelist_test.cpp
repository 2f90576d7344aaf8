// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addspecialdayform.h"
#include "ui/specialdayform.h"

#include "support/scriptedprompts.h"
#include "support/specialdayrecords.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using test::Record;

// The special-day editor on the screen with some records, its name dialog
// confirming the name it proposes.
class NameListTest : public ::testing::Test {
protected:
    void open(int records)
    {
        std::vector<TSpecialDay> list;
        for (int i = 1; i <= records; ++i)
            list.push_back(Record("名" + std::to_string(i)));
        table = test::Table(list);
        form.AddSpecialdayForm->setModalHook([this](TAddSpecialdayForm& dialog) {
            ++nameDialogs;
            dialog.OKButtonClick();
        });
        form.FormShow();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QComboBox* list() const { return form.SpecialComboBox; }
    QPoint listCentre() const { return list()->mapTo(&form, list()->rect().center()); }

    TSpecialDayTable table{};
    test::ScriptedPrompts prompts;
    test::FixedClock clock{Date{2024, 4, 8}};
    TSpecialdayForm form{table, prompts, clock};
    int nameDialogs = 0;
};

// The mouse's events go through the window, as the display server's do: the
// first click drops the list down and the second lands on what lies there then.
TEST_F(NameListTest, DoubleClickAddsARecord)
{
    open(3);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, listCentre());
    EXPECT_TRUE(QTest::qWaitFor([this] { return nameDialogs > 0; }, 2000));
    EXPECT_EQ(nameDialogs, 1);
    EXPECT_EQ(list()->count(), 4);
    EXPECT_EQ(list()->currentText(), QStringLiteral("新的1"));
    EXPECT_FALSE(list()->view()->isVisible());
}

TEST_F(NameListTest, OneClickDropsTheListDownAndAddsNothing)
{
    open(3);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, listCentre());
    EXPECT_TRUE(QTest::qWaitFor([this] { return list()->view()->isVisible(); }, 2000));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    EXPECT_EQ(nameDialogs, 0);
    EXPECT_EQ(list()->count(), 3);
    list()->hidePopup();
}

// Thirty names drop down as five lines below the box, not as a column over it.
TEST_F(NameListTest, DropsDownFiveLines)
{
    open(30);
    list()->showPopup();
    QAbstractItemView* view = list()->view();
    ASSERT_TRUE(view->isVisible());
    const int line = view->visualRect(view->model()->index(0, 0)).height();
    ASSERT_GT(line, 0);
    EXPECT_GE(view->viewport()->height(), 5 * line) << QApplication::style()->name().toStdString();
    EXPECT_LT(view->viewport()->height(), 6 * line) << QApplication::style()->name().toStdString();
    const QPoint listBottom = list()->mapToGlobal(QPoint(0, list()->height()));
    EXPECT_GE(view->window()->geometry().top(), listBottom.y() - 1);
    list()->hidePopup();
}

} // namespace
} // namespace morvent
