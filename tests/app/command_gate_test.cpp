// One command of the main window at a time: a command that arrives while
// another one waits for the user (a message, a file dialog, the settings
// window, the link checker) or works with the window disabled is refused
// with a beep, however it arrives. A screen reader's action on a menu item
// or a button is carried out by Qt although a modal window blocks the main
// window for mouse and keys, and a menu item's also while the window is
// disabled: the tests press the real items that way.
//
// And the one place where what a command throws ends: the program goes on
// with the window put back and the project open, also when a worker's
// picture work or a control's own handler throws, and a decoder that never
// ends is ended when the window is closed.
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string_view>

#include "app/MainHost.h"
#include "app/strip/ThumbnailStrip.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestImages.h"
#include "tests/support/qt/AccessiblePress.h"
#include "tests/support/qt/ModalAnswer.h"
#include "widgets/commands/ProgramApplication.h"
#include "widgets/numericbox/usNumericBox.h"
#include "widgets/slide/usSlide.h"

// The machine's memory, as the test program sees it: while memoryRunsOut
// is set, every allocation in a worker of the picture pool fails, as it does
// in a program that has used up its memory.
namespace {

std::atomic<bool> memoryRunsOut = false;

bool inPoolWorker() {
  // The pool names its threads; a thread's name does not change.
  thread_local const bool worker = [] {
    std::array<char, 16> name{};
    return pthread_getname_np(pthread_self(), name.data(), name.size()) == 0 &&
           std::string_view(name.data()) == "velvara worker";
  }();
  return worker;
}

void* allocate(std::size_t size) {
  if (memoryRunsOut.load(std::memory_order_relaxed) && inPoolWorker()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace velvara::app::testing {
namespace {

namespace fs = std::filesystem;

using velvara::testing::pressAccessibly;

class CommandGateTest : public MainWindowFixture {};

// One command running, the user's wait inside it, and the command that
// arrives meanwhile.
struct Interruption {
  const char* running;
  // Starts the running command by the user's input; it comes back when the
  // command has ended.
  std::function<void(Form1&)> run;
  // The command that arrives while the running one waits.
  std::function<QObject*(Form1&)> arriving;
  // What the running command holds, unchanged by the refused one.
  std::function<void(Form1&)> check;
};

TEST_F(CommandGateTest, ACommandArrivingWhileAnotherWaitsIsRefusedAndTheRunningOneEndsAsItWould) {
  const auto settingsExitReportingTooLong = [this](Form1& window) {
    data_.project.settings.webTitle = std::string(70000, 'T');
    window.host().settingsSetValues();
    velvara::testing::whenModalOpens(
        [](QWidget& dialog) { QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton); });
    window.menus().mnuSettings->trigger();
  };
  const auto tooLongReportedAndTitleKept = [this](Form1&) {
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_NE(prompts_.messages[0].text.find("too long for the file"), std::string::npos);
    EXPECT_EQ(data_.project.settings.webTitle.size(), 70000u);
  };
  const Interruption interruptions[] = {
      {"the settings window's Exit reporting a page title too long for the file", settingsExitReportingTooLong,
       [](Form1& window) { return window.menus().mnuSettings; }, tooLongReportedAndTitleKept},
      // The settings window's own buttons wait for the command of one of them.
      {"the settings window's Exit, and its own Restore defaults", settingsExitReportingTooLong,
       [](Form1&) { return QApplication::activeModalWidget()->findChild<QPushButton*>("cmdRestoreDefaults"); },
       tooLongReportedAndTitleKept},
      // The window is disabled while the pictures are made, and still Qt
      // carries out a menu item's accessible action.
      {"Make web gallery reporting a picture it cannot read",
       [this](Form1& window) {
         std::ofstream(dir_.file("photo2.jpg"), std::ios::binary) << "not a picture";
         QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
       },
       [](Form1& window) { return window.menus().mnuRemoveAll; },
       [this](Form1&) {
         EXPECT_EQ(prompts_.messages.size(), 2u) << "the picture's two files";
         EXPECT_EQ(titles(), (std::vector<std::string>{"photo1", "photo2", "photo3"}));
         EXPECT_NE(fileText(galleryFolder() + "/index.html").find("thumbs/photo3.jpg"), std::string::npos);
         EXPECT_EQ(opened_.urls.size(), 1u);
       }},
      {"Save As asking for the file",
       [this](Form1& window) {
         prompts_.fileNames = {dir_.file("saved.vlr")};
         window.menus().mnuSaveAs->trigger();
       },
       [](Form1& window) { return window.menus().mnuNewProject; },
       [this](Form1&) {
         EXPECT_NE(fileText(dir_.file("saved.vlr")).find("photo3.jpg"), std::string::npos) << "the project saved whole";
         EXPECT_EQ(data_.project.projectFile, dir_.file("saved.vlr"));
       }},
      {"the link checker",
       [this](Form1& window) {
         useLinkChecker(window);
         velvara::testing::whenModalOpens(
             [this](QWidget& checker) {
               std::exchange(prompts_.duringPrompt, nullptr)();
               QTest::mouseClick(checker.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
             },
             "frmVerifyLinks");
         window.menus().mnuLink_verify->trigger();
       },
       [](Form1& window) { return window.controls().cmdMakeGallery; },
       [this](Form1&) {
         EXPECT_FALSE(fs::exists(galleryFolder()));
         EXPECT_TRUE(opened_.urls.empty());
       }},
      // What the question asks about is the selection it was asked for.
      {"Clear image titles asking whether to",
       [this](Form1& window) {
         widgets::usSlide* cell = window.strip().cell(0);
         QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
         window.menus().mnuClearImageTitles->trigger();
       },
       [](Form1& window) { return window.controls().cmdUpdateItem[1]; },
       [this](Form1& window) {
         EXPECT_EQ(titles(), (std::vector<std::string>{"", "photo2", "photo3"}));
         EXPECT_EQ(window.strip().selectedImages(), std::vector<std::int32_t>{0});
       }},
  };
  for (const Interruption& interruption : interruptions) {
    SCOPED_TRACE(interruption.running);
    fs::remove_all(galleryFolder());
    // Made again, whole, by writeProject.
    fs::remove(dir_.file("photo2.jpg"));
    opened_.urls.clear();
    prompts_.messages.clear();
    prompts_.beeps = 0;
    Form1& window = start({writeProject("trip.vlr", 3)});
    prompts_.duringPrompt = [&window, &interruption] { pressAccessibly(interruption.arriving(window)); };
    interruption.run(window);
    EXPECT_EQ(prompts_.beeps, 1) << "the arriving command is refused with a beep";
    interruption.check(window);
    // The next command runs.
    window.menus().mnuSelectAll->trigger();
    EXPECT_EQ(window.strip().selectedImages().size(), 3u);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.isVisible());
    window.close();
  }
}

// What the user reads when a command fails unforeseen, in either language.
std::string failureText(int language, const std::string& command, const std::string& reason) {
  if (language == i18n::kGermanDe) {
    return "„" + command + "“ konnte nicht abgeschlossen werden: " + reason +
           ".\r\n\r\nDas Projekt bleibt mit dem bis dahin Erledigten geöffnet: Sie können weiterarbeiten und es "
           "speichern.";
  }
  return "\"" + command + "\" could not be completed: " + reason +
         ".\r\n\r\nThe project stays open with what was done until then: you can go on working and save it.";
}

// A command that throws, where it throws, and what the user is told.
struct Throwing {
  const char* command;
  int language;
  // Starts the command by the user's input; prompts_.duringPrompt throws
  // inside it.
  std::function<void(Form1&)> run;
  std::function<void()> failure;
  // The command's caption and the reason, as the message names them.
  std::string caption;
  std::string reason;
  // Gives a control the focus by the user's input before the command
  // starts; the control.
  std::function<QWidget*(Form1&)> focus;
};

TEST_F(CommandGateTest, ACommandThatThrowsIsReportedTheWindowPutBackAndTheProjectKept) {
  const auto makeGalleryReportingAnUnreadablePicture = [this](Form1& window) {
    // The window is disabled, the busy panel and the progress bar are up and
    // the caption names the picture when its report throws.
    std::ofstream(dir_.file("photo2.jpg"), std::ios::binary | std::ios::trunc) << "not a picture";
    QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
  };
  // The click on the button gives it the focus.
  const auto makeGalleryButton = [](Form1& window) -> QWidget* { return window.controls().cmdMakeGallery; };
  const Throwing cases[] = {
      {"Make web gallery, out of memory", i18n::kEnglishUk, makeGalleryReportingAnUnreadablePicture,
       [] { throw std::bad_alloc(); }, "Make web gallery", "there is not enough memory", makeGalleryButton},
      {"Make web gallery, out of memory, in German", i18n::kGermanDe, makeGalleryReportingAnUnreadablePicture,
       [] { throw std::bad_alloc(); }, "Webgalerie erstellen", "es ist nicht genug Arbeitsspeicher frei",
       makeGalleryButton},
      {"Open Project, a file-system failure", i18n::kEnglishUk,
       [](Form1& window) { window.menus().mnuOpenProject->trigger(); },
       [this] {
         throw std::filesystem::filesystem_error("status", dir_.file("locked/trip.vlr"),
                                                 std::make_error_code(std::errc::permission_denied));
       },
       "Open Project...", "'" + dir_.file("locked/trip.vlr") + "': Permission denied",
       [](Form1& window) -> QWidget* {
         widgets::usSlide* cell = window.strip().cell(0);
         QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
         QTest::mouseClick(window.controls().txtPhotos[1], Qt::LeftButton);
         return window.controls().txtPhotos[1];
       }},
  };
  for (const Throwing& throwing : cases) {
    SCOPED_TRACE(throwing.command);
    fs::remove_all(galleryFolder());
    fs::remove(dir_.file("photo2.jpg"));
    prompts_.messages.clear();
    strings_.setCurrentLanguage(throwing.language);
    Form1& window = start({writeProject("trip.vlr", 3)});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focused = throwing.focus(window);
    prompts_.duringPrompt = throwing.failure;
    throwing.run(window);

    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].icon, core::MessageIcon::Critical);
    EXPECT_EQ(prompts_.messages[0].title, std::nullopt);
    EXPECT_EQ(prompts_.messages[0].text, failureText(throwing.language, throwing.caption, throwing.reason));
    EXPECT_FALSE(window.commandRunning());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.controls().pbLoading->isVisible());
    EXPECT_FALSE(window.controls().prgBar->isVisible());
    EXPECT_EQ(window.windowTitle(), "Velvara  v.1.1.1.  ( trip.vlr )");
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(titles(), (std::vector<std::string>{"photo1", "photo2", "photo3"}));
    EXPECT_EQ(data_.project.projectFile, dir_.file("trip.vlr"));
    EXPECT_FALSE(fs::exists(galleryFolder() + "/index.html"));
    // The program goes on: the next command runs.
    window.menus().mnuSelectAll->trigger();
    EXPECT_EQ(window.strip().selectedImages().size(), 3u);
    window.close();
    EXPECT_FALSE(window.isVisible());
  }
  strings_.setCurrentLanguage(i18n::kEnglishUk);
}

// Every picture's work throws in its worker (the memory has run out there):
// each picture is reported as one that could not be made, in its turn, and
// the gallery is made of the rest as far as there is one.
TEST_F(CommandGateTest, PictureWorkThatThrowsInItsWorkerIsThatPicturesError) {
  Form1& window = start({writeProject("trip.vlr", 3)});
  memoryRunsOut = true;
  QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
  memoryRunsOut = false;
  std::vector<std::string> texts;
  for (const core::Message& message : prompts_.messages)
    texts.push_back(message.title.value_or("") + ": " + message.text);
  std::vector<std::string> expected;
  for (const char* name : {"photo1", "photo2", "photo3"}) {
    for (const char* folder : {"thumbs", "photos"}) {
      const std::string file = galleryFolder() + "/" + folder + "/" + name + ".jpg";
      expected.push_back(file + ": proc:NewImage/err2: there is not enough memory");
    }
  }
  EXPECT_EQ(texts, expected);
  EXPECT_TRUE(fs::exists(galleryFolder() + "/index.html"));
  EXPECT_EQ(opened_.urls.size(), 1u);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(titles(), (std::vector<std::string>{"photo1", "photo2", "photo3"}));
}

// Refuses the next beep by throwing, as a handler throws when memory runs
// out.
class ThrowingBeep : public velvara::testing::FakeHost {
 public:
  bool throwAtBeep = true;
  void beep() override {
    if (std::exchange(throwAtBeep, false)) throw std::bad_alloc();
    FakeHost::beep();
  }
};

// A key that Pictures/row refuses is handled by the box itself, in no
// command: what its handler throws is reported once and the program goes on.
TEST_F(CommandGateTest, WhatAControlsOwnHandlerThrowsIsReportedAndTheProgramGoesOn) {
  ThrowingBeep prompts;
  application().reportFailuresTo(prompts, strings_);
  window_ = std::make_unique<Form1>(strings_, prompts, data_);
  window_->formLoad({writeProject("trip.vlr", 3)});
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  auto* field = window_->controls().usPicInRow->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, failureText(i18n::kEnglishUk, "Pictures/row", "there is not enough memory"));
  // Still there, and still refusing with a beep.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(prompts.messages.size(), 1u);
  window_->close();
  EXPECT_FALSE(window_->isVisible());
}

