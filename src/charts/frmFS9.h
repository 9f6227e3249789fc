#pragma once

#include <memory>

#include "charts/chartview.h"
#include "platform/form.h"

class ChartPicture;
class QAction;
class QMenu;
class clsResize;

// The compact chart window beside the flight simulator: the chart chosen in the browser, or the airport's
// picture, in a zoomable and scrollable view that stays above all ordinary windows, scales its controls
// with its size and hides in the notification area when minimised. Its one menu, "&Applicazioni", is the
// menu bar and the notification-area icon's popup menu. One object for the whole run; its controls exist
// while it is loaded.
//
// The window measures in pixels. The handlers keep the names of the controls and events they serve and
// live in files by concern: frmFS9.cpp (load, resize, unload, the icon and the menu commands) and
// frmFS9_layout.cpp (the controls themselves). The chart view's zoom and scroll handlers belong to m_View.
class frmFS9 : public platform::Form {
  public:
    static frmFS9& instance();
    ~frmFS9() override;

  protected:
    void buildWindow() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    friend class TestFrmFS9;

    frmFS9();

    // Builds every control from the layout table, in design order.
    void buildControls();
    // Connects the controls' signals to the handlers below.
    void connectHandlers();

    // Loads the picture of the current picture mode (gModoFS9: 1 the chosen chart, else the airport's
    // picture) into the view and puts the view into its start state.
    void LoadChartPicture();
    // The notification-area icon: gTrayIcon filled and handed to the shell, and taken away again.
    void AddTrayIcon();
    void RemoveTrayIcon();

    // Mouse moves over the window's own surface; the icon's messages arrive as such moves, queued one at a
    // time, with X the message's number.
    void Form_MouseMove(int Button, int Shift, float X, float Y);

    void mnuAeroporto_Click();
    void mnuProcScelta_Click();
    // Shows the picture of the mode (1 the chosen chart, 2 the airport's picture) in the window, shown again.
    void SwitchPictureMode(qint16 mode);
    void mnuRipris_Click();
    void mnuNuovaproc_Click();
    void mPopExit_Click();

    // Controls by design name while the window is loaded.
    QAction* menuItem(const char* name) const;
    QMenu* mApps() const;
    ChartPicture* Image1() const;

    // The scaler of this window: created at load, released at unload.
    std::unique_ptr<clsResize> m_Resizer;
    // The chart view: its picture, scroll bars and zoom steps, with the screen's twips per pixel read at
    // each load.
    ChartView m_View;
};
