#pragma once
// Font families as a Linux desktop's font dialog names them: a family that
// several foundries provide is listed once per foundry, the foundry in
// brackets after the family's own name ("Nimbus Sans [urw]"). A style sheet
// knows a family by its own name only, and a browser drops the whole
// declaration of a font list that holds a bracket.
#include <string>
#include <string_view>

namespace velvara::core {

// family without a foundry in brackets at its end: "Nimbus Sans [urw]" gives
// "Nimbus Sans"; any other family stays as it is.
std::string withoutFoundry(std::string_view family);

// A font list or font shorthand ("14px Nimbus Sans [urw], Helvetica") with
// the foundry taken off each of its comma-separated families.
std::string withoutFoundries(std::string_view fonts);

}  // namespace velvara::core
