#pragma once

#include <QString>

#include "charts/chartview.h"
#include "platform/form.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace platform {
class FileListBox;
}

// The chart browser: the procedure charts of the airport opened in the main window. The user picks a
// procedure type, gets that type's charts listed with their number, opens one, zooms and scrolls it, keeps
// notes on it and prints the window. One object for the whole run; its controls exist while it is loaded,
// its members survive an unload.
//
// The handlers keep the names of the controls and events they serve and live in files by concern:
// frmView.cpp (load, activation, the type choice, typed notes, print, exit and the refusal to close from the
// title bar), frmView_notes.cpp (opening a procedure and saving its notes) and frmView_layout.cpp (the
// controls themselves). The chart view's zoom and scroll handlers belong to m_View.
class frmView : public platform::Form {
  public:
    static frmView& instance();

  protected:
    void buildWindow() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

  private:
    friend class TestFrmView;

    frmView();

    // Builds every control from the layout table, in design order.
    void buildControls();
    // Connects the controls' signals to the handlers below.
    void connectHandlers();
    // Connects the procedure list, the save button and the note boxes' refusal of double quotes.
    void connectNoteHandlers();

    void Option1_Click(int Index);
    void Text1_KeyPress(qint16& KeyAscii);
    void Text2_KeyPress(qint16& KeyAscii);
    void Text3_KeyPress(qint16& KeyAscii);
    void cmdStampa_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_Click();
    void cmdSave_Click();

    // Controls by design name while the window is loaded.
    QRadioButton* Option1(int index) const;
    QListWidget* List1() const;
    QLabel* lblTotProc() const;
    QGroupBox* Frame1() const;
    QGroupBox* Frame3() const;
    QGroupBox* Frame4() const;
    QGroupBox* frame6() const;
    platform::FileListBox* File1() const;

    // The chosen procedure type: 1 SID, 2 STAR, 3 APPROACH; 0 until the first choice.
    qint16 m_ProcedureType = 0;
    // The procedure opened last, exactly as listed; empty until the first opening.
    QString m_ProcedureName;
    // The chart view: its picture, scroll bars, zoom buttons and zoom steps, with the screen's twips per
    // pixel read at each load.
    ChartView m_View;
};
