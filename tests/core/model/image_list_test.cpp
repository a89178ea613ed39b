/*
 * Tests ImageList together with uniqueImageName, getFileExtension and the file-header checks.
 * uniqueImageName gives the name itself or name_N with the lowest free N, cutting long names so
 * that the name plus ".jpg" stays within 255 bytes. The list keeps an index of names in step with
 * every append, remove, rename, move, load and clear, and a random walk checks this index against
 * a full scan. Capacity starts at 200, grows by 100 when full, is set to count plus 100 by a load,
 * and is set to the count by a move.
 */
#include "core/model/ImageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/model/FileHeader.h"

namespace velvara::core {
namespace {

// Only the base name matters for name lookups; every other field keeps its default.
ImageItem named(const std::string& baseName) {
  ImageItem item;
  item.outputBaseName = baseName;
  return item;
}

TEST(UniqueImageName, CandidatesAreBuiltFromTheNamePassedIn) {
  ImageList list;
  // The numbers are built from the name passed in: with "a" and "a_1" taken, the next name is
  // "a_2", not a name built from "a_1".
  EXPECT_EQ(uniqueImageName(list, "a"), "a");
  list.append(named("a_1"), {});
  list.append(named("a"), {});
  EXPECT_EQ(uniqueImageName(list, "a"), "a_2");
}

TEST(UniqueImageName, ThreePhotosOfTheSameNameGetNumberedNames) {
  ImageList list;
  for (int i = 0; i < 3; ++i) list.append(named(uniqueImageName(list, "photo")), {});
  EXPECT_EQ(list.item(0).outputBaseName, "photo");
  EXPECT_EQ(list.item(1).outputBaseName, "photo_1");
  EXPECT_EQ(list.item(2).outputBaseName, "photo_2");
  // Names compare with letter case, so "Photo" is free beside "photo".
  EXPECT_EQ(uniqueImageName(list, "Photo"), "Photo");
}

// The names as the rule gives them when every image of the list is read for
// every candidate: name, name_1, name_2, ..., the end of a long name given up
// for the number (cut before a character) where ".jpg" would not fit.
std::string nameOfAScan(const ImageList& list, const std::string& name) {
  auto taken = [&list](const std::string& candidate) {
    return std::ranges::any_of(list.items(), [&](const ImageItem& item) { return item.outputBaseName == candidate; });
  };
  std::string candidate = name;
  for (int n = 1; taken(candidate); ++n) {
    const std::string number = "_" + std::to_string(n);
    // Worked: a 251-byte name with "_1" keeps 249 bytes. Bytes of the form 10xxxxxx continue a
    // UTF-8 character, so keep moves back until it starts one. A name shorter than keep is never
    // cut.
    std::size_t keep = std::min(name.size(), std::size_t{251} - number.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    candidate = name.substr(0, keep) + number;
  }
  return candidate;
}

TEST(UniqueImageName, AFreedNameIsGivenAgainAndLongNamesGiveUpTheirEnd) {
  ImageList list;
  for (int i = 0; i < 3; ++i) list.append(named(uniqueImageName(list, "photo")), {});
  // Removing index 1 frees "photo_1", which is given again. Renaming image 0 then frees "photo"
  // itself.
  list.remove({1});
  EXPECT_EQ(uniqueImageName(list, "photo"), "photo_1");
  list.setOutputBaseName(0, "other");
  EXPECT_EQ(uniqueImageName(list, "photo"), "photo");

  const std::string longName(251, 'n');
  list.append(named(longName), {});
  // The first cut name already holds "_1", so the next free name is the same cut with "_2".
  list.append(named(std::string(249, 'n') + "_1"), {});
  EXPECT_EQ(uniqueImageName(list, longName), std::string(249, 'n') + "_2");
}

// The list keeps an index of its base names in step with every change, so
// that a name is found without reading every image: whatever the list went
// through, it gives the names a scan of the whole list gives.
TEST(UniqueImageName, GivesTheNamesOfAScanOfTheWholeListWhateverTheListWentThrough) {
  std::string accents;
  for (int i = 0; i < 125; ++i) accents += "\u00e9";
  std::vector<std::string> names = {"photo", "Photo", "PHOTO", "photo_1", "photo_1_1", "photo_2", "", "_1", "a", "a_1"};
  // Names too long for a number, and names their numbered names are cut to.
  names.insert(names.end(), {std::string(251, 'n'), std::string(249, 'n') + "_1", std::string(250, 'n'), accents,
                             accents.substr(0, 248) + "_1"});
  // A fixed seed means every run takes the same 4000 steps.
  std::mt19937 random(20261210);
  // pick(size) draws uniformly from 0 to size - 1. The list-index calls are guarded by count > 0,
  // so the size is never 0.
  auto pick = [&random](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
  ImageList list;
  for (int step = 0; step < 4000; ++step) {
    const std::string& name = names[pick(names.size())];
    const auto count = static_cast<std::size_t>(list.count());
    // Draws 0 to 4 change the list and draws 5 to 9 check a new name and append it, so about half
    // the steps check.
    switch (pick(10)) {
      case 0:  // an image of an old project file, whose names may repeat
        list.append(named(name), {});
        break;
      case 1:
        // remove takes a list of indices, and the two picks may coincide.
        if (count > 0) list.remove({static_cast<std::int32_t>(pick(count)), static_cast<std::int32_t>(pick(count))});
        break;
      case 2:
        if (count > 0) list.setOutputBaseName(static_cast<std::int32_t>(pick(count)), name);
        break;
      case 3:
        if (count > 1) list.move(static_cast<std::int32_t>(pick(count)), static_cast<std::int32_t>(pick(count)));
        break;
      case 4:
        // A load of the list's own items rebuilds the index from scratch. Clears are rare so the
        // list can grow long.
        if (pick(20) == 0) list.replaceAfterLoad(std::vector<ImageItem>(list.items().begin(), list.items().end()));
        if (pick(40) == 0) list.clear();
        break;
      default: {
        const std::string unique = uniqueImageName(list, name);
        // ASSERT stops at the first step that differs and reports the step and the name's length.
        ASSERT_EQ(unique, nameOfAScan(list, name)) << "step " << step << ", name of " << name.size() << " bytes";
        list.append(named(unique), {});
      }
    }
  }
}

TEST(GetFileExtension, LooksAtTheWholePath) {
  // The extension is whatever follows the last dot anywhere in the path, even across a backslash:
  // "photos.2010\pic" gives "2010\pic". No dot, or a dot at the end, gives "".
  EXPECT_EQ(getFileExtension("archive.tar.GZ"), "GZ");
  EXPECT_EQ(getFileExtension("C:\\photos.2010\\pic"), "2010\\pic");
  EXPECT_EQ(getFileExtension("C:\\photos\\pic"), "");
  EXPECT_EQ(getFileExtension("name."), "");
}

TEST(ImageList, CapacityFollowsItsRules) {
  ImageList list;
  EXPECT_EQ(list.capacity(), 200);
  for (int i = 0; i < 200; ++i) list.append(named("x"), {});
  EXPECT_EQ(list.capacity(), 200);
  list.append(named("y"), {});
  // The 201st append grows the capacity from 200 to 300, and appended items come out with
  // thumbnailCached set.
  EXPECT_EQ(list.capacity(), 300);
  EXPECT_TRUE(list.item(200).thumbnailCached);

  // A load of 7 items sets the capacity to 7 + 100, and the loaded items keep thumbnailCached
  // false.
  list.replaceAfterLoad(std::vector<ImageItem>(7));
  EXPECT_EQ(list.count(), 7);
  EXPECT_EQ(list.capacity(), 107);
  EXPECT_FALSE(list.item(0).thumbnailCached);

  // A move sets the capacity to the count, and clear leaves it unchanged.
  list.move(0, 6);
  EXPECT_EQ(list.capacity(), 7);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.capacity(), 7);
}

TEST(ImageList, AFullListGrowsBeforeAnAddEvenWhenTheAddIsThenRefused) {
  ImageList list;
  list.replaceAfterLoad(std::vector<ImageItem>(3));
  list.move(0, 0);
  ASSERT_EQ(list.capacity(), 3);
  // growIfFull adds 100 only when the count equals the capacity; a second call on a list that is
  // not full does nothing.
  list.growIfFull();  // the file then turns out unreadable: nothing is appended
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.capacity(), 103);
  list.growIfFull();
  list.append(named("a"), {});
  EXPECT_EQ(list.capacity(), 103);
}

TEST(ImageList, AReorderInPlaceStillSetsTheCapacityAndOneOutsideTheListIsIgnored) {
  ImageList list;
  for (const char* name : {"a", "b", "c"}) list.append(named(name), {});
  // A move with an index outside the list is ignored, capacity included. A move of an index onto
  // itself still resets the capacity.
  list.move(3, 0);
  list.move(-1, 1);
  EXPECT_EQ(list.capacity(), 200);
  EXPECT_EQ(list.item(0).outputBaseName, "a");
  list.move(1, 1);
  EXPECT_EQ(list.capacity(), 3);
  EXPECT_EQ(list.item(1).outputBaseName, "b");
}

TEST(ImageList, AnEmptyLoadLeavesRoomForOneStep) {
  ImageList list;
  // An empty load gives a capacity of 0 + 100.
  list.replaceAfterLoad({});
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 100);
}

TEST(ImageList, MoveCarriesThePreviewAlong) {
  ImageList list;
  for (const char* name : {"a", "b", "c", "d"}) {
    imagelib::Bitmap preview;
    // The width holds the letter's code, so each bitmap can be traced after it moves.
    preview.width = name[0];
    list.append(named(name), std::move(preview));
  }
  // Moving 0 to 2 takes "a" out and inserts it at 2, which shifts "b" and "c" down by one.
  list.move(0, 2);
  EXPECT_EQ(list.item(2).outputBaseName, "a");
  EXPECT_EQ(list.bitmap(2).width, 'a');
  EXPECT_EQ(list.item(0).outputBaseName, "b");
  list.move(3, 0);
  EXPECT_EQ(list.item(0).outputBaseName, "d");
  EXPECT_EQ(list.bitmap(0).width, 'd');
  EXPECT_EQ(list.item(3).outputBaseName, "a");
}

TEST(FileHeader, RecognisesBothHeadersAndRefusesShortInput) {
  // Each check matches the whole header: the other header, one byte too few, or a last byte
  // changed to 1 all fail.
  std::vector<std::uint8_t> current(kFileHeader.begin(), kFileHeader.end());
  std::vector<std::uint8_t> old(kOldProjectHeader.begin(), kOldProjectHeader.end());
  EXPECT_TRUE(isCurrentFileHeader(current));
  EXPECT_FALSE(isOldProjectHeader(current));
  EXPECT_TRUE(isOldProjectHeader(old));
  EXPECT_FALSE(isCurrentFileHeader(old));
  current.pop_back();
  EXPECT_FALSE(isCurrentFileHeader(current));
  current.push_back(1);
  EXPECT_FALSE(isCurrentFileHeader(current));
}

}  // namespace
}  // namespace velvara::core
