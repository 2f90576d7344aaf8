// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fontsamples.h"

#include "platform/qtconvert.h"
#include "ui/controls.h"
#include "ui/pagebuilder.h"

#include <QGridLayout>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace morvent {

TFontSamples::TFontSamples(MorventSession& session, const TPageBuilder& build, QWidget& page)
    : QObject(&page), m_session(session)
{
    // The common font's sample and button, and the three part samples that lie over
    // them: the weekday sample covers the font button.
    FontTestPanel = build.Named(build.NewPanel(QStringLiteral("'96 Jan 1 2 3"), QFrame::Sunken, &page), "FontTestPanel",
                                tr("已設定好的字形的樣本"));
    FontButton = build.Named(new QPushButton(tr("字形    (&F)"), &page), "FontButton", tr("字形的指定"));
    FontYearMonthPanel = build.Named(build.NewPanel(QStringLiteral("'97"), QFrame::Sunken, &page), "FontYearMonthPanel",
                                     tr("設定好的年月字形樣本（用按鈕設定）"));
    FontDayPanel = build.Named(build.NewPanel(QStringLiteral("1 2 3"), QFrame::Sunken, &page), "FontDayPanel",
                               tr("設定好的日的字形樣本（用按鈕設定）"));
    FontDayofWeekPanel = build.Named(build.NewPanel(QStringLiteral("Sun"), QFrame::Sunken, &page), "FontDayofWeekPanel",
                                     tr("設定好的星期字形樣本（用按鈕設定）"));
    for (QWidget* sample : std::initializer_list<QWidget*>{FontTestPanel, FontButton, FontYearMonthPanel, FontDayPanel,
                                                           FontDayofWeekPanel}) {
        // A large sample font shows cut off inside its panel instead of growing the window.
        sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        sample->setFixedHeight(std::max(build.Scaled(41), FontButton->sizeHint().height()));
    }
    FontDayofWeekPanel->raise();
    // The samples are read out by what they show, not by their sample text.
    for (TClickLabel* sample : {FontTestPanel, FontYearMonthPanel, FontDayPanel, FontDayofWeekPanel})
        sample->setAccessibleName(sample->toolTip());
    CreateLayout(build);

    connect(FontButton, &QPushButton::clicked, this, &TFontSamples::FontButtonClick);
    const std::array<std::pair<TClickLabel*, FontPart>, 3> panels{{{FontYearMonthPanel, FontPart::YearMonth},
                                                                   {FontDayPanel, FontPart::Day},
                                                                   {FontDayofWeekPanel, FontPart::Weekday}}};
    for (const auto& [panel, part] : panels) {
        panel->setKeyboardChoosable();
        const FontPart clicked = part; // clang before 16 cannot capture a structured binding
        connect(panel, &TClickLabel::clicked, this, [this, clicked] { FontPanelClick(clicked); });
    }
}

void TFontSamples::CreateLayout(const TPageBuilder& build)
{
    SampleRow = new QGridLayout;
    SampleRow->setHorizontalSpacing(build.Scaled(7));
    SampleRow->addWidget(FontTestPanel, 0, 0, 1, 2);
    SampleRow->addWidget(FontButton, 0, 2);
    SampleRow->addWidget(FontYearMonthPanel, 0, 0);
    SampleRow->addWidget(FontDayPanel, 0, 1);
    SampleRow->addWidget(FontDayofWeekPanel, 0, 2);
    for (int column = 0; column < 3; ++column) {
        SampleRow->setColumnStretch(column, 1);
        SampleRow->setColumnMinimumWidth(column, std::max(build.Scaled(97), FontButton->sizeHint().width()));
    }
}

void TFontSamples::ShowFonts()
{
    const auto& s = m_session.settings;
    const auto show = [](QWidget* panel, const TFontSetting& setting) {
        const QFont font = ToQFont(setting);
        if (panel->font() != font)
            panel->setFont(font);
    };
    show(FontTestPanel, s.Font);
    show(FontDayPanel, s.Font0);
    show(FontYearMonthPanel, s.Font1);
    show(FontDayofWeekPanel, s.Font2);
    // Same-font mode shows the common sample; otherwise the part samples, the
    // weekday one lying over the font button.
    FontTestPanel->setVisible(s.SameFont);
    FontYearMonthPanel->setVisible(!s.SameFont);
    FontDayPanel->setVisible(!s.SameFont);
    FontDayofWeekPanel->setVisible(!s.SameFont);
    // A covered button takes neither the focus nor its shortcut.
    FontButton->setEnabled(s.SameFont);
}

void TFontSamples::FontButtonClick()
{
    if (m_session.FontButtonClick())
        ShowFonts();
}

void TFontSamples::FontPanelClick(FontPart part)
{
    if (m_session.FontPanelClick(part))
        ShowFonts();
}

} // namespace morvent
