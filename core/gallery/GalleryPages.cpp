/*
 * Writes the lines of one gallery page into a PageLines list, and works out how many pages there
 * are and what each is named. A page is built by calling writePageHead, writeTopBlock,
 * writeThumbnailRows and writeFooter in that order. The head opens the body, the top block opens
 * the gallery div and the outer table, and the footer closes all of them, so skipping or
 * reordering a call leaves the markup unbalanced. Each cell is drawn by the DisplayStyle that
 * settings.galleryStyle selects, from the arguments that cellArgumentsFor gathers.
 */
#include "core/gallery/GalleryPages.h"

#include "core/gallery/DisplayStyle.h"
#include "core/gallery/GalleryCredit.h"
#include "core/gallery/HtmlText.h"
#include "core/helpers/Paths.h"

namespace velvara::core {

namespace {

// A galleryStyle that displayStyleOf does not know writes no cell, yet writeThumbnailRows still
// counts the image as placed.
void writeCell(PageLines& lines, const GallerySettings& settings, const ImageItem& image) {
  if (const DisplayStyle* style = displayStyleOf(settings.galleryStyle)) {
    style->writeCell(lines, settings, cellArgumentsFor(settings, image));
  }
}

}  // namespace

// Rounds up: 25 images at 12 a page give 2 + 1 = 3 pages, 24 give exactly 2, and 0 images give 0
// pages.
std::int64_t pageCount(std::int64_t imageCount, std::int64_t perPage) {
  return imageCount / perPage + (imageCount % perPage != 0 ? 1 : 0);
}

// With pages 3, page 1 is "vlr.html" and page 3 is "vlr2.html"; only a one-page gallery is named
// "index"; the name keeps page - 1 as its number.
std::string pageName(std::int64_t page, std::int64_t pages) {
  const std::string base = pages == 1 ? "index" : "vlr";
  return page == 1 ? base + ".html" : base + std::to_string(page - 1) + ".html";
}

void writePageHead(PageLines& lines, std::int16_t galleryStyle) {
  lines.insert(lines.end(), {
                                "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
                                "<html>",
                                "<head>",
                                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">",
                                "<title>Image Gallery</title>",
                                "<meta name=\"generator\" content=\"Oren Talvik: Velvara\">",
                                "",
                                "<!--Include this rows in your header: START-->",
                            });
  // The style's own head lines sit between the START and END markers, so a user copying the marked
  // block gets them too.
  if (const DisplayStyle* style = displayStyleOf(galleryStyle)) {
    lines.insert(lines.end(), style->headLines.begin(), style->headLines.end());
  }
  lines.insert(lines.end(), {"<!--Include this rows in your header: END-->", "</head>", "", "<body>"});
}

// Opens the div and the outer table that writeFooter closes, and leaves them open for the rows in
// between.
void writeTopBlock(PageLines& lines, const GallerySettings& settings, std::int64_t page, std::int64_t pages) {
  const std::string columns = std::to_string(settings.columns);
  lines.push_back("<!--Gallery START-->");
  lines.push_back("<div id='divVLR'>");
  lines.push_back("<table id=\"tblThumbsLayout\" cellpadding=\"" + inDoubleQuotes(settings.cellPadding) +
                  "\" cellspacing=\"" + inDoubleQuotes(settings.cellSpacing) + "\">");
  lines.push_back("<tr>");
  lines.push_back("<td id='topCell' colspan='" + columns + "'>");
  // The parent link needs addParentLink to be exactly 1 and both its caption and its address to be
  // non-empty; otherwise it is left out.
  if (settings.addParentLink == 1 && !settings.homeCaption.empty() && !settings.homeUrl.empty()) {
    lines.push_back("<div id='divParent'><font style=\"font-size:12px\" color=\"" +
                    inDoubleQuotes(settings.webTitleColor) + "\"><a id='linkParent' href='" +
                    inSingleQuotes(settings.homeUrl) + "'>" + settings.homeCaption +
                    "</a> &gt <span id='currentGalleryLocation'>" + settings.webTitle + "</span></font></div>");
  }
  lines.push_back("<table id='tblGalleryName' cellpadding=0 cellspacing=0 border=0 width=\"100%\">");
  lines.push_back("<tr>");
  lines.push_back("<td id='galleryNameCell'>" + settings.webTitle + "</td>");
  // Without page links, the name row is closed here; the casts narrow both counts to int for
  // writePagingCell.
  if (pages > 1) {
    writePagingCell(lines, static_cast<int>(page), static_cast<int>(pages));
  } else {
    lines.push_back("</tr>");
  }
  lines.push_back("</table>");
  lines.push_back("</td>");
  lines.push_back("</tr>");
}

// Example: a style with alwaysLinks and addImageLinks 0 gives the link address but no link text; a
// style without it gives both only when addImageLinks is 1.
CellArguments cellArgumentsFor(const GallerySettings& settings, const ImageItem& image) {
  const DisplayStyle* style = displayStyleOf(settings.galleryStyle);
  const bool alwaysLinks = style != nullptr && style->alwaysLinks;
  const bool withLinks = settings.addImageLinks == 1;
  CellArguments cell;
  cell.title = image.title;
  cell.alt = image.title;
  cell.link = alwaysLinks || withLinks ? image.linkUrl : std::string();
  cell.linkText = !alwaysLinks && withLinks ? image.linkText : std::string();
  cell.tooltip = image.tooltip;
  const GalleryFiles files = galleryFilesOf(settings, image);
  cell.thumb = files.thumbHref;
  cell.photo = files.photoHref;
  cell.target = image.openInSameWindow ? "_self" : "_blank";
  cell.fileName = getFileName(image.sourcePath, true);
  return cell;
}

// index carries on across pages: the caller passes the answer back in for the next page, so its
// rows begin where the last page stopped.
std::size_t writeThumbnailRows(PageLines& lines, const GallerySettings& settings, const std::vector<ImageItem>& images,
                               std::size_t index, const std::function<void(const ImageItem&)>& beforeCell) {
  for (std::int32_t row = 1; row <= settings.rows; ++row) {
    lines.push_back("<tr>");
    // A row can end early when the images run out; it is still closed by the "</tr>" below.
    for (std::int32_t column = 1; column <= settings.columns && index < images.size(); ++column) {
      beforeCell(images[index]);
      writeCell(lines, settings, images[index]);
      ++index;
    }
    lines.push_back("</tr>");
    // Stops before opening another row once every image is placed, so no empty row follows.
    if (index >= images.size()) break;
  }
  return index;
}

// Closes the outer table, the gallery div, the body and the document that writePageHead and
// writeTopBlock opened.
void writeFooter(PageLines& lines, const GallerySettings& settings, std::string_view homePage) {
  lines.push_back("<tr>");
  lines.push_back("<td id='pnCell' colspan='" + std::to_string(settings.columns) + "'>");
  lines.push_back(creditLine(homePage));
  lines.insert(lines.end(), {"</td>", "</tr>", "</table>", "</div>", "<!-- Gallery END -->", "</body>", "</html>"});
}

}  // namespace velvara::core
