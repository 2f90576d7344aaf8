// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QMouseEvent>

namespace morvent {

// The button of a press as the session's handlers take it; any other button counts as the left one.
inline MouseButton ButtonOf(const QMouseEvent& event)
{
    return event.button() == Qt::RightButton    ? MouseButton::Right
           : event.button() == Qt::MiddleButton ? MouseButton::Middle
                                                : MouseButton::Left;
}

} // namespace morvent