// A JPEG 2000 picture whose decoder never ends: closing the window while a
// command waits for it (the gallery build, the adding of the one file chosen)
// ends the decoder and the command, and the window closes once the command
// has ended. The window answers the user meanwhile, or the close would wait
// for the decoder's time limit.
TEST_F(CommandGateTest, ClosingTheWindowWhileADecoderNeverEndsEndsItAndCloses) {
  struct Case {
    const char* command;
    std::function<void(Form1&)> run;
  };
  const std::string jpeg2000 = dir_.file("photo2.jp2");
  velvara::testing::writeTestImage(jpeg2000, {90, 60});
  for (const Case& c : {Case{"Make web gallery",
                             [&](Form1& window) {
                               // A JPEG 2000 picture named as a JPEG one, decoded for the build.
                               fs::copy_file(jpeg2000, dir_.file("photo2.jpg"), fs::copy_options::overwrite_existing);
                               QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
                             }},
                        Case{"Add image...", [&](Form1& window) {
                               prompts_.fileNameLists = {std::vector<std::string>{jpeg2000}};
                               QTest::mouseClick(window.controls().cmdAddImage, Qt::LeftButton);
                             }}}) {
    SCOPED_TRACE(c.command);
    window_.reset();
    prompts_.messages.clear();
    fs::remove(dataFolder() + "/default.vlm");
    Form1& window = start({writeProject("trip.vlr", 3)});
    ASSERT_TRUE(data_.project.images.item(1).thumbnailCached);

    const std::string started = dir_.file("decoder.pid");
    fs::remove(started);
    const std::string helper = dir_.file("endless-decoder.sh");
    std::ofstream(helper) << "#!/bin/sh\necho $$ > '" << started << ".new'\nmv '" << started << ".new' '" << started
                          << "'\nexec sleep 1000\n";
    chmod(helper.c_str(), 0755);
    // The image library takes this decoder helper.
    const velvara::testing::ScopedEnv endless("VELVARA_DECODE_HELPER", helper);
    // The user closes the window once the decoder runs.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &window, [&] {
      if (fs::exists(started)) window.close();
    });
    closer.start(10);
    c.run(window);
    closer.stop();

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts_.messages.empty()) << prompts_.messages.at(0).text;
    EXPECT_FALSE(fs::exists(galleryFolder() + "/index.html"));
    EXPECT_EQ(data_.project.images.count(), 0) << "the window closed as it closes";
    EXPECT_TRUE(fs::exists(dataFolder() + "/default.vlm"));
    pid_t decoder = 0;
    std::ifstream(started) >> decoder;
    ASSERT_GT(decoder, 0);
    EXPECT_EQ(kill(decoder, 0), -1);
    EXPECT_EQ(errno, ESRCH);
  }
}

}  // namespace
}  // namespace velvara::app::testing
