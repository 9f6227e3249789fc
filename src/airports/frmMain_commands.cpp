// The commands of the activity frame (exit, chart browser, print, info) and the info panel with its
// contact link.

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <functional>

#include "airports/frmMain.h"
#include "airports/infopanel.h"
#include "language/modLanguageSupport.h"
#include "platform/formregistry.h"
#include "platform/maillink.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printform.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

// A label has no mouse signals of its own: this hands its moves and clicks to the window's handlers.
class LabelMouse : public QObject {
  public:
    LabelMouse(QLabel* label, std::function<void()> moved, std::function<void()> clicked)
        : QObject(label), m_moved(std::move(moved)), m_clicked(std::move(clicked)) {
        label->setMouseTracking(true);  // moves arrive with no button held too
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            m_moved();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click: the left button let go over the label it was pressed on.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
                m_clicked();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_moved;
    std::function<void()> m_clicked;
};

// The contact address once the pointer has passed over it.
const QColor kTouchedLinkColor(255, 0, 0);

}  // namespace

void frmMain::connectCommands() {
    QObject* context = window();
    const auto onClick = [this, context](const char* name, void (frmMain::*handler)()) {
        QObject::connect(controlAs<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, context,
                         [this, handler] { (this->*handler)(); });
    };
    onClick("cmdEsci", &frmMain::cmdEsci_Click);
    onClick("cmdGrafica", &frmMain::cmdGrafica_Click);
    onClick("cmdStampa", &frmMain::cmdStampa_Click);
    onClick("cmdInfo", &frmMain::cmdInfo_Click);
    onClick("cmdEsciMail", &frmMain::cmdEsciMail_Click);
    new LabelMouse(
        controlAs<QLabel>(QStringLiteral("Label15")), [this] { Label15_MouseMove(); },
        [this] { Label15_Click(); });
}

void frmMain::cmdEsci_Click() {
    if (MLSMsgBox(11, platform::vbYesNo + platform::vbQuestion) == platform::vbYes) platform::EndProgram();
}

void frmMain::cmdGrafica_Click() {
    platform::sndPlaySound(platform::joinPath(platform::programFolder(), QStringLiteral("dallas9.wav")),
                           platform::SND_ASYNC);
    // Unloading and loading again hidden brings the window back in its start state for the return.
    Unload();
    Hide();
    platform::Forms(QStringLiteral("frmView")).Show();
}

void frmMain::cmdStampa_Click() {
    // The window's image is taken from its widgets as they show now; no drawing surface needs keeping.
    if (!platform::PrintForm(*this)) MLSMsgBox(21, platform::vbOKOnly + platform::vbExclamation);
}

void frmMain::cmdInfo_Click() {
    widget(QStringLiteral("fraMail"))->show();
}

void frmMain::cmdEsciMail_Click() {
    widget(QStringLiteral("fraMail"))->hide();
}

void frmMain::Label15_MouseMove() {
    auto* label = controlAs<QLabel>(QStringLiteral("Label15"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTouchedLinkColor);
    label->setPalette(palette);
    // The window's pointing hand, its tip at the finger's end.
    label->setCursor(QCursor(QPixmap(QStringLiteral(":/frmMain/hand.png")), 9, 1));
}

void frmMain::Label15_Click() {
    platform::openMailLink(QStringLiteral("mailto:") + airports::contactAddress());
}
