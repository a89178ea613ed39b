/*
 * Builds a window of its own holding the strip's grey outer and inner frames, two scroll bars and
 * the edit panel under them. The strip is wired to a spin box for pictures per row, to the panel
 * and to a relayout callback; then the window is shown and activated. Members are declared so that
 * each exists before the ones built from it: host and commands before strip and panel, window
 * before the controls made on it. layout() gives the strip the same geometry as the main window's
 * resize layout.
 */
#pragma once
// The strip and the edit panel in a window of their own, laid out as the main
// window lays them out, for tests that drive them with real input events.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include "app/editpanel/EditPanel.h"
#include "app/strip/ThumbnailStrip.h"
#include "core/imaging/ImageLibrary.h"
#include "tests/support/FakeHost.h"
#include "widgets/slide/usSlide.h"

namespace velvara::testing {

struct EditorWindow {
  // Thickness of both scroll bars; layout reserves it at the right and at the bottom of the strip
  // area.
  static constexpr int kBarSize = 16;

  // Runs from the initializer of controls, after window is built; it sizes the window first (420
  // for the strip plus the panel's fixed height) so that layout has an area. Window owns the
  // widgets made here.
  static app::StripControls makeControls(QWidget& window) {
    window.resize(600, 420 + app::EditPanel::kHeight);
    app::StripControls controls;
    controls.pbOuter = new QWidget(&window);
    controls.pbOuter->setObjectName("pbOuter");
    controls.pbInner = new QWidget(controls.pbOuter);
    controls.pbInner->setObjectName("pbInner");
    for (QWidget* grey : {controls.pbOuter, controls.pbInner}) {
      grey->setAutoFillBackground(true);
      grey->setPalette(QPalette(QColor(0x808080)));
    }
    controls.VScroll1 = new QScrollBar(Qt::Vertical, &window);
    controls.HScroll1 = new QScrollBar(Qt::Horizontal, &window);
    return controls;
  }

  EditorWindow() {
    picInRowBox.setRange(1, 100000);
    // Set before the connection below, so this first value of 4 does not reach the strip as a
    // change.
    picInRowBox.setValue(4);
    QObject::connect(&picInRowBox, &QSpinBox::valueChanged, [this](int value) { strip.picInRowChanged(value); });
    // Together with the connection above this links both ways: the box's changes go to the strip,
    // and the strip sets the box.
    strip.setPicInRowControl([this](std::int32_t n) { picInRowBox.setValue(n); });
    strip.setImageDetails(panel);
    strip.setFormResize([this] { layout(); });
    // The panel is parented before layout so that its move places it inside the window.
    panel.setParent(&window);
    panel.setSelectionSource(strip);
    layout();
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
  }

  // The window's resize layout for the strip's parts.
  void layout() {
    const int width = window.width();
    const int stripHeight = window.height() - app::EditPanel::kHeight;
    controls.VScroll1->setGeometry(width - kBarSize, 0, kBarSize, stripHeight);
    controls.HScroll1->setGeometry(5, stripHeight - kBarSize, width - kBarSize - 5, kBarSize);
    controls.pbOuter->setGeometry(5, 0, width - kBarSize - 5, stripHeight - kBarSize);
    controls.pbInner->move(0, 0);
    // With no images the inner canvas fills the outer frame, so neither bar shows; otherwise the
    // strip's own size for it stands.
    if (project.images.empty()) controls.pbInner->resize(controls.pbOuter->size());
    // A bar shows only when the canvas overflows the frame and scrolls by the overflow: a canvas
    // of 700 in a frame of 579 gives a maximum of 121. The steps are a 140-wide cell and half of
    // one.
    auto setBar = [](QScrollBar* bar, int canvas, int outer) {
      bar->setVisible(canvas > outer);
      bar->setMaximum(std::max(canvas - outer, 0));
      bar->setPageStep(140);
      bar->setSingleStep(70);
    };
    setBar(controls.VScroll1, controls.pbInner->height(), controls.pbOuter->height());
    setBar(controls.HScroll1, controls.pbInner->width(), controls.pbOuter->width());
    // The panel sits directly under the strip area, 5 in from the left like the outer frame.
    panel.move(5, stripHeight);
  }

  widgets::usSlide* cell(int index) { return strip.cell(index); }
  // A click point in a cell's own coordinates.
  QPoint cellCentre() const { return QPoint(70, 70); }

  // A mouse event with a fractional position, sent as the platform sends it.
  static void sendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The global position is mapped from the widget, so handlers that read either one get the same
    // point.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
  }

  FakeHost host;
  // As in the main window, whose other commands are not here.
  widgets::CommandGate commands{host, host.strings()};
  core::Project project;
  core::ImageLibrary library;
  core::KeyedCollection<std::string> urlHistory;
  QWidget window;
  QSpinBox picInRowBox;
  // Needs window, which is declared above and therefore already built.
  app::StripControls controls = makeControls(window);
  app::ThumbnailStrip strip{controls, project, library, host, host.stringService, commands};
  app::EditPanel panel{project, urlHistory, host.stringService, host, commands};
};

}  // namespace velvara::testing
