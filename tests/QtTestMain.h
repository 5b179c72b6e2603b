#pragma once

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but headless unless a platform is asked for (tests run without a display
// unless QT_QPA_PLATFORM says otherwise), and on a desktop of the given locale: the windows speak
// the desktop's language, so a test pins the one that it assumes instead of taking the machine's.
#define VELMORA_QTEST_MAIN_IN(TestObject, locale)                                                  \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        qunsetenv("LANGUAGE");                                                                     \
        qputenv("LC_ALL", locale);                                                                 \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// On a desktop without a language of its own, where the windows are Russian.
#define VELMORA_QTEST_MAIN(TestObject) VELMORA_QTEST_MAIN_IN(TestObject, "C.UTF-8")
