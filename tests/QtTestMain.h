#pragma once

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but headless unless a platform is asked for: tests run without a display
// unless QT_QPA_PLATFORM says otherwise.
#define VELMORA_QTEST_MAIN(TestObject)                                                             \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
