// SPDX-License-Identifier: MIT
#include "window/qt/event_loop.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "find.h"
#include "program.h"
#include "result_sheets.h"
#include "sheet/cell_sheet.h"
#include "window/qt/application.h"
#include "window/qt/cell_box.h"
#include "window/qt/form1.h"

using sheet::Column;

class EventLoopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window::qt::SetUpApplication(); }
  void init();
  void EveryResultShowsWholeAtLegibleDigits_data();
  void EveryResultShowsWholeAtLegibleDigits();
  void ADragIntoAnotherColumnSelectsWhatItDragsOver();
  void KeysTypedAheadOfTheFocusRuleAreKept();
  void QtsOwnTextsAreChinese_data();
  void QtsOwnTextsAreChinese();
  // Last: once the program has ended, Windows ends every later modal loop at once.
  void ClosingTheWindowEndsTheProgram();

 private:
  std::unique_ptr<Program> program_;
};

void EventLoopTest::init() {
  program_ = std::make_unique<Program>();
  QVERIFY(QTest::qWaitForWindowActive(&program_->form));
}

namespace {

// How wide the ink is in `image` between its rows `top` and `bottom`: what is darker than
// the box's light colour and its frame.
int InkWidth(const QImage& image, int top, int bottom) {
  int left = image.width(), right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right < left ? 0 : right - left + 1;
}

// Whether the box draws its whole text: its ink as wide as the same text's drawn alone in the
// box's font, with nothing to cut it.
bool DrawsWholeText(QLineEdit* box) {
  const QImage drawn = box->grab().toImage();
  QImage alone(4 * box->width(), box->height(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter painter(&alone);
    painter.setFont(box->font());
    painter.setPen(Qt::black);
    painter.drawText(alone.rect(), Qt::AlignCenter, box->text());
  }
  // Inside the frame: two pixels off the box's edges.
  const QImage inside = drawn.copy(2, 2, drawn.width() - 4, drawn.height() - 4);
  // A pixel's difference is the two drawings' antialiasing; a cut digit loses several.
  return InkWidth(inside, 0, inside.height()) >= InkWidth(alone, 0, alone.height()) - 1;
}

}  // namespace

void EventLoopTest::EveryResultShowsWholeAtLegibleDigits_data() {
  QTest::addColumn<QStringList>("rows");
  QTest::addColumn<QString>("total");
  for (const auto& sheet : velmora_test::ResultSheets()) {
    QStringList rows;
    for (const std::string& row : sheet.rows) rows << QString::fromStdString(row);
    QTest::newRow(sheet.name.c_str()) << rows << QString::fromStdString(sheet.total);
  }
}

void EventLoopTest::EveryResultShowsWholeAtLegibleDigits() {
  QFETCH(QStringList, rows);
  QFETCH(QString, total);
  Program& p = *program_;
  p.FillRows(rows);
  p.ClickBackground();
  QCOMPARE(p.Shown("合计金额"), total);
  for (auto* box : p.form.findChildren<window::qt::CellBox*>()) {
    const Column column = box->Cell().column;
    if (column != Column::Text5 && column != Column::Text7 && column != Column::Text8 &&
        column != Column::Text9) {
      continue;
    }
    const QString what = box->accessibleName() + " " + box->text();
    QVERIFY2(DrawsWholeText(box), qPrintable(what));
    QVERIFY2(QFontInfo(box->font()).pixelSize() >= 9, qPrintable(what));
  }
  // Typing in a box is at its own size, whatever it showed before.
  Program::Click(p.Cell("合计金额"));
  QCOMPARE(QFontInfo(p.Cell("合计金额")->font()).pixelSize(), 14);
}

// Beyond Qt's drag distance the mouse selects, not the focus rule: only part of the text.
void EventLoopTest::ADragIntoAnotherColumnSelectsWhatItDragsOver() {
  Program& p = *program_;
  p.Type("宽 第1行", "200");
  p.Type("长 第1行", "4");
  QLineEdit* box = p.Cell("宽 第1行");
  // Pressed right of the text, moving left, so the drag selects the end of the text.
  const QPoint press(box->width() - 4, box->height() / 2);
  const QPoint release = press - QPoint(QApplication::startDragDistance() + 30, 0);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QTest::mouseMove(box, release);
  QTest::mouseRelease(box, Qt::LeftButton, {}, release);
  QCOMPARE(QApplication::focusWidget(), box);
  QVERIFY(box->hasSelectedText());
  QVERIFY(box->selectedText() != box->text());
}

// Keys that arrive in one batch with the Tabs between them, as a fast typist or a barcode
// scanner sends them, each land in the box the Tab before them reached.
void EventLoopTest::KeysTypedAheadOfTheFocusRuleAreKept() {
  Program& p = *program_;
  p.FillWorkedRow();
  Program::Click(p.Cell("长 第1行"));
  for (const QChar key : QString("\t300\t60\t12\t999")) {
    const int code = key == '\t' ? int{Qt::Key_Tab} : int{key.unicode()};
    const QString text = key == '\t' ? QString() : QString(key);
    QCoreApplication::postEvent(p.form.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text));
    QCoreApplication::postEvent(p.form.windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text));
  }
  QCoreApplication::processEvents();
  QCOMPARE(p.Shown("宽 第1行"), "300");
  QCOMPARE(p.Shown("厚 第1行"), "60");
  QCOMPARE(p.Shown("件 第1行"), "12");
  QCOMPARE(p.Shown("单价 第1行"), "999");
}

