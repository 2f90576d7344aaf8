// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTextBrowser;

namespace morvent {

// The help topic of the user's own calendars, beside the topics of the pages
// (10 to 12) and of the two day dialogs (14, 16).
constexpr int kCalendarSourcesHelp = 18;

enum class HelpCommand;

// How windows ask for the topic of a context number (10, 11, 12: the settings
// window's pages; 14: special days; 16: holidays).
using HelpHook = std::function<void(int context)>;

// The program's help: a window titled "Morvent" with one HTML topic per context
// number, compiled into the program, and a contents page that lists every topic
// and filters the list by the words typed into its search box.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the topic of a context number; one without a topic opens the contents.
    void showContext(int context);
    // The contents page with its search box.
    void showContents();
    // The program no longer needs its help: the window closes.
    void quit();

    // A HelpHook that shows topics in this window.
    HelpHook hook();
    // The program's help call: a topic by context number, the contents, or quit.
    void call(HelpCommand command, int number);

    // The context numbers that have a topic, in contents order.
    static std::vector<int> contexts();
    // The topic shown now, 0 on the contents page.
    int currentContext() const;
    bool contentsShown() const;
    // Titles of the topics the contents list shows now.
    QStringList listedTitles() const;

    QLineEdit* searchBox() const { return m_search; }
    QTextBrowser* topicView() const { return m_view; }

private:
    struct Topic {
        int context = 0;
        QUrl url;
        QString title;
        QString text; // plain text, for the search
    };

    void filter(const QString& words);
    void openItem(QListWidgetItem* item);
    void bringUp();

    std::vector<Topic> m_topics;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_contentsPage = nullptr;
    QWidget* m_topicPage = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_view = nullptr;
};

} // namespace morvent
