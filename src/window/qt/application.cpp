// SPDX-License-Identifier: MIT
#include "window/qt/application.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <QTranslator>

#include "window/layout.h"
#include "window/qt/qt_texts.h"

namespace window::qt {

void SetUpApplication() {
  // The translator lives as long as the application.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral(":/translations/qtbase_zh_CN.qm"))) {
    QCoreApplication::installTranslator(translator);
  }
  // "宋体" may be listed by its English name. Linux desktops have neither: the closest faces
  // are the Ming (Song) styles, compact ones first so the title and the boxes show whole.
  QFont::insertSubstitutions(ToQString(layout::kSongFace),
                             {"SimSun", "AR PL UMing CN", "Noto Serif CJK SC"});
}

}  // namespace window::qt
