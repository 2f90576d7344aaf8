// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpviewer.h"

#include "session/session.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// The topics live in a static library; without this the linker would drop them.
static void InitHelpResources()
{
    // Q_INIT_RESOURCE declares a function by name, so it has to be expanded outside every
    // namespace; that is why this helper stands before namespace morvent opens.
    Q_INIT_RESOURCE(help);
}

namespace morvent {
namespace {

// Context numbers with a topic, in the order the contents list them.
constexpr int kContexts[] = {10, 11, 12, kCalendarSourcesHelp, 14, 16};

// The context number replaces %1, so 10 gives qrc:/help/topic-10.html with the untranslated
// pattern. A translation must keep the %1, or all topics would share one address. The constructor
// alone calls this, so the language in force at that moment stays for the life of the window.
QUrl TopicUrl(int context)
{
    // Each language has its own pages; the translation names where they are.
    return QUrl(HelpViewer::tr("qrc:/help/topic-%1.html", "the help pages in this language").arg(context));
}

} // namespace

// Reads all topics first, because the contents list is filled from m_topics, then builds the two
// pages and connects them. Qt::Window keeps this a window of its own even when it has a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    InitHelpResources();
    setWindowTitle(QStringLiteral("Morvent"));
    resize(600, 520);

    for (const int context : kContexts) {
        Topic topic;
        topic.context = context;
        topic.url = TopicUrl(context);
        // The text browser wants qrc:/help/topic-10.html, but QFile wants :/help/topic-10.html, so
        // the path of the URL gets a colon in front.
        QFile file(QLatin1Char(':') + topic.url.path());
        if (file.open(QIODevice::ReadOnly)) {
            // This document is only a parser: it yields the page's title and its plain text, so
            // that a search does not match HTML markup.
            QTextDocument document;
            document.setHtml(QString::fromUtf8(file.readAll()));
            topic.title = document.metaInformation(QTextDocument::DocumentTitle);
            topic.text = document.toPlainText();
        }
        // A page that cannot be opened or has no title stays in the list under its number, such as
        // "14".
        if (topic.title.isEmpty())
            topic.title = QString::number(context);
        m_topics.push_back(topic);
    }

    // The contents: a search box over the list of topics.
    m_contentsPage = new QWidget(this);
    auto* contentsLayout = new QVBoxLayout(m_contentsPage);
    contentsLayout->addWidget(new QLabel(tr("請輸入要找的字（&S）："), m_contentsPage));
    m_search = new QLineEdit(m_contentsPage);
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(tr("檢索"));
    contentsLayout->addWidget(m_search);
    contentsLayout->addWidget(new QLabel(tr("項目："), m_contentsPage));
    m_list = new QListWidget(m_contentsPage);
    contentsLayout->addWidget(m_list, 1);
    auto* contentsButtons = new QHBoxLayout;
    contentsButtons->addStretch(1);
    auto* showButton = new QPushButton(tr("顯示（&D）"), m_contentsPage);
    auto* closeButton = new QPushButton(tr("關閉"), m_contentsPage);
    closeButton->setObjectName(QStringLiteral("ContentsCloseButton"));
    contentsButtons->addWidget(showButton);
    contentsButtons->addWidget(closeButton);
    contentsLayout->addLayout(contentsButtons);
    // The captions name the search box and the list for a screen reader.
    if (auto* label = qobject_cast<QLabel*>(contentsLayout->itemAt(0)->widget()))
        label->setBuddy(m_search);
    // Index 2 counts the layout's items from the top: search caption 0, search box 1, list caption
    // 2. A widget inserted above shifts these numbers, and if a cast then finds no label, the
    // buddy is silently left unset.
    if (auto* label = qobject_cast<QLabel*>(contentsLayout->itemAt(2)->widget()))
        label->setBuddy(m_list);
    // A list's interface does not ask its caption for the name.
    m_list->setAccessibleName(tr("項目"));

    for (const auto& topic : m_topics) {
        auto* item = new QListWidgetItem(topic.title, m_list);
        // The row carries its context number, so filter and openItem find the topic by number and
        // not by row.
        item->setData(Qt::UserRole, topic.context);
    }
    // With a row current from the start, Enter and the show button work before anything is chosen.
    m_list->setCurrentRow(0);

