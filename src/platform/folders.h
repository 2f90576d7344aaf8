// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/translatable.h"

#include <filesystem>
#include <stdexcept>

namespace morvent {

// A folder of the program's own that cannot be used safely.
class FolderError : public TranslatableError {
public:
    using TranslatableError::TranslatableError;
};

// The user's private folder for files that live no longer than a session (the
// instance lock, the calendar picture): $XDG_RUNTIME_DIR, else morvent-<uid> in
// the temporary folder, made with mode 0700. The latter is checked to be a real
// folder (not a link) owned by the user; FolderError when it is not.
std::filesystem::path PrivateRuntimeFolder();

} // namespace morvent
