#pragma once
// What a button needs to show its caption whole in its own font, the
// desktop's: the caption's width with the style's margins around it, without
// the smallest width the style likes text buttons to have.
class QPushButton;

namespace velvara::widgets {

int captionWidth(const QPushButton& button);

}  // namespace velvara::widgets
