// SPDX-License-Identifier: MIT
#ifndef VELMORA_TESTS_WINDOW_QT_PROGRAM_H_
#define VELMORA_TESTS_WINDOW_QT_PROGRAM_H_

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "find.h"
#include "sheet/cell_sheet.h"
#include "window/qt/event_loop.h"
#include "window/qt/form1.h"

// The real window on the offscreen platform, driven with the events a user's keys and
// clicks produce, with overflow reports caught instead of shown.
struct Program {
  Program() : form(sheet), loop(form, sheet) {
    loop.SetOverflowReporter([this](QWidget*, const QString& message) { reports << message; });
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("the window never became active");
  }

  QLineEdit* Cell(const QString& spoken) const { return FindByAccessibleName(form, spoken); }
  QString Shown(const QString& spoken) const { return Cell(spoken)->text(); }

  void Type(const QString& spoken, const QString& text) {
    Click(Cell(spoken));
    QTest::keyClicks(Cell(spoken), text);
  }
  static void Click(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
  }
  void ClickBackground() { Click(&form, QPoint(5, 5)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
  }
  // Types each row's "length width thickness pieces price" from the first row down.
  void FillRows(const QStringList& rows) {
    for (int row = 0; row < rows.size(); ++row) {
      const QStringList values = rows[row].split(' ');
      for (int i = 0; i < values.size(); ++i) {
        Type(
            QString("%1 第%2行").arg(QStringList({"长", "宽", "厚", "件", "单价"})[i]).arg(row + 1),
            values[i]);
      }
    }
  }
  void FillWorkedRow() { FillRows({"4 200 50 10 1500"}); }

  sheet::CellSheet sheet;
  window::qt::Form1 form;
  window::qt::EventLoop loop;
  QStringList reports;
};

#endif  // VELMORA_TESTS_WINDOW_QT_PROGRAM_H_
