/*
 * Tests the HTML cell writers of the gallery. substituteLink puts an image's file name into a link
 * template, and three cell writers serve plain-link, Lightbox and Shadowbox pages; writePagingCell
 * writes the page links. Each writer appends lines to a PageLines. The tests compare those lines
 * whole, or parse one tag with the small tokenizer here to see what a browser gets once character
 * references are decoded. cellSettings and cell give most tests the same settings and arguments,
 * which single tests then change field by field.
 */
#include "core/gallery/GalleryCells.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/support/TempDir.h"

namespace velvara::core {
namespace {

GallerySettings cellSettings() {
  GallerySettings settings;
  settings.titleAlign = "center";
  // The image size reaches the Shadowbox rel as width=750;height=500.
  settings.imageWidth = "750";
  settings.imageHeight = "500";
  return settings;
}

// The target is _blank unless a test gives another.
CellArguments cell(const std::string& link, const std::string& linkText = "", const std::string& target = "_blank") {
  CellArguments c;
  c.title = "Sunset";
  c.alt = "Sunset";
  c.link = link;
  c.linkText = linkText;
  c.tooltip = "Evening";
  c.thumb = "thumbs/IMG_01.jpg";
  c.photo = "photos/IMG_01.jpg";
  c.target = target;
  c.fileName = "IMG_01.JPG";
  return c;
}

// Character references decoded once, as a browser decodes an attribute value.
std::string decodeReferences(const std::string& text) {
  // Only these four named references are known; any other name is kept as text.
  static const std::map<std::string, std::string> named = {{"amp", "&"}, {"quot", "\""}, {"lt", "<"}, {"gt", ">"}};
  std::string out;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    const auto end = text.find(';', i);
    // An "&" with no ";" after it is copied as plain text.
    if (text[i] != '&' || end == std::string::npos) {
      out += text[i];
      continue;
    }
    const std::string name = text.substr(i + 1, end - i - 1);
    if (named.count(name)) {
      out += named.at(name);
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      // "#x" or "#X" reads hex after those two characters, otherwise decimal after "#"; the value
      // is cast to one char, so both "&#39;" and "&#x27;" give an apostrophe.
      out += static_cast<char>(std::stoi(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
    } else {
      // An unknown name keeps its "&" as text, and the loop goes on with the character after it.
      out += text[i];
      continue;
    }
    // Jumps to the ";", so the loop's ++i goes on after the reference.
    i = end;
  }
  return out;
}

// The attributes of the tag that starts at markup[at], read the way a
// browser's tokenizer reads them: names in order, values decoded.
struct Tag {
  std::vector<std::string> names;
  std::map<std::string, std::string> values;
};

Tag tagAt(const std::string& markup, std::string::size_type at) {
  Tag tag;
  // Starts after the tag name, at the first space or ">".
  std::string::size_type i = markup.find_first_of(" >", at);
  while (i < markup.size() && markup[i] != '>') {
    if (markup[i] == ' ') {
      ++i;
      continue;
    }
    const auto nameEnd = markup.find_first_of(" =>", i);
    const std::string name = markup.substr(i, nameEnd - i);
    i = nameEnd;
    std::string value;
    // A quoted value runs to the matching quote and an unquoted one to the next space or ">"; for
    // example, title="a 'b'" gives a 'b'.
    if (i < markup.size() && markup[i] == '=') {
      const char quote = markup[i + 1];
      const auto valueStart = quote == '\'' || quote == '"' ? i + 2 : i + 1;
      const auto valueEnd =
          quote == '\'' || quote == '"' ? markup.find(quote, valueStart) : markup.find_first_of(" >", valueStart);
      value = decodeReferences(markup.substr(valueStart, valueEnd - valueStart));
      i = quote == '\'' || quote == '"' ? valueEnd + 1 : valueEnd;
    }
    tag.names.push_back(name);
    // A repeated name keeps only its last value but is listed twice in names, so a test can see an
    // added attribute.
    tag.values[name] = value;
  }
  return tag;
}

// From the first "/%" on, the rest of the template is replaced by "/" and the file name; a "%" not
// right after a slash is left alone, and an empty template stays empty.
TEST(LinkSubstitution, ReplacesFromTheSlashPercentOnWithTheFileName) {
  EXPECT_EQ(substituteLink("pictures/big/%", "IMG_01.JPG"), "pictures/big/IMG_01.JPG");
  EXPECT_EQ(substituteLink("folder/%x.html", "IMG_01.JPG"), "folder/IMG_01.JPG");
  EXPECT_EQ(substituteLink("a/%/b/%", "IMG_01.JPG"), "a/IMG_01.JPG");
  EXPECT_EQ(substituteLink("page.html?x=5%20", "IMG_01.JPG"), "page.html?x=5%20");
  EXPECT_EQ(substituteLink("", "IMG_01.JPG"), "");
}

// The name put in for "%" is encoded as the gallery's references to its own
// files are, so that the browser asks for that file; the rest of the link
// stays as typed. A Shadowbox link to a local file is still looked up by the
// file's own name.
TEST(LinkSubstitution, TheNamePutInReachesItsFileInEveryStyle) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.file("origs"));
  // An empty file is enough for the Shadowbox writer to find that it exists.
  std::fclose(std::fopen(dir.file("origs/hash#1 50%.jpg").c_str(), "w"));
  const struct {
    std::string link;
    std::string href;
  } cases[] = {
      {"../origs/%", "../origs/hash%231 50%25.jpg"},
      {"http://127.0.0.1/50%25 off/%", "http://127.0.0.1/50%25 off/hash%231 50%25.jpg"},
      {"page.html?n=5%#top", "page.html?n=5%#top"},
  };
  using Writer = void (*)(PageLines&, const GallerySettings&, const CellArguments&);
  for (const Writer write : {Writer{writeCellLink}, Writer{writeCellLightbox}, Writer{writeCellShadowbox}}) {
    for (const auto& c : cases) {
      CellArguments arguments = cell(c.link, "Original");
      // The "#" and "%" of the put-in name are percent-encoded as %23 and %25, while a "%" already
      // in the template stays as typed.
      arguments.fileName = "hash#1 50%.jpg";
      PageLines lines;
      write(lines, cellSettings(), arguments);
      std::string cellText;
      for (const std::string& line : lines) cellText += line + "\n";
      EXPECT_NE(cellText.find("href='" + c.href + "'"), std::string::npos) << cellText;
    }
  }
  CellArguments local = cell(dir.file("origs/%"));
  local.fileName = "hash#1 50%.jpg";
  PageLines lines;
  writeCellShadowbox(lines, cellSettings(), local);
  // A Shadowbox link to an existing local file points into the gallery folder under the encoded
  // name.
  EXPECT_NE(lines[2].find("href='gallery/hash%231 50%25.jpg'"), std::string::npos) << lines[2];
}

TEST(LinkCell, WritesSixLinesWithTheSubstitutedLink) {
  PageLines lines;
  // The plain-link cell ignores the link text and takes its target from the arguments.
  writeCellLink(lines, cellSettings(), cell("http://example.test/big/%", "ignored", "_self"));
  const PageLines expected = {
      "<!-- Image:Sunset -->",
      "<td class='tdImg'>",
      "<a href='http://example.test/big/IMG_01.JPG' target='_self'>",
      "<img class='eImage' alt=\"Sunset\" title=\"Evening\" src=\"thumbs/IMG_01.jpg\"></a>",
      "<p align=center><font class='tdTitle'>Sunset</font></p>",
      "</td>",
  };
  EXPECT_EQ(lines, expected);
}

TEST(LinkCell, WritesNothingWithoutALink) {
  PageLines lines;
  // Without a link, the plain-link style writes no cell at all.
  writeCellLink(lines, cellSettings(), cell(""));
  EXPECT_TRUE(lines.empty());
}

TEST(LightboxCell, WithoutLinkHasNoInnerLink) {
  PageLines lines;
  // The large photo opens in Lightbox group id0 with the title as caption; "More" is not shown
  // without a link.
  writeCellLightbox(lines, cellSettings(), cell("", "More"));
  const PageLines expected = {
      "<!-- Image:Sunset -->",
      "<td class='tdImg'>",
      "<a href='photos/IMG_01.jpg' rel='lightbox[id0]' title=\"Sunset\">",
      "<img class='eImage' alt=\"Sunset\" title=\"Evening\" src=\"thumbs/IMG_01.jpg\"></a>",
      "<p align=center><font class='tdTitle'>Sunset</font></p>",
      "</td>",
  };
  EXPECT_EQ(lines, expected);
}

TEST(LightboxCell, LinkWithoutTextShowsArrowsInTitleAndCaption) {
  PageLines lines;
  // Without link text, "&gt;&gt;" stands for the link. In the title attribute its markup is
  // escaped once more, because the browser decodes the attribute before the overlay parses it.
  writeCellLightbox(lines, cellSettings(), cell("site/%", ""));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2],
            "<a href='photos/IMG_01.jpg' rel='lightbox[id0]' title=\"Sunset <a class='linkDevalVr' "
            "href='site/IMG_01.JPG' target='_blank'>&amp;gt;&amp;gt;</a>\">");
  EXPECT_EQ(lines[4],
            "<p align=center><font class='tdTitle'>Sunset <a class='linkDevalVr' href='site/IMG_01.JPG' "
            "target='_blank'>&gt;&gt;</a></font></p>");
}

