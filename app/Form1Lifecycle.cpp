// The main window's loading, its closing and the commands that load and save
// the project.
#include <QCheckBox>
#include <QCloseEvent>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "app/Form1.h"
#include "app/MainHost.h"
#include "app/SettingsEditorLink.h"
#include "app/SettingsWindow.h"
#include "app/StartupValues.h"
#include "app/strip/ThumbnailStrip.h"
#include "core/files/OpenProject.h"
#include "core/files/SaveProject.h"
#include "core/files/SettingsFile.h"
#include "core/files/UrlList.h"
#include "core/folders/DataFolder.h"
#include "core/gallery/MakeGallery.h"
#include "core/helpers/Paths.h"
#include "core/helpers/WebColors.h"
#include "core/imaging/ReadableFormats.h"
#include "i18n/AddedStrings.h"
#include "platform/windowing/WindowPlacement.h"
#include "widgets/store/cRegistry.h"

namespace velvara::app {

namespace {

constexpr const char* kRecentProjectsKey = "Software\\Velvara\\mru_projects";
constexpr const char* kSettingsSection = "settings";
constexpr std::int32_t kRecentCapacity = 8;

// Why the store's last write failed: the system's reason, else (a refusal of
// the store's own) an input or output error.
std::error_code failureOf(const registry::Store& store) {
  return store.lastFailure() ? store.lastFailure() : std::make_error_code(std::errc::io_error);
}

}  // namespace

std::string Form1::settingsValue(const char* key, const std::string& defaultValue) const {
  return appSettings_.getSetting(settingsApplication_, kSettingsSection, key, defaultValue);
}

long Form1::saveSettingsValue(const char* key, const std::string& value) const {
  return appSettings_.saveSetting(settingsApplication_, kSettingsSection, key, value);
}

std::string Form1::defaultSettingsPath() const { return data_.dataFolder + "/default.vlm"; }

void Form1::setSettingsEditor(SettingsEditorLink* editor) { host_->setSettingsEditor(editor); }

void Form1::formLoad(const std::vector<std::string>& arguments) {
  languageSupport_ = std::make_unique<mlruntime::LanguageSupport>([this](int langId, const std::string& langName) {
    strings_.setCurrentLanguage(langId, langName);
    applyLanguage();
  });
  applyLanguage();
  loadRecentProjects();

  core::gflInit(data_.library);
  data_.library.supportedExtensions = core::readableExtensions();
  data_.dataFolder = core::chooseDataFolder();
  data_.sourceFolder = data_.dataFolder;
  data_.sourceFolder = settingsValue("source_folder", data_.sourceFolder);

  core::setDefaultSettings(data_.project.settings, strings_);
  core::loadDefaultSettingsFile(*host_, data_.project.settings, defaultSettingsPath());
  data_.urlHistory.clear();
  core::loadUrlList(*host_, data_.urlHistory, data_.dataFolder);
  fillUrlCombo();
  data_.webColorTable = core::buildWebColorTable();

  state_.firstSelected = -1;
  state_.lastSelected = -1;
  controls_.pbInner->move(0, 0);
  state_.stripCellWidth = 140;
  state_.stripCellHeight = 140;
  // The box every preview is fitted into: the strip keeps it.
  strip_->setPreviewBox(120, state_.stripCellHeight - 20);

  restorePlacement();
  restorePicturesPerRow();

  if (const auto path = commandLineProject(arguments)) {
    // The window system lays the client out only when the window is shown;
    // the strip needs it laid out for the size just restored, or it arranges
    // and scrolls for a client that is about to change, and opens scrolled
    // where the same project opened from the menu is not.
    if (layout()) layout()->activate();
    layoutControls();
    commands_.run([this, &path] { open_project(*path, true); }, menus_.mnuOpenProject->text().toStdString());
  }
}

void Form1::loadRecentProjects() {
  widgets::cRegistry registry(strings_);
  registry.setClassKey(widgets::kHkeyCurrentUser);
  registry.setSectionKey(kRecentProjectsKey);
  recentList_.load(registry);
  recentList_.setMaxFileCount(kRecentCapacity);
  refresh_recent_menu();
  setMainCaption();
}

void Form1::restorePlacement() {
  const QRect screens = screen()->virtualGeometry();
  const StoredPlacement placement =
      placementToApply(settingsValue("width", "9525"), settingsValue("height", "9630"), settingsValue("left", "-10"),
                       settingsValue("top", "-10"), {screens.x(), screens.y(), screens.width(), screens.height()});
  if (placement.width) outerSize_.setWidth(*placement.width / kTwipsPerPixel);
  if (placement.height) outerSize_.setHeight(*placement.height / kTwipsPerPixel);
  if (placement.left) storedLeft_ = *placement.left / kTwipsPerPixel;
  if (placement.top) storedTop_ = *placement.top / kTwipsPerPixel;
  // Until the window system frames the window its outer size is its own
  // size; applyFramedPlacement takes the frame off once it is known. It opens
  // no smaller than the smallest size: a resize while it is being shown would
  // put its client, not its frame, at the place given now.
  const QRect frame = openingFrame(pos());
  resize(frame.size());
  // A position set before the window is shown is its frame's. A position set
  // now would be the user's in both coordinates: one edge alone waits until
  // the window system has placed the window, and the other coordinate stays
  // where it put it.
  if (storedLeft_ && storedTop_) move(frame.topLeft());
}

QRect Form1::openingFrame(const QPoint& placed) const {
  const QRect frame(QPoint(storedLeft_.value_or(placed.x()), storedTop_.value_or(placed.y())),
                    outerSize_.expandedTo(smallestOuterSize()));
  return windowing::keptOnScreen(frame);
}

void Form1::applyFramedPlacement() {
  keepSmallestOuterSize();
  setGeometry(openingFrame(windowing::frameGeometry(*this).topLeft()).marginsRemoved(windowing::frameMargins(*this)));
}

void Form1::restorePicturesPerRow() {
  widgets::usNumericBox& box = *controls_.usPicInRow;
  const PicturesPerRow stored = picturesPerRowFrom(settingsValue("picinrow", "4"), static_cast<std::int32_t>(box.min()),
                                                   static_cast<std::int32_t>(box.max()));
  state_.picInRow = stored.value;
  box.setValue(stored.value);
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window system has framed and placed the window by the time it first
  // shows it on the screen.
  if (!placementApplied_ && windowHandle()) windowHandle()->installEventFilter(this);
}

void Form1::closeEvent(QCloseEvent* event) {
  // Closing would unload what the running command works on: long work on
  // pictures is asked to stop (a decoder that may never end is ended), and
  // the window closes once the command has ended.
  if (commands_.running()) {
    event->ignore();
    if (!closeRequested_) {
      closeRequested_ = true;
      commands_.whenIdle([this] { close(); });
    }
    return;
  }
  if (!unloaded_) {
    host_->showEachMessageOnce();
    formQueryUnload();
    formUnload();
    unloaded_ = true;
  }
  event->accept();
}

void Form1::formQueryUnload() {
  core::saveSettingsFile(*host_, data_.project.settings, defaultSettingsPath());
  core::saveUrlList(*host_, data_.urlHistory, data_.dataFolder);
  clearImageList();

  // The store tells no one that it could not write its file: the first
  // failure is reported once, when every value has been tried.
  std::error_code storeFailure;
  const auto save = [&](const char* key, const std::string& value) {
    if (saveSettingsValue(key, value) != registry::kSuccess && !storeFailure) {
      storeFailure = failureOf(appSettings_.store());
    }
  };
  save("source_folder", data_.sourceFolder);
  save("picinrow", std::to_string(state_.picInRow));
  if (!isMinimized()) {
    const QRect frame = windowing::frameGeometry(*this);
    save("width", std::to_string(frame.width() * kTwipsPerPixel));
    save("height", std::to_string(frame.height() * kTwipsPerPixel));
    save("left", std::to_string(frame.left() * kTwipsPerPixel));
    save("top", std::to_string(frame.top() * kTwipsPerPixel));
  }

  widgets::cRegistry registry(strings_);
  registry.setClassKey(widgets::kHkeyCurrentUser);
  registry.setSectionKey(kRecentProjectsKey);
  if (!recentList_.save(registry) && !storeFailure) storeFailure = failureOf(registry.store());
  if (storeFailure) {
    const std::string file = registry.store().file().string();
    host_->showMessage({core::MessageIcon::Critical, core::MessageButtons::Ok, file,
                        strings_.fillIn(i18n::added::kSettingsNotStored, {file, storeFailure.message()})});
  }
}

void Form1::formUnload() {
  if (SettingsEditorLink* editor = host_->settingsEditor()) editor->unload();
  languageSupport_.reset();
}

void Form1::mnuExit_Click() {
  // A project that could not be written stays open, so that its edits are
  // not lost with the window; a cancelled dialog lets the exit go on.
  bool leave = false;
  commands_.run(
      [this, &leave] { leave = data_.project.images.empty() || save_project(data_.project.projectFile.empty()); },
      menus_.mnuExit->text().toStdString());
  // Once the command has ended: the window closes only then. A save that
  // failed unforeseen left leave false: the project stays open.
  if (leave) close();
}

void Form1::cmdMakeGallery_Click() {
  showBusyPanel(controls_.cmdMakeGallery->text().toStdString());
  commitImageDetails();
  core::makeGallery(*host_, data_.project, data_.library, data_.dataFolder, controls_.chkHtmlOnly->isChecked());
  hideBusyPanel();
}

void Form1::usPicInRow_Change(double value) {
  state_.picInRow = static_cast<std::int32_t>(value);
  strip_->picInRowChanged(state_.picInRow);
}

void Form1::open_project(const std::string& path, bool addToRecent) {
  commitImageDetails();
  const core::OpenProjectResult result = core::openProject(*host_, data_.project, data_.urlHistory, data_.dataFolder,
                                                           path, addToRecent, [this] { clearImageList(); });
  if (!result.loaded) return;
  fillUrlCombo();
  reloadAllSlides();
  arrangeSlides();
  menus_.mnuSaveProject->setEnabled(true);
  menus_.mnuSaveAs->setEnabled(true);
  applyImageCommandsRule();
  setMainCaption();
  if (result.addToRecent) {
    add_recent_project(result.recentPath);
  } else {
    refresh_recent_menu();
  }
  setMainCaption();
  hideBusyPanel();
  setOpenModeCaptions();
}

bool Form1::save_project(bool askName) {
  commitImageDetails();
  const core::SaveProjectResult result = core::saveProject(*host_, data_.project, data_.dataFolder, askName);
  if (result.saved) {
    menus_.mnuSaveProject->setEnabled(true);
    add_recent_project(result.recentPath);
  }
  setMainCaption();
  return !result.failed;
}

void Form1::applyImageCommandsRule() {
  const bool hasImages = !data_.project.images.empty();
  controls_.cmdMakeGallery->setEnabled(hasImages);
  menus_.mnuExport->setEnabled(hasImages);
  menus_.mnuToolsAction->setEnabled(hasImages);
  menus_.mnuPopUp_imagesAction->setEnabled(hasImages);
}

void Form1::refresh_recent_menu() {
  const std::int32_t count = std::min(recentList_.fileCount(), kRecentCapacity);
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!recentList_.fileExists(i)) continue;
    QAction* item = menus_.mnuMRU[i];
    // Only the open project's entry can carry a mark: a checkable entry
    // draws an empty box beside every other one.
    const bool open = recentList_.sFile(i) == data_.project.projectFile;
    item->setCheckable(open);
    item->setChecked(open);
    item->setVisible(true);
    item->setText(QString::fromStdString(recentList_.menuCaption(i)));
    item->setData(QString::number(i));
  }
  menus_.mnuMRU[9]->setVisible(count > 0);
}

