// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the user's own calendars on the third page: added through the
// real file dialog, coloured, reminded, removed, each change in the store.
#include "settings/calendarstore.h"
#include "support/drawndays.h"
#include "support/temphome.h"
#include "ui/helpviewer.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace morvent {
namespace {

using test::WhenModalShows;
using ::testing::ElementsAre;
using ::testing::Field;

// The fixture lays out real calendar files in the test's home and drives the page as a user would.
// Results are read back through LoadEventSources() on the store, so a change that reached only the
// widgets would fail.
class SourceListTest : public test::WindowTest {
protected:
    SourceListTest()
    {
        calendars = home.root() / "calendars";
        // This also creates the parent folder, which the file below needs. The comma and the space
        // in the name check that such a path comes back from the store unchanged.
        std::filesystem::create_directories(calendars / "shared, synced");
        // One all-day event on 17 January 2024, the date the drawing test expects to find in the
        // source's colour. The lines end in CRLF as iCalendar requires.
        test::WriteFileText(calendars / "holidays.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                                                        "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Party\r\n"
                                                        "DTSTART;VALUE=DATE:20240117\r\nEND:VEVENT\r\n"
                                                        "END:VCALENDAR\r\n");
    }

    // Each call brings the page to the front, because the controls of a page that is not current
    // are hidden and could not be clicked or focused.
    TOtherPage& page()
    {
        auto& form = window();
        form.Notebook->setCurrentWidget(form.OtherPage);
        return *form.OtherPage;
    }

    // Clicks a button that opens the file dialog and answers it with a path,
    // or cancels it when the path is empty.
    void addThroughDialog(QPushButton* button, const std::filesystem::path& path)
    {
        bool asked = false;
        // The answer has to be arranged before the click, since the click does not return until
        // the dialog is closed. For the same reason the lambda may refer to the local variables.
        WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            asked = true;
            if (path.empty()) {
                dialog->reject();
                return;
            }
            // For a folder the dialog first goes to the parent, so that the folder is an entry
            // that can be selected there.
            if (dialog->fileMode() == QFileDialog::Directory)
                dialog->setDirectory(QString::fromStdString(path.parent_path().string()));
            // accept() is protected in QFileDialog but public in QDialog; the call through the
            // base class below still runs the file dialog's own version.
            dialog->selectFile(QString::fromStdString(path.string()));
            // As the Open button does.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // A button that opened no dialog would otherwise go unnoticed in the cases that expect no
        // change.
        EXPECT_TRUE(asked);
    }

    std::vector<std::string> lines()
    {
        std::vector<std::string> result;
        for (int row = 0; row < page().SourceListBox->count(); ++row)
            result.push_back(page().SourceListBox->item(row)->text().toStdString());
        return result;
    }

