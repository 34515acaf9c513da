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
  QFont::insertSubstitutions(ToQString(layout::kSongFace),
                             {"SimSun", "AR PL UMing CN", "Noto Serif CJK SC"});
}

}  // namespace window::qt
