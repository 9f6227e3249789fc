/*
 * Checks that a registered form is made only when first asked for by name, and that each name
 * leads to its own form. registerForm() receives a callable that returns the form, and Forms()
 * hands back the form it yields.
 */
#include <QTest>

#include "platform/form.h"
#include "platform/formregistry.h"

namespace {

class EmptyForm : public platform::Form {
  public:
    explicit EmptyForm(const QString& name) : Form(name) {}

  protected:
    void buildWindow() override {}
};

// A window made by its maker, as the program's windows are: one object, counted as it is made.
int madeLater = 0;
// The constructor counts itself, and the static local in instance() is built on the first call, so
// the counter shows when the form came into being.
class LaterForm : public EmptyForm {
  public:
    LaterForm() : EmptyForm(QStringLiteral("frmLater")) { ++madeLater; }
    static LaterForm& instance() {
        static LaterForm form;
        return form;
    }
};

}  // namespace

class TestFormRegistry : public QObject {
    Q_OBJECT
  private slots:
    void windowIsMadeOnFirstUseOnly();
    void eachNameReachesItsOwnWindow();
};

void TestFormRegistry::windowIsMadeOnFirstUseOnly() {
    // Passes the function without calling it, so the counter must still be 0.
    platform::registerForm(QStringLiteral("frmLater"), &LaterForm::instance);
    QCOMPARE(madeLater, 0);
    platform::Form& first = platform::Forms(QStringLiteral("frmLater"));
    platform::Form& again = platform::Forms(QStringLiteral("frmLater"));
    QCOMPARE(madeLater, 1);
    QCOMPARE(&first, &again);
    QCOMPARE(first.name(), QStringLiteral("frmLater"));
}

void TestFormRegistry::eachNameReachesItsOwnWindow() {
    EmptyForm one(QStringLiteral("frmOne"));
    EmptyForm two(QStringLiteral("frmTwo"));
    platform::registerForm(QStringLiteral("frmOne"), [&one]() -> platform::Form& { return one; });
    platform::registerForm(QStringLiteral("frmTwo"), [&two]() -> platform::Form& { return two; });
    // Showing a form through its name loads that one alone.
    platform::Forms(QStringLiteral("frmTwo")).Show();
    QVERIFY(two.isLoaded());
    QVERIFY(!one.isLoaded());
    QCOMPARE(&platform::Forms(QStringLiteral("frmOne")), &one);
    two.Unload();
}

QTEST_MAIN(TestFormRegistry)
#include "tst_formregistry.moc"
