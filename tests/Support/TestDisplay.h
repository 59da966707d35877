#pragma once

#include <QString>

#include <cstdlib>

namespace vantrel::test {

// The display of scripts/test's Xvfb; empty when there is none.
inline QString testDisplay()
{
    const char* name = std::getenv("VANTREL_TEST_DISPLAY");
    return name ? QString::fromLocal8Bit(name) : QString();
}

}  // namespace vantrel::test
