// SPDX-License-Identifier: MIT
// The user stories of tests/window/scenarios.txt, performed with Qt's own key and mouse
// events on the real window.
#include "scenarios.h"

#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "program.h"
#include "window/qt/application.h"

namespace {

using velmora_test::Step;

// Each Driver owns a fresh Program, so its window and sheet start empty. RunScenarios calls Do
// once per step and Shown once at the end. Any false from Do is reported as "cannot <verb>".
struct Driver {
  bool Do(const Step& step) {
    const QString target = QString::fromStdString(step.target);
    const QString text = QString::fromStdString(step.text);
    // A "type" step whose spoken box does not exist falls through to the last branch and fails.
    if (step.verb == "type" && p.Cell(target) != nullptr) {
      p.Type(target, text);
    } else if (step.verb == "keys") {
      QTest::keyClicks(QApplication::focusWidget(), text);
    } else if (step.verb == "click") {
      if (target == "background") {
        p.ClickBackground();
      } else {
        QWidget* control = p.Cell(target);
        // The names "button" and "label" replace the box lookup with the command button and the
        // widget named Label4.
        if (target == "button") control = p.form.Command1();
        if (target == "label") control = FindByName(p.form, "Label4");
        if (control == nullptr) return false;
        Program::Click(control);
      }
    } else if (step.verb == "nudge" && p.Cell(target) != nullptr) {
      QLineEdit* box = p.Cell(target);
      // The press lands 4 px inside the right edge at half height. It then drags 3 px left before
      // release, so the click moves slightly while the button is down.
      const QPoint press(box->width() - 4, box->height() / 2);
      QTest::mousePress(box, Qt::LeftButton, {}, press);
      QTest::mouseMove(box, press - QPoint(3, 0));
      QTest::mouseRelease(box, Qt::LeftButton, {}, press - QPoint(3, 0));
      QCoreApplication::processEvents();
    } else if (step.verb == "key" && Keys().contains(text)) {
      p.Key(Keys()[text].first, Keys()[text].second);
    } else {
      return false;
    }
    return true;
  }
  // The map is rebuilt on every call. "Shift+Tab" is sent as Tab with Shift held, not as Backtab.
  static QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys() {
    return {{"Enter", {Qt::Key_Return, {}}},
            {"Escape", {Qt::Key_Escape, {}}},
            {"Tab", {Qt::Key_Tab, {}}},
            {"Shift+Tab", {Qt::Key_Tab, Qt::ShiftModifier}}};
  }
  // What the window shows, as the stories' checks read it.
  std::map<std::string, std::string> Shown() const {
    std::map<std::string, std::string> shown;
    // Each line edit is keyed by its accessible name, then three extra keys are added. Faults
    // expects exactly 58 boxes plus those three.
    for (const auto* box : p.form.findChildren<QLineEdit*>()) {
      shown[box->accessibleName().toStdString()] = box->text().toStdString();
    }
    const QWidget* focus = QApplication::focusWidget();
    shown["focus"] = focus == nullptr ? "" : focus->accessibleName().toStdString();
    // The "messages" key counts every overflow report caught. The "message" key is the first
    // report's text, or empty when there is none.
    shown["messages"] = std::to_string(p.reports.size());
    shown["message"] = p.reports.value(0).toStdString();
    return shown;
  }

  Program p;
};

}  // namespace

class ScenariosTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window::qt::SetUpApplication(); }
  void EveryStoryOfTheDesktop() {
    int ran = 0;
    // The factory is called once per story row that holds on qt, giving each row its own driver.
    const std::vector<std::string> faults = velmora_test::RunScenarios(
        "qt", [] { return std::make_unique<Driver>(); }, ran);
    qInfo("%d rows of the user stories ran", ran);
    for (const std::string& fault : faults) qWarning("%s", fault.c_str());
    QVERIFY(faults.empty());
  }
};

QTEST_MAIN(ScenariosTest)
#include "scenarios_test.moc"
