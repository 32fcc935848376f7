// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/private_home.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Every test program runs with a home and configuration folders of its own, so that no test reads or
// writes the real user's files.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    UsePrivateHome(home.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
