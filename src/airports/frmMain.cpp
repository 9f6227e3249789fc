/*
 * Starts the main window and handles its language choice and reset. buildWindow makes the controls
 * and then connects them, because the handlers are attached by looking controls up by name;
 * Form_Load afterwards fills the language menu and applies the language. The menu items and the
 * two ImgLingua images lead to the same switchLanguage call with their index.
 */
#include "airports/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>

#include "app/resources.h"
#include "language/languagechoice.h"
#include "language/modLanguageSupport.h"
#include "platform/imagecontrol.h"
#include "platform/scalemode.h"
#include "platform/windowplacement.h"

frmMain& frmMain::instance() {
    // Built at the first call and kept until the program ends, so the object outlives its window
    // when that is unloaded.
    static frmMain form;
    return form;
}

frmMain::frmMain() : Form(QStringLiteral("frmMain")) {
    initResources();
}

void frmMain::buildWindow() {
    buildControls();
    connectHandlers();
}

void frmMain::connectHandlers() {
    // With the window as context, the connections end when it is destroyed, and no old handler can
    // fire after a reload.
    QObject* context = window();
    QObject::connect(qobject_cast<QAction*>(control(QStringLiteral("mnuLanguage"), 0)), &QAction::triggered,
                     context, [this] { mnuLanguage_Click(0); });
    for (int index : {0, 1})
        QObject::connect(qobject_cast<platform::ImageControl*>(widget(QStringLiteral("ImgLingua"), index)),
                         &platform::ImageControl::clicked, context,
                         [this, index] { ImgLingua_Click(index); });
    QObject::connect(qobject_cast<QAbstractButton*>(widget(QStringLiteral("cmdAzzera"))),
                     &QAbstractButton::clicked, context, [this] { cmdAzzera_Click(); });
    connectCommands();
    connectSearchHandlers();
    connectOpenHandlers();
    connectRecordHandlers();
}

void frmMain::Form_Load() {
    // Comes before MLSApplyFormLanguage because it also reads the stored language.
    MLSFillMenuLanguages();
    MLSApplyFormLanguage(*this);
    platform::centreOnScreen(window());
    // A persistent drawing surface needs nothing here: Qt widgets always repaint from their own state.
    platform::setWindowScaleMode(window(), platform::ScalePixels);
}

void frmMain::Form_Activate() {
    // A disabled box cannot take the focus, so it is left where it is.
    if (txtNomeAeroporto()->isEnabled()) txtNomeAeroporto()->setFocus();
}

void frmMain::MLSFillMenuLanguages() {
    // The items must exist before the loop below looks them up. The loop ends at the first index
    // without an action, so the numbering may have no gaps.
    fillLanguageMenu(*this);
    // Items from 1 up are made while filling; the design item is connected with the other controls.
    for (int index = 1; auto* item = qobject_cast<QAction*>(control(QStringLiteral("mnuLanguage"), index));
         ++index)
        QObject::connect(item, &QAction::triggered, window(), [this, index] { mnuLanguage_Click(index); });
}

void frmMain::mnuLanguage_Click(int Index) {
    switchLanguage(*this, Index);
}

void frmMain::ImgLingua_Click(int Index) {
    switchLanguage(*this, Index);
}

void frmMain::cmdAzzera_Click() {
    ClearDataFields();
    HideAirportData();
    // Reopens the search box, which also lets Form_Activate give it the focus again.
    txtNomeAeroporto()->setEnabled(true);
    ShowPictures();
}

QWidget* frmMain::widget(const QString& name, int index) const {
    return controlAs<QWidget>(name, index);
}

QLineEdit* frmMain::txtRwy(int index) const {
    return controlAs<QLineEdit>(QStringLiteral("txtRwy"), index);
}

QLineEdit* frmMain::txtNomeAeroporto() const {
    return controlAs<QLineEdit>(QStringLiteral("txtNomeAeroporto"));
}