void EventLoopTest::ClosingTheWindowEndsTheProgram() {
  Program& p = *program_;
  p.form.hide();
  QPoint centre;
  QTimer::singleShot(0, &p.form, [&p, &centre] {
    centre = p.form.geometry().center();
    p.form.Box({Column::Text1, 0})->setText("4");  // closing mid-edit asks nothing
    p.form.close();
  });
  bool timed_out = false;
  QTimer::singleShot(5000, [&timed_out] {
    timed_out = true;
    QCoreApplication::exit(1);
  });
  QCOMPARE(p.loop.Form_Load(), 0);
  QVERIFY(!timed_out);
  QVERIFY(!p.form.isVisible());
  const QPoint screen_centre = p.form.screen()->availableGeometry().center();
  QVERIFY2((centre - screen_centre).manhattanLength() <= 2, "the window opens centred");
}

void EventLoopTest::QtsOwnTextsAreChinese_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<bool>("message");
  QTest::newRow("edit menu, English desktop") << "en_US" << false;
  QTest::newRow("edit menu, German desktop") << "de_DE" << false;
  QTest::newRow("overflow message, English desktop") << "en_US" << true;
  QTest::newRow("overflow message, German desktop") << "de_DE" << true;
}

void EventLoopTest::QtsOwnTextsAreChinese() {
  QFETCH(QString, locale);
  QFETCH(bool, message);
  const QLocale desktop;
  QLocale::setDefault(QLocale(locale));
  const auto restore = qScopeGuard([&desktop] { QLocale::setDefault(desktop); });
  // The program as it starts, overflow reports included.
  sheet::CellSheet sheet;
  window::qt::Form1 form(sheet);
  window::qt::EventLoop loop(form, sheet);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));

  if (!message) {
    // The edit menu that a right click opens on a box.
    auto* box = form.Box({Column::Text1, 0});
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
    QCoreApplication::sendEvent(box, &right_click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList items;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
    }
    menu->close();
    QCOMPARE(items, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除",
                                 "全选"}));
    return;
  }
  // The message box that reports an overflow: read and answered once it shows.
  for (const Column column : {Column::Text1, Column::Text2, Column::Text3, Column::Text4}) {
    sheet.SetText({column, 0}, "1e200");
  }
  QStringList buttons;
  QTimer poll;
  connect(&poll, &QTimer::timeout, [&poll, &buttons] {
    for (auto* widget : QApplication::topLevelWidgets()) {
      auto* shown = qobject_cast<QMessageBox*>(widget);
      if (shown == nullptr || !shown->isVisible() || shown->buttons().isEmpty()) continue;
      poll.stop();
      for (const QAbstractButton* button : shown->buttons()) buttons << button->text();
      shown->buttons().first()->click();
      return;
    }
  });
  poll.start(10);
  loop.Form_Click();
  QCOMPARE(buttons, QStringList({"确定"}));
}

QTEST_MAIN(EventLoopTest)
#include "event_loop_test.moc"
