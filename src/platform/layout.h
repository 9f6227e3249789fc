#pragma once

#include <QColor>
#include <utility>
#include <vector>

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

// The controls that take the focus, chained by rising TabIndex once all are known.
class TabOrder {
  public:
    void add(QWidget* control, int tabIndex);
    void apply();

  private:
    std::vector<std::pair<int, QWidget*>> m_controls;
};

}  // namespace platform
