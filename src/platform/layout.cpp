/*
 * Turns design values into placed, coloured and focusable widgets. Controls that take the focus
 * are collected with their tab index while the window is built, and applyTabOrder chains them
 * afterwards, so they must all still exist when it runs.
 */
#include "platform/layout.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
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
    // Without this a child widget would not paint its own Window colour.
    control->setAutoFillBackground(true);
}

QColor buttonFaceColor() {
    return QApplication::palette().color(QPalette::Button);
}

// The caption and the font come before the picture: a one-line button fits its picture beside them.
GraphicalButton* LayoutBuilder::pictureButton(QWidget* parent, const PictureButtonDesign& design,
                                              const QFont& font, GraphicalButton::CaptionLayout layout) {
    auto* button = add(new GraphicalButton(parent, layout), design.name, design.at);
    button->setFont(font);
    button->setText(design.caption);
    button->setToolTip(design.toolTip);
    button->setPicture(QPixmap(design.picture));
    takesFocus(button, design.tabIndex);
    return button;
}

void LayoutBuilder::takesFocus(QWidget* control, int tabIndex) {
    control->setFocusPolicy(Qt::StrongFocus);
    m_tabOrder.emplace_back(tabIndex, control);
}

void LayoutBuilder::applyTabOrder() {
    // Controls with equal indexes keep the order they were recorded in. Indexes 3, 1, 2 are sorted
    // to 1, 2, 3 and linked as 1 to 2, then 2 to 3.
    std::ranges::stable_sort(m_tabOrder, {}, &std::pair<int, QWidget*>::first);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
}

}  // namespace platform
