#pragma once

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <cstdint>

namespace platform {
class Form;
}

// Keeps the controls of one window in proportion to the window's size. The first pass records every
// control's position and size together with the window's inner size; every later pass sets each recorded
// control to its recorded measures times the ratio between the window's inner size now and then.
//
// A control's Tag chooses the measures that follow the window: an empty Tag, or one that does not begin
// with "@", means all four; otherwise each of the letters L, T, W and H occurring in it (in any case)
// selects Left, Top, Width or Height (X1, Y1, X2, Y2 of a line). Measures are in the scale units of the
// control's container, the window's inner size in the window's own scale units.
class clsResize {
  public:
    clsResize();
    virtual ~clsResize();
    clsResize(const clsResize&) = delete;
    clsResize& operator=(const clsResize&) = delete;

    platform::Form* SourceForm() const;
    // Changes only the window; a layout recorded earlier stays.
    void SourceForm(platform::Form* New_SourceForm);

    // Records the layout again, replacing the old record.
    void ReInitialise();
    // Sizes the window to Percent per cent of the screen, centres it and scales its controls. A minimised
    // or maximised window cannot be moved or sized and is left alone. Percent is not changed.
    void SizeFormToScreen(int& Percent);
    // One scaling pass; the first one that finds the window with controls and not minimised only records.
    void ResizeControls();

  protected:
    // The screen's size in twips.
    virtual QSizeF screenSizeTwips() const;

  private:
    struct ControlPosition {
        QPointer<QObject> control;
        // Left, Top, Width, Height; X1, Y1, X2, Y2 for a line.
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    void InitialiseControls();

    platform::Form* m_SourceForm;
    std::int32_t m_FormWidth;
    std::int32_t m_FormHeight;
    QList<ControlPosition> m_Controls;
    bool m_FirstTime;
};
