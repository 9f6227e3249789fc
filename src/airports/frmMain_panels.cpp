// The panel procedures: the main window's screens switch whole groups of controls with these.

#include <QLineEdit>
#include <QWidget>

#include "airports/frmMain.h"

namespace {

// The airport data shown above and beside the record grid: the grid's frame, the command frame, the
// airport picture and the first record row with its labels.
const char* const kAirportDataControls[] = {"Frame4",  "Frame5", "imgAeroporto", "Label2",
                                            "Label11", "Label3", "Label4",       "Label5"};
const int kFirstRowBoxes[] = {0, 1, 2, 37, 38};
constexpr int kPictures = 9;  // Image1(0) to Image1(8)

}  // namespace

void frmMain::UnlockDataFields() {
    for (int i = 0; i < kRecordBoxes; ++i) txtRwy(i)->setReadOnly(false);
}

void frmMain::LockDataFields() {
    for (int i = 0; i < kRecordBoxes; ++i) txtRwy(i)->setReadOnly(true);
}

void frmMain::ClearDataFields() {
    for (int i = 0; i < kRecordBoxes; ++i) txtRwy(i)->clear();
    txtNomeAeroporto()->clear();
    widget(QStringLiteral("cmdElabora"))->setEnabled(false);
}

void frmMain::HideAirportData() {
    for (const char* name : kAirportDataControls) widget(QLatin1String(name))->hide();
    for (int i : kFirstRowBoxes) txtRwy(i)->hide();
}

void frmMain::ShowAirportData() {
    for (const char* name : kAirportDataControls) widget(QLatin1String(name))->show();
    for (int i : kFirstRowBoxes) txtRwy(i)->show();
}

void frmMain::HidePictures() {
    for (int i = 0; i < kPictures; ++i) widget(QStringLiteral("Image1"), i)->hide();
    widget(QStringLiteral("Frame2"))->hide();
}

void frmMain::ShowPictures() {
    for (int i = 0; i < kPictures; ++i) widget(QStringLiteral("Image1"), i)->show();
    widget(QStringLiteral("Frame2"))->show();
}
