#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>

#include "platform/controls.h"
#include "platform/scalemode.h"

namespace platform {

namespace {
QList<Form*>& loadedList() {
    static auto* forms = new QList<Form*>;  // outlives every form, whatever the order of static teardown
    return *forms;
}
// The window of the program that was active last; Activate runs only when another one takes over.
Form*& lastActiveForm() {
    static Form* form = nullptr;
    return form;
}
}  // namespace

// The Qt window of a loaded form: passes activation, resize, state changes and closing to the form.
class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form* form) : m_form(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setCentralWidget(new QWidget(this));
        centralWidget()->setObjectName(QStringLiteral("client"));
    }
    void detach() { m_form = nullptr; }

    // Gives a hidden window a new state for its next showing. Qt on X11 would map the native window as it
    // leaves the minimised state, while still taking the window for hidden: the state is the widget's own
    // until the window is shown, and a new native window is made then, in that state.
    void setStateWhileHidden(Qt::WindowStates state) {
        overrideWindowState(state);
        destroy();
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && m_form) m_form->windowActivated();
        return QMainWindow::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (m_form) m_form->windowResized();
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && m_form) m_form->windowResized();
    }
    void closeEvent(QCloseEvent* e) override {
        // The form decides; when it agrees it has already torn the window down.
        e->ignore();
        if (m_form) m_form->runUnload(Form::FromTitleBar);
    }

  private:
    Form* m_form;
};

Form::Form(QString name) : m_name(std::move(name)) {}

Form::~Form() {
    if (m_window) {
        loadedList().removeAll(this);
        m_window->detach();
        // Widgets may only be deleted while the application object exists.
        if (QCoreApplication::instance()) delete m_window;
    }
    if (lastActiveForm() == this) lastActiveForm() = nullptr;
}

QMainWindow* Form::window() const {
    return m_window;
}

QWidget* Form::client() const {
    return m_window ? m_window->centralWidget() : nullptr;
}

QMenuBar* Form::menuBar() const {
    return m_window ? m_window->menuBar() : nullptr;
}

void Form::Load() {
    if (m_window) return;
    m_window = new FormWindow(this);
    m_window->setObjectName(m_name);
    setWindowScaleMode(m_window, ScaleTwips);
    m_controls.clear();
    buildWindow();
    loadedList().append(this);
    Form_Load();
}

void Form::Show() {
    Load();
    if (!m_window) return;  // the load handler unloaded it again
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Form::Hide() {
    Load();
    if (m_window) m_window->hide();
}

bool Form::Unload() {
    return !m_window || runUnload(FromCode);
}

bool Form::runUnload(int unloadMode) {
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    destroyWindow();
    return true;
}

void Form::destroyWindow() {
    if (!m_window) return;
    FormWindow* old = m_window;
    m_window = nullptr;
    m_controls.clear();
    loadedList().removeAll(this);
    if (lastActiveForm() == this) lastActiveForm() = nullptr;
    old->detach();
    old->hide();
    // A handler of one of its own controls may still be running: delete once control returns to the loop.
    old->deleteLater();
    // The program ends when no window is loaded once the running handler has returned: a handler may
    // unload its own window and load it again at once.
    if (loadedList().isEmpty() && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                if (loadedList().isEmpty()) QCoreApplication::quit();
            },
            Qt::QueuedConnection);
}

void Form::registerControl(QObject* control, const QString& name, int index) {
    control->setObjectName(name);
    if (index >= 0) setControlIndex(control, index);
    m_controls.append(control);
}

QList<QObject*> Form::controls() const {
    QList<QObject*> result;
    result.reserve(m_controls.size());
    for (const auto& c : m_controls)
        if (c) result.append(c.data());
    return result;
}

QObject* Form::control(const QString& name, int index) const {
    for (const auto& c : m_controls)
        if (c && c->objectName() == name && controlIndex(c) == index) return c.data();
    return nullptr;
}

int Form::windowState() const {
    if (!m_window) return StateNormal;
    const Qt::WindowStates s = m_window->windowState();
    if (s & Qt::WindowMinimized) return StateMinimized;
    if (s & Qt::WindowMaximized) return StateMaximized;
    return StateNormal;
}

void Form::setWindowState(int state) {
    if (!m_window) return;
    Qt::WindowStates qtState = Qt::WindowNoState;
    if (state == StateMinimized) qtState = Qt::WindowMinimized;
    if (state == StateMaximized) qtState = Qt::WindowMaximized;
    // A hidden window stays hidden, whatever its state.
    if (m_window->isVisible())
        m_window->setWindowState(qtState);
    else if (m_window->windowState() != qtState)
        m_window->setStateWhileHidden(qtState);
}

double Form::scaleWidth() const {
    if (!m_window) return 0;
    return client()->width() * unitsPerPixel(m_window, Qt::Horizontal);
}

double Form::scaleHeight() const {
    if (!m_window) return 0;
    return client()->height() * unitsPerPixel(m_window, Qt::Vertical);
}

QList<Form*> Form::loadedForms() {
    return loadedList();
}

void Form::windowActivated() {
    if (lastActiveForm() == this) return;
    lastActiveForm() = this;
    Form_Activate();
}

void Form::windowResized() {
    Form_Resize();
}

}  // namespace platform
