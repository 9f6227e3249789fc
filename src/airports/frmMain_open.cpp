// Opening an airport of the database: a click on an entry of the search list, or "&CREA" after typing a
// code. A stored record fills the record boxes and the airport's picture replaces the decorative ones; an
// airport without a record can be created, which makes its folders and leaves the boxes open for entry.
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "airports/airportfolders.h"
#include "airports/airportrecord.h"
#include "airports/frmMain.h"
#include "app/Module1.h"
#include "language/modLanguageSupport.h"
#include "platform/gifpicture.h"
#include "platform/imagecontrol.h"
#include "platform/msgbox.h"
#include "platform/system.h"

void frmMain::connectOpenHandlers() {
    auto* list = controlAs<QListWidget>(QStringLiteral("lstWords"));
    // A click on an entry and a move of the selection with the arrow keys both select an entry. Emptying
    // the list, and the focus arriving in it, select none.
    QObject::connect(list, &QListWidget::itemSelectionChanged, window(), [this, list] {
        if (!list->selectedItems().isEmpty()) lstWords_Click();
    });
    QObject::connect(qobject_cast<QAbstractButton*>(widget(QStringLiteral("cmdElabora"))),
                     &QAbstractButton::clicked, window(), [this] { cmdElabora_Click(); });
}

void frmMain::lstWords_Click() {
    const QList<QListWidgetItem*> selected =
        controlAs<QListWidget>(QStringLiteral("lstWords"))->selectedItems();
    if (selected.isEmpty()) return;
    // A folder is listed as "[name]": without its first and last characters it is the bare name.
    QString code = selected.first()->text().mid(1);
    code.chop(1);
    txtNomeAeroporto()->setText(code);
    gAeroportoScelto = txtNomeAeroporto()->text();
    widget(QStringLiteral("fraRicerca"))->hide();
    widget(QStringLiteral("Image1"), 1)->show();
    OpenOrCreateAirport();
}

void frmMain::cmdElabora_Click() {
    gAeroportoScelto = txtNomeAeroporto()->text();
    OpenOrCreateAirport();
}

void frmMain::OpenOrCreateAirport() {
    const QString code = txtNomeAeroporto()->text();
    // An empty code, or one that would name something other than one folder of the database, opens and
    // creates nothing.
    if (!airports::acceptAirportCode(code)) {
        txtNomeAeroporto()->setFocus();
        return;
    }
    if (airports::isRecordPresent(code))
        OpenAirport(code);
    else
        CreateAirport(code);
}

void frmMain::OpenAirport(const QString& code) {
    // A record that cannot be read at all shows as empty boxes, like one that holds no value in its form.
    const std::optional<airports::AirportRecordContent> record = airports::readAirportRecord(code);
    const QStringList values = record ? record->values : QStringList(airports::kRecordFieldCount, QString());
    m_RecordFields = values.mid(0, airports::kRecordFieldCount - 1);
    gCodiceICAO = values.last();
    for (int i = 0; i < m_RecordFields.size(); ++i) txtRwy(i)->setText(m_RecordFields.at(i));
    txtRwy(kRecordBoxes - 1)->setText(gCodiceICAO);

    if (gLanguage == QLatin1String("Italiano")) {
        auto* TxtFile = controlAs<QPlainTextEdit>(QStringLiteral("TxtFile"));
        m_AgentFile = airports::agentTextFilePath(code, gCodiceICAO);
        // The box still holds the text of the airport opened before; without a file of its own this
        // airport must get the apology, not that text.
        if (TxtFile) TxtFile->clear();
        ReadTextFile(m_AgentFile, TxtFile, false);
        PresentAgentText(TxtFile);
    }

    HidePictures();
    ShowAirportData();
    // Shown with the boxes in view, so that the user sees which values are missing.
    if (!record || record->damaged) MLSMsgBox(19, platform::vbExclamation);

    // A picture file that is there but cannot be decoded counts as missing.
    QImage picture;
    if (airports::isPicturePresent(code, gCodiceICAO))
        picture = platform::loadGifPicture(airports::mainWindowPicturePath(code, gCodiceICAO));
    if (picture.isNull()) {
        m_Answer = qint16(MLSMsgBox(31, platform::vbInformation));
        Unload();
        platform::EndProgram();
        return;
    }
    controlAs<platform::ImageControl>(QStringLiteral("imgAeroporto"))->setPicture(picture);
    widget(QStringLiteral("cmdElabora"))->setEnabled(false);
    txtNomeAeroporto()->setEnabled(false);
}

void frmMain::CreateAirport(const QString& code) {
    UnlockDataFields();
    m_Answer = qint16(MLSMsgBox(13, platform::vbOKCancel + platform::vbCritical));
    if (m_Answer != platform::vbOK) {
        ShowPictures();
        txtNomeAeroporto()->clear();
        txtRwy(kRecordBoxes - 1)->clear();
        txtNomeAeroporto()->setFocus();
        widget(QStringLiteral("cmdElabora"))->setEnabled(false);
        for (int i : {0, 1, 2}) txtRwy(i)->hide();
        return;
    }
    widget(QStringLiteral("Frame5"))->hide();
    widget(QStringLiteral("Frame3"))->show();
    ShowAirportData();
    // New-airport mode: the entry frame alone takes the place the two command frames share.
    widget(QStringLiteral("Frame5"))->hide();
    widget(QStringLiteral("cmdElabora"))->setEnabled(false);
    // Without its folders the airport cannot be saved; the user is told now, and the save tells again.
    const airports::FolderCreationResult folders = airports::createAirportFolders(code);
    if (folders.outcome == airports::FolderCreation::Failed)
        MLSMsgBox(37, platform::vbExclamation, folders.failedFolder);
    widget(QStringLiteral("Frame3"))->show();
    widget(QStringLiteral("Frame4"))->show();
    txtRwy(kRecordBoxes - 1)->setFocus();
}
