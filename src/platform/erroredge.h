// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"
#include "base/translatable.h"

#include <exception>
#include <utility>

namespace morvent {

// The edge of a handler or a start-up step: an error that escapes work is shown
// in the standard error box and goes no further, so none ever reaches the Qt
// event loop. Returns false when work failed.
template <typename Work>
bool RunGuarded(Prompts& prompts, Work&& work) noexcept
{
    try {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (const TranslatableError& error) {
            ShowError(prompts, error);
        } catch (const std::exception& error) {
            prompts.showError(error.what());
        } catch (...) {
            prompts.showError(QT_TRANSLATE_NOOP("Messages", "發生了無法預期的錯誤。"));
        }
    } catch (...) {
        // Showing the error failed as well; nothing more can be done here.
    }
    return false;
}

} // namespace morvent
