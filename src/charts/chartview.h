#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QScrollBar;
class QWidget;
class ChartPicture;

// The chart view: one picture in a fixed viewport, moved with a horizontal and a vertical scroll bar and
// made a quarter larger or smaller per step, with the left and the right mouse button on the picture and,
// in a window that has them, with a "Zoom IN" and a "Zoom Out" button.
//
// Units. The view works in screen pixels: the viewport's size is its widget's width() and height(); the
// picture's position and size inside the viewport are the exact, possibly fractional, pixels of
// ChartPicture; the click position is in pixels from the picture's own top-left corner (a part scrolled out
// of view counts); the scroll values are pixels by which the picture is moved left or up. Twips appear only
// as the screen's twips per pixel, which scales down the shift of a zoom towards the clicked point.
//
// Each chart window owns one ChartView as a member, so that its zoom steps and twips per pixel belong to
// that window alone and survive an unload as the window's members do. The window builds the controls from
// its own layout table each time it loads, registers them with its Form and hands them to attach(); the
// view does not place, size or design them. It expects the design state the windows give them: the picture
// disabled with stretch on, the scroll bars with SmallChange 10 and LargeChange 100.
//
// Scroll ranges: a scroll bar takes the picture's whole excess over the viewport, also beyond 32767 pixels,
// so every part of a zoomed chart stays reachable.
//
// The picture is drawn from the decoded image straight into the viewport, only the part that shows; zoom
// steps change the control's size, never the image, so no enlarged copy of a chart is ever made.
class ChartView : public QObject {
    Q_OBJECT
  public:
    // The controls of the view, built and owned by the window. The zoom buttons are optional.
    struct Controls {
        QWidget* Picture1 = nullptr;     // the viewport
        ChartPicture* Image1 = nullptr;  // the picture, a child of the viewport
        QScrollBar* HScroll1 = nullptr;
        QScrollBar* VScroll1 = nullptr;
        QAbstractButton* Command1 = nullptr;  // "Zoom IN"
        QAbstractButton* Command2 = nullptr;  // "Zoom Out"
    };

    explicit ChartView(QObject* parent = nullptr);

    // Connects the view to a newly built set of controls, once per load of the window, and puts the scroll
    // bars above the picture wherever they overlap. The view lets go of the controls when they are
    // destroyed; until the next attach() its operations then do nothing.
    void attach(const Controls& controls);

    // The screen's twips per pixel, each rounded to a whole number (halves to even), at least 1. Set by
    // the window's load, before the first zoom.
    void setTwipsPerPixel(double twipsPerPixelX, double twipsPerPixelY);
    int twipsPerPixelX() const { return m_TwipsPerPixelX; }
    int twipsPerPixelY() const { return m_TwipsPerPixelY; }

    // Net zoom steps since the last picture was shown: +1 per zoom in, -1 per zoom out.
    int zoomLevel() const { return m_ZoomLevel; }

    // Shows a newly loaded picture and puts the view into its start state: the picture at its own size,
    // stretch on, enabled; Set_Scrolls; both scroll values 1 (a value that changes moves the picture to -1);
    // zoom level 0. A null picture changes nothing and gives false: the window decides what to report.
    bool ShowPicture(const QImage& picture);

    // Sets both scroll bars from the current sizes of the picture and the viewport: a scroll bar whose axis
    // the picture exceeds is enabled with the range 1 to that excess (rounded, halves to even) and steps of
    // 10 and 100 pixels; any other is disabled and keeps its range and value. Sets no value itself; a value
    // that the new range excludes is brought into it and the picture follows.
    void Set_Scrolls();

  private:
    bool isAttached() const;

    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();
    // Button 1 zooms in, 2 zooms out, any other zooms nothing; Shift is not used; X and Y in pixels from
    // the picture's top-left corner.
    void Image1_MouseDown(int Button, int Shift, float X, float Y);
    void Command1_Click();
    void Command2_Click();

    // One zoom step towards the point X, Y of the picture, up to and including the zoom counter; false
    // when it was refused with a beep.
    bool ZoomIn(float X, float Y);
    bool ZoomOut(float X, float Y);

    QPointer<QWidget> m_Picture1;
    QPointer<ChartPicture> m_Image1;
    QPointer<QScrollBar> m_HScroll1;
    QPointer<QScrollBar> m_VScroll1;

    int m_TwipsPerPixelX = 15;
    int m_TwipsPerPixelY = 15;
    int m_ZoomLevel = 0;
};