    // Holds holidays.ics and the empty folder "shared, synced" once the constructor has run.
    std::filesystem::path calendars;
};

TEST_F(SourceListTest, FilesAndFoldersAreAddedThroughTheFileDialogAndStoredAtOnce)
{
    auto& other = page();
    // With no source there is nothing selected, so the controls that act on a selected source are
    // disabled.
    EXPECT_EQ(other.SourceListBox->count(), 0);
    EXPECT_FALSE(other.RemoveSourceButton->isEnabled());
    EXPECT_FALSE(other.SourceColorButton->isEnabled());
    EXPECT_FALSE(other.SourceRemindersCheckBox->isEnabled());

    const auto file = calendars / "holidays.ics";
    const auto folder = calendars / "shared, synced";
    addThroughDialog(other.AddFileButton, file);
    addThroughDialog(other.AddFolderButton, folder);
    EXPECT_THAT(lines(), ElementsAre(file.string(), folder.string()));
    EXPECT_EQ(other.SourceListBox->currentRow(), 1) << "the new source is selected";
    // Stored as the page changes, with a colour of its own each, reminders off.
    const std::vector<TEventSource> sources = LoadEventSources(store);
    // The checks below index both entries, so a wrong count ends the test here.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].location, file.string());
    EXPECT_EQ(sources[1].location, folder.string());
    EXPECT_NE(sources[0].color, sources[1].color);
    EXPECT_FALSE(sources[0].reminders || sources[1].reminders);
    // The session and the store must agree without any further step such as closing the window.
    EXPECT_EQ(sources, session().eventSources);

    // A cancelled dialog, and a file already listed, add nothing.
    addThroughDialog(other.AddFileButton, {});
    addThroughDialog(other.AddFileButton, file);
    // The list stored before both attempts is the measure: neither may add, reorder or recolour an
    // entry. The selection moves from row 1 to row 0, where the file already stands.
    EXPECT_EQ(LoadEventSources(store), sources);
    EXPECT_EQ(other.SourceListBox->currentRow(), 0) << "the file already listed is selected";

    // What was added is drawn.
    ASSERT_TRUE(session().DrawButtonClick(false));
    // The file's single event is on the 17th, and the folder source is empty, so just that day may
    // bear the first source's colour.
    EXPECT_EQ(test::DaysShowing(session(), {2024, 1, 15}, sources[0].color), (std::set<Date>{{2024, 1, 17}}));
}

TEST_F(SourceListTest, ColourRemindersAndRemovalWorkOnTheSelectedSourceByKeyboard)
{
    // The store is filled before the window is first used, so the page lists these sources when it
    // is shown. The file gone.ics does not exist, yet its source must be listed and editable like
    // the others.
    SaveEventSources(store, {{EventSourceKind::Ics, Rgb(0, 160, 0), false, (calendars / "holidays.ics").string()},
                             {EventSourceKind::Eds, Rgb(255, 0, 0), true, "system-calendar"},
                             {EventSourceKind::Ics, Rgb(0, 0, 255), false, (calendars / "gone.ics").string()}});
    auto& form = window();
    auto& other = page();
    // The Evolution calendar is listed by its UID, marked as reminded.
    ASSERT_EQ(other.SourceListBox->count(), 3);
    EXPECT_THAT(other.SourceListBox->item(1)->text().toStdString(), ::testing::HasSubstr("system-calendar"));
    EXPECT_NE(other.SourceListBox->item(1)->text(), other.SourceListBox->item(1)->toolTip());

    form.activateWindow();
    // Keyboard focus takes effect in the active window only, so the test waits for the activation
    // before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other.SourceListBox->setFocus(Qt::TabFocusReason);
    other.SourceListBox->setCurrentRow(0);
    QTest::keyClick(other.SourceListBox, Qt::Key_Down);
    QTest::keyClick(other.SourceListBox, Qt::Key_Down);
    // Two presses of Down lead from row 0 to row 2, the source that the following steps change.
    ASSERT_EQ(other.SourceListBox->currentRow(), 2);

    // Reminders on by Space on the check box, stored.
    other.SourceRemindersCheckBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other.SourceRemindersCheckBox, Qt::Key_Space);
    EXPECT_TRUE(LoadEventSources(store)[2].reminders);
    EXPECT_TRUE(other.SourceRemindersCheckBox->isChecked());

