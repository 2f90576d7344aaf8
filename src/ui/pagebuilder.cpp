// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pagebuilder.h"

#include "ui/controls.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>

namespace morvent {

TPageBuilder::TPageBuilder(const QWidget& window)
    : m_metrics(window.fontMetrics()),
      // The window was laid out for a 13-pixel font; a larger one gets room in proportion.
      m_scale(std::max(1.0, m_metrics.height() / 13.0))
{
}

QComboBox* TPageBuilder::NewList(const QStringList& items, int visibleLines, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setMaxVisibleItems(visibleLines);
    return box;
}

TClickLabel* TPageBuilder::NewPanel(const QString& text, QFrame::Shadow shadow, QWidget* parent)
{
    auto* panel = new TClickLabel(text, parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace morvent
