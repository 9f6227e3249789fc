// Record entry and saving: the entry aids of the 39 record boxes (upper-cased letters, the opposite
// runway end's designator and length), clearing the boxes, and saving a new airport's record.
#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <functional>

#include "airports/airportfolders.h"
#include "airports/airportrecord.h"
#include "airports/frmMain.h"
#include "airports/runwaydesignator.h"
#include "app/Module1.h"
#include "language/modLanguageSupport.h"
#include "platform/keyevents.h"
#include "platform/msgbox.h"
#include "platform/system.h"

namespace {

constexpr int kIcaoBox = 38;

// Runs a handler whenever the focus moves from the box to another control, after the box has seen its
// focus-out itself. Focus that leaves with the window (another program, a message box, a menu) does not
// count: the box keeps the window's focus and loses nothing.
class LostFocusFilter : public QObject {
  public:
    LostFocusFilter(QWidget* box, std::function<void()> handler)
        : QObject(box), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        watched->event(event);
        m_handler();
        return true;
    }

  private:
    std::function<void()> m_handler;
};

// A first-end designator or length box and its second-end partner, five boxes further on.
bool isFirstEndDesignator(int index) {
    return index == 3 || index == 13 || index == 23;
}
bool isFirstEndLength(int index) {
    return index == 4 || index == 14 || index == 24;
}
constexpr int kSecondEndOffset = 5;

}  // namespace

void frmMain::connectRecordHandlers() {
    for (int i = 0; i < kRecordBoxes; ++i) {
        platform::connectKeyPress(txtRwy(i), [this, i](qint16& KeyAscii) { txtRwy_KeyPress(i, KeyAscii); });
        txtRwy(i)->installEventFilter(new LostFocusFilter(txtRwy(i), [this, i] { txtRwy_LostFocus(i); }));
    }
    QObject::connect(qobject_cast<QAbstractButton*>(widget(QStringLiteral("cmdReset"))),
                     &QAbstractButton::clicked, window(), [this] { cmdReset_Click(); });
    QObject::connect(qobject_cast<QAbstractButton*>(widget(QStringLiteral("cmdSave"))),
                     &QAbstractButton::clicked, window(), [this] { cmdSave_Click(); });
}

void frmMain::txtRwy_KeyPress(int Index, qint16& KeyAscii) {
    (void)Index;
    KeyAscii = UpperCaseKey(KeyAscii);
    // The record stores each value between double quotes without escaping, so a quote cannot be kept.
    if (KeyAscii == '"') KeyAscii = 0;
}

void frmMain::txtRwy_LostFocus(int Index) {
    if (!isFirstEndDesignator(Index) && !isFirstEndLength(Index)) return;
    QLineEdit* box = txtRwy(Index);
    QLineEdit* partner = txtRwy(Index + kSecondEndOffset);
    // The window may be going away with the focus in a box.
    if (!box || !partner) return;
    if (isFirstEndLength(Index)) {
        partner->setText(box->text());
        return;
    }
    const airports::ReciprocalDesignator reciprocal = airports::reciprocalDesignator(box->text());
    switch (reciprocal.outcome) {
        case airports::ReciprocalDesignator::Unchanged:
            break;
        case airports::ReciprocalDesignator::Refused:
            MLSMsgBox(33, platform::vbInformation);
            box->clear();
            box->setFocus();
            break;
        case airports::ReciprocalDesignator::Filled:
            partner->setText(reciprocal.text);
            break;
    }
}

void frmMain::cmdReset_Click() {
    for (int i = 0; i < kRecordBoxes; ++i) txtRwy(i)->clear();
    txtRwy(kIcaoBox)->setFocus();
}

bool frmMain::CheckIcaoCode() {
    if (!txtRwy(kIcaoBox)->text().isEmpty()) return true;
    MLSMsgBox(35, platform::vbExclamation);
    txtRwy(kIcaoBox)->setFocus();
    return false;
}

void frmMain::cmdSave_Click() {
    const auto backToEntry = [this] {
        UnlockDataFields();
        txtRwy(kIcaoBox)->setFocus();
    };
    LockDataFields();
    if (!CheckIcaoCode()) return backToEntry();
    // The folder code names the airport folder and the record, the ICAO code the assistant's text file:
    // each must name exactly one entry inside the database before anything is written.
    const QString code = txtNomeAeroporto()->text();
    if (!airports::acceptAirportCode(code) || !airports::acceptAirportCode(txtRwy(kIcaoBox)->text()))
        return backToEntry();
    m_Answer = qint16(MLSMsgBox(27, platform::vbOKCancel));
    if (m_Answer != platform::vbOK) return backToEntry();

    m_RecordFields.clear();
    for (int i = 0; i < kIcaoBox; ++i) m_RecordFields.append(txtRwy(i)->text());
    const QString previousIcao = gCodiceICAO;
    gCodiceICAO = txtRwy(kIcaoBox)->text();

    // The record and the assistant's text file are saved together: a failure leaves the airport's files as
    // they were, and the message names the folder that could not be written.
    const airports::RecordWriteResult saved =
        airports::saveAirport(code, m_RecordFields + QStringList{gCodiceICAO});
    if (saved.outcome != airports::RecordWrite::Written) {
        gCodiceICAO = previousIcao;
        if (saved.outcome == airports::RecordWrite::Failed)
            MLSMsgBox(17, platform::vbExclamation, saved.failedFolder);
        return backToEntry();
    }

    widget(QStringLiteral("Frame3"))->hide();
    widget(QStringLiteral("Frame5"))->show();
    m_Answer = qint16(MLSMsgBox(29, platform::vbOKCancel));
    Unload();
    platform::EndProgram();
}
