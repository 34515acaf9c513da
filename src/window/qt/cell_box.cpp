// SPDX-License-Identifier: MIT
#include "window/qt/cell_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "window/layout.h"
#include "window/qt/look.h"
#include "window/text_fit.h"

namespace window::qt {
namespace {

ArrivalClick::Point ToPoint(QPointF point) { return {point.x(), point.y()}; }

// QLineEdit keeps this many pixels free on each side inside its contents rectangle.
constexpr int kInnerMargin = 2;

}  // namespace

CellBox::CellBox(sheet::CellId cell, QWidget* parent)
    : QLineEdit(parent),
      cell_(cell),
      normal_font_(SongFont(layout::kBoxPoints)),
      normal_metrics_(normal_font_, this) {
  setFont(normal_font_);
  // Numbers only: an input method for Chinese would turn "." into "。" mid-number.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText |
                      Qt::ImhNoAutoUppercase);
  // Room for any text the cell may hold (a character takes one or two UTF-16 units); the
  // sheet cuts what is longer and the repaint shows its cut.
  setMaxLength(static_cast<int>(2 * sheet::kMaxTextLength));
}

void CellBox::ShowSheetText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  FitText();
  // A total such as 1201.5000 must never read as 201.5000 in a narrow box.
  setCursorPosition(0);
}

int CellBox::Room() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

bool CellBox::TextFits() const { return fontMetrics().horizontalAdvance(text()) <= Room(); }

void CellBox::FitText() {
  QFont fitted = normal_font_;
  // An empty box fits, and is measured not at all: a pass writes many.
  if (!hasFocus() && !text().isEmpty()) {
    const int normal = normal_font_.pixelSize();
    fitted.setPixelSize(
        fit::FittingPixels(normal, fit::kDesktopFloorPixels, Room(), [&](int pixels) {
          if (pixels == normal) return normal_metrics_.horizontalAdvance(text());
          QFont font = normal_font_;
          font.setPixelSize(pixels);
          return QFontMetrics(font, this).horizontalAdvance(text());
        }));
  }
  if (fitted != font()) setFont(fitted);
}

bool CellBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (TextFits()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text(), this);
      // A tooltip is a window of its own, and both the style (Windows' takes the desktop
      // theme's colours) and a change of theme recolour it: it takes the window's once shown.
      QToolTip::setPalette(palette());
    }
    return true;
  }
  return QLineEdit::event(event);
}

QVariant CellBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Input method frameworks (fcitx, IBus, Windows' IMM) ask this, not the widget attribute,
  // and QLineEdit answers "enabled" whenever the box itself is enabled.
  if (query == Qt::ImEnabled) return false;
  return QLineEdit::inputMethodQuery(query);
}

void CellBox::SelectWholeText() {
  // From the end back to the start, so a long text shows its beginning.
  const auto length = static_cast<int>(text().size());
  setSelection(length, -length);
}

void CellBox::SelectOnArrival() {
  if (arrived_by_click_ && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    arrival_.Arrived(ToPoint(press_position_));
    return;
  }
  SelectWholeText();
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  press_position_ = event->position();
  // Qt may give the focus before it delivers the press that brought it.
  if (arrival_.Waiting()) arrival_.Arrived(ToPoint(press_position_));
  QLineEdit::mousePressEvent(event);
}

void CellBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (arrival_.Released(ToPoint(event->position()), QApplication::startDragDistance())) {
    SelectWholeText();
  }
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  arrival_.Forget();
  QLineEdit::focusOutEvent(event);
  FitText();
}

void CellBox::focusInEvent(QFocusEvent* event) {
  FitText();
  const Qt::FocusReason reason = event->reason();
  arrived_by_click_ = reason == Qt::MouseFocusReason;
  // QLineEdit selects everything on Tab; here only the window's focus rule selects, and it
  // leaves a box alone when the focus comes back to the same column.
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
      reason == Qt::ShortcutFocusReason) {
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    return;
  }
  QLineEdit::focusInEvent(event);
}

}  // namespace window::qt
