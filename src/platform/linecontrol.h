#pragma once

#include <QWidget>
#include <array>

#include "platform/controls.h"

// A line shape: a straight line from the point X1, Y1 to the point X2, Y2 of its container, both in the
// scale units of the window the line is placed on. A line has no Left, Top, Width or Height. The widget
// spans only the line's bounding box in whole pixels, lets mouse events through to whatever lies beneath
// and draws in the window's text colour.
namespace platform {

class LineControl : public QWidget, public PropertyHost {
    Q_OBJECT
  public:
    explicit LineControl(QWidget* parent = nullptr);

    bool readProperty(const QString& name, QVariant& value, int& error) const override;
    bool writeProperty(const QString& name, const QVariant& value, int& error) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void placeOverLine();
    QPoint pixel(int end) const;

    // X1, Y1, X2, Y2 in pixels of the container, kept unrounded so that a value reads back as it was set.
    std::array<double, 4> m_ends{};
};

}  // namespace platform
