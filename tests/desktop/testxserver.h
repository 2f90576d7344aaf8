// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace morvent::test {

// An X server one test starts and owns: Xvfb, or X.Org on the dummy driver
// where the test needs real monitors.
class TestXServer {
public:
    virtual ~TestXServer() = default;
    virtual const std::string& display() const = 0;
    virtual void stop() = 0;
};

} // namespace morvent::test
