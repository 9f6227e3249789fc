// The assistant's window on a desktop without a compositor (Xvfb with openbox), seen as the X server shows
// it: only the figure and its balloon cover what lies beneath; the rest of the window's rectangle shows the
// window behind it, also after the balloon and the pose change.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/agent/characterfile.h"
#include "platform/agent/characterwindow.h"
#include "support/desktoptest.h"

namespace {

const QByteArray kCharacter =
    "[Veltrano Character]\nVersion = 1\nName = Still\n"
    "[Poses]\nstand = 0, 0, 0, none, open\nup = 150, 150, 0, none, open\n"
    "[Animations]\nGreet = up 200, stand 200\n";

// The window beneath: one colour that the figure and the balloon do not use.
const QColor kBehind(0, 170, 0);

bool isBehind(QRgb pixel) {
    return pixel == kBehind.rgb();
}

}  // namespace

class TestCharacterWindowDesktop : public QObject {
    Q_OBJECT
  public:
    TestCharacterWindowDesktop(XvfbSession& x, QString failure) : m_x(x), m_failure(std::move(failure)) {}

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void onlyFigureAndBalloonCoverTheWindowBehind_data();
    void onlyFigureAndBalloonCoverTheWindowBehind();

  private:
    // What the server shows of the window once it stands at the point.
    QImage onScreen(QPoint at);

    XvfbSession& m_x;
    QString m_failure;
    std::optional<platform::CharacterDefinition> m_definition;
    std::unique_ptr<QWidget> m_behind;
    std::unique_ptr<platform::CharacterWindow> m_character;
};

void TestCharacterWindowDesktop::initTestCase() {
    if (!m_failure.isEmpty()) QSKIP(qPrintable(m_failure));
    m_definition = platform::parseCharacterFile(kCharacter).character;
    QVERIFY(m_definition);
    m_behind = std::make_unique<QWidget>();
    QPalette palette = m_behind->palette();
    palette.setColor(QPalette::Window, kBehind);
    m_behind->setPalette(palette);
    m_behind->setAutoFillBackground(true);
    m_behind->setGeometry(100, 100, 900, 700);
    m_behind->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_behind.get()));
}

void TestCharacterWindowDesktop::cleanupTestCase() {
    m_behind.reset();
}

void TestCharacterWindowDesktop::init() {
    m_character = std::make_unique<platform::CharacterWindow>(*m_definition);
}

void TestCharacterWindowDesktop::cleanup() {
    m_character.reset();
}

QImage TestCharacterWindowDesktop::onScreen(QPoint at) {
    const WId id = m_character->windowHandle()->winId();
    [&] {
        QTRY_COMPARE(m_x.mapState(id), QStringLiteral("IsViewable"));
        // The window has no frame: the rectangle the server gives is its own.
        QTRY_COMPARE(m_x.frameGeometry(id).topLeft(), at);
    }();
    QTest::qWait(300);  // the window's first drawing reaches the screen
    return m_x.screenshot(m_x.frameGeometry(id));
}

void TestCharacterWindowDesktop::onlyFigureAndBalloonCoverTheWindowBehind_data() {
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<int>("pose");
    QTest::newRow("standing, no balloon") << QString() << 0;
    QTest::newRow("arms up, speaking") << QStringLiteral("Buongiorno!") << 1;
}

void TestCharacterWindowDesktop::onlyFigureAndBalloonCoverTheWindowBehind() {
    QFETCH(QString, balloon);
    QFETCH(int, pose);
    platform::CharacterWindow& character = *m_character;
    // First with a long balloon in the other pose: the shape must follow every change.
    character.setBalloonText(
        QStringLiteral("A long text that makes the balloon wide and tall, ").repeated(6));
    character.setPose(1 - pose);
    character.move(300, 200);
    character.show();
    onScreen(QPoint(300, 200));
    character.setBalloonText(balloon);
    character.setPose(pose);
    character.move(300, 300);
    const QImage shown = onScreen(QPoint(300, 300));
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), character.size());

    // The figure stands at the bottom left; right of it, from top to bottom, the window behind shows.
    const int right = character.width() * 3 / 4;
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY2(isBehind(shown.pixel(right, y)), qPrintable(QStringLiteral("(%1, %2) is %3")
                                                                 .arg(right)
                                                                 .arg(y)
                                                                 .arg(QColor(shown.pixel(right, y)).name())));
    // Nothing black anywhere: no see-through part shows as black.
    qsizetype black = 0, behind = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            black += qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 40;
            behind += isBehind(pixel);
        }
    QVERIFY2(black < shown.width(), qPrintable(QStringLiteral("%1 black pixels").arg(black)));
    // The figure itself is drawn: its robe's blue is there at the foot of the window.
    const QRgb robe = shown.pixel(character.width() / 6, shown.height() - 25);
    QVERIFY2(!isBehind(robe) && qBlue(robe) > qRed(robe), qPrintable(QColor(robe).name()));
    QVERIFY(behind > shown.width() * shown.height() / 3);

    // The X window is shaped to what is drawn.
    const std::optional<QRect> shape = m_x.shapeExtents(character.windowHandle()->winId());
    QVERIFY(shape);
    QVERIFY(shape->width() < character.width() * 3 / 4);
}

VELTRANO_DESKTOP_TEST_MAIN(TestCharacterWindowDesktop)
#include "tst_characterwindow_desktop.moc"
