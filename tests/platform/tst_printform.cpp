/*
 * Exercises platform::PrintForm with a PDF file and an image callback standing in for a printer.
 * Each test creates a PrintCapture, which installs the hooks, then shows a PrintedForm and prints
 * it. The result of the call is compared with the images the callback gathered and, where a path
 * was given, with the PDF. The capture has to exist before PrintForm is called and stay alive
 * through it, because the callback appends to its list.
 */
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/form.h"
#include "platform/printform.h"
#include "support/pdfpage.h"

namespace {

// A window with a red label shown and a green one hidden.
class PrintedForm : public platform::Form {
  public:
    PrintedForm() : Form(QStringLiteral("frmPrinted")) {}

  protected:
    void buildWindow() override {
        client()->setFixedSize(300, 200);
        addControl(colouredLabel(Qt::red, {10, 10, 100, 50}), QStringLiteral("Label1"));
        // The label is hidden but keeps its place at x 150 to 249, so a print that ignored
        // visibility would turn this area green.
        addControl(colouredLabel(Qt::green, {150, 10, 100, 50}), QStringLiteral("Label2"))->hide();
    }

  private:
    QLabel* colouredLabel(Qt::GlobalColor colour, QRect at) {
        auto* label = new QLabel(client());
        label->setGeometry(at);
        // A child widget does not paint its palette's Window colour by itself; without this the
        // label would show the client area's background.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colour);
        label->setPalette(palette);
        return label;
    }
};

// Installs print hooks for one test and restores the previous ones after it.
class PrintCapture {
  public:
    explicit PrintCapture(const QString& pdfFile) {
        m_previous =
            platform::setPrintHooks({pdfFile, [this](const QImage& image) { printed.append(image); }});
    }
    ~PrintCapture() { platform::setPrintHooks(m_previous); }
    // The installed callback holds this object's address. A copy would receive no images, and its
    // destructor would restore the previous hooks a second time.
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    QList<QImage> printed;

  private:
    platform::PrintHooks m_previous;
};

}  // namespace

class TestPrintForm : public QObject {
    Q_OBJECT
  private slots:
    void printsTheClientAreaAsShownIntoOnePage();
    void printerThatCannotBeOpenedFails();
    void noPrinterInstalledFails();
};

void TestPrintForm::printsTheClientAreaAsShownIntoOnePage() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    PrintCapture capture(pdf);
    PrintedForm form;
    form.Show();

    QVERIFY(platform::PrintForm(form));

    QCOMPARE(capture.printed.size(), 1);
    const QImage image = capture.printed.first();
    QCOMPARE(image.size(), form.client()->size() * form.client()->devicePixelRatio());
    // The red label covers x 10 to 109 and y 10 to 59. The sampled pixel falls inside it at a
    // device pixel ratio of 1, and also at 2, where it stands for (25, 15).
    QCOMPARE(QColor(image.pixel(50, 30)), QColor(Qt::red));
    QVERIFY(QColor(image.pixel(200, 30)) != QColor(Qt::green));  // hidden controls are not printed

    // The page holds the window's image at its own size in pixels.
    const QString problem = onePagePictureProblem(pdf, image.size());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    form.Unload();
}

void TestPrintForm::printerThatCannotBeOpenedFails() {
    QTemporaryDir dir;
    // The parent folder is not created, so the PDF cannot be opened for writing.
    const QString pdf = dir.filePath(QStringLiteral("missing folder/page.pdf"));
    PrintCapture capture(pdf);
    PrintedForm form;
    form.Show();

    QVERIFY(!platform::PrintForm(form));
    QVERIFY(capture.printed.isEmpty());
    QVERIFY(!QFile::exists(pdf));
    form.Unload();
}

void TestPrintForm::noPrinterInstalledFails() {
    // Never print on a real printer from a test.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
    // Braces are needed here: with round brackets, the line would declare a function named capture
    // instead of creating the object.
    PrintCapture capture{QString()};
    PrintedForm form;
    form.Show();

    QVERIFY(!platform::PrintForm(form));
    QVERIFY(capture.printed.isEmpty());
    form.Unload();
}

QTEST_MAIN(TestPrintForm)
#include "tst_printform.moc"
