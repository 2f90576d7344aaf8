// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvent::test {

// Built with the sanitizers: every allocation and copy is checked, which makes
// process starts and megabyte values many times slower. The tests that repeat
// such steps to gather numbers do fewer there; memory errors show all the same.
#ifdef MORVENT_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

} // namespace morvent::test
