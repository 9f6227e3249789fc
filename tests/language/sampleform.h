#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "platform/form.h"

// A small window with one control of each kind the translation meets, in this design order:
// cmdGo, Label1, txtCode, Frame1, Option1(0), Option1(1), tabs, mnuFile, mnuOpen. Its design texts are
// "Design title", "&Go" (tooltip "Go tip"), "Label design", "Frame design", "zero", "one", tabs "A" and "B",
// "&File" and "&Open".
class SampleForm : public platform::Form {
  public:
    explicit SampleForm(const QString& name = QStringLiteral("frmSample")) : Form(name) {}

  protected:
    void buildWindow() override {
        window()->setWindowTitle(QStringLiteral("Design title"));
        auto* go = addControl(new QPushButton(QStringLiteral("&Go"), client()), QStringLiteral("cmdGo"));
        go->setToolTip(QStringLiteral("Go tip"));
        addControl(new QLabel(QStringLiteral("Label design"), client()), QStringLiteral("Label1"));
        addControl(new QLineEdit(client()), QStringLiteral("txtCode"));
        addControl(new QGroupBox(QStringLiteral("Frame design"), client()), QStringLiteral("Frame1"));
        addControl(new QPushButton(QStringLiteral("zero"), client()), QStringLiteral("Option1"), 0);
        addControl(new QPushButton(QStringLiteral("one"), client()), QStringLiteral("Option1"), 1);
        auto* tabs = addControl(new QTabWidget(client()), QStringLiteral("tabs"));
        tabs->addTab(new QWidget, QStringLiteral("A"));
        tabs->addTab(new QWidget, QStringLiteral("B"));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        addControl(file->menuAction(), QStringLiteral("mnuFile"));
        addControl(file->addAction(QStringLiteral("&Open")), QStringLiteral("mnuOpen"));
    }
};
