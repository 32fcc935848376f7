// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/app/application_setup.h"

#include <QApplication>
#include <QTest>

// The main of a window test: the application object set up exactly as the program sets it up, so that a
// window's title, icon and names are what a user gets.
#define QUORBEL_WINDOW_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QApplication application(argc, argv);                                                                          \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                               \
        SetUpApplication();                                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
