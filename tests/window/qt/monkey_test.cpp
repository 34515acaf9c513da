// SPDX-License-Identifier: MIT
// Thousands of random user actions on the real window. After each one every box must show
// exactly its cell's text and no result may show zero or less. VELMORA_MONKEY_SEED replays a
// run (or, set to "random", starts a new one); VELMORA_MONKEY_ACTIONS sets its length.
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include "sheet/cell_sheet.h"
#include "window/qt/application.h"
#include "window/qt/cell_box.h"
#include "window/qt/event_loop.h"
#include "window/qt/form1.h"

namespace {

using sheet::Column;

const QStringList kAlphabets = {
    "0123456789.",  "0123456789.-+eE ,",
    "abcxyzABC",    "材积长宽厚件单价金额合计一二三",
    "😀🪵𠀀", QString("\t\b\r\x1b\x01\x7f") + QChar(0x3000) + QChar(0xFFFD),
    "1e200",        "1e400",
};

class Monkey {
 public:
  Monkey(window::qt::Form1& form, QRandomGenerator& random) : form_(form), random_(random) {}

  // Does one random thing a user could do and says what it was.
  QString Act() {
    switch (Pick(13)) {
      case 0:
      case 1:
        return Type(RandomText(Pick(12)));
      case 2:
        return Type(QString::number(Pick(5000) / 4.0));
      case 3:
        return Paste();
      case 4:
        return Key(Qt::Key_Tab, {});
      case 5:
        return Key(Qt::Key_Backtab, Qt::ShiftModifier);
      case 6: {
        auto boxes = form_.findChildren<window::qt::CellBox*>();
        return ClickIn(boxes[Pick(static_cast<int>(boxes.size()))]);
      }
      case 7: {
        auto labels = form_.findChildren<QLabel*>();
        return ClickIn(labels[Pick(static_cast<int>(labels.size()))]);
      }
      case 8:
        return ClickIn(&form_);
      case 9:
        return Pick(8) == 0 ? ClickIn(form_.Command1()) : ClickIn(&form_);
      case 10: {
        const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,
                                Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Return, Qt::Key_Escape};
        return Key(keys[Pick(8)], Pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
      }
      case 11:
        return Burst(RandomText(1 + Pick(8)));
      default: {
        const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_Y, Qt::Key_X, Qt::Key_C};
        return Key(keys[Pick(5)], Qt::ControlModifier);
      }
    }
  }

 private:
  int Pick(int bound) { return static_cast<int>(random_.bounded(bound)); }

  QString RandomText(int length) {
    const QString& alphabet = kAlphabets[Pick(static_cast<int>(kAlphabets.size()))];
    QString text;
    for (int i = 0; i < length; ++i) text += alphabet[Pick(static_cast<int>(alphabet.size()))];
    return text;
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }

  // Sends each character as a keyboard or input method would: a whole character at a time,
  // control characters as the keys that make them.
  QString Type(const QString& text) {
    for (qsizetype i = 0; i < text.size() && Focused() != nullptr; ++i) {
      const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const QString character = text.mid(i, length);
      i += length - 1;
      const Qt::Key key = character == "\t"     ? Qt::Key_Tab
                          : character == "\b"   ? Qt::Key_Backspace
                          : character == "\r"   ? Qt::Key_Return
                          : character == "\x1b" ? Qt::Key_Escape
                                                : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, Focused(), key, character, Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    return "type \"" + text + "\"";
  }

  // Every key queued before the first is handled, Tabs among them, as a fast typist's.
  QString Burst(const QString& text) {
    for (const QChar character : text) {
      const int key = character == '\t' ? int{Qt::Key_Tab} : int{Qt::Key_unknown};
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(form_.windowHandle(),
                                    new QKeyEvent(type, key, Qt::NoModifier, QString(character)));
      }
    }
    QCoreApplication::processEvents();
    return "type \"" + text + "\" in one burst";
  }

  QString Paste() {
    const int length = Pick(4) == 0 ? Pick(100001) : Pick(40);
    QGuiApplication::clipboard()->setText(RandomText(length));
    if (Focused() != nullptr) QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return QStringLiteral("paste %1 characters").arg(length);
  }

