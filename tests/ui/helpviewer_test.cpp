// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpviewer.h"

#include "support/casename.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace morvent {
namespace {

// Each context number, the title of its topic and a control its text explains.
struct TopicCase {
    const char* description;
    int context;
    QString title;
    QString mentions;
};

// Lets GoogleTest print a failing parameter as its context number instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const TopicCase& c)
{
    return out << c.context;
}

class HelpTopics : public ::testing::TestWithParam<TopicCase> {};

TEST_P(HelpTopics, ContextOpensItsTopic)
{
    const auto& c = GetParam();
    HelpViewer help;
    help.showContext(c.context);

    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Morvent"));
    EXPECT_FALSE(help.contentsShown());
    EXPECT_EQ(help.currentContext(), c.context);
    // The topic's name is read from the loaded page, since the window title stays the same for all
    // topics.
    EXPECT_EQ(help.topicView()->documentTitle(), c.title);
    EXPECT_TRUE(help.topicView()->toPlainText().contains(c.mentions)) << c.mentions.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, HelpTopics,
    ::testing::Values(TopicCase{"main page", 10, QStringLiteral("主畫面"), QStringLiteral("全部是同樣字形")},
                      TopicCase{"options page", 11, QStringLiteral("附加項目"), QStringLiteral("星期變小點")},
                      TopicCase{"other page", 12, QStringLiteral("其他"), QStringLiteral("不進行春分，秋分的自動計算")},
                      TopicCase{"special days", 14, QStringLiteral("特別日的設定"),
                                QStringLiteral("在特別日當日顯示對話方塊")},
                      TopicCase{"holidays", 16, QStringLiteral("假日的設定"), QStringLiteral("將今天設為假日")}),
    test::CaseName{});

TEST(HelpViewer, EveryContextHasATopicAndTheContentsListThemAll)
{
    HelpViewer help;
    // The comparison fixes the order too: the fourth number here belongs to the fourth title
    // listed below.
    EXPECT_EQ(help.contexts(), (std::vector<int>{10, 11, 12, kCalendarSourcesHelp, 14, 16}));
    help.showContents();
    EXPECT_TRUE(help.contentsShown());
    // 0 stands for no open topic, which the link test below relies on to notice a link that leads
    // nowhere.
    EXPECT_EQ(help.currentContext(), 0);
    EXPECT_EQ(help.listedTitles(), (QStringList{QStringLiteral("主畫面"), QStringLiteral("附加項目"),
                                                QStringLiteral("其他"), QStringLiteral("我的行事曆"),
                                                QStringLiteral("特別日的設定"), QStringLiteral("假日的設定")}));
}

TEST(HelpViewer, SearchFiltersByTitleAndText)
{
    HelpViewer help;
    help.showContents();

    // This word is not in the title 其他, so the match must come from the topic's text.
    help.searchBox()->setText(QStringLiteral("startup"));
    EXPECT_EQ(help.listedTitles(), QStringList{QStringLiteral("其他")});

    help.searchBox()->setText(QStringLiteral("假日"));
    EXPECT_TRUE(help.listedTitles().contains(QStringLiteral("假日的設定")));
    // This title does not hold 假日 either; the topic is listed for its text, beside the one found
    // by title.
    EXPECT_TRUE(help.listedTitles().contains(QStringLiteral("附加項目")));

    // Every word must be found.
    help.searchBox()->setText(QStringLiteral("假日 今天設為"));
    // 附加項目 matched the first word alone above, but drops out because its text lacks the second.
    EXPECT_EQ(help.listedTitles(), QStringList{QStringLiteral("假日的設定")});

    help.searchBox()->setText(QStringLiteral("沒有這樣的字"));
    EXPECT_TRUE(help.listedTitles().isEmpty());

    help.searchBox()->clear();
    EXPECT_EQ(help.listedTitles().size(), 6);
}

TEST(HelpViewer, FoundTopicOpensFromTheContents)
{
    HelpViewer help;
    help.showContents();
    help.searchBox()->setText(QStringLiteral("傾斜"));
    ASSERT_EQ(help.listedTitles(), QStringList{QStringLiteral("附加項目")});
    // Emitting the signal directly needs no key event or focus; the one title left in the list is
    // the topic that opens.
    emit help.searchBox()->returnPressed();
    EXPECT_EQ(help.currentContext(), 11);
}

TEST(HelpViewer, UnknownContextOpensTheContents)
{
    HelpViewer help;
    help.showContext(1);
    // A number without a topic still has to bring up the window, so the user is not left with a
    // button that does nothing.
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.contentsShown());
}

// Every link in every topic leads to another topic.
TEST(HelpViewer, LinksLeadToOtherTopics)
{
    HelpViewer help;
    int links = 0;
    for (const int context : HelpViewer::contexts()) {
        help.showContext(context);
        // Links can be relative, so the page's own address is kept before setSource moves the view
        // to another page.
        const QUrl here = help.topicView()->source();
        // The targets are gathered before any is followed, because setSource loads another page
        // into the view while the iterators would still be walking the old text.
        QStringList targets;
        for (auto block = help.topicView()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                // A link with mixed formatting is split into several fragments that carry the same
                // address, so repeats are dropped and each target is followed once per topic.
                if (!href.isEmpty() && !targets.contains(href))
                    targets << href;
            }
        }
        for (const auto& href : targets) {
            ++links;
            help.topicView()->setSource(here.resolved(QUrl(href)));
            EXPECT_NE(help.currentContext(), 0) << context << " links to " << href.toStdString();
            EXPECT_NE(help.currentContext(), context) << context << " links to itself";
        }
    }
    // Without this the test would pass on topics that had no links at all.
    EXPECT_GT(links, 0);
}

TEST(HelpViewer, QuitClosesTheWindow)
{
    HelpViewer help;
    help.showContext(10);
    help.quit();
    EXPECT_FALSE(help.isVisible());
    help.quit(); // closing a closed help is no error
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpViewer, HookShowsTheTopic)
{
    HelpViewer help;
    const HelpHook hook = help.hook();
    // The call alone, with no showContext before it, must act on the viewer that gave out the
    // hook.
    hook(16);
    EXPECT_EQ(help.currentContext(), 16);
}

} // namespace
} // namespace morvent
