// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the settings window, read through Qt's
// accessibility interfaces.
#include "ui/aboutbox.h"
#include "ui/addholidayform.h"
#include "ui/addspecialdayform.h"
#include "ui/controls.h"
#include "ui/delholidayform.h"
#include "ui/fontsamples.h"
#include "ui/helpviewer.h"
#include "ui/holidayform.h"
#include "ui/specialdayform.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTabWidget>

namespace morvent {
namespace {

using test::WindowTest;

// Every control of a shown window that Tab reaches.
void ExpectNamedControls(QWidget& window, int page)
{
    // The search is recursive and also returns dialogs parented to the window together with their
    // contents, hence the window() test below.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Controls on notebook pages that are not current count as invisible and are skipped here.
        // A widget with a focus proxy hands its focus to another widget.
        if (!widget->isVisible() || widget->window() != &window || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy())
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        const std::string where = window.windowTitle().toStdString() + ": " + widget->objectName().toStdString() +
                                  " (" + widget->metaObject()->className() + ") on page " + std::to_string(page);
        // A fatal failure leaves only this helper: the rest of this window goes unchecked, while
        // the calling test carries on with the next one.
        ASSERT_NE(face, nullptr) << where;
        EXPECT_NE(face->role(), QAccessible::NoRole) << where;
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << where;
        // A hint is optional, but where there is one the description has to repeat it word for
        // word.
        if (!widget->toolTip().isEmpty()) {
            EXPECT_EQ(face->text(QAccessible::Description), widget->toolTip()) << where;
        }
    }
}

TEST_F(WindowTest, EveryFocusableControlHasARoleANameAndItsHintAsDescription)
{
    auto& form = window();
    for (int page = 0; page < form.Notebook->count(); ++page) {
        // Only the current page's controls are visible, so each page is brought to the front
        // before it is checked.
        form.Notebook->setCurrentIndex(page);
        ExpectNamedControls(form, page);
    }
    auto& lists = *form.OptionsPage->DayLists;
    TAboutBox about(&form);
    HelpViewer help(&form);
    // These dialogs are checked apart from the main window, whose pass leaves out widgets
    // belonging to another window. Page -1 in a failure message marks a dialog, which has no
    // notebook page.
    for (QWidget* dialog : std::initializer_list<QWidget*>{lists.HolidayForm, &lists.HolidayForm->AddHolidayForm(),
                                                           &lists.HolidayForm->DelHolidayForm(), lists.SpecialdayForm,
                                                           lists.SpecialdayForm->AddSpecialdayForm, &about, &help}) {
        // Has to come first: in a hidden dialog the helper would skip every control and check
        // nothing. show() returns at once, so no event loop has to be ended.
        dialog->show();
        ExpectNamedControls(*dialog, -1);
        dialog->hide();
    }
}

TEST_F(WindowTest, PreviewsAndFontSamplesAreNamedByWhatTheyShow)
{
    auto& main = *window().MainPage;
    // Pictures carry no text of their own, so the tooltip is what the name is compared with.
    for (QWidget* image : std::initializer_list<QWidget*>{
             main.LineDrawTop, main.LineDrawLeft, main.LineDrawCenter, main.LineDrawRight, main.LineDrawBottom,
             main.FontSamples->FontTestPanel, main.FontSamples->FontYearMonthPanel, main.FontSamples->FontDayPanel,
             main.FontSamples->FontDayofWeekPanel}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), image->toolTip()) << image->objectName().toStdString();
    }
}

} // namespace
} // namespace morvent