TEST(LightboxCell, LinkTextIsShown) {
  PageLines lines;
  writeCellLightbox(lines, cellSettings(), cell("http://example.test/", "Visit", "_self"));
  EXPECT_EQ(lines[4],
            "<p align=center><font class='tdTitle'>Sunset <a class='linkDevalVr' href='http://example.test/' "
            "target='_self'>Visit</a></font></p>");
}

TEST(LightboxCell, QuotesCannotEndTheirAttributes) {
  CellArguments c = cell("it's.html", "say \"hi\"");
  c.title = "A \"big\" <b>day</b>";
  c.alt = c.title;
  c.tooltip = "Bob's";
  PageLines lines;
  // Quotes in the title become &quot; inside attributes, and the apostrophe in the href becomes
  // &#39;, escaped again as &amp;#39; in the title attribute. The comment line and the visible
  // title line keep the text as typed.
  writeCellLightbox(lines, cellSettings(), c);
  EXPECT_EQ(lines[0], "<!-- Image:A \"big\" <b>day</b> -->");
  EXPECT_EQ(lines[2],
            "<a href='photos/IMG_01.jpg' rel='lightbox[id0]' title=\"A &quot;big&quot; <b>day</b> <a "
            "class='linkDevalVr' href='it&amp;#39;s.html' target='_blank'>say &quot;hi&quot;</a>\">");
  EXPECT_EQ(lines[3],
            "<img class='eImage' alt=\"A &quot;big&quot; <b>day</b>\" title=\"Bob's\" src=\"thumbs/IMG_01.jpg\"></a>");
  EXPECT_EQ(lines[4],
            "<p align=center><font class='tdTitle'>A \"big\" <b>day</b> <a class='linkDevalVr' "
            "href='it&#39;s.html' target='_blank'>say \"hi\"</a></font></p>");
}

