// Opening a procedure from the list, with its notes and its chart, and saving the notes of the procedure
// opened last.

#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <vector>

#include "app/Module1.h"
#include "charts/frmView.h"
#include "charts/procedurenotes.h"
#include "language/modLanguageSupport.h"
#include "platform/filelistbox.h"
#include "platform/gifpicture.h"
#include "platform/keyevents.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textboxtext.h"

namespace {

struct NoteBox {
    const charts::NoteKind& kind;
    QString box;
};

// The notes of a procedure type with the box that shows each, in the order they are read and written.
// A STAR has none.
std::vector<NoteBox> notesOf(qint16 procedureType) {
    switch (procedureType) {
        case 1:
            return {{charts::kRouteNote, QStringLiteral("Text2")},
                    {charts::kAltitudeNote, QStringLiteral("Text3")},
                    {charts::kTakeOffNote, QStringLiteral("Text1")}};
        case 3:
            return {{charts::kMissedApproachNote, QStringLiteral("Text2")}};
        default:
            return {};
    }
}

const QString kNoteBoxes[] = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")};

}  // namespace

void frmView::connectNoteHandlers() {
    QObject* context = window();
    // A selection by click or keys opens; a focus that only marks an entry as current does not.
    QObject::connect(List1(), &QListWidget::itemSelectionChanged, context, [this] {
        if (!List1()->selectedItems().isEmpty()) List1_Click();
    });
    QObject::connect(controlAs<QToolButton>(QStringLiteral("cmdSave")), &QToolButton::clicked, context,
                     [this] { cmdSave_Click(); });
    // A double quote would end the stored note early, so a typed one is not entered.
    for (const QString& name : kNoteBoxes)
        platform::connectKeyPress(controlAs<QWidget>(name), [](qint16& KeyAscii) {
            if (KeyAscii == '"') KeyAscii = 0;
        });
}

void frmView::List1_Click() {
    const std::vector<NoteBox> notes = notesOf(m_ProcedureType);
    for (const NoteBox& note : notes) controlAs<QPlainTextEdit>(note.box)->setReadOnly(false);
    for (const QString& name : kNoteBoxes)
        platform::setTextBoxText(controlAs<QPlainTextEdit>(name), QString());
    controlAs<QToolButton>(QStringLiteral("Command4"))->setEnabled(true);
    m_ProcedureName = List1()->selectedItems().constFirst()->text();

    // A note file that is missing, named in another letter case or without a value leaves its box empty.
    const QString folder = File1()->Path();
    for (const NoteBox& note : notes)
        if (const std::optional<QString> text = charts::readProcedureNote(folder, note.kind, m_ProcedureName))
            platform::setTextBoxText(controlAs<QPlainTextEdit>(note.box), *text);

    gFileProcedura = charts::chartFileName(m_ProcedureName);
    // A chart that is missing, is no picture or is too large to decode leaves the view as it was; the notes
    // just read stay.
    if (!m_View.ShowPicture(platform::loadGifPicture(platform::joinPath(folder, gFileProcedura))))
        MLSMsgBox(19, platform::vbExclamation);
}

// Saves the boxes of the current type under the procedure opened last, into the current type's folder: all
// the notes or, when one is refused or a file cannot be written, none of them. Either way a message says so
// and the boxes keep their text.
void frmView::cmdSave_Click() {
    if (MLSMsgBox(27, platform::vbOKCancel) != platform::vbOK) return;
    QList<charts::NoteText> texts;
    for (const NoteBox& note : notesOf(m_ProcedureType))
        texts.append({note.kind, platform::textBoxText(controlAs<QPlainTextEdit>(note.box))});
    const charts::NoteWriteResult saved =
        charts::writeProcedureNotes(File1()->Path(), m_ProcedureName, texts);
    if (saved.outcome == charts::NoteWrite::Refused)
        MLSMsgBox(17, platform::vbExclamation);
    else if (saved.outcome == charts::NoteWrite::Failed)
        MLSMsgBox(17, platform::vbExclamation, saved.failedFolder);
}
