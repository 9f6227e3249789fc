#include "platform/layout.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/twips.h"

namespace platform {

void placeAt(QWidget* control, const TwipsRect& at) {
    control->setGeometry(twipsRect(at.left, at.top, at.width, at.height));
}

void setBackColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void TabOrder::add(QWidget* control, int tabIndex) {
    control->setFocusPolicy(Qt::StrongFocus);
    m_controls.emplace_back(tabIndex, control);
}

void TabOrder::apply() {
    std::ranges::stable_sort(m_controls, {}, &std::pair<int, QWidget*>::first);
    for (size_t i = 1; i < m_controls.size(); ++i)
        QWidget::setTabOrder(m_controls[i - 1].second, m_controls[i].second);
}

}  // namespace platform
