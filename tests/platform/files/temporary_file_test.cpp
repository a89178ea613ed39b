/*
 * Tests how temporary files beside a target are named and when they are removed. The first test
 * checks temporaryNamePrefix and TemporaryNamesOf together. A prefix plus a six-character suffix
 * must fit the folder's name limit and be claimed only by its own name. Long names are cut on a
 * UTF-8 character boundary and marked with '~'. The second test runs a writer in a forked child
 * and checks removeAbandonedTemporaries: it removes only temporaries that no live writer holds,
 * and after putInPlace only the target is left.
 */
#include "platform/files/TemporaryFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/files/TemporaryNames.h"
#include "tests/support/TempDir.h"

namespace velvara::files {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryNames, FitWhereverTheNameFitsAndBelongToTheirFileAlone) {
  // With 127 of these the accents come to 254 bytes, so with "x" either name is 255 bytes long.
  std::string accents;  // "é" is two bytes
  for (int i = 0; i < 127; ++i) accents += "\xC3\xA9";
  // A name, and the longest name its folder holds.
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"a.vlr", 255},
      {std::string(244, 'p'), 255},  // the longest kept whole
      {std::string(245, 'p'), 255},
      {std::string(251, 'p') + ".jpg", 255},
      // The cut falls inside an "é" either way.
      {accents + "x", 255},
      {"x" + accents, 255},
      {std::string(140, 'p'), 143},  // a file system of shorter names
  };
  // Worked case: 244 'p' plus ".tmp-a1B2c3" (11 bytes) is exactly 255 and is kept whole. 245 'p'
  // would be 256, so it is cut.
  for (const auto& [name, longest] : cases) {
    SCOPED_TRACE(name.size());
    const std::string temporary = temporaryNamePrefix(name, longest) + "a1B2c3";
    EXPECT_LE(temporary.size(), longest);
    EXPECT_TRUE(TemporaryNamesOf(name, longest).contains(temporary));
    // The position of '~' is taken as the length of the kept part of the name, so name[hash] is
    // the first byte dropped.
    const std::size_t hash = temporary.find('~');
    if (hash != std::string::npos) {
      // A cut name may fall short of the limit by at most three bytes: no more than the bytes of
      // one partial character are dropped.
      EXPECT_GE(temporary.size() + 3, longest) << "cut no shorter than a character needs";
      // The first byte dropped must not be a UTF-8 continuation byte (10xxxxxx), or the kept part
      // would end inside a character.
      EXPECT_NE(static_cast<unsigned char>(name[hash]) & 0xC0, 0x80) << "a character is cut in two";
    } else {
      EXPECT_EQ(temporary, name + ".tmp-a1B2c3");
    }
    // Names that begin alike have temporaries of their own.
    EXPECT_FALSE(TemporaryNamesOf(name.substr(0, name.size() - 1) + "q", longest).contains(temporary));
  }
  // Accepted forms are ".tmp" with digits, a dash and digits, and ".tmp-" with exactly six letters
  // or digits.
  for (const std::string other : {"gross.vlr.tmp8561-1", "gross.vlr.tmp-a1B2c3", "gross.vlr.tmp-000000"})
    EXPECT_TRUE(TemporaryNamesOf("gross.vlr", 255).contains(other)) << other;
  // Refused: five or seven characters, a sign, a missing or extra number, anything appended, the
  // name itself, another name, and a leading dot.
  for (const std::string other : {"gross.vlr.tmp-a1B2c", "gross.vlr.tmp-a1B2c34", "gross.vlr.tmp-a1B2c!",
                                  "gross.vlr.tmp8561-", "gross.vlr.tmp-8561-1", "gross.vlr.tmp8561-1.txt", "gross.vlr",
                                  "other.vlr.tmp-a1B2c3", ".gross.vlr.tmp-a1B2c3"})
    EXPECT_FALSE(TemporaryNamesOf("gross.vlr", 255).contains(other)) << other;
}

// A writer killed while it writes leaves its temporary; once it is gone, and
// only then, the temporary is taken for abandoned.
TEST(TemporaryFile, OnlyTemporariesThatNoWriterHoldsAreRemoved) {
  testing::TempDir dir;
  const fs::path target = dir.path() / "gross.vlr";
  // A temporary that no writer holds, which the cleanup must remove.
  std::ofstream(dir.path() / "gross.vlr.tmp-Left00") << "left by a writer that ended";

  // The child reports through the pipe whether it made and wrote its temporary. The parent blocks
  // on that report, so the counts below see the child's file.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  // The child holds its TemporaryFile and waits in pause() until it is killed. _exit runs no
  // destructors, so the file is never removed by the child.
  if (writer == 0) {
    TemporaryFile file(target);
    const bool made = !file.error() && ::write(file.fd(), "half", 4) == 4;
    ::_exit(::write(ready[1], made ? "y" : "n", 1) == 1 && ::pause() == 0 ? 0 : 1);
  }
  char made = 0;
  ASSERT_EQ(::read(ready[0], &made, 1), 1);
  ASSERT_EQ(made, 'y');
  ::close(ready[0]);
  ::close(ready[1]);
  // The target does not exist yet: the two names are the leftover temporary and the child's.
  ASSERT_EQ(dir.names().size(), 2u);

  {
    TemporaryFile ours(target);
    ASSERT_FALSE(ours.error());
    // Of the three temporaries, only the leftover one belongs to no live writer.
    removeAbandonedTemporaries(target);
    EXPECT_EQ(dir.names().size(), 2u) << "the other process's and ours stay";
    EXPECT_FALSE(fs::exists(dir.path() / "gross.vlr.tmp-Left00"));
  }
  // Leaving the scope without putInPlace removes our temporary again.
  EXPECT_EQ(dir.names().size(), 1u) << "ours is removed with it";

  ::kill(writer, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  EXPECT_EQ(dir.names().size(), 1u) << "what the killed writer wrote stays...";
  removeAbandonedTemporaries(target);
  EXPECT_TRUE(dir.names().empty()) << "...until it is taken for abandoned";

  // A falsy return from close and from putInPlace means no error. After them the temporary has
  // become the target itself.
  TemporaryFile placed(target);
  ASSERT_EQ(::write(placed.fd(), "whole", 5), 5);
  ASSERT_FALSE(placed.close());
  ASSERT_FALSE(placed.putInPlace());
  removeAbandonedTemporaries(target);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"gross.vlr"});
  std::string text;
  std::ifstream(target) >> text;
  EXPECT_EQ(text, "whole");
}

}  // namespace
}  // namespace velvara::files
