// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "base/fontsetting.h"
#include "base/prompts.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace morvent {

// The core keeps UTF-8 std::string, Qt code QString; these are the one crossing.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

// A message whose texts were translated by the window that asks.
inline MessageRequest Message(const QString& caption, const QString& text, MessageIcon icon = MessageIcon::None,
                              MessageButtons buttons = MessageButtons::Ok,
                              std::optional<Answer> defaultAnswer = std::nullopt)
{
    return MessageRequest(caption.toStdString(), text.toStdString(), icon, buttons, defaultAnswer);
}

inline QColor ToQColor(Color color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The font a setting names, at the size it is drawn at.
inline QFont ToQFont(const TFontSetting& setting)
{
    QFont font(ToQString(setting.FaceName));
    font.setPointSize(DrawnFontSize(setting.Size));
    font.setItalic(setting.Italic);
    font.setBold(setting.Bold);
    return font;
}

} // namespace morvent