// Every cell opens with a comment that holds the title: "--" there could end
// the comment early ("-->", "--!>") and show the rest of it on the page. The
// title on the page stays as typed, and a title without "--" is written
// unchanged into the comment too.
TEST(Cells, ATitleCannotEndTheCommentOfItsCell) {
  // Only in the comment is "--" split into "- -": "-->" becomes "- ->", "<!--" becomes "<!- -",
  // and three hyphens become "- - -".
  const struct {
    const char* title;
    const char* comment;
  } cases[] = {{"a --> b", "<!-- Image:a - -> b -->"},
               {"x --!> y <!-- z", "<!-- Image:x - -!> y <!- - z -->"},
               {"---", "<!-- Image:- - - -->"},
               {"A - B -", "<!-- Image:A - B - -->"}};
  using Writer = void (*)(PageLines&, const GallerySettings&, const CellArguments&);
  for (const Writer write : {Writer{writeCellLink}, Writer{writeCellLightbox}, Writer{writeCellShadowbox}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.title);
      CellArguments arguments = cell("page.html");
      arguments.title = c.title;
      PageLines lines;
      write(lines, cellSettings(), arguments);
      ASSERT_EQ(lines.size(), 6u);
      EXPECT_EQ(lines[0], c.comment);
      EXPECT_NE(lines[4].find(std::string("'tdTitle'>") + c.title), std::string::npos) << lines[4];
    }
  }
}

// The overlay takes the title attribute, which the browser has decoded once,
// and parses it as markup again: that markup must be the cell's own title
// line, and no text of a field may add an attribute at either level.
TEST(LightboxCell, CaptionMarkupIsTheTitleLineAtBothLevels) {
  const struct {
    const char* title;
    const char* link;
  } cases[] = {
      {"Sunset", "http://e.test/it&#39; onmouseover=&#39;alert(1)"},
      {"Sunset", "it' onmouseover='x"},
      {"Sunset", "a&amp;#39; b=&amp;#39;c"},
      {"Sunset", "x\" onclick=\"y"},
      {"Tom &amp; Jerry &lt;3", "q?a=1&b=2&#x27; c=&#x27;d"},
  };
  // The links mix references typed ready-made with raw quotes, each trying to close its attribute
  // at one of the two levels.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    CellArguments arguments = cell(c.link, "More");
    arguments.title = c.title;
    PageLines lines;
    writeCellLightbox(lines, cellSettings(), arguments);
    Tag outer = tagAt(lines[2], 0);
    // Exactly href, rel and title: any other name would mean a field escaped its quotes.
    EXPECT_EQ(outer.names, (std::vector<std::string>{"href", "rel", "title"}));
    const std::string caption = outer.values["title"];
    const std::string titleLine = lines[4];
    const auto lineStart = titleLine.find("'tdTitle'>") + 10;
    // After one decoding, the caption equals the text of the visible title line.
    EXPECT_EQ(caption, titleLine.substr(lineStart, titleLine.rfind("</font>") - lineStart));
    Tag inner = tagAt(caption, caption.find("<a"));
    EXPECT_EQ(inner.names, (std::vector<std::string>{"class", "href", "target"}));
    // After the overlay's second decoding, the inner href is the typed link with its references
    // decoded exactly once.
    EXPECT_EQ(inner.values["href"], decodeReferences(c.link));
  }
}