void Form1::add_recent_project(const std::string& path) {
  recentList_.addFile(path);
  refresh_recent_menu();
}

void Form1::openRecentProject(std::int32_t entry) {
  const std::string path = recentList_.sFile(entry);
  if (core::pathExists(path)) {
    open_project(path, false);
  } else {
    // Opening nothing without a word would leave the user clicking an entry
    // that does nothing.
    host_->showMessage({core::MessageIcon::Exclamation, core::MessageButtons::Ok, std::nullopt,
                        strings_.fillIn(i18n::added::kProjectFileGone, {path})});
  }
  // The click toggled the open project's mark; an open that failed left it
  // so.
  refresh_recent_menu();
}

void Form1::putBackAfterFailedCommand() {
  setEnabled(true);
  hideBusyPanel();
  controls_.prgBar->hide();
  controls_.prgBar->reset();
  setMainCaption();
  applyImageCommandsRule();
}

void Form1::connectCommands() {
  commands_.setPutBack([this] { putBackAfterFailedCommand(); });
  connectMenus();
  connect(menus_.mnuExit, &QAction::triggered, this, &Form1::mnuExit_Click);
  commands_.connect(controls_.cmdMakeGallery, this, [this] { cmdMakeGallery_Click(); });
  connect(controls_.usPicInRow, &widgets::usNumericBox::change, this,
          [this](double& numValue) { usPicInRow_Change(numValue); });
  for (int i = 1; i <= 8; ++i) {
    commands_.connect(menus_.mnuMRU[i], this,
                      [this, i] { openRecentProject(menus_.mnuMRU[i]->data().toString().toInt()); });
  }
}

}  // namespace velvara::app