    // A topic, with the way back to the contents.
    m_topicPage = new QWidget(this);
    auto* topicLayout = new QVBoxLayout(m_topicPage);
    auto* topicButtons = new QHBoxLayout;
    auto* contentsButton = new QPushButton(tr("目錄（&C）"), m_topicPage);
    auto* backButton = new QPushButton(tr("上一頁（&B）"), m_topicPage);
    auto* topicCloseButton = new QPushButton(tr("關閉"), m_topicPage);
    topicCloseButton->setObjectName(QStringLiteral("HelpCloseButton"));
    topicButtons->addWidget(contentsButton);
    topicButtons->addWidget(backButton);
    topicButtons->addStretch(1);
    topicButtons->addWidget(topicCloseButton);
    topicLayout->addLayout(topicButtons);
    m_view = new QTextBrowser(m_topicPage);
    m_view->setOpenExternalLinks(true);
    m_view->setAccessibleName(tr("註解的內容"));
    topicLayout->addWidget(m_view, 1);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_contentsPage);
    m_pages->addWidget(m_topicPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    connect(m_search, &QLineEdit::textChanged, this, &HelpViewer::filter);
    // Enter opens the first match, since filter makes that the current item. With no match the
    // current item is null and openItem does nothing.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { openItem(m_list->currentItem()); });
    connect(m_list, &QListWidget::itemActivated, this, &HelpViewer::openItem);
    connect(showButton, &QPushButton::clicked, this, [this] { openItem(m_list->currentItem()); });
    connect(closeButton, &QPushButton::clicked, this, &HelpViewer::quit);
    connect(topicCloseButton, &QPushButton::clicked, this, &HelpViewer::quit);
    // Escape closes the help wherever its focus is, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &HelpViewer::quit);
    connect(contentsButton, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(backButton, &QPushButton::clicked, m_view, &QTextBrowser::backward);
    connect(m_view, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    // backwardAvailable reports only later changes, so the button's first state is set by hand.
    backButton->setEnabled(false);
}

std::vector<int> HelpViewer::contexts()
{
    return {std::begin(kContexts), std::end(kContexts)};
}

// A known number loads its page before the topic page is turned up. Any other number, such as 13,
// falls back to the contents. Both ways end in bringUp, so the window also appears when it was
// closed or covered.
void HelpViewer::showContext(int context)
{
    const auto topic = std::find_if(m_topics.begin(), m_topics.end(),
                                    [context](const Topic& t) { return t.context == context; });
    if (topic == m_topics.end()) {
        showContents();
        return;
    }
    m_view->setSource(topic->url);
    m_pages->setCurrentWidget(m_topicPage);
    bringUp();
}

void HelpViewer::showContents()
{
    m_pages->setCurrentWidget(m_contentsPage);
    bringUp();
    // The words of the last search and the filtered list are kept; selecting the text lets new
    // typing replace them.
    m_search->setFocus();
    m_search->selectAll();
}

// The window does not set the delete-on-close attribute, so closing only hides it. The topics, the
// search words and the browser's history remain for the next call.
void HelpViewer::quit()
{
    close();
}

// The hook holds a plain pointer to this window, so it must not be called after the window is
// destroyed.
HelpHook HelpViewer::hook()
{
    return [this](int context) { showContext(context); };
}

void HelpViewer::call(HelpCommand command, int number)
{
    // Only Context uses the number; the other commands ignore it.
    switch (command) {
    case HelpCommand::Context:
        showContext(number);
        break;
    case HelpCommand::Finder:
        showContents();
        break;
    case HelpCommand::Quit:
        quit();
        break;
    }
}

int HelpViewer::currentContext() const
{
    if (contentsShown())
        return 0;
    // The answer comes from the page the browser is on, not from the last showContext, so it
    // follows links and the back button. A page that is not in m_topics gives 0.
    const QUrl source = m_view->source();
    for (const auto& topic : m_topics) {
        if (topic.url == source)
            return topic.context;
    }
    return 0;
}

bool HelpViewer::contentsShown() const
{
    return m_pages->currentWidget() == m_contentsPage;
}

QStringList HelpViewer::listedTitles() const
{
    QStringList titles;
    for (int row = 0; row < m_list->count(); ++row) {
        if (!m_list->item(row)->isHidden())
            titles << m_list->item(row)->text();
    }
    return titles;
}

void HelpViewer::filter(const QString& words)
{
    // Words are split at spaces, and a topic stays only if each word occurs in its title or its
    // text, in any order and case. For "font sunday", one word may be in the title and the other
    // in the text. An empty search leaves no words, so match stays true and the whole list
    // returns.
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        auto* item = m_list->item(row);
        const int context = item->data(Qt::UserRole).toInt();
        // Each row was made from an entry of m_topics, and neither changes after the constructor,
        // so the search finds its topic and the result is used without a check. Code that adds
        // rows must keep this true.
        const auto topic = std::find_if(m_topics.begin(), m_topics.end(),
                                        [context](const Topic& t) { return t.context == context; });
        bool match = true;
        for (const auto& word : wanted) {
            match = match && (topic->title.contains(word, Qt::CaseInsensitive) ||
                              topic->text.contains(word, Qt::CaseInsensitive));
        }
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    // When nothing matches, first is null and this clears the current item, so that Enter cannot
    // open a hidden row.
    m_list->setCurrentItem(first);
}

void HelpViewer::openItem(QListWidgetItem* item)
{
    if (item && !item->isHidden())
        showContext(item->data(Qt::UserRole).toInt());
}

void HelpViewer::bringUp()
{
    // show() alone would leave an already visible window behind others, so it is also raised and
    // asks for the keyboard focus.
    show();
    raise();
    activateWindow();
}

} // namespace morvent
