/*
 * Tests that JPEG 2000 files, recognised by their content, are decoded by a separate helper
 * process while other formats are decoded in process. The fixture writes test images and small
 * shell scripts into a temporary folder. HelperOverride puts a script in the helper's place
 * through the VELVARA_DECODE_HELPER variable. readImageInfo, loadBitmap and loadResized are
 * compared with their detail InProcess counterparts. Any helper that is missing, crashes, answers
 * badly or runs too long must come back as a ReadError whose text names the decoder. TimeLimit and
 * StoppedDecodes control how a running helper is ended.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/imagelib/InProcess.h"
#include "platform/imagelib/Library.h"
#include "platform/imagelib/SeparateDecoding.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

namespace velvara::imagelib {
namespace {

// Reads the whole file as bytes; a missing file gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Replaces any earlier file at the path with exactly these bytes, so a shorter write leaves no
  // tail behind.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Points the library at another helper for the lifetime of the object.
class HelperOverride : public testing::ScopedEnv {
 public:
  explicit HelperOverride(const std::string& path) : ScopedEnv("VELVARA_DECODE_HELPER", path) {}
};

class SeparateDecodingTest : public ::testing::Test {
 protected:
  // libraryInit must succeed before any reader is called.
  void SetUp() override { ASSERT_TRUE(libraryInit()); }

  std::string write(const std::string& name, const testing::TestImage& image = {96, 64}) {
    std::string path = dir.file(name);
    testing::writeTestImage(path, image);
    return path;
  }

  // A bare JPEG 2000 codestream: the contents of a JP2 file's last box.
  std::string writeCodestream(const std::string& name, const testing::TestImage& image = {96, 64}) {
    // A JP2 is written first. The search then finds where its codestream begins, and everything
    // before that is dropped.
    std::string jp2 = readFile(write(name + ".jp2", image));
    std::string path = dir.file(name);
    writeFile(path, jp2.substr(jp2.find("\xFF\x4F\xFF\x51")));
    return path;
  }

  std::string script(const std::string& name, const std::string& body) {
    std::string path = dir.file(name);
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    // Mode 0755 makes the script runnable; a file written without script() lacks it.
    chmod(path.c_str(), 0755);
    return path;
  }

  // All three readers fail on path with a read error naming the decoder.
  void expectDecoderFailure(const std::string& path, const std::string& why) {
    ImageInfo info;
    Bitmap bitmap, small;
    // The three calls are all made before the loop checks any of their statuses.
    for (const Status& status :
         {readImageInfo(path, info), loadBitmap(path, bitmap), loadResized(path, 30, 20, small)}) {
      EXPECT_EQ(status.code, ErrorCode::ReadError) << why << ": " << status.text;
      // The generic ReadError text must come first, followed by the decoder's phrase.
      EXPECT_TRUE(status.text.starts_with(errorString(ErrorCode::ReadError) + ": the JPEG 2000 decoder"))
          << why << ": " << status.text;
    }
    // A failed decode leaves no data in either bitmap.
    EXPECT_FALSE(bitmap.hasData()) << why;
    EXPECT_FALSE(small.hasData()) << why;
  }

  testing::TempDir dir;
};

TEST_F(SeparateDecodingTest, Jpeg2000IsRecognisedByItsContentAndNothingElseLeavesTheProcess) {
  std::string jp2 = write("plain.jp2");
  std::string codestream = writeCodestream("plain.j2k");
  std::string disguised = dir.file("photo.jpg");
  // JP2 content under a .jpg name, and below a JPEG under a .jp2 name: the extension plays no part
  // in the choice.
  std::filesystem::copy_file(jp2, disguised);
  std::string jpegNamedJp2 = dir.file("photo.jp2");
  std::filesystem::copy_file(write("real.jpg"), jpegNamedJp2);

  EXPECT_TRUE(detail::decodedSeparately(jp2));
  EXPECT_TRUE(detail::decodedSeparately(codestream));
  EXPECT_TRUE(detail::decodedSeparately(disguised));
  EXPECT_FALSE(detail::decodedSeparately(jpegNamedJp2));
  for (const char* name : {"a.png", "a.tif", "a.webp", "a.gif", "a.bmp", "a.heic"}) {
    EXPECT_FALSE(detail::decodedSeparately(write(name))) << name;
  }
  // A missing file is not sent to the helper.
  EXPECT_FALSE(detail::decodedSeparately(dir.file("missing.jp2")));

  // With no helper to run, only what is decoded separately fails.
  HelperOverride none(dir.file("no-such-helper"));
  Bitmap bitmap;
  // With the helper unreachable, the JPEG still loads because it is decoded in process.
  EXPECT_TRUE(loadBitmap(jpegNamedJp2, bitmap).ok());
  expectDecoderFailure(disguised, "JPEG 2000 named .jpg");
  expectDecoderFailure(codestream, "codestream");
  // A missing file reports FileNotFound rather than a decoder failure.
  EXPECT_EQ(loadBitmap(dir.file("missing.jp2"), bitmap).code, ErrorCode::FileNotFound);
}

TEST_F(SeparateDecodingTest, TheHelperGivesTheSamePicturesAsDecodingInProcess) {
  // Both the JP2 file and the bare codestream go through the helper and through the in-process
  // decoder.
  for (std::string name : {"plain.jp2", "plain.j2k"}) {
    testing::TestImage image{150, 100, testing::TestColor::Rgb};
    std::string path = name.ends_with(".jp2") ? write(name, image) : writeCodestream(name, image);
    ImageInfo here, there;
    ASSERT_TRUE(detail::readImageInfoInProcess(path, here).ok());
    Status status = readImageInfo(path, there);
    ASSERT_TRUE(status.ok()) << name << ": " << status.text;
    // The width is checked against the written 150 as well, so both paths agreeing on a wrong
    // value would still fail.
    EXPECT_EQ(there.width, 150);
    EXPECT_EQ(there.height, here.height);
    EXPECT_EQ(there.bitsPerComponent, here.bitsPerComponent);
    EXPECT_EQ(there.componentsPerPixel, here.componentsPerPixel);

    Bitmap full, fullHere;
    ASSERT_TRUE(detail::loadBitmapInProcess(path, fullHere).ok());
    status = loadBitmap(path, full);
    ASSERT_TRUE(status.ok()) << name << ": " << status.text;
    EXPECT_EQ(full.width, 150);
    EXPECT_EQ(full.bytesPerLine, fullHere.bytesPerLine);
    // Every pixel byte must match: passing the picture back from the helper must not change it.
    EXPECT_EQ(full.pixels, fullHere.pixels) << name;

    Bitmap small, smallHere;
    // 45 by 30 is the 150 by 100 picture scaled by 0.3.
    ASSERT_TRUE(detail::loadResizedInProcess(path, 45, 30, smallHere).ok());
    status = loadResized(path, 45, 30, small);
    ASSERT_TRUE(status.ok()) << name << ": " << status.text;
    EXPECT_EQ(small.width, 45);
    EXPECT_EQ(small.height, 30);
    EXPECT_EQ(small.pixels, smallHere.pixels) << name;
  }
}

TEST_F(SeparateDecodingTest, RefusalsReadAsTheyDoInProcess) {
  std::string path = write("plain.jp2");
  Bitmap bitmap;
  // A zero width is refused with the same text the in-process reader gives.
  Status bad = loadResized(path, 0, 20, bitmap);
  EXPECT_EQ(bad.code, ErrorCode::BadParameters);
  EXPECT_EQ(bad.text, detail::loadResizedInProcess(path, 0, 20, bitmap).text);
  // A request of 100000 by 100000 is refused as TooLarge.
  EXPECT_EQ(loadResized(path, 100000, 100000, bitmap).code, ErrorCode::TooLarge);

  // A JPEG 2000 signature with nothing behind it: the decoder reports it.
  std::string stub = dir.file("stub.jp2");
  writeFile(stub, readFile(path).substr(0, 12));
  Status stubStatus = loadBitmap(stub, bitmap);
  EXPECT_EQ(stubStatus.code, ErrorCode::ReadError);
  // The texts match too, so the decoder's own message reaches the caller unchanged.
  EXPECT_EQ(stubStatus.text, detail::loadBitmapInProcess(stub, bitmap).text);
  EXPECT_FALSE(bitmap.hasData());
}

TEST_F(SeparateDecodingTest, DamagedJpeg2000FilesAreReadErrorsAndTheProgramGoesOn) {
  std::string whole = readFile(write("whole.jp2", {256, 192}));
  std::vector<std::pair<std::string, std::string>> damaged;
  // Three truncations of a 256 by 192 image: a quarter, a half, and all but the last 100 bytes.
  for (std::size_t length : {whole.size() / 4, whole.size() / 2, whole.size() - 100}) {
    damaged.emplace_back("cut to " + std::to_string(length), whole.substr(0, length));
  }
  // The codestream's first marker after its start and size markers: the
  // coding style, which no longer says how the tiles are coded.
  std::size_t codingStyle = whole.find("\xFF\x52");
  ASSERT_NE(codingStyle, std::string::npos);
  std::string scrambled = whole;
  // The marker and the two bytes after it are kept; the next ten bytes become 0xFF.
  for (std::size_t i = codingStyle + 4; i < codingStyle + 14; ++i) scrambled[i] = '\xFF';
  damaged.emplace_back("coding style scrambled", scrambled);

  for (const auto& [why, bytes] : damaged) {
    // Each case reuses one path; writeFile truncates, so no bytes of an earlier case remain.
    std::string path = dir.file("damaged.jp2");
    writeFile(path, bytes);
    Bitmap bitmap, small;
    Status full = loadBitmap(path, bitmap);
    Status resized = loadResized(path, 64, 48, small);
    EXPECT_EQ(full.code, ErrorCode::ReadError) << why << ": " << full.text;
    EXPECT_EQ(resized.code, ErrorCode::ReadError) << why << ": " << resized.text;
    EXPECT_FALSE(bitmap.hasData()) << why;
    EXPECT_FALSE(small.hasData()) << why;
  }
  // Still here, and still decoding.
  Bitmap after;
  // A decode after all the failures still succeeds.
  EXPECT_TRUE(loadBitmap(write("after.jp2"), after).ok());
}

TEST_F(SeparateDecodingTest, AHelperThatCannotStartCrashesFailsOrBabblesGivesAReadError) {
  std::string path = write("plain.jp2");
  std::string notExecutable = dir.file("plain-file");
  // The file has a shell line but no execute permission, because it is not written through
  // script().
  writeFile(notExecutable, "#!/bin/sh\n");
  // half.sh prints the start of an answer and then aborts. endless.sh runs yes, so its output
  // never ends. silent.sh exits successfully with nothing written.
  const std::vector<std::pair<std::string, std::string>> helpers = {
      {dir.file("missing-helper"), "missing"},
      {notExecutable, "not executable"},
      {script("segv.sh", "kill -SEGV $$"), "killed by a signal"},
      {script("half.sh", "printf 'VVD1\\000'; kill -ABRT $$"), "dies halfway through its answer"},
      {script("fails.sh", "exit 3"), "fails"},
      {script("babbles.sh", "echo this is no frame"), "malformed answer"},
      {script("silent.sh", "exit 0"), "empty answer"},
      {script("endless.sh", "yes"), "answer without end"},
  };
  for (const auto& [helper, why] : helpers) {
    HelperOverride use(helper);
    expectDecoderFailure(path, why);
  }
  // The helper's crash is seen even when the calling thread blocks the
  // signal, as the helper does not inherit that.
  HelperOverride segv(dir.file("segv.sh"));
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGSEGV);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  Bitmap bitmap;
  Status status = loadBitmap(path, bitmap);
  // The mask is restored at once, so the rest of the test runs with the thread's former mask.
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  EXPECT_EQ(status.text,
            errorString(ErrorCode::ReadError) + ": the JPEG 2000 decoder failed on this file (it ended by signal 11)");
}

// The helper's time limit for the lifetime of the object.
class TimeLimit {
 public:
  TimeLimit(std::chrono::milliseconds base, std::chrono::milliseconds perMebibyte)
      : base_(detail::decoderTimeLimit(0)), perMebibyte_(detail::decoderTimeLimit(1) - base_) {
    detail::setDecoderTimeLimit(base, perMebibyte);
  }
  // Restores the saved limits so later tests get the usual ones.
  ~TimeLimit() { detail::setDecoderTimeLimit(base_, perMebibyte_); }

 private:
  std::chrono::milliseconds base_, perMebibyte_;
};

TEST_F(SeparateDecodingTest, AHelperThatNeverEndsIsEndedAtItsTimeLimitOrWhenDecodesAreStopped) {
  using namespace std::chrono_literals;
  EXPECT_EQ(detail::decoderTimeLimit(0), 30s);
  // 5 MiB plus one byte counts as 6 started mebibytes at 2 s each: 30 s + 12 s = 42 s.
  EXPECT_EQ(detail::decoderTimeLimit(5 * 1024 * 1024 + 1), 30s + 6 * 2s);

  std::string path = write("plain.jp2");
  const std::string started = dir.file("helper.pid");
  // The script writes its process id to a .new file and renames it, so the test never reads a
  // half-written id. exec keeps the same id for sleep.
  HelperOverride endless(script(
      "endless.sh", "echo $$ > '" + started + ".new'\nmv '" + started + ".new' '" + started + "'\nexec sleep 1000"));
  // Waits until the helper runs; its process id.
  const auto helperStarted = [&] {
    while (!std::filesystem::exists(started)) std::this_thread::sleep_for(10ms);
    pid_t pid = 0;
    std::ifstream(started) >> pid;
    std::filesystem::remove(started);
    return pid;
  };
  // Signal 0 only checks for the process. A dead child that has not been reaped still exists, so
  // ESRCH also means it was reaped.
  const auto ended = [](pid_t pid) { return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH; };
  const std::string prefix = errorString(ErrorCode::ReadError) + ": the JPEG 2000 decoder ";
  {
    // A 200 ms limit with no part that grows with the file's size.
    TimeLimit limit(200ms, 0ms);
    Bitmap bitmap;
    Status status = loadBitmap(path, bitmap);
    EXPECT_EQ(status.text, prefix + "took longer than 1 second and was ended");
    EXPECT_FALSE(bitmap.hasData());
    EXPECT_TRUE(ended(helperStarted()));
  }

  // Stopped while it waits: it ends at once, and no decode starts until the
  // stop is over.
  TimeLimit limit(1h, 0ms);
  Status waited;
  std::thread decoding([&] {
    Bitmap bitmap;
    waited = loadBitmap(path, bitmap);
  });
  // The stop begins only once the helper is running, so it hits a decode in progress.
  const pid_t helper = helperStarted();
  {
    StoppedDecodes stopped;
    decoding.join();
    EXPECT_EQ(waited.text, prefix + "was stopped");
    EXPECT_TRUE(ended(helper));
    ImageInfo info;
    // A new decode during the stop is refused with the same text and starts no helper: no new id
    // file appears.
    EXPECT_EQ(readImageInfo(path, info).text, prefix + "was stopped");
    EXPECT_FALSE(std::filesystem::exists(started));
  }
  // With the override removed and the stop over, the usual helper decodes the file.
  unsetenv("VELVARA_DECODE_HELPER");
  Bitmap bitmap;
  EXPECT_TRUE(loadBitmap(path, bitmap).ok());
}

}  // namespace
}  // namespace velvara::imagelib
