/*
 * Builds the credit line and its style rule. The rule names both a.pn and span.pn, so either form
 * that creditLine returns looks the same.
 */
#include "core/gallery/GalleryCredit.h"

namespace velvara::core {

std::string creditLine(std::string_view homePage) {
  if (homePage.empty()) return "<span class='pn'>Created using Velvara</span>";
  return "<a class='pn' href='" + std::string(homePage) + "'>Created using Velvara</a>";
}

std::string creditRule() {
  return "a.pn, a.pn:LINK,a.pn:VISITED,span.pn {color: #606060; font: 9px arial, helvetica, sans-serif; "
         "text-decoration: none; padding: 1px 4px;}";
}

}  // namespace velvara::core
