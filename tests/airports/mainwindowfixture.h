#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <memory>

#include "airports/frmMain.h"
#include "platform/system.h"
#include "support/msgboxscript.h"
#include "support/programfolder.h"

// The main window in a fresh program folder, driven as a user drives it. The language file gives every
// message the text "M" followed by its id ("M0013", title "M0014"), so a test sees which box came up;
// boxes are answered by script, and the program's end is counted instead of happening.
class MainWindowFixture {
  public:
    // programFolderName: see ProgramFolder.
    explicit MainWindowFixture(const QString& programFolderName = QString());
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    ProgramFolder& folder() { return m_folder; }
    MsgBoxScript& boxes() { return m_boxes; }
    int endProgramCalls() const { return m_endProgramCalls; }
    // The prompts of the boxes shown so far, in order.
    QStringList prompts() const;

    frmMain& form() { return frmMain::instance(); }
    // Shows the window and waits until it is active, so that focus moves as it does for a user.
    void show();
    QWidget* widget(const QString& name, int index = -1);
    QLineEdit* box(int index);
    QLineEdit* searchBox();

    // Types text key by key, as a keyboard would; letters beyond ASCII included.
    static void typeText(QWidget* widget, const QString& text);
    void typeIntoSearch(const QString& text);
    // Clicks the search list's entry of that text; it must be listed.
    void clickEntry(const QString& entry);
    void click(const QString& button);
    // Types the code, presses "&CREA" and answers OK to the question whether to create the airport.
    void enterNewAirportMode(const QString& code);
    // Types text into a record box, then leaves it with the Tab key.
    void typeAndLeave(int index, const QString& text);

    // A record file with these 39 values (fewer give a shorter file), as the program writes it.
    void writeRecord(const QString& code, const QStringList& values);
    void writeRecordBytes(const QString& code, const QByteArray& bytes);
    // A real GIF picture named ICAO.gif in the airport's sub-folder.
    void writePicture(const QString& code, const QString& icao);
    QString recordFile(const QString& code) const;

  private:
    ProgramFolder m_folder;
    MsgBoxScript m_boxes;
    int m_endProgramCalls = 0;
    platform::SystemHooks m_previousHooks;
};

// 39 record values: "V1" to "V38" and the ICAO code.
QStringList sampleValues(const QString& icao);
