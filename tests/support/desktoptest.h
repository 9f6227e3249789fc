#pragma once

#include <QApplication>
#include <QTest>

#include "support/xvfbsession.h"

// The main() of a test that works in a desktop of its own: the desktop comes first, since the application
// connects to the display when it is made. Test is constructed with the session and what kept the desktop
// from starting (empty when it started); a test with such a reason skips.
template <class Test>
int runDesktopTest(int argc, char* argv[]) {
    XvfbSession x;
    QString failure = XvfbSession::missingProgram();
    if (!failure.isEmpty())
        failure += QStringLiteral(" is not installed");
    else
        failure = x.start();
    if (failure.isEmpty()) {
        qputenv("DISPLAY", x.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // only to report the skip
    }
    QApplication app(argc, argv);
    Test test(x, failure);
    return QTest::qExec(&test, argc, argv);
}

#define VELTRANO_DESKTOP_TEST_MAIN(Test)         \
    int main(int argc, char* argv[]) {           \
        return runDesktopTest<Test>(argc, argv); \
    }
