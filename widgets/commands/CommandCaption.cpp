/*
 * Turns a caption into the text the user reads: "Save && &Exit" becomes "Save & Exit", with "&&"
 * parked as \x01 in between.
 */
#include "widgets/commands/CommandCaption.h"

namespace velvara::widgets {

std::string commandCaption(const QString& caption) {
  QString shown = caption;
  shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
  shown.remove(QLatin1Char('&'));
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return shown.toStdString();
}

}  // namespace velvara::widgets
