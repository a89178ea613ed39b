// The program's message boxes: title, icon, text and buttons as asked, and
// the answer of the button the user presses (or of Escape); the input box;
// the save dialog, which leaves the question before a file is replaced to
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "tests/support/TempDir.h"
#include "tests/support/qt/ModalAnswer.h"
#include "widgets/prompt/QtPrompts.h"

namespace velvara::widgets {
namespace {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

TEST(QtPromptsTest, MessageBoxesShowWhatWasAskedAndGiveThePressedButton) {
  struct Case {
    core::Message message;
    std::function<void(QMessageBox&)> press;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    core::MessageAnswer answer;
  };
  auto click = [](QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { QTest::mouseClick(box.button(button), Qt::LeftButton); };
  };
  auto key = [](Qt::Key pressed) { return [pressed](QMessageBox& box) { QTest::keyClick(&box, pressed); }; };
  const std::vector<Case> cases = {
      {{core::MessageIcon::None, core::MessageButtons::Ok, std::nullopt, "No images!"},
       click(QMessageBox::Ok),
       "Velvara",
       QMessageBox::NoIcon,
       QMessageBox::Ok,
       core::MessageAnswer::Ok},
      {{core::MessageIcon::Exclamation, core::MessageButtons::OkCancel, std::string("/tmp/x"), "Proceed?"},
       key(Qt::Key_Escape),
       "/tmp/x",
       QMessageBox::Warning,
       QMessageBox::Ok | QMessageBox::Cancel,
       core::MessageAnswer::Cancel},
      {{core::MessageIcon::Question, core::MessageButtons::YesNo, std::string(""), "Are you sure?"},
       key(Qt::Key_Escape),
       "",
       QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No,
       core::MessageAnswer::No},
      {{core::MessageIcon::Question, core::MessageButtons::YesNo, std::nullopt, "Are you sure?"},
       key(Qt::Key_Return),
       "Velvara",
       QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No,
       core::MessageAnswer::Yes},
      {{core::MessageIcon::Critical, core::MessageButtons::YesNoCancel, std::nullopt, "Save?"},
       click(QMessageBox::No),
       "Velvara",
       QMessageBox::Critical,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       core::MessageAnswer::No},
  };
  QtPrompts prompts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.text);
    SeenBox seen;
    QTimer::singleShot(0, [&] {
      auto poll = std::make_shared<std::function<void()>>();
      *poll = [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
          QTimer::singleShot(10, *poll);
          return;
        }
        seen = {box->windowTitle().trimmed(), box->text(), box->icon(), box->standardButtons()};
        c.press(*box);
      };
      (*poll)();
    });
    EXPECT_EQ(prompts.showMessage(c.message), c.answer);
    EXPECT_EQ(seen.title, c.title);
    EXPECT_EQ(seen.text, QString::fromStdString(c.message.text));
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
  }
}

// However long the text in the input box, OK gives it back whole.
TEST(QtPromptsTest, TheInputBoxGivesBackALongTextWhole) {
  const std::string text(40000, 'x');
  velvara::testing::whenModalOpens([](QWidget& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
  const std::optional<std::string> answer = QtPrompts().askText({"Prefix:", "Add prefix", text});
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->size(), text.size());
}

// The program adds the extension to the name typed and asks about the file
// it will then write. A question of the dialog's own about the name as typed
// asked about a file that was then left alone ("Rom 2024.05", saved by an
// older version, when "Rom 2024.05.vlr" is written), or asked twice.
TEST(QtPromptsTest, TheSaveDialogLeavesTheQuestionBeforeReplacingToTheProgram) {
  velvara::testing::TempDir dir;
  std::ofstream(dir.file("Rom 2024.05")) << "saved by an older version";
  core::FileDialogRequest request;
  request.startFolder = dir.path().string();
  request.title = "Save project as";
  request.isSave = true;
  request.nameFilters = {"VLR project (*.vlr)"};
  // Whatever the dialog asks is answered No, which keeps it open.
  QStringList askedByTheDialog;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&askedByTheDialog] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      askedByTheDialog << box->text();
      QTest::keyClick(box, Qt::Key_Escape);
    }
  });
  answerer.start(10);
  velvara::testing::whenModalOpens([](QWidget& dialog) {
    QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QTest::keyClicks(name, QStringLiteral("Rom 2024.05"));
    QTest::keyClick(name, Qt::Key_Return);
    if (dialog.isVisible()) static_cast<QDialog&>(dialog).reject();
  });
  EXPECT_EQ(QtPrompts().askFileName(request), dir.file("Rom 2024.05"));
  EXPECT_TRUE(askedByTheDialog.isEmpty()) << askedByTheDialog.join(" ").toStdString();
}

}  // namespace
}  // namespace velvara::widgets