  QString Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (Focused() != nullptr) QTest::keyClick(Focused(), key, modifiers);
    QCoreApplication::processEvents();
    return QStringLiteral("key %1 with modifiers %2").arg(key).arg(modifiers.toInt());
  }

  // Clicks a random point of `target` as the user would: on whatever the window shows there.
  QString ClickIn(QWidget* target) {
    const QPoint local(Pick(target->width()), Pick(target->height()));
    const QPoint at = target->mapTo(&form_, local);
    QWidget* hit = form_.childAt(at);
    if (hit == nullptr) hit = &form_;
    // Now and then the mouse moves while the button is down, a little or a drag.
    const QPoint press = hit->mapFrom(&form_, at);
    const QPoint release = press + QPoint(Pick(3) == 0 ? Pick(30) : 0, 0);
    QTest::mousePress(hit, Qt::LeftButton, {}, press);
    if (release != press) QTest::mouseMove(hit, release);
    QTest::mouseRelease(hit, Qt::LeftButton, {}, release);
    QCoreApplication::processEvents();
    return QStringLiteral("click %1 at %2,%3 moving %4 px")
        .arg(hit->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(release.x() - press.x());
  }

  window::qt::Form1& form_;
  QRandomGenerator& random_;
};

// Why the window and the sheet disagree, or an empty string when they agree.
QString Disagreement(const window::qt::Form1& form, const sheet::CellSheet& cells) {
  for (const auto* box : form.findChildren<window::qt::CellBox*>()) {
    const std::string& text = cells.GetText(box->Cell());
    if (box->text() != QString::fromStdString(text)) {
      return box->accessibleName() + " shows \"" + box->text().left(40) + "\"";
    }
    const Column column = box->Cell().column;
    const bool volume = column == Column::Text5 || column == Column::Text8;
    const bool amount = column == Column::Text7 || column == Column::Text9;
    // A result that sorts before its threshold, byte by byte, is blanked.
    if (!text.empty() && (volume || amount) && text < (volume ? "0.00001" : "0.01")) {
      return box->accessibleName() + " keeps the result \"" + box->text() + "\"";
    }
  }
  return {};
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window::qt::SetUpApplication(); }
  void RandomActionsKeepEveryBoxShowingItsCell();
};

void MonkeyTest::RandomActionsKeepEveryBoxShowingItsCell() {
  // A fixed seed keeps CI repeatable; "random" explores new sequences.
  const QString seed_text = qEnvironmentVariable("VELMORA_MONKEY_SEED", "20261208");
  const quint32 seed =
      seed_text == "random" ? QRandomGenerator::system()->generate() : seed_text.toUInt();
  const int actions = qEnvironmentVariableIsSet("VELMORA_MONKEY_ACTIONS")
                          ? qEnvironmentVariableIntValue("VELMORA_MONKEY_ACTIONS")
                          : 10000;
  qInfo("monkey: seed %u, %d actions (replay with VELMORA_MONKEY_SEED=%u)", seed, actions, seed);

  sheet::CellSheet cells;
  window::qt::Form1 form(cells);
  window::qt::EventLoop loop(form, cells);
  int overflows = 0;
  loop.SetOverflowReporter([&overflows](QWidget*, const QString&) { ++overflows; });
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));

  QRandomGenerator random(seed);
  Monkey monkey(form, random);
  QStringList history;
  for (int i = 0; i < actions; ++i) {
    history << monkey.Act();
    if (history.size() > 8) history.removeFirst();
    const QString problem = Disagreement(form, cells);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2: %3; last actions:%4")
                                               .arg(seed)
                                               .arg(i)
                                               .arg(problem, "\n  " + history.join("\n  "))));
  }
  qInfo("monkey: %d overflows reported", overflows);

  // Still a working calculator.
  form.Command1()->click();
  cells.SetText({Column::Text1, 0}, "4");
  cells.SetText({Column::Text2, 0}, "200");
  cells.SetText({Column::Text3, 0}, "50");
  cells.SetText({Column::Text4, 0}, "10");
  cells.SetText({Column::Text6, 0}, "1500");
  QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(form.Box({Column::Text9})->text(), "600.0000");
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
