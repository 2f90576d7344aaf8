// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace morvent {

class TPageBuilder;
class TRadioGroup;

// The dialog that lists the calendars of Evolution Data Server by name, the
// first selected: Enter or a double click takes the selected one. Its UID, or
// none when cancelled.
std::optional<std::string> PickEdsCalendar(QWidget* owner, const std::vector<TEdsCalendarEntry>& calendars);

// The settings window's other page: tiling, shortcuts, equinox days, national
// holidays, the daily refresh, about.
class TOtherPage : public QWidget {
    Q_OBJECT

public:
    TOtherPage(MorventSession& session, const TPageBuilder& build);

    TRadioGroup* TilePatternGroupBox;
    QGroupBox* ShortcutGroupBox;
    QPushButton* StartUpButton;
    QPushButton* DesktopButton;
    QCheckBox* EquinoxCheckBox;
    QCheckBox* NationalHolidaysCheckBox;
    QCheckBox* RefreshCheckBox;
    QPushButton* AboutButton;
    QLabel* MonitorLabel;
    QComboBox* MonitorComboBox;
    // The user's own calendars: the list and what can be done with the selected one.
    QGroupBox* SourceGroupBox;
    QListWidget* SourceListBox;
    QPushButton* AddFileButton;
    QPushButton* AddFolderButton;
    QPushButton* AddEdsButton;
    QPushButton* SourceColorButton;
    QPushButton* RemoveSourceButton;
    QCheckBox* SourceRemindersCheckBox;

    // The controls that take the keyboard focus, in tab order.
    std::vector<QWidget*> tabOrder() const;

    // Puts the session's state into the page's controls.
    void ShowState();

    void EquinoxCheckBoxClick();
    void NationalHolidaysCheckBoxClick();
    void AboutButtonClick();
    // Fills the monitor list from the desktop and the stored choice.
    void FillMonitorList();
    void MonitorComboBoxChange(int item);
    // Fills the source list from the session, selecting the given line (the
    // nearest one there is).
    void FillSourceList(int selected);
    void AddSourceClick(bool folder);
    void AddEdsButtonClick();
    void RemoveSourceButtonClick();
    void SourceColorButtonClick();
    void SourceRemindersCheckBoxClick(bool on);
    // The buttons and the check box follow the selected source.
    void ShowSourceStates();

signals:
    // The calendar's monitor changed: the positions and the layout picker follow its size.
    void monitorChanged();
    // The national holidays were switched on or off: the holiday list shows them.
    void nationalHolidaysChanged();

private:
    void ConnectHandlers();
    void CreateSourceGroup(const TPageBuilder& build);

    MorventSession& m_session;
};

} // namespace morvent
