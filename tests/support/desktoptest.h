#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "support/xvfbsession.h"

// The main() of a test that works in a desktop of its own: the desktop comes first, since the application
// connects to the display when it is made. Test is constructed with the session and the program that is
// missing for the desktop (empty when all are there); a test with such a reason skips. A desktop that does
// not start although everything is installed fails the test.
template <class Test>
int runDesktopTest(int argc, char* argv[]) {
    XvfbSession x;
    QString failure = XvfbSession::missingProgram();
    if (!failure.isEmpty()) {
        failure += QStringLiteral(" is not installed");
    } else if (const QString error = x.start(); !error.isEmpty()) {
        qCritical("the desktop did not start: %s", qPrintable(error));
        return 1;
    }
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

// Whether a window's frame rectangle stands centred on a screen of that size, to the pixel that the
// window's twips land on.
inline bool centredOn(const QRect& frame, QSize screen) {
    return qAbs(frame.left() - (screen.width() - frame.width()) / 2.0) <= 1 &&
           qAbs(frame.top() - (screen.height() - frame.height()) / 2.0) <= 1;
}

// The window in which Qt shows the tool tip it shows; nullptr while it shows none.
inline QWidget* toolTipWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

// In the initTestCase() of a test that starts the program in a process of its own on the session's
// desktop: skips when a program the desktop or the test needs is missing (a QStringList of the latter may
// follow), fails when the desktop does not start.
#define VELTRANO_START_DESKTOP(session, ...)                                                           \
    do {                                                                                               \
        const QString missing = XvfbSession::missingProgram(__VA_ARGS__);                              \
        if (!missing.isEmpty()) QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(missing))); \
        const QString failure = (session).start();                                                     \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                              \
    } while (false)

#define VELTRANO_DESKTOP_TEST_MAIN(Test)         \
    int main(int argc, char* argv[]) {           \
        return runDesktopTest<Test>(argc, argv); \
    }
