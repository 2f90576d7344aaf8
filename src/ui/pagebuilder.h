// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QFrame>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace morvent {

class TClickLabel;

// What the pages of the settings window share while they build their controls:
// the window's font, the scale of its design sizes, and named controls.
class TPageBuilder {
public:
    // window: the settings window, whose font the design sizes follow.
    explicit TPageBuilder(const QWidget& window);

    // A design size in pixels, grown with the font where the font is larger.
    int Scaled(int pixels) const { return int(pixels * m_scale + 0.5); }
    const QFontMetrics& fontMetrics() const { return m_metrics; }

    // A control with the name tests find it by and, when given, its hint.
    template <typename Widget>
    static Widget* Named(Widget* widget, const char* name, const QString& hint = QString())
    {
        widget->setObjectName(QLatin1String(name));
        if (!hint.isEmpty())
            widget->setToolTip(hint);
        return widget;
    }

    static QComboBox* NewList(const QStringList& items, int visibleLines, QWidget* parent);
    static TClickLabel* NewPanel(const QString& text, QFrame::Shadow shadow, QWidget* parent);

private:
    QFontMetrics m_metrics;
    double m_scale;
};

} // namespace morvent
