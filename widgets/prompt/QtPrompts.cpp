/*
 * Carries out the program's prompts with Qt dialogs: message boxes, file and folder choosers, a
 * text input box, colour and font pickers and a beep. Each method builds a modal dialog owned by
 * windowing::dialogOwner() and places it on its owner's screen before exec() runs. It then turns
 * the outcome into the core types, giving std::nullopt where the dialog is cancelled. The helpers
 * in the anonymous namespace translate core enums and requests into Qt values and Qt answers back
 * into core ones.
 */
#include "widgets/prompt/QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "core/model/ProductInfo.h"
#include "platform/windowing/DialogOwner.h"
#include "platform/windowing/WindowPlacement.h"
#include "platform/windowing/WindowTitle.h"
#include "widgets/input/AnyLength.h"

namespace velvara::widgets {

namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

QString titleOf(const std::optional<std::string>& title) {
  // A request without a title shows the program's name instead.
  return toQt(title ? *title : std::string(core::kProgramName));
}

QMessageBox::Icon iconOf(core::MessageIcon icon) {
  switch (icon) {
    case core::MessageIcon::Information:
      return QMessageBox::Information;
    case core::MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case core::MessageIcon::Question:
      return QMessageBox::Question;
    case core::MessageIcon::Critical:
      return QMessageBox::Critical;
    // None breaks out of the switch to the NoIcon return below.
    case core::MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(core::MessageButtons buttons) {
  switch (buttons) {
    case core::MessageButtons::Ok:
      // Ok breaks out to the single Ok button returned after the switch.
      break;
    case core::MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case core::MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case core::MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// button is what QMessageBox::exec returns, the standard button pressed; Yes, No and Cancel map
// across, and anything else, Ok included, counts as Ok.
core::MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return core::MessageAnswer::Yes;
    case QMessageBox::No:
      return core::MessageAnswer::No;
    case QMessageBox::Cancel:
      return core::MessageAnswer::Cancel;
    default:
      return core::MessageAnswer::Ok;
  }
}

// The dialog's filter list: one "description (patterns)" entry per pair.
QString filterOf(const core::FileDialogRequest& request) {
  QStringList filters;
  for (const auto& filter : request.nameFilters) filters << toQt(filter);
  // ";;" is the separator QFileDialog expects between filter entries.
  return filters.join(QStringLiteral(";;"));
}

QString startOf(const core::FileDialogRequest& request) {
  // A proposed path wins over the start folder, so a suggested file name opens already filled in;
  // the start folder is used only when none is proposed.
  return toQt(request.proposedPath.empty() ? request.startFolder : request.proposedPath);
}

// The files or folder chosen in the dialog; nothing when it was cancelled.
QStringList chosenFiles(QFileDialog& dialog) {
  // Placement has to happen before exec(), which blocks until the dialog closes.
  windowing::openOnOwnersScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

core::MessageAnswer QtPrompts::showMessage(const core::Message& message) {
  // The title is left empty here and set through setShownTitle just after, as for the input box.
  QMessageBox box(iconOf(message.icon), QString(), toQt(message.text), buttonsOf(message.buttons),
                  windowing::dialogOwner());
  windowing::setShownTitle(box, titleOf(message.title));
  windowing::openOnOwnersScreen(box);
  // The first button is the default and Escape gives Cancel, or No where
  // there is no Cancel, as in the platform's message boxes.
  switch (message.buttons) {
    case core::MessageButtons::Ok:
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case core::MessageButtons::OkCancel:
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case core::MessageButtons::YesNo:
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    case core::MessageButtons::YesNoCancel:
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // exec() blocks until a button or Escape closes the box; Escape yields the escape button chosen
  // above.
  const int button = box.exec();
  return answerOf(button);
}

std::optional<std::string> QtPrompts::askFileName(const core::FileDialogRequest& request) {
  QFileDialog dialog(windowing::dialogOwner(), toQt(request.title), startOf(request), filterOf(request));
  dialog.setAcceptMode(request.isSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.isSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The option is on only when saving, so a save dialog asks no overwrite question and leaves that
  // to the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, request.isSave);
  const QStringList paths = chosenFiles(dialog);
  // An empty first path is treated like a cancel, so a returned name is never empty.
  if (paths.isEmpty() || paths.front().isEmpty()) return std::nullopt;
  return paths.front().toStdString();
}

std::optional<std::vector<std::string>> QtPrompts::askFileNames(const core::FileDialogRequest& request) {
  QFileDialog dialog(windowing::dialogOwner(), toQt(request.title), startOf(request), filterOf(request));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  const QStringList paths = chosenFiles(dialog);
  // A cancel gives nullopt rather than an empty vector, so a returned list always holds at least
  // one path.
  if (paths.isEmpty()) return std::nullopt;
  std::vector<std::string> chosen;
  chosen.reserve(paths.size());
  for (const auto& path : paths) chosen.push_back(path.toStdString());
  return chosen;
}

std::optional<std::string> QtPrompts::askText(const core::InputBoxRequest& request) {
  QInputDialog dialog(windowing::dialogOwner());
  windowing::setShownTitle(dialog, titleOf(request.title));
  dialog.setLabelText(toQt(request.prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  takeAnyLength(*dialog.findChild<QLineEdit*>());
  // The default text is set after the line edit has been handed to takeAnyLength.
  dialog.setTextValue(toQt(request.defaultText));
  windowing::openOnOwnersScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompts::askFolder(const core::FolderDialogRequest& request) {
  QFileDialog dialog(windowing::dialogOwner(), toQt(request.title), toQt(request.startFolder));
  dialog.setFileMode(QFileDialog::Directory);
  // ShowDirsOnly hides files, so only folders can be chosen.
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const QStringList folders = chosenFiles(dialog);
  if (folders.isEmpty() || folders.front().isEmpty()) return std::nullopt;
  return folders.front().toStdString();
}

std::optional<std::uint32_t> QtPrompts::askColor(std::uint32_t initial, const std::string& title) {
  QColorDialog dialog(windowing::dialogOwner());
  // Without a title of its own the dialog keeps the platform's.
  if (!title.empty()) dialog.setWindowTitle(toQt(title));
  // initial packs red in the low byte, green in bits 8 to 15 and blue in bits 16 to 23; 0x0000FF
  // gives pure red, 0xFF0000 pure blue.
  dialog.setCurrentColor(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF));
  windowing::openOnOwnersScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor color = dialog.selectedColor();
  // An invalid colour is treated like a cancel.
  if (!color.isValid()) return std::nullopt;
  // The chosen colour is packed back in the same byte order as initial, so a colour passed in and
  // accepted unchanged comes back equal.
  return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
         static_cast<std::uint32_t>(color.blue()) << 16;
}

std::optional<core::FontChoice> QtPrompts::askFont(const core::FontChoice& initial) {
  QFont start(toQt(initial.name));
  // A size of 0 or below keeps the font's default point size.
  if (initial.size > 0) start.setPointSizeF(initial.size);
  start.setBold(initial.bold);
  start.setItalic(initial.italic);
  start.setUnderline(initial.underline);
  start.setStrikeOut(initial.strikeout);
  QFontDialog dialog(windowing::dialogOwner());
  dialog.setCurrentFont(start);
  windowing::openOnOwnersScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont font = dialog.selectedFont();
  // The size comes back in points as a float, so fractional sizes survive the round trip.
  return core::FontChoice{
      font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace velvara::widgets
