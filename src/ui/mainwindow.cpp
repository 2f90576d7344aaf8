// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "platform/keycodes.h"
#include "ui/appicon.h"
#include "ui/controls.h"
#include "ui/daylistcontrols.h"
#include "ui/helpviewer.h"
#include "ui/mainpage.h"
#include "ui/mousebutton.h"
#include "ui/optionspage.h"
#include "ui/otherpage.h"
#include "ui/pagebuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace morvent {

// Puts the three settings pages and a row of four buttons into one window of fixed size, and
// passes what the user does on to the session. The pages and buttons are built first, then
// connected, then filled by ShowState, and only then is the last used page brought to the front.
// An event filter on the whole application handles Enter, tooltips and mouse presses before the
// controls get them. The first showing centres the window and starts the session's own start-up
// work, and closing asks the session for leave first.
TMorventForm::TMorventForm(MorventSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session)
{
    setObjectName(QStringLiteral("MorventForm"));
    setWindowTitle(QStringLiteral("Morvent"));
    setWindowIcon(MorventIcon());
    const TPageBuilder build(*this);

    Notebook = TPageBuilder::Named(new QTabWidget(this), "Notebook");
    MainPage = new TMainPage(session, build);
    OptionsPage = new TOptionsPage(session, build, *this);
    OtherPage = new TOtherPage(session, build);
    Notebook->addTab(MainPage, tr("主畫面（&M）"));
    Notebook->addTab(OptionsPage, tr("附加項目  （&O）"));
    Notebook->addTab(OtherPage, tr("其他  （&E）"));
    CreateButtonRow(build);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(build.Scaled(7));
    buttons->addWidget(DrawButton, 89);
    buttons->addWidget(DefaultReturnButton, 89);
    buttons->addWidget(HelpButton, 65);
    buttons->addWidget(QuitButton, 65);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(build.Scaled(7));
    layout->addWidget(Notebook);
    layout->addLayout(buttons);
    // A fixed border: the window is as large as its contents need, no more.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectHandlers();
    SetTabOrder();
    ShowState();
    // Selected before the connection below is made, so that restoring the page is not reported to
    // the session as leaving one.
    Notebook->setCurrentIndex(m_session.settings.LastModifiedPage);
    // The notebook tells only the page it changed to; the page it left is kept here.
    connect(Notebook, &QTabWidget::currentChanged, this, [this, left = Notebook->currentIndex()](int page) mutable {
        // Starting on page 0, a change to page 2 reports 0, and a further change to page 1 reports
        // 2. LastModifiedPage could not serve here: the handler connected earlier in
        // ConnectHandlers has already set it to the new page.
        m_session.TabbedNotebook1Change(left);
        left = page;
    });
    DrawButton->setFocus();

    // The window sees key presses before its controls, and its tooltips can be
    // switched off during a drawing.
    qApp->installEventFilter(this);
}

