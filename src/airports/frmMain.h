#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/agent/agentcontrol.h"
#include "platform/form.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The main window: the airport database screen. One object for the whole run; its controls exist while it
// is loaded. The handlers keep the names of the controls and events they serve and live in files by
// concern: frmMain.cpp (start-up, language choice, reset), frmMain_layout.cpp (the controls themselves),
// frmMain_panels.cpp (the panel procedures that show, hide, lock and clear groups of controls),
// frmMain_search.cpp (the airport search), frmMain_commands.cpp (the activity frame's commands and the info
// panel), frmMain_open.cpp (opening and creating an airport), frmMain_record.cpp (record entry and saving)
// and frmMain_agent.cpp (the assistant presentation).
class frmMain : public platform::Form {
  public:
    static frmMain& instance();

    // Number of record boxes, txtRwy(0) to txtRwy(38).
    static constexpr int kRecordBoxes = 39;

    // Fills the language menu from the language files and reads the stored language.
    void MLSFillMenuLanguages();

  protected:
    void buildWindow() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    friend class TestFrmMain;
    friend class TestFrmMainAgent;

    frmMain();

    // Builds every control from the layout tables, in design order.
    void buildControls();
    // Connects the controls' signals to the handlers below.
    void connectHandlers();

    void mnuLanguage_Click(int Index);
    void ImgLingua_Click(int Index);
    void cmdAzzera_Click();

    // The airport search.
    void connectSearchHandlers();
    void txtNomeAeroporto_KeyPress(qint16& KeyAscii);
    void txtNomeAeroporto_KeyUp(int KeyCode, int Shift);

    // The activity frame's commands and the info panel (frmMain_commands.cpp).
    void connectCommands();
    void cmdEsci_Click();
    void cmdGrafica_Click();
    void cmdStampa_Click();
    void cmdInfo_Click();
    void cmdEsciMail_Click();
    void Label15_MouseMove();
    void Label15_Click();

    // Opening an airport from the search list or with "&CREA", or creating it (frmMain_open.cpp).
    void connectOpenHandlers();
    void lstWords_Click();
    void cmdElabora_Click();
    void OpenOrCreateAirport();
    void OpenAirport(const QString& code);
    void CreateAirport(const QString& code);

    // Record entry and saving (frmMain_record.cpp).
    void connectRecordHandlers();
    void txtRwy_KeyPress(int Index, qint16& KeyAscii);
    void txtRwy_LostFocus(int Index);
    void cmdReset_Click();
    bool CheckIcaoCode();
    void cmdSave_Click();

    // Panel procedures: each sets exactly the properties it names and nothing else.
    void UnlockDataFields();
    void LockDataFields();
    void ClearDataFields();
    void HideAirportData();
    void ShowAirportData();
    void HidePictures();
    void ShowPictures();

    // The assistant presentation (frmMain_agent.cpp).
    void LoadFileIntoTextBox(QString FileName, QPlainTextEdit* Box, bool Append);
    void ReadTextFile(const QString& FileName, QPlainTextEdit* Box, bool Append);
    void PresentAgentText(QPlainTextEdit* Box);
    // The assistant character control, which keeps its characters for the whole run, and the character
    // taken from it at the last presentation.
    platform::AgentControl Agent;
    QPointer<platform::AgentCharacter> m_AgentCharacter;

    // Controls by design name while the window is loaded.
    QWidget* widget(const QString& name, int index = -1) const;
    QLineEdit* txtRwy(int index) const;
    QLineEdit* txtNomeAeroporto() const;

    // Record values 1 to 38 as last read or about to be written; value 39 lives in gCodiceICAO.
    QStringList m_RecordFields;
    // Answer code of the last message box whose answer the window keeps.
    qint16 m_Answer = 0;
    // Path of the open airport's text file for the assistant.
    QString m_AgentFile;
};
