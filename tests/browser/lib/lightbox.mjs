// Helpers for driving the Lightbox overlay of a gallery page.
import assert from 'node:assert/strict';

export const thumbnails = (page) => page.locator("a[rel^='lightbox']");

// Waits until the page's overlay script has set itself up.
export async function waitForLightbox(page) {
  await page.waitForFunction(() => window.lightbox && document.getElementById('overlay'));
}

// Waits until the overlay shows a large image whose address ends with
// photoEnd and whose counter reads numberText ('' when none is shown), with
// every animation of the box finished.
export async function waitForImage(page, photoEnd, numberText) {
  await page.waitForFunction(
    ([end, text]) => {
      const image = document.getElementById('lightboxImage');
      const number = document.getElementById('numberDisplay');
      const visible = (id) => document.getElementById(id).offsetParent !== null;
      return (
        visible('lightbox') &&
        visible('lightboxImage') &&
        visible('imageDataContainer') &&
        !visible('loading') &&
        image.complete &&
        image.naturalWidth > 0 &&
        image.src.endsWith(end) &&
        getComputedStyle(image).opacity === '1' &&
        (text ? number.textContent === text && visible('numberDisplay') : !visible('numberDisplay')) &&
        window.Effect.Queues.get('lightbox').effects.length === 0 &&
        window.Effect.Queues.get('lightboxOverlay').effects.length === 0
      );
    },
    [photoEnd, numberText],
  );
}

export async function waitForClosed(page) {
  await page.waitForFunction(() => {
    const hidden = (id) => getComputedStyle(document.getElementById(id)).display === 'none';
    return hidden('lightbox') && hidden('overlay');
  });
}

// Where the large image, the caption strip and the close control lie in the
// window (each as the window sees it: top 0 is the window's top edge), the
// image's own size and the window's size. The window is measured by
// window.innerWidth and innerHeight: the gallery pages are shown in quirks
// mode, where the root element's size is the whole document's.
export async function boxGeometry(page) {
  return page.evaluate(() => {
    const rect = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { top: r.top, left: r.left, bottom: r.bottom, right: r.right, width: r.width, height: r.height };
    };
    const image = document.getElementById('lightboxImage');
    return {
      image: rect('lightboxImage'),
      caption: rect('imageDataContainer'),
      close: rect('bottomNavClose'),
      naturalWidth: image.naturalWidth,
      naturalHeight: image.naturalHeight,
      windowWidth: window.innerWidth,
      windowHeight: window.innerHeight,
    };
  });
}

// Asserts that the image, its caption and the close control lie wholly inside
// the window, and that the image keeps its shape and is never drawn larger
// than it is.
export function assertFitsWindow(geometry) {
  const g = geometry;
  for (const part of ['image', 'caption', 'close']) {
    const r = g[part];
    assert.ok(r.top >= 0 && r.left >= 0 && r.bottom <= g.windowHeight && r.right <= g.windowWidth,
      `the ${part} lies outside the ${g.windowWidth}x${g.windowHeight} window: ${JSON.stringify(g)}`);
  }
  assert.ok(g.image.width <= g.naturalWidth && g.image.height <= g.naturalHeight,
    `image drawn larger than it is: ${JSON.stringify(g)}`);
  const shape = (g.image.width / g.image.height) / (g.naturalWidth / g.naturalHeight);
  assert.ok(Math.abs(shape - 1) < 0.02, `image distorted: ${JSON.stringify(g)}`);
}
