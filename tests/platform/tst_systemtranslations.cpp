// The message boxes' standard buttons in the system's language. The system locale is read once per
// process from its environment, so each case starts this executable again as a program of its own, with
// the environment of a user's session, and reads the buttons that its real boxes show.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "platform/msgbox.h"
#include "platform/systemtranslations.h"

namespace {

const char* const kShowBoxes = "--show-boxes";

// The child's part: loads the translations as the program does at start-up (from the folder given, or
// Qt's own), shows an OK / Cancel and a Yes / No box and prints the buttons' texts, OK, Cancel, Yes, No,
// one a line, with their access-key marks taken out.
int showBoxes(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 2)
        platform::installSystemTranslations(QString::fromLocal8Bit(argv[2]));
    else
        platform::installSystemTranslations();
    QTextStream out(stdout);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (const QMessageBox::StandardButton which :
             {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
            if (QAbstractButton* button = box->button(which)) out << button->text().remove(u'&') << '\n';
        box->buttons().first()->click();
    });
    answer.start(10);
    platform::MsgBox(QStringLiteral("?"), platform::vbOKCancel | platform::vbQuestion);
    platform::MsgBox(QStringLiteral("?"), platform::vbYesNo | platform::vbQuestion);
    out.flush();
    return 0;
}

}  // namespace

class TestSystemTranslations : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void buttonsSpeakTheSystemLanguage_data();
    void buttonsSpeakTheSystemLanguage();
};

void TestSystemTranslations::initTestCase() {
    const QString italian =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
    QVERIFY2(QFile::exists(italian),
             qPrintable(italian + QStringLiteral(" is missing: qt6-translations-l10n")));
}

void TestSystemTranslations::buttonsSpeakTheSystemLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QStringList>("buttons");
    const QStringList italian{"OK", "Annulla", QString::fromUtf8("Sì"), "No"};
    const QStringList english{"OK", "Cancel", "Yes", "No"};
    QTest::newRow("Italian system") << QStringList{"LANG=it_IT.UTF-8"} << false << italian;
    QTest::newRow("English system") << QStringList{"LANG=en_US.UTF-8"} << false << english;
    QTest::newRow("LC_ALL before LANG")
        << QStringList{"LANG=en_GB.UTF-8", "LC_ALL=it_IT.UTF-8"} << false << italian;
    QTest::newRow("no locale") << QStringList{"LANG=C"} << false << english;
    // Qt has no translation for Swahili, and the empty folder none at all: English, without a word.
    QTest::newRow("language Qt does not speak") << QStringList{"LANG=sw_TZ.UTF-8"} << false << english;
    QTest::newRow("translation missing") << QStringList{"LANG=it_IT.UTF-8"} << true << english;
}

void TestSystemTranslations::buttonsSpeakTheSystemLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(bool, emptyFolder);
    QFETCH(QStringList, buttons);
    QTemporaryDir runtime;  // the session's runtime folder, so that Qt has nothing to say about it
    QTemporaryDir folder;
    QVERIFY(runtime.isValid() && folder.isValid());

    // A session's environment: the locale variables of the case and no others.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")))
            env.remove(name);
    for (const QString& entry : environment) env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess child;
    child.setProcessEnvironment(env);
    QStringList arguments{QLatin1String(kShowBoxes)};
    if (emptyFolder) arguments << folder.path();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), buttons);
    // Nothing said, but for the offscreen platform's notes on what it cannot do.
    QStringList messages = QString::fromUtf8(child.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    messages.removeIf(
        [](const QString& line) { return line.startsWith(QLatin1String("This plugin does not support")); });
    QCOMPARE(messages, QStringList());
}

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], kShowBoxes) == 0) return showBoxes(argc, argv);
    QCoreApplication app(argc, argv);
    TestSystemTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemtranslations.moc"
