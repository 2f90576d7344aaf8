// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QWidget>

class QPushButton;
class QTabWidget;

namespace morvent {

class TMainPage;
class TOptionsPage;
class TOtherPage;
class TPageBuilder;

// The settings window: a notebook of three pages over a row of buttons. It shows
// the session's state in its controls and hands every edit to the session; the
// pages and controls are public so that tests reach them.
class TMorventForm : public QWidget {
    Q_OBJECT

public:
    explicit TMorventForm(MorventSession& session, QWidget* parent = nullptr);

    MorventSession& session() { return m_session; }

    // Switches the tooltips of the window off (during a drawing) and on again.
    void setHintsEnabled(bool on);

    // Puts the whole state of the session into the controls.
    void ShowState();

    QTabWidget* Notebook;
    TMainPage* MainPage;
    TOptionsPage* OptionsPage;
    TOtherPage* OtherPage;

    // Below the notebook.
    QPushButton* DrawButton;
    QPushButton* DefaultReturnButton;
    QPushButton* HelpButton;
    QPushButton* QuitButton;

    void QuitButtonClick();

protected:
    // Enter anywhere in the window draws, presses with other buttons reach the
    // session, and hints stay hidden while they are switched off.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateButtonRow(const TPageBuilder& build);
    void ConnectHandlers();
    void SetTabOrder();
    void ShowEnabledStates();

    MorventSession& m_session;
    bool m_hintsEnabled = true;
    bool m_shown = false;
};

} // namespace morvent
