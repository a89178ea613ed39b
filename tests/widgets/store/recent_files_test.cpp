/*
 * Tests cMRUFileList through its 1-based index calls and through save and load with a cRegistry
 * over a registry::Store kept in a temporary folder. The fixture points one cRegistry at one
 * section key, so every test reads and writes the same values: MaxCount, Count and File1, File2
 * and so on. storeValue plants such values directly to stand for lists written elsewhere. The
 * tests cover the order after adding, case-blind duplicates, changes of capacity, index bounds,
 * shortened menu captions, and how load treats missing, partial, oversized and badly typed stored
 * values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/registry/Store.h"
#include "tests/support/TempDir.h"
#include "widgets/store/cMRUFileList.h"

namespace velvara::widgets {
namespace {

// Section key for every value in these tests; the reopened registry in the round-trip test uses it
// too, to find what save wrote.
constexpr const char* kRecentKey = "Software\\Velvara\\mru_projects";

// Collects sFile(1) through sFile(fileCount) so tests can compare whole lists; indexes are
// 1-based, so the loop starts at 1 and includes fileCount.
std::vector<std::string> entriesOf(const cMRUFileList& list) {
  std::vector<std::string> entries;
  for (std::int32_t i = 1; i <= list.fileCount(); ++i) entries.push_back(list.sFile(i));
  return entries;
}

class RecentFilesTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, not in this list's order: dir exists before store
  // takes a path inside it, and strings exists before registry and list are given it.
  RecentFilesTest() : store(dir.path() / "registry"), registry(strings, store), list(strings) {
    registry.setClassKey(kHkeyCurrentUser);
    registry.setSectionKey(kRecentKey);
  }

  // Writes a value of a chosen type without going through cMRUFileList::save, so tests can plant
  // counts and entries the list itself would not write.
  void storeValue(const std::string& name, std::int32_t type, const Variant& value) {
    registry.setValueKey(name);
    registry.setValueType(type);
    registry.setValue(value);
  }

  testing::TempDir dir;
  registry::Store store;
  i18n::StringService strings;
  cRegistry registry;
  cMRUFileList list;
};

// Eight adds to a list of capacity 8 leave /p/8.vlr on top; a ninth pushes /p/1.vlr off the
// bottom.
TEST_F(RecentFilesTest, AddingPutsThePathOnTop) {
  list.setMaxFileCount(8);
  for (int i = 1; i <= 8; ++i) list.addFile("/p/" + std::to_string(i) + ".vlr");
  list.addFile("/p/new.vlr");
  EXPECT_EQ(list.fileCount(), 8);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/p/new.vlr", "/p/8.vlr", "/p/7.vlr", "/p/6.vlr", "/p/5.vlr",
                                                       "/p/4.vlr", "/p/3.vlr", "/p/2.vlr"}));

  // Matches /p/6.vlr despite case, so that entry moves to the top with the new spelling and the
  // count stays 8.
  list.addFile("/P/6.VLR");
  EXPECT_EQ(list.fileCount(), 8);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/P/6.VLR", "/p/new.vlr", "/p/8.vlr", "/p/7.vlr", "/p/5.vlr",
                                                       "/p/4.vlr", "/p/3.vlr", "/p/2.vlr"}));
  // Adding the entry already on top leaves the order as it was.
  list.addFile("/P/6.VLR");
  EXPECT_EQ(list.sFile(1), "/P/6.VLR");
  EXPECT_EQ(list.sFile(2), "/p/new.vlr");

  // After these three adds, the accented path matches its lower-case form, which is removed, and
  // /p/x.vlr moves to second place.
  list.addFile("/p/Café à Noël.vlr");
  list.addFile("/p/x.vlr");
  list.addFile("/P/CAFÉ À NOËL.VLR");
  EXPECT_EQ(list.sFile(1), "/P/CAFÉ À NOËL.VLR") << "accented letters match without regard to case too";
  EXPECT_EQ(list.sFile(2), "/p/x.vlr");
  EXPECT_EQ(list.sFile(3), "/P/6.VLR");
}

// A new list has capacity 0, so the first add throws. Once the capacity is 2, index 2 is in range
// but unused and reads as empty, while 0 and 3 fall outside 1..capacity.
TEST_F(RecentFilesTest, IndexesOutsideTheCapacityAreRefused) {
  EXPECT_THROW(list.addFile("/a.vlr"), std::out_of_range) << "a list without capacity takes nothing";
  EXPECT_EQ(list.fileCount(), 0);
  list.setMaxFileCount(2);
  list.addFile("/a.vlr");
  EXPECT_EQ(list.sFile(2), "");
  EXPECT_FALSE(list.fileExists(2));
  EXPECT_THROW(list.sFile(0), std::out_of_range);
  EXPECT_THROW(list.fileExists(3), std::out_of_range);
  EXPECT_THROW(list.menuCaption(3), std::out_of_range);
  EXPECT_THROW(list.setMaxFileCount(-1), std::out_of_range);
}

// /a is added last and so is on top; cutting the capacity to 3 keeps the top three, and raising it
// again does not bring back /d or /e.
TEST_F(RecentFilesTest, LoweringTheCapacityKeepsTheEntriesThatFit) {
  list.setMaxFileCount(5);
  for (const char* path : {"/e", "/d", "/c", "/b", "/a"}) list.addFile(path);
  list.setMaxFileCount(3);
  EXPECT_EQ(list.fileCount(), 3);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/a", "/b", "/c"}));
  list.setMaxFileCount(6);
  EXPECT_EQ(list.fileCount(), 3);
  EXPECT_EQ(list.sFile(4), "");
}

TEST_F(RecentFilesTest, MenuCaptionsShortenLongPaths) {
  struct Case {
    std::string path;
    std::string caption;
  };
  // Each case's path ends up in slot 3, so every caption starts with the access key &3; long paths
  // keep only their last components after "...".
  const std::vector<Case> cases = {
      {"C:\\Galleries\\summer.vlr", "&3)  C:\\Galleries\\summer.vlr"},
      {"D:\\Photos\\Holidays 2008\\Italy\\Rome and Florence.vlr", "&3)  ...\\Italy\\Rome and Florence.vlr"},
      {"C:\\Photos\\abcdefghijklmnopqrstuvwxyzabcdef.vlr", "&3)  ...\\Photos\\abcdefghijklmnopqrstuvwxyzabcdef.vlr"},
      {"/home/someone/Photos/Holidays 2008/Italy/Rome and Florence.vlr", "&3)  .../Italy/Rome and Florence.vlr"},
      {"/home/someone/abcdefghijklmnopqrstuvwxyzabcdefgh.vlr",
       "&3)  .../home/someone/abcdefghijklmnopqrstuvwxyzabcdefgh.vlr"},
      {"Galleries of the summer of the year 2008.vlr", "&3)  Galleries of the summer of the year 2008.vlr"},
      // Characters, not bytes, count: 32 characters follow the "/" before "Ää".
      {"/home/someone/Ää ööööööööööööööööööööööööö.vlr", "&3)  .../Ää ööööööööööööööööööööööööö.vlr"},
      // An "&" is one character of the path and shows as itself, not as the
      // access key the caption's own "&3" gives.
      {"/home/someone/A&B Projekte/Rome & Florence.vlr", "&3)  .../A&&B Projekte/Rome && Florence.vlr"},
  };
  // Adding x, y, path, y, x orders the list path,y,x, then y,path,x, then x,y,path, which puts the
  // case's path in slot 3 each time.
  list.setMaxFileCount(3);
  for (const Case& c : cases) {
    list.addFile("/x");
    list.addFile("/y");
    list.addFile(c.path);
    list.addFile("/y");
    list.addFile("/x");
    EXPECT_EQ(list.menuCaption(3), c.caption) << c.path;
  }
  // Slot 1 holds /x after the last case and is short enough to show whole.
  EXPECT_EQ(list.menuCaption(1), "&1)  /x");
}

// A path is a name, never a reference to the environment: "%HOME%.vlr" comes
// back as itself after a restart, also from an entry that earlier versions
// stored for expansion.
TEST_F(RecentFilesTest, ASavedListLoadsThroughTheStoreWithEveryPathAsItWas) {
  // An expanded %HOME% would differ from its literal text only if HOME is set.
  ASSERT_NE(std::getenv("HOME"), nullptr);
  list.setMaxFileCount(8);
  // Each add goes on top, so the order after loading is the reverse of this one.
  for (const char* path : {"/old/Ä.vlr", "/p/100% of 50%.vlr", "/rp/%HOME%.vlr", "/p/a.vlr"}) list.addFile(path);
  // After save, File2 and File3 hold the two paths containing "%"; both must be stored with the
  // plain string type.
  ASSERT_TRUE(list.save(registry));
  for (const char* name : {"File2", "File3"}) {
    registry::StoredValue value;
    ASSERT_EQ(store.queryValue(registry::kHkeyCurrentUser, kRecentKey, name, value), registry::kSuccess);
    EXPECT_EQ(value.type, registry::kRegSz) << name;
  }
  // Plants a fifth entry of the expandable type and raises Count to 5, so load reads it; it must
  // come back unexpanded.
  storeValue("File5", registry::kRegExpandSz, std::string("/rp/%HOME%/earlier.vlr"));
  storeValue("Count", registry::kRegDword, std::int32_t{5});

  // A new cRegistry over a new Store on the same folder, so the load sees only what was written to
  // disk.
  cRegistry reopened(strings, registry::Store(dir.path() / "registry"));
  reopened.setClassKey(kHkeyCurrentUser);
  reopened.setSectionKey(kRecentKey);
  cMRUFileList loaded(strings);
  ASSERT_TRUE(loaded.load(reopened));
  EXPECT_EQ(loaded.maxFileCount(), 8);
  EXPECT_EQ(entriesOf(loaded), (std::vector<std::string>{"/p/a.vlr", "/rp/%HOME%.vlr", "/p/100% of 50%.vlr",
                                                         "/old/Ä.vlr", "/rp/%HOME%/earlier.vlr"}));
}

// Nothing is stored under the key: load still succeeds and leaves the capacity and the entries as
// they were.
TEST_F(RecentFilesTest, LoadingKeepsTheListWhenTheKeyIsMissing) {
  list.setMaxFileCount(4);
  list.addFile("/a.vlr");
  EXPECT_TRUE(list.load(registry));
  EXPECT_EQ(list.maxFileCount(), 4);
  EXPECT_EQ(entriesOf(list), std::vector<std::string>{"/a.vlr"});
}

// Count is 3, File2 is missing and File4 lies beyond the count, so slot 2 loads empty and File4 is
// not read.
TEST_F(RecentFilesTest, LoadingAShortListLeavesMissingEntriesEmpty) {
  storeValue("MaxCount", 4, std::int32_t{5});
  storeValue("Count", 4, std::int32_t{3});
  storeValue("File1", 1, std::string("/one.vlr"));
  storeValue("File3", 1, std::string("/three.vlr"));
  storeValue("File4", 1, std::string("/beyond the count.vlr"));
  ASSERT_TRUE(list.load(registry));
  EXPECT_EQ(list.maxFileCount(), 5);
  EXPECT_EQ(list.fileCount(), 3);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/one.vlr", "", "/three.vlr"}));
  EXPECT_FALSE(list.fileExists(2));
  EXPECT_FALSE(list.fileExists(4));
  // Raising the capacity keeps the count at 3, with the empty slot included.
  list.setMaxFileCount(8);
  EXPECT_EQ(list.fileCount(), 3);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/one.vlr", "", "/three.vlr"}));

  // The empty path matches empty slot 2, so that slot moves to the top and no entry is added.
  list.addFile("");
  EXPECT_EQ(list.fileCount(), 3) << "an empty path matches the empty entry";
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"", "/one.vlr", "/three.vlr"}));
}

// The stored Count of 2 replaces slots 1 and 2 only: slot 1 has no stored value and becomes empty,
// while slots 3 and 4 keep /c and /d.
TEST_F(RecentFilesTest, LoadingReplacesOnlyTheEntriesInUse) {
  list.setMaxFileCount(4);
  for (const char* path : {"/d", "/c", "/b", "/a"}) list.addFile(path);
  storeValue("MaxCount", 4, std::int32_t{4});
  storeValue("Count", 4, std::int32_t{2});
  storeValue("File2", 1, std::string("/stored.vlr"));
  ASSERT_TRUE(list.load(registry));
  EXPECT_EQ(list.fileCount(), 2);
  EXPECT_EQ((std::vector<std::string>{list.sFile(1), list.sFile(2), list.sFile(3), list.sFile(4)}),
            (std::vector<std::string>{"", "/stored.vlr", "/c", "/d"}))
      << "entries above the count keep their old texts";
}

// With no MaxCount stored, the capacity loads as 0 and no entries are read, though Count is 1;
// load still reports success.
TEST_F(RecentFilesTest, LoadingWithoutACapacityReadsNoEntries) {
  list.setMaxFileCount(3);
  list.addFile("/kept?.vlr");
  storeValue("Count", 4, std::int32_t{1});
  storeValue("File1", 1, std::string("/stored.vlr"));
  EXPECT_TRUE(list.load(registry));
  EXPECT_EQ(list.maxFileCount(), 0);
  EXPECT_EQ(list.fileCount(), 0);

  storeValue("MaxCount", 4, std::int32_t{0});
  EXPECT_TRUE(list.load(registry));
  EXPECT_EQ(list.fileCount(), 0);
}

// Ten stored entries load; lowering the capacity to 8 keeps the first eight.
TEST_F(RecentFilesTest, TheCountNeverExceedsTheCapacity) {
  storeValue("MaxCount", 4, std::int32_t{10});
  storeValue("Count", 4, std::int32_t{10});
  for (int n = 1; n <= 10; ++n) storeValue("File" + std::to_string(n), 1, "/" + std::to_string(n) + ".vlr");
  ASSERT_TRUE(list.load(registry));
  list.setMaxFileCount(8);
  EXPECT_EQ(list.fileCount(), 8);
  EXPECT_EQ(list.sFile(8), "/8.vlr");

  // Count 5 above MaxCount 3 is cut to 3.
  storeValue("MaxCount", 4, std::int32_t{3});
  storeValue("Count", 4, std::int32_t{5});
  ASSERT_TRUE(list.load(registry));
  EXPECT_EQ(list.fileCount(), 3);
  EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"/1.vlr", "/2.vlr", "/3.vlr"}));

  // A damaged count loads at once: only the values present are read.
  storeValue("MaxCount", 4, std::int32_t{2000000000});
  // fileCount reports the stored count, but only File1 to File10 exist, so slot 11 reads empty.
  storeValue("Count", 4, std::int32_t{2000000000});
  ASSERT_TRUE(list.load(registry));
  EXPECT_EQ(list.fileCount(), 2000000000);
  EXPECT_EQ(list.sFile(10), "/10.vlr");
  EXPECT_EQ(list.sFile(11), "");

  // An entry far down such a list costs no memory for the ones before it.
  storeValue("File1999999999", 1, std::string("/far.vlr"));
  // The planted File1999999999 is read back at its own index.
  ASSERT_TRUE(list.load(registry));
  EXPECT_EQ(list.sFile(1999999999), "/far.vlr");
  // The add shifts every entry down one: /10.vlr goes from 10 to 11 and /far.vlr from 1999999999
  // to 2000000000, while the count stays at the capacity.
  list.addFile("/new.vlr");
  EXPECT_EQ(list.fileCount(), 2000000000);
  EXPECT_EQ(list.sFile(1), "/new.vlr");
  EXPECT_EQ(list.sFile(11), "/10.vlr");
  EXPECT_EQ(list.sFile(2000000000), "/far.vlr");
  // Keeping the top eight leaves /new.vlr and then /1.vlr to /7.vlr, so slot 8 holds /7.vlr.
  list.setMaxFileCount(8);
  EXPECT_EQ(list.fileCount(), 8);
  EXPECT_EQ(list.sFile(8), "/7.vlr");
}

// Class key 0 makes the save fail, which is reported as false.
TEST_F(RecentFilesTest, RegistryFailuresAreReportedAsFalse) {
  list.setMaxFileCount(2);
  list.addFile("/a.vlr");
  registry.setClassKey(0);
  EXPECT_FALSE(list.save(registry));

  registry.setClassKey(kHkeyCurrentUser);
  // A non-numeric capacity fails the load; " 4 " with spaces still reads as 4.
  storeValue("MaxCount", 1, std::string("many"));
  EXPECT_FALSE(list.load(registry));
  storeValue("MaxCount", 1, std::string(" 4 "));
  EXPECT_TRUE(list.load(registry)) << "a number stored as text still reads";
  EXPECT_EQ(list.maxFileCount(), 4);

  // A refused negative capacity leaves the earlier capacity and entries untouched.
  list.addFile("/b.vlr");
  storeValue("MaxCount", 4, std::int32_t{-3});
  EXPECT_FALSE(list.load(registry)) << "a negative capacity is refused";
  EXPECT_EQ(list.maxFileCount(), 4);
  EXPECT_EQ(list.sFile(1), "/b.vlr");
}

}  // namespace
}  // namespace velvara::widgets
