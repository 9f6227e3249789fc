/*
 * Sets up the files and hooks the main window reads before a test first touches form(), then
 * drives the window through Qt's simulated key and mouse events. The helpers build on each other:
 * enterNewAirportMode types through typeIntoSearch, queues an answer in m_boxes and clicks through
 * click. Where a helper checks something with QVERIFY, a failure is recorded and ends that helper
 * alone; the calling test runs on.
 */
#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include "airports/airportrecord.h"
#include "app/resources.h"
#include "language/modLanguageSupport.h"
#include "support/messageids.h"

namespace {

QByteArray languageFileWithNumberedMessages() {
    QByteArray text = "[Strings]\r\n";
    for (int id = 1; id <= kLastMessageId; ++id) {
        const QByteArray number = QByteArray::number(id).rightJustified(4, '0');
        text += number + "=\"M" + number + "\"\r\n";
    }
    return text;
}

}  // namespace

MainWindowFixture::MainWindowFixture(const QString& programFolderName) : m_folder(programFolderName) {
    m_folder.write(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=English\r\n");
    m_folder.write(QStringLiteral("English.lng"), languageFileWithNumberedMessages());
    QDir(m_folder.path()).mkdir(QStringLiteral("aeroporti"));
    // This global outlives a fixture; cleared, it cannot carry one test's language into the next.
    gLanguage.clear();
    // The hook captures this, so it must not outlast the fixture; the destructor puts the previous
    // hooks back.
    m_previousHooks = platform::setSystemHooks({[this] { ++m_endProgramCalls; }, {}, {}});
}

MainWindowFixture::~MainWindowFixture() {
    form().Unload();
    // Objects released with deleteLater wait for an event loop, which may not run between tests.
    // Sending their events here destroys them while this fixture's hooks and folder still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setSystemHooks(m_previousHooks);
}

QStringList MainWindowFixture::prompts() const {
    QStringList result;
    for (const platform::MsgBoxCall& call : m_boxes.shown()) result.append(call.prompt);
    return result;
}

void MainWindowFixture::show() {
    form().Show();
    QVERIFY(QTest::qWaitForWindowActive(form().window()));
}

QWidget* MainWindowFixture::widget(const QString& name, int index) {
    return form().controlAs<QWidget>(name, index);
}

QLineEdit* MainWindowFixture::box(int index) {
    return form().controlAs<QLineEdit>(QStringLiteral("txtRwy"), index);
}

QLineEdit* MainWindowFixture::searchBox() {
    return form().controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"));
}

void MainWindowFixture::typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            // Latin-1 letters and signs have key codes of the same number as their upper-case character.
            const auto key = Qt::Key(c.toUpper().unicode());
            // For é (0xE9) the key is É (0xC9), while the text sent keeps the lower-case letter.
            QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
        }
    }
}

void MainWindowFixture::typeIntoSearch(const QString& text) {
    searchBox()->setFocus();
    typeText(searchBox(), text);
}

void MainWindowFixture::clickEntry(const QString& entry) {
    auto* list = form().controlAs<QListWidget>(QStringLiteral("lstWords"));
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    // Must precede found.first(), which needs a non-empty list.
    QVERIFY2(!found.isEmpty(), qPrintable(entry + QStringLiteral(" is not listed")));
    // The viewport, not the list itself, takes the mouse events, and visualItemRect is in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void MainWindowFixture::click(const QString& button) {
    QTest::mouseClick(widget(button), Qt::LeftButton);
}

void MainWindowFixture::enterNewAirportMode(const QString& code) {
    typeIntoSearch(code);
    // The answer is queued first because the box comes up during the click.
    m_boxes.expect(platform::vbOK);
    click(QStringLiteral("cmdElabora"));
    QVERIFY(widget(QStringLiteral("Frame3"))->isVisible());
    QVERIFY(!box(38)->isReadOnly());
}

void MainWindowFixture::typeAndLeave(int index, const QString& text) {
    box(index)->setFocus();
    typeText(box(index), text);
    QTest::keyClick(box(index), Qt::Key_Tab);
}

QString MainWindowFixture::recordFile(const QString& code) const {
    return QStringLiteral("aeroporti/%1/Aeroporto/%1.txt").arg(code);
}

void MainWindowFixture::writeRecord(const QString& code, const QStringList& values) {
    QByteArray bytes;
    // Latin-1 gives one byte a character; each value becomes one quoted line ending in CR LF.
    for (const QString& value : values) bytes += '"' + value.toLatin1() + "\"\r\n";
    writeRecordBytes(code, bytes);
}

void MainWindowFixture::writeRecordBytes(const QString& code, const QByteArray& bytes) {
    m_folder.write(recordFile(code), bytes);
}

void MainWindowFixture::writePicture(const QString& code, const QString& icao) {
    // The resources must be registered before a ":/" path can be opened.
    initResources();
    QFile gif(QStringLiteral(":/frmMain/sample_chart.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    m_folder.write(QStringLiteral("aeroporti/%1/Aeroporto/%2.gif").arg(code, icao), gif.readAll());
}

QStringList sampleValues(const QString& icao) {
    QStringList values;
    // Stops one short of the field count, leaving the last place to the ICAO code.
    for (int i = 1; i < airports::kRecordFieldCount; ++i) values.append(QStringLiteral("V%1").arg(i));
    values.append(icao);
    return values;
}
