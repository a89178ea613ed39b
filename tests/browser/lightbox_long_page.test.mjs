// A Lightbox page far taller than the window, as the default layout of 4
// columns by 100 rows makes one of 104 photos: wherever the visitor has
// scrolled, in a small and a large window, served and opened as a file, a
// thumbnail opens the box in sight, with the picture, its caption and the
// close control inside the window, also after the window changes its size
// while the box is open. So does a caption in the largest font the settings
// window offers, wrapped onto several lines. The galleries are made by the
// build driver (lib/gallery.mjs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { scenario } from './lib/harness.mjs';
import { assertFitsWindow, boxGeometry, thumbnails, waitForClosed, waitForImage, waitForLightbox } from './lib/lightbox.mjs';
import { LIGHTBOX, makeGallery } from './lib/gallery.mjs';

// Landscape and portrait photos larger than either window, and one smaller.
const sizes = [[1600, 1200], [1200, 1600], [640, 480], [2600, 1000]];

// Waits until the window's resize has reached the page and been drawn.
const nextFrames = (page) => page.evaluate(() => new Promise((done) => {
  requestAnimationFrame(() => requestAnimationFrame(done));
}));

// The index of the thumbnail nearest the middle of the window.
const thumbnailInSight = (page) => page.evaluate(() => {
  const links = Array.from(document.querySelectorAll("a[rel^='lightbox']"));
  const middle = window.innerHeight / 2;
  const distance = (link) => Math.abs(link.getBoundingClientRect().top - middle);
  return links.indexOf(links.reduce((best, link) => (distance(link) < distance(best) ? link : best)));
});

scenario('lightbox_long_page', async (t) => {
  const root = path.join(t.workDir, 'www');
  fs.mkdirSync(root, { recursive: true });
  const images = Array.from({ length: 104 }, (_, i) => {
    const [width, height] = sizes[i % sizes.length];
    const n = String(i + 1).padStart(3, '0');
    return { title: `Photo ${n}`, tooltip: '', link: `sites/${n}.html`, linkText: `Visit ${n}`, width, height };
  });
  const folder = path.join(root, 'gallery');
  const { pages, photos } = makeGallery(t.workDir, folder, images,
    { style: LIGHTBOX, columns: 4, rows: 100, addImageLinks: 1, webTitle: 'A long page' });
  assert.deepEqual(pages, ['index.html']);
  const base = await t.serve(root);
  const addresses = { http: `${base}gallery/index.html`, file: pathToFileURL(path.join(folder, 'index.html')).href };
  const windows = [{ width: 1366, height: 650 }, { width: 2560, height: 1440 }];

  for (const [how, address] of Object.entries(addresses)) {
    for (const size of windows) {
      const context = await t.launch({ viewport: size });
      const page = await context.newPage();
      await page.goto(address);
      await waitForLightbox(page);
      const where = `${how}, ${size.width}x${size.height}`;

      const scrolls = {
        'the middle': () => window.scrollTo(0, (document.body.scrollHeight - window.innerHeight) / 2),
        'the end': () => window.scrollTo(0, document.body.scrollHeight),
      };
      for (const [at, scroll] of Object.entries(scrolls)) {
        await t.step(`${where}: scrolled to ${at}, the box opens in the window`, async () => {
          await page.evaluate(scroll);
          const scrollY = await page.evaluate(() => window.scrollY);
          assert.ok(scrollY > 1000, `the page is not taller than the window: scrolled to ${scrollY}`);
          const index = await thumbnailInSight(page);
          await thumbnails(page).nth(index).click();
          await waitForImage(page, photos[index], `Image ${index + 1} of ${images.length}`);
          assertFitsWindow(await boxGeometry(page));
          assert.equal(await page.evaluate(() => window.scrollY), scrollY, 'the page must stay where it was');
          await t.screenshot(page, `long-page-${how}-${size.width}-${at.replace(' ', '-')}`);
        });

        await t.step(`${where}: scrolled to ${at}, the box fits a smaller and a larger window`, async () => {
          for (const resized of [{ width: 900, height: 480 }, size]) {
            await page.setViewportSize(resized);
            await nextFrames(page);
            assertFitsWindow(await boxGeometry(page));
          }
          await page.keyboard.press('Escape');
          await waitForClosed(page);
        });
      }
      await context.close();
    }
  }

  // A caption at 26 px, the largest the settings window offers, whose title
  // and link wrap onto several lines: the picture gives it its room.
  const captioned = sizes.map(([width, height], i) => ({
    title: `Photo ${i + 1} by the old harbour wall`, tooltip: '', link: `sites/${i + 1}.html`,
    linkText: 'Visit the harbour', width, height,
  }));
  const large = makeGallery(t.workDir, path.join(root, 'captions'), captioned,
    { style: LIGHTBOX, columns: 4, rows: 100, addImageLinks: 1, webTitle: 'Large captions',
      lightboxStyle: '#000000*#ffffff*#ffffff*26px Verdana, Helvetica, sans-serif*bold*#666666' });
  for (const size of windows) {
    const context = await t.launch({ viewport: size });
    const page = await context.newPage();
    await page.goto(`${base}captions/${large.pages[0]}`);
    await waitForLightbox(page);
    await t.step(`${size.width}x${size.height}: a caption of several lines in a large font stays in the window`, async () => {
      for (const [index, photo] of large.photos.entries()) {
        await thumbnails(page).nth(index).click();
        await waitForImage(page, photo, `Image ${index + 1} of ${captioned.length}`);
        assertFitsWindow(await boxGeometry(page));
        for (const resized of [{ width: 1280, height: 560 }, size]) {
          await page.setViewportSize(resized);
          await nextFrames(page);
          assertFitsWindow(await boxGeometry(page));
        }
        if (index === 1) await t.screenshot(page, `large-caption-${size.width}`);
        await page.keyboard.press('Escape');
        await waitForClosed(page);
      }
    });
    await context.close();
  }
});