TEST(ShadowboxCell, EmptyLinkOpensTheLargeImageWithSizePart) {
  PageLines lines;
  // With no link and target _self, the large photo opens with the width and height taken from the
  // settings.
  writeCellShadowbox(lines, cellSettings(), cell("", "", "_self"));
  const PageLines expected = {
      "<!-- Image:Sunset -->",
      "<td class='tdImg'>",
      "<a rel=\"shadowbox[vlr];width=750;height=500 "
      "options={counterType:'skip',continuous:true,animSequence:'sync'}\" class=\"option\" title=\"Evening\" "
      "href='photos/IMG_01.jpg'>",
      "<img class='eImage' src=\"thumbs/IMG_01.jpg\" alt=\"Sunset\" title=\"Evening\"></a>",
      "<p align=center><font class='tdTitle'>Sunset</font></p>",
      "</td>",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ShadowboxCell, BlankTargetHasNoSizePart) {
  PageLines lines;
  // With target _blank the size part is left out, and rel keeps only the options.
  writeCellShadowbox(lines, cellSettings(), cell("http://example.test/x", "", "_blank"));
  EXPECT_EQ(lines[2],
            "<a rel=\"shadowbox[vlr]; options={counterType:'skip',continuous:true,animSequence:'sync'}\" "
            "class=\"option\" title=\"Evening\" href='http://example.test/x'>");
}

TEST(ShadowboxCell, ExistingLocalFileLinksToItsGalleryCopy) {
  testing::TempDir dir;
  const std::string pdf = dir.file("plan #1.pdf");
  const std::string page = dir.file("page.html");
  for (const auto& path : {pdf, page}) std::fclose(std::fopen(path.c_str(), "w"));
  const std::string missing = dir.file("gone.pdf");

  const auto hrefOf = [](const std::string& link) {
    PageLines lines;
    writeCellShadowbox(lines, cellSettings(), cell(link));
    const auto at = lines[2].find("href='");
    // Cuts between "href='" and the closing "'>".
    return lines[2].substr(at + 6, lines[2].size() - at - 8);
  };
  // An existing file that is not a page links to its copy under gallery/, with "#" encoded; a
  // missing file and the existing .html page keep the link as given.
  EXPECT_EQ(hrefOf(pdf), "gallery/plan %231.pdf");
  EXPECT_EQ(hrefOf(missing), missing);
  EXPECT_EQ(hrefOf(page), page);
}

TEST(PagingCell, PagesOneTwoAndThreeOfThree) {
  PageLines first;
  // Page 1 is vlr.html and page n is vlr(n-1).html. The current page is a span, Prev is left out
  // on the first page and Next on the last, and the cell also closes the row.
  writePagingCell(first, 1, 3);
  EXPECT_EQ(first, (PageLines{
                       "<td id='pagingCell'>",
                       "<span class=\"titlePages\">Pages:</span>",
                       "<span class=\"currentPage\">1</span>",
                       "<a href=\"vlr1.html\" class=\"otherPage\">2</a>",
                       "<a href=\"vlr2.html\" class=\"otherPage\">3</a>",
                       "<a id='linkNext' href='vlr1.html'>Next&nbsp;&raquo;</a>",
                       "</td>",
                       "</tr>",
                   }));
  PageLines second;
  writePagingCell(second, 2, 3);
  EXPECT_EQ(second, (PageLines{
                        "<td id='pagingCell'>",
                        "<span class=\"titlePages\">Pages:</span>",
                        "<a id='linkPrev' href='vlr.html'>&laquo;&nbsp;Prev</a>",
                        "<a href=\"vlr.html\" class=\"otherPage\">1</a>",
                        "<span class=\"currentPage\">2</span>",
                        "<a href=\"vlr2.html\" class=\"otherPage\">3</a>",
                        "<a id='linkNext' href='vlr2.html'>Next&nbsp;&raquo;</a>",
                        "</td>",
                        "</tr>",
                    }));
  PageLines third;
  writePagingCell(third, 3, 3);
  EXPECT_EQ(third, (PageLines{
                       "<td id='pagingCell'>",
                       "<span class=\"titlePages\">Pages:</span>",
                       "<a id='linkPrev' href='vlr1.html'>&laquo;&nbsp;Prev</a>",
                       "<a href=\"vlr.html\" class=\"otherPage\">1</a>",
                       "<a href=\"vlr1.html\" class=\"otherPage\">2</a>",
                       "<span class=\"currentPage\">3</span>",
                       "</td>",
                       "</tr>",
                   }));
}

}  // namespace
}  // namespace velvara::core