    // The colour through the program's colour dialog; a cancelled one keeps it.
    prompts.colors = {Rgb(200, 100, 0), std::nullopt};
    other.SourceColorButton->setFocus(Qt::TabFocusReason);
    // The two presses use up the two scripted answers in order: the first sets the colour 200,
    // 100, 0 and the second, nullopt, cancels.
    QTest::keyClick(other.SourceColorButton, Qt::Key_Space);
    QTest::keyClick(other.SourceColorButton, Qt::Key_Space);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "color");
    // Read after the cancelled dialog, so this shows both that the first colour was stored and
    // that the cancel left it alone.
    EXPECT_EQ(LoadEventSources(store)[2].color, Rgb(200, 100, 0));

    // Delete on the list removes the selected source; the Evolution calendar
    // before it is kept as it was.
    other.SourceListBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other.SourceListBox, Qt::Key_Delete);
    // The Evolution calendar is compared in all its fields, since saving the shorter list writes
    // its neighbours again and must not mix them up.
    EXPECT_THAT(LoadEventSources(store),
                ElementsAre(Field(&TEventSource::kind, EventSourceKind::Ics),
                            TEventSource{EventSourceKind::Eds, Rgb(255, 0, 0), true, "system-calendar"}));
    EXPECT_EQ(other.SourceListBox->currentRow(), 1) << "the nearest line is selected";
    EXPECT_EQ(stored("EventSource3"), "") << "the slot left over is emptied";

    // The remove button, by keyboard, down to an empty list.
    other.RemoveSourceButton->setFocus(Qt::TabFocusReason);
    // Two sources are left, so two presses empty the list, after which the button is disabled
    // while it was the one with the focus.
    QTest::keyClick(other.RemoveSourceButton, Qt::Key_Space);
    QTest::keyClick(other.RemoveSourceButton, Qt::Key_Space);
    EXPECT_TRUE(LoadEventSources(store).empty());
    EXPECT_FALSE(other.RemoveSourceButton->isEnabled());
    EXPECT_NE(form.focusWidget(), other.RemoveSourceButton) << "the focus is not left on a disabled button";
    EXPECT_TRUE(desktop.applied.empty()) << "Space on the page's controls does not draw";
}

TEST_F(SourceListTest, AFullListTakesNoMoreSources)
{
    std::vector<TEventSource> full;
    // The red part n gives each source a colour of its own, and the files need not exist for the
    // list to be full.
    for (int n = 0; n < MaxEventSources; ++n)
        full.push_back({EventSourceKind::Ics, Rgb(n, 0, 0), false, "/calendars/" + std::to_string(n) + ".ics"});
    SaveEventSources(store, full);
    auto& other = page();
    EXPECT_EQ(other.SourceListBox->count(), MaxEventSources);
    EXPECT_FALSE(other.AddFileButton->isEnabled());
    EXPECT_FALSE(other.AddFolderButton->isEnabled());
    // A disabled button takes no clicks, so the session is called directly. It has to refuse by
    // itself, with -1 and one beep, and leave the store as it was.
    EXPECT_EQ(session().AddEventSourceClick(false), -1);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(LoadEventSources(store), full);

    // No row was chosen by the test, so this relies on the page selecting one when it fills the
    // list. One removal frees a place and the add buttons return.
    QTest::mouseClick(other.RemoveSourceButton, Qt::LeftButton);
    EXPECT_TRUE(other.AddFileButton->isEnabled());
}

TEST_F(SourceListTest, F1WithinTheSourcesOpensTheirTopic)
{
    auto& form = window();
    auto& other = page();
    HelpViewer help;
    // The lambda refers to a viewer that lives on this test's stack, so help may be called only
    // while the test body runs.
    session().helpCall = [&help](HelpCommand command, int number) { help.call(command, number); };
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other.SourceListBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other.SourceListBox, Qt::Key_F1);
    // The topic follows the focused control: the source list has its own, while the refresh box
    // further down gives 12.
    EXPECT_EQ(help.currentContext(), kCalendarSourcesHelp);
    help.close();
    // The window takes the activation back from the help.
    for (int tries = 0; tries < 50 && QApplication::activeWindow() != &form; ++tries) {
        // Activation depends on the window system and may come late, so it is asked for up to 50
        // times, 10 ms apart, which gives it about half a second.
        form.activateWindow();
        QTest::qWait(10);
    }
    other.RefreshCheckBox->setFocus(Qt::TabFocusReason);
    // Without this check, F1 could be judged with the focus still on the source list.
    ASSERT_EQ(form.focusWidget(), other.RefreshCheckBox);
    QTest::keyClick(other.RefreshCheckBox, Qt::Key_F1);
    EXPECT_EQ(help.currentContext(), 12);
}

} // namespace
} // namespace morvent
