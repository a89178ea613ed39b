#pragma once
// The picture on the Lightbox tab: the overlay as a visitor of the gallery
// sees it, with numbered pointers to the parts that the four colour buttons
// of the tab colour.
#include <QPixmap>

namespace velvara::settings {

// 560 by 340 points, drawn with pixelRatio pixels to a point (the ratio of
// the screen it is shown on, so that it is sharp there).
QPixmap drawLightboxPicture(double pixelRatio);

}  // namespace velvara::settings
