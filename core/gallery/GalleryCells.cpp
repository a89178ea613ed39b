/*
 * Appends one table cell per image to a page, in the link, Shadowbox or Lightbox style, and writes
 * the paging cell that ends a row. Each cell writer pushes the same frame: a comment naming the
 * image, the cell, a link around the thumbnail, and titleLine. Values inside single-quoted
 * attributes go through inSingleQuotes, and values inside double-quoted ones through
 * inDoubleQuotes.
 */
#include "core/gallery/GalleryCells.h"

#include "core/gallery/GalleryPages.h"
#include "core/gallery/HtmlText.h"
#include "core/helpers/Paths.h"
#include "core/helpers/Urls.h"

namespace velvara::core {

namespace {

std::string imageComment(const CellArguments& cell) { return "<!-- Image:" + inComment(cell.title) + " -->"; }

std::string titleLine(const GallerySettings& settings, const std::string& title) {
  // The title goes in as markup, not escaped, which lets writeCellLightbox add its link to it.
  return "<p align=" + settings.titleAlign + "><font class='tdTitle'>" + title + "</font></p>";
}

}  // namespace

void writeCellLink(PageLines& lines, const GallerySettings& settings, const CellArguments& cell) {
  // An image without a link gets no cell at all, not even its comment.
  if (cell.link.empty()) return;
  const std::string link = substituteLinkHref(cell.link, cell.fileName);
  lines.push_back(imageComment(cell));
  lines.push_back("<td class='tdImg'>");
  lines.push_back("<a href='" + inSingleQuotes(link) + "' target='" + cell.target + "'>");
  lines.push_back("<img class='eImage' alt=\"" + inDoubleQuotes(cell.alt) + "\" title=\"" +
                  inDoubleQuotes(cell.tooltip) + "\" src=\"" + inDoubleQuotes(cell.thumb) + "\"></a>");
  lines.push_back(titleLine(settings, cell.title));
  lines.push_back("</td>");
}

void writeCellShadowbox(PageLines& lines, const GallerySettings& settings, const CellArguments& cell) {
  // A link to a local file that the gallery keeps a copy of points at the
  // copy; any other link is written as the user gave it.
  std::string link = cell.photo;
  if (!cell.link.empty()) {
    // An empty result from galleryCopyHref means the gallery keeps no copy of the link's file.
    const std::string copy = galleryCopyHref(substituteLink(cell.link, cell.fileName));
    link = copy.empty() ? substituteLinkHref(cell.link, cell.fileName) : copy;
  }
  // The overlay size is set only when the target is not "_blank". For example, a target of "_self"
  // adds "width=…;height=…" from the settings to rel, while "_blank" leaves the size out.
  const std::string size = cell.target != "_blank" ? "width=" + inDoubleQuotes(settings.imageWidth) +
                                                         ";height=" + inDoubleQuotes(settings.imageHeight)
                                                   : std::string();
  lines.push_back(imageComment(cell));
  lines.push_back("<td class='tdImg'>");
  lines.push_back("<a rel=\"shadowbox[vlr];" + size +
                  " options={counterType:'skip',continuous:true,animSequence:'sync'}\" class=\"option\" title=\"" +
                  inDoubleQuotes(cell.tooltip) + "\" href='" + inSingleQuotes(link) + "'>");
  lines.push_back("<img class='eImage' src=\"" + inDoubleQuotes(cell.thumb) + "\" alt=\"" + inDoubleQuotes(cell.alt) +
                  "\" title=\"" + inDoubleQuotes(cell.tooltip) + "\"></a>");
  lines.push_back(titleLine(settings, cell.title));
  lines.push_back("</td>");
}

void writeCellLightbox(PageLines& lines, const GallerySettings& settings, const CellArguments& cell) {
  const std::string link = substituteLinkHref(cell.link, cell.fileName);
  // An empty link text is shown as "»", written as entities.
  const std::string shown = cell.linkText.empty() ? "&gt;&gt;" : cell.linkText;
  std::string inner;
  // Without a link, inner stays empty and both the caption and the title line carry the title
  // alone.
  if (!link.empty()) {
    inner =
        " <a class='linkDevalVr' href='" + inSingleQuotes(link) + "' target='" + cell.target + "'>" + shown + "</a>";
  }
  lines.push_back(imageComment(cell));
  lines.push_back("<td class='tdImg'>");
  // The overlay reads the title back as markup and shows it as its caption:
  // the caption then is the same markup as the cell's own title line.
  lines.push_back("<a href='" + inSingleQuotes(cell.photo) + "' rel='lightbox[id0]' title=\"" +
                  markupInDoubleQuotes(cell.title + inner) + "\">");
  lines.push_back("<img class='eImage' alt=\"" + inDoubleQuotes(cell.alt) + "\" title=\"" +
                  inDoubleQuotes(cell.tooltip) + "\" src=\"" + inDoubleQuotes(cell.thumb) + "\"></a>");
  lines.push_back(titleLine(settings, cell.title + inner));
  lines.push_back("</td>");
}

// For example, with current 1 and pages 3, no Prev is written, 1 is a plain span, 2 and 3 are
// links, and Next points to page 2. pageName(i, pages) gives the file name of each page.
void writePagingCell(PageLines& lines, int current, int pages) {
  lines.push_back("<td id='pagingCell'>");
  lines.push_back("<span class=\"titlePages\">Pages:</span>");
  if (current > 1)
    lines.push_back("<a id='linkPrev' href='" + pageName(current - 1, pages) + "'>&laquo;&nbsp;Prev</a>");
  for (int i = 1; i <= pages; ++i) {
    if (i == current) {
      lines.push_back("<span class=\"currentPage\">" + std::to_string(i) + "</span>");
    } else {
      lines.push_back("<a href=\"" + pageName(i, pages) + "\" class=\"otherPage\">" + std::to_string(i) + "</a>");
    }
  }
  if (current < pages)
    lines.push_back("<a id='linkNext' href='" + pageName(current + 1, pages) + "'>Next&nbsp;&raquo;</a>");
  lines.push_back("</td>");
  // This closes the row that the caller opened.
  lines.push_back("</tr>");
}

}  // namespace velvara::core
