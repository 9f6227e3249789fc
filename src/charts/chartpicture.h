#pragma once

#include <QString>
#include <QVariant>

#include "platform/controls.h"
#include "platform/imagecontrol.h"

// The picture of the chart view: an image control whose position and size are kept exactly, as the
// fractional pixels that zoom steps (a side times 5/4 or 3/4) and the form scaler produce, while the widget
// itself sits on the nearest whole pixels (halves to even).
//
// Units: pixels of the viewport that holds it, whatever scale the window uses for its own layout. The
// properties Left, Top, Width and Height read and set by name take and give the same exact values, so the
// form scaler's fractional sizes are kept too.
//
// A change made to the widget by other means (setGeometry while a window builds it, or the picture taking its
// own size when it is set without stretch) is taken over, in whole pixels, for the measures it changed; one
// that leaves the widget on the same whole pixels goes unnoticed, so exact sizes are set through this class.
class ChartPicture : public platform::ImageControl, public platform::PropertyHost {
    Q_OBJECT
  public:
    explicit ChartPicture(QWidget* parent = nullptr);

    float exactLeft() const;
    float exactTop() const;
    float exactWidth() const;
    float exactHeight() const;
    void setExactLeft(float left);
    void setExactTop(float top);
    // Sizes are 0 or more.
    void setExactWidth(float width);
    void setExactHeight(float height);

    bool readProperty(const QString& name, QVariant& value, int& error) const override;
    bool writeProperty(const QString& name, const QVariant& value, int& error) override;

  private:
    // Takes over the measures whose widget value no longer matches the exact one.
    void adoptWidgetGeometry() const;
    void placeWidget();

    mutable float m_left = 0;
    mutable float m_top = 0;
    mutable float m_width = 0;
    mutable float m_height = 0;
};
