#include "platform/graphicalbutton.h"

#include <QIcon>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace platform {

namespace {
constexpr int kMargin = 3;
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap | Qt::TextShowMnemonic;
}  // namespace

GraphicalButton::GraphicalButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void GraphicalButton::setPicture(const QPixmap& picture) {
    m_picture = picture;
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

QRect GraphicalButton::contentArea() const {
    QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (isDown() || isChecked()) area.translate(1, 1);
    return area;
}

QRect GraphicalButton::captionRect() const {
    return fontMetrics().boundingRect(contentArea(), kTextFlags, text());
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the button's face and focus; the picture and the caption are laid out here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QRect area = contentArea();
    const QRect caption = captionRect();
    style()->drawItemText(&painter, area, kTextFlags, palette(), isEnabled(), text(), QPalette::ButtonText);

    if (m_picture.isNull()) return;
    const QRect room(area.left(), area.top(), area.width(), std::max(0, caption.top() - area.top()));
    QSize size = m_picture.size();
    if (size.width() > room.width() || size.height() > room.height())
        size = size.scaled(room.size(), Qt::KeepAspectRatio);
    if (size.isEmpty()) return;
    const QPixmap shown = icon().pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(room.center());
    painter.drawPixmap(target, shown);
}

}  // namespace platform
