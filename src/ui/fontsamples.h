// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QObject>

class QGridLayout;
class QPushButton;
class QWidget;

namespace morvent {

class TClickLabel;
class TPageBuilder;

// The font samples of the main page: the common font's sample and button, the
// three part samples that lie over them, and the font dialogs they open.
class TFontSamples : public QObject {
    Q_OBJECT

public:
    // page: where the samples live.
    TFontSamples(MorventSession& session, const TPageBuilder& build, QWidget& page);

    TClickLabel* FontTestPanel;
    QPushButton* FontButton;
    TClickLabel* FontYearMonthPanel;
    TClickLabel* FontDayPanel;
    TClickLabel* FontDayofWeekPanel;
    // The samples in one row, for the page to place.
    QGridLayout* SampleRow;

    // Shows the fonts chosen, and the samples of the same-font mode or the parts.
    void ShowFonts();
    void FontButtonClick();
    void FontPanelClick(FontPart part);

private:
    void CreateLayout(const TPageBuilder& build);

    MorventSession& m_session;
};

} // namespace morvent
