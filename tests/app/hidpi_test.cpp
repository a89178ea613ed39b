// Pictures of the windows on a HiDPI screen: the strip's previews and the
// Lightbox tab's drawing have a pixel for every pixel of the screen, and are
// made again when the window moves to a screen of another ratio. The test
// program runs on two screens of its own (hidpi_test.screens.json): one of
// two pixels to a point, the primary, and one of one.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "tests/app/MainWindowFixture.h"
#include "widgets/slide/usSlide.h"

// Failures show sizes as numbers.
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }

namespace velvara::app::testing {
namespace {

QScreen* screenOfRatio(double ratio) {
  for (QScreen* screen : QApplication::screens())
    if (screen->devicePixelRatio() == ratio) return screen;
  return nullptr;
}

// Stripes two pixels wide: fitted into 240 pixels they stay black and white
// a pixel each; into 120 pixels they are grey.
std::string writeStripes(const std::string& path) {
  QImage stripes(480, 360, QImage::Format_RGB32);
  for (int x = 0; x < stripes.width(); ++x)
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, (x / 2) % 2 ? 0xffffffff : 0xff000000);
  stripes.save(QString::fromStdString(path));
  return path;
}

// How much neighbouring screen pixels of the middle row differ, on average
// (0 to 255): a picture drawn at half the screen's pixels repeats each one.
double sharpness(QWidget& picture) {
  const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const int y = shown.height() / 2;
  const int from = shown.width() / 4;
  const int to = shown.width() * 3 / 4;
  double sum = 0;
  for (int x = from; x < to; ++x) sum += std::abs(qGray(shown.pixel(x, y)) - qGray(shown.pixel(x + 1, y)));
  return sum / (to - from);
}

void moveTo(QWidget& window, QScreen* screen) {
  window.windowHandle()->setScreen(screen);
  window.move(screen->geometry().topLeft() + QPoint(40, 40));
}

class HiDpiTest : public MainWindowFixture {};

TEST_F(HiDpiTest, PreviewsHaveEveryPixelOfTheScreenTheWindowIsOn) {
  QScreen* hidpi = screenOfRatio(2);
  QScreen* plain = screenOfRatio(1);
  ASSERT_TRUE(hidpi && plain) << "the test runs on screens of its own";
  Form1& window = start();
  moveTo(window, hidpi);
  prompts_.fileNameLists = {std::vector<std::string>{writeStripes(dir_.file("stripes.png"))}};
  QTest::mouseClick(window.controls().cmdAddImage, Qt::LeftButton);
  ASSERT_EQ(data_.project.images.count(), 1);
  auto* cell = window.controls().pbInner->findChild<widgets::usSlide*>("usSlide1_0");
  ASSERT_NE(cell, nullptr);
  // The cell keeps its size in points; its picture has twice the pixels.
  EXPECT_EQ(cell->size(), QSize(140, 140));
  EXPECT_EQ(data_.project.images.bitmap(0).width, 240);
  EXPECT_GT(sharpness(cell->pictureBox()), 100.0);

  moveTo(window, plain);
  EXPECT_TRUE(QTest::qWaitFor([&] { return data_.project.images.bitmap(0).width == 120; }));
  EXPECT_EQ(cell->pictureBox().grab().size(), cell->pictureBox().size());
  moveTo(window, hidpi);
  EXPECT_TRUE(QTest::qWaitFor([&] { return data_.project.images.bitmap(0).width == 240; }));
  EXPECT_GT(sharpness(cell->pictureBox()), 100.0);
  // Nothing else changed on the way.
  EXPECT_TRUE(data_.project.images.item(0).thumbnailCached);
  EXPECT_EQ(cell->size(), QSize(140, 140));
}

TEST_F(HiDpiTest, TheLightboxTabsDrawingFollowsTheScreen) {
  Form1& window = start();
  moveTo(window, screenOfRatio(2));
  QSize onHidpi;
  QSize onPlain;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* picture = dialog->findChild<QLabel*>("imgLigthboxSettings");
    onHidpi = picture->pixmap().size();
    moveTo(*dialog, screenOfRatio(1));
    QTest::qWait(50);
    onPlain = picture->pixmap().size();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  EXPECT_EQ(onHidpi, QSize(1120, 680));
  EXPECT_EQ(onPlain, QSize(560, 340));
}

}  // namespace
}  // namespace velvara::app::testing
