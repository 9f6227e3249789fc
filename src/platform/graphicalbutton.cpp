#include "platform/graphicalbutton.h"

#include <QIcon>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace platform {

namespace {

constexpr int kMargin = 3;
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The picture's own size, or scaled down to the room with its proportions kept when it is larger.
QSize fitted(QSize natural, QSize room) {
    if (natural.width() <= room.width() && natural.height() <= room.height()) return natural;
    return natural.scaled(room, Qt::KeepAspectRatio);
}

}  // namespace

GraphicalButton::GraphicalButton(QWidget* parent, CaptionLayout layout)
    : QToolButton(parent), m_layout(layout) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void GraphicalButton::setPicture(const QPixmap& picture) {
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    if (picture.isNull()) return;
    if (m_layout == CaptionLayout::Wrapped) {
        setIconSize(picture.size());
        return;
    }
    // The style puts a frame around the picture and the caption line and a few pixels between them.
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    setIconSize(fitted(picture.size(), QSize(width() - 8, height() - captionHeight - 10).expandedTo({1, 1})));
}

QRect GraphicalButton::contentArea() const {
    QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (isDown() || isChecked()) area.translate(1, 1);
    return area;
}

QRect GraphicalButton::captionRect() const {
    return fontMetrics().boundingRect(contentArea(), kTextFlags, text());
}

void GraphicalButton::paintEvent(QPaintEvent* event) {
    if (m_layout == CaptionLayout::OneLine) {
        QToolButton::paintEvent(event);
        return;
    }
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
    const QSize size = fitted(m_picture.size(), room.size());
    if (size.isEmpty()) return;
    const QPixmap shown = icon().pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(room.center());
    painter.drawPixmap(target, shown);
}

}  // namespace platform
