#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/graphicalbutton.h"

class QFont;
class QWidget;

// What the windows' builders share when they lay out controls from their layout tables.
namespace platform {

// A rectangle of a layout table: left, top, width and height in twips, relative to the container.
struct TwipsRect {
    double left, top, width, height;
};

// Places a control at its design rectangle, in the nearest whole pixels.
void placeAt(QWidget* control, const TwipsRect& at);

// Fills a control's background with its design colour (BackColor).
void setBackColor(QWidget* control, const QColor& color);

// The system's button face colour, as the desktop's palette gives it.
QColor buttonFaceColor();

// A graphical button of a layout table; picture is the path of its picture.
struct PictureButtonDesign {
    QString name;
    TwipsRect at;
    QString caption;
    QString toolTip;
    QString picture;
    int tabIndex;
};

// Builds a window's controls: places each at its design rectangle, registers it with the window in the
// order it is made, and chains the controls that take the focus by rising TabIndex once all are made.
// A window's own builder adds the kinds of control only that window has.
class LayoutBuilder {
  public:
    explicit LayoutBuilder(Form& form) : m_form(form) {}

    template <class T>
    T* add(T* control, const QString& name, const TwipsRect& at, int index = -1) {
        placeAt(control, at);
        return m_form.addControl(control, name, index);
    }

    // Registers a control that is placed already, or has no place of its own (a menu item).
    template <class T>
    T* add(T* control, const QString& name) {
        return m_form.addControl(control, name);
    }

    GraphicalButton* pictureButton(QWidget* parent, const PictureButtonDesign& design, const QFont& font,
                                   GraphicalButton::CaptionLayout layout);

    // Records a control that takes the focus at its place in the tab order.
    void takesFocus(QWidget* control, int tabIndex);
    void applyTabOrder();

  private:
    Form& m_form;
    std::vector<std::pair<int, QWidget*>> m_tabOrder;
};

}  // namespace platform
