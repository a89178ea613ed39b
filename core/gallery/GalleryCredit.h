#pragma once
// The "Created using Velvara" credit at the foot of every page and the style
// sheet's rule for it, kept together so that the rule always names what the
// pages write: the credit links to the product's home page when the build
// names one and is plain text otherwise, and both look the same.
#include <string>
#include <string_view>

namespace velvara::core {

// The credit's line of the page: a link to homePage, or without one the same
// text in a span of the same class.
std::string creditLine(std::string_view homePage);

// The style rule that sets the credit's look, in either form.
std::string creditRule();

}  // namespace velvara::core