void TMorventForm::CreateButtonRow(const TPageBuilder& build)
{
    DrawButton = build.Named(new QPushButton(tr("描畫(&D)"), this), "DrawButton",
                             tr("在桌面上描畫出月曆（用右鈕來畫）"));
    // This window is a plain QWidget, so there is no QDialog to send Enter to the default button;
    // eventFilter deals with that key.
    DrawButton->setDefault(true);
    DefaultReturnButton = build.Named(new QPushButton(tr("返回原處(&R)"), this), "DefaultReturnButton",
                                      tr("將桌面返回原來狀況。按右鈕利用附加機能來返回"));
    HelpButton = build.Named(new QPushButton(tr("註解  (&H)"), this), "HelpButton", tr("顯示註解（用右鈕能檢索項目）"));
    QuitButton = build.Named(new QPushButton(tr("結束(&Q)"), this), "QuitButton", tr("結束Morvent"));
    // The same numbers are the stretch factors of the button row in the constructor, so the two
    // places should change together.
    const std::array<std::pair<QPushButton*, int>, 4> widths{
        {{DrawButton, 89}, {DefaultReturnButton, 89}, {HelpButton, 65}, {QuitButton, 65}}};
    for (const auto& [button, width] : widths) {
        // The wider of the two wins, so a long translated caption is not cut off: with a scaled
        // width of 65 and a hint of 80, the button gets 80.
        button->setMinimumSize(std::max(build.Scaled(width), button->sizeHint().width()), build.Scaled(33));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

void TMorventForm::ConnectHandlers()
{
    connect(MainPage, &TMainPage::enabledStatesChanged, this, &TMorventForm::ShowEnabledStates);
    // Another monitor changes the picker's shape and may change the position ranges, and
    // UpdateLayoutPicker redoes both.
    connect(OtherPage, &TOtherPage::monitorChanged, MainPage,
            [this] { MainPage->UpdateLayoutPicker(m_session.settings.CalendarType); });
    connect(OtherPage, &TOtherPage::nationalHolidaysChanged, OptionsPage->DayLists, &TDayListControls::FillHolidayList);
    connect(Notebook, &QTabWidget::currentChanged, this,
            [this](int page) { m_session.settings.LastModifiedPage = page; });
    connect(DrawButton, &QPushButton::clicked, this, [this] { m_session.DrawButtonClick(false); });
    connect(DefaultReturnButton, &QPushButton::clicked, this, [this] { m_session.DefaultReturnButtonClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { m_session.HelpButtonClick(Notebook->currentIndex()); });
    connect(QuitButton, &QPushButton::clicked, this, &TMorventForm::QuitButtonClick);
    // F1 asks for the help of the page in front, as the help button does.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // Within the calendar sources, their own topic.
    connect(help, &QShortcut::activated, this, [this] {
        // With no focused widget, focusWidget returns null and isAncestorOf answers false, so the
        // page's help is shown.
        if (OtherPage->SourceGroupBox->isAncestorOf(focusWidget()))
            m_session.ShowHelp(kCalendarSourcesHelp);
        else
            m_session.HelpButtonClick(Notebook->currentIndex());
    });
}

void TMorventForm::SetTabOrder()
{
    std::vector<QWidget*> order{Notebook->tabBar()};
    for (const std::vector<QWidget*>& page : {MainPage->tabOrder(), OptionsPage->tabOrder(), OtherPage->tabOrder()})
        order.insert(order.end(), page.begin(), page.end());
    order.insert(order.end(), {DrawButton, DefaultReturnButton, HelpButton, QuitButton});
    // Qt needs the pairs as a chain from front to back, each one starting with the widget that
    // ended the pair before.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TMorventForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again, for instance when a hidden window is shown once more; the placing
    // and the session's FormShow must happen once only.
    if (m_shown)
        return;
    m_shown = true;
    if (QScreen* screen = this->screen()) {
        // Centres the frame, title bar included, within the part of the screen that taskbars leave
        // free.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    DrawButton->setFocus();
    // Once the window is up, so that a question about the Startup shortcut
    // appears over it.
    QTimer::singleShot(0, this, [this] { m_session.FormShow(); });
}

void TMorventForm::setHintsEnabled(bool on)
{
    m_hintsEnabled = on;
    // Removes a tooltip that is already up; the filter only holds back new ones.
    if (!on)
        QToolTip::hideText();
}

// Being installed on the application, this filter is offered the events of all its objects, so it
// first lets through whatever is not a widget of this window, such as the controls of an open
// dialog.
bool TMorventForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_hintsEnabled)
            return true;
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        // The key goes first to the focused control and then up its parents; act once.
        QWidget* focus = focusWidget();
        if (widget != (focus ? focus : this))
            break;
        // A focused preview or sample takes Enter as its own choice.
        if (widget->focusPolicy() != Qt::NoFocus && qobject_cast<TClickLabel*>(widget))
            break;
        // A held key is swallowed, so that it acts once and not at every repeat.
        if (key->isAutoRepeat())
            return true;
        // A focused button takes Enter as its own click, as on any dialog.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        // The key still travels on to the focused control after the session has had it.
        m_session.FormKeyDown(KeyEnter);
        break;
    }
    case QEvent::MouseButtonPress: {
        // A push button's clicked signal comes from the left button only, so the session learns of
        // other mouse buttons here. The press is not used up, and a left press still ends in
        // clicked.
        const MouseButton button = ButtonOf(*static_cast<QMouseEvent*>(event));
        if (watched == DrawButton)
            m_session.DrawButtonMouseDown(button);
        else if (watched == DefaultReturnButton)
            m_session.DefaultReturnButtonMouseDown(button);
        else if (watched == HelpButton)
            m_session.HelpButtonMouseDown(button);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TMorventForm::ShowState()
{
    OptionsPage->ShowState();
    OtherPage->ShowState();
    MainPage->ShowState();
    // Comes last, once all the pages show the session's values.
    ShowEnabledStates();
}

void TMorventForm::ShowEnabledStates()
{
    OptionsPage->ShowEnabledStates();
    MainPage->ShowEnabledStates();
}

void TMorventForm::QuitButtonClick()
{
    m_session.QuitButtonClick();
    // Leads to closeEvent, where the session can still refuse.
    close();
}

void TMorventForm::closeEvent(QCloseEvent* event)
{
    // A window already closed is not closed twice.
    if (!isVisible()) {
        QWidget::closeEvent(event);
        return;
    }
    if (!m_session.FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Reached only when the session has agreed to the closing; a refusal returns above and leaves
    // the window open.
    m_session.FormClose(Notebook->currentIndex());
    event->accept();
}

} // namespace morvent
