#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QMenuBar;

namespace platform {

class FormWindow;

// A window of the program. The object lives for the whole run and keeps its members; its Qt window and
// controls exist only while it is loaded: Load builds them, Unload destroys them. Subclasses build their
// controls in buildWindow() in design order and handle the window's events by overriding the Form_ hooks.
class Form {
  public:
    enum UnloadMode { FromTitleBar = 0, FromCode = 1 };
    enum WindowState { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QString name() const { return m_name; }
    bool isLoaded() const { return m_window != nullptr; }

    // The top-level window while loaded, else nullptr.
    QMainWindow* window() const;
    // The client area, where controls are placed; nullptr when not loaded.
    QWidget* client() const;

    void Load();
    void Show();  // loads first when needed
    void Hide();  // loads first when needed
    // Unloads the window as the program does (QueryUnload mode 1); false when a handler cancelled.
    bool Unload();

    // Controls in design order, menu items included.
    QList<QObject*> controls() const;
    QObject* control(const QString& name, int index = -1) const;
    template <class T>
    T* controlAs(const QString& name, int index = -1) const {
        return qobject_cast<T*>(control(name, index));
    }

    // The window state. A hidden window stays hidden: a new state is for its next showing.
    int windowState() const;
    void setWindowState(int state);
    // Inner size of the client area in the window's scale units.
    double scaleWidth() const;
    double scaleHeight() const;

    // Loaded windows in the order they were loaded.
    static QList<Form*> loadedForms();

    // Registers a control (widget or menu action) under its design name and array index, at the end of
    // the design order. Used while building and for control-array members created at run time.
    template <class T>
    T* addControl(T* control, const QString& name, int index = -1) {
        registerControl(control, name, index);
        return control;
    }
    QMenuBar* menuBar() const;

  protected:
    // Builds the window's controls, registering each with addControl in design order.
    virtual void buildWindow() = 0;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Resize() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

  private:
    friend class FormWindow;
    void registerControl(QObject* control, const QString& name, int index);
    bool runUnload(int unloadMode);
    void destroyWindow();
    void windowActivated();
    void windowResized();

    QString m_name;
    FormWindow* m_window = nullptr;
    QList<QPointer<QObject>> m_controls;
};

}  // namespace platform
