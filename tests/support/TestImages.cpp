/*
 * Writes synthetic test images through libvips, and hand-built damaged or header-only JPEG and PNG
 * files. Every picture starts from colourField: colour ramps plus noise with a pure red block at
 * the stored top-left. writeTestImage converts that field to the requested colour form, tags an
 * orientation and saves it in the format the path's suffix selects. The JPEG damage helpers write
 * a normal file first, read it back as bytes, patch or insert bytes and write it over.
 * meanDifference and pixelAt read decoded Bitmaps as three bytes per pixel, pixelAt counting rows
 * from the bottom.
 */
#include "tests/support/TestImages.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <vips/vips8>

namespace velvara::testing {
namespace {

using vips::VImage;

void ensureVips() {
  // The static runs VIPS_INIT once per process on the first call; if it failed, this and every
  // later call throws.
  static const bool started = VIPS_INIT("velvara-tests") == 0;
  if (!started) throw std::runtime_error("libvips did not start");
}

VImage colourField(int width, int height) {
  // A two-band image whose band 0 holds each pixel's x and band 1 its y.
  VImage xy = VImage::xyz(width, height);
  VImage x = xy[0], y = xy[1];
  // One noise image is added to all three bands, so every channel gets the same noise.
  VImage noise = VImage::gaussnoise(width, height, VImage::option()->set("sigma", 6.0));
  // Red ramps across the width; for width 16, column 15 gives 15 * 255 / 16 ≈ 239 before noise.
  VImage red = x * (255.0 / width) + noise;
  VImage green = y * (255.0 / height) + noise;
  // Blue stays between 64 and just under 192, since x + y is at most width + height - 2.
  VImage blue = (x + y) * (128.0 / (width + height)) + 64 + noise;
  VImage rgb = VImage::bandjoin(std::vector<VImage>{red, green, blue});
  // The marker block: pure red in the stored top-left corner.
  int markW = std::max(1, width / 8), markH = std::max(1, height / 8);
  // The block is an eighth of each side but at least one pixel, so a 16x16 image gets a 2x2 block.
  VImage marker = VImage::black(markW, markH, VImage::option()->set("bands", 3)) + std::vector<double>{255, 0, 0};
  rgb = rgb.insert(marker, 0, 0);
  // Cast to 8 bits and tagged sRGB, so the colourspace calls below start from sRGB.
  return rgb.cast(VIPS_FORMAT_UCHAR).copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

}  // namespace

void writeTestImage(const std::string& path, const TestImage& wanted) {
  ensureVips();
  VImage image = colourField(wanted.width, wanted.height);
  // Palette keeps the RGB pixels; it differs only in the PNG save below.
  switch (wanted.color) {
    case TestColor::Rgb:
    case TestColor::Palette:
      break;
    case TestColor::Grey:
      image = image.colourspace(VIPS_INTERPRETATION_B_W);
      break;
    case TestColor::Cmyk:
      image = image.colourspace(VIPS_INTERPRETATION_CMYK);
      break;
    case TestColor::Rgb16:
      image = image.colourspace(VIPS_INTERPRETATION_RGB16);
      break;
    case TestColor::DisplayP3:
      // Converts to the Display P3 profile named "p3", reading the input as sRGB.
      image = image.icc_transform("p3", VImage::option()->set("input_profile", "srgb"));
      break;
    case TestColor::RgbAlpha: {
      // Opaque (255) for columns left of width / 2, transparent elsewhere; width 5 gives opaque
      // columns 0 and 1.
      VImage alpha = (VImage::xyz(wanted.width, wanted.height)[0] < wanted.width / 2).ifthenelse(255, 0);
      image = VImage::bandjoin(std::vector<VImage>{image, alpha.cast(VIPS_FORMAT_UCHAR)});
      break;
    }
  }
  // Orientation 0 writes no tag; the copy gives the metadata change an image of its own.
  if (wanted.orientation != 0) {
    image = image.copy();
    image.set(VIPS_META_ORIENTATION, wanted.orientation);
  }
  // With no dot, rfind gives npos and npos + 1 is 0, so the whole path becomes the suffix and goes
  // to write_to_file; the match is case-sensitive, so "JPG" does too.
  const std::string suffix = path.substr(path.rfind('.') + 1);
  if (suffix == "jpg" || suffix == "jpeg") {
    image.jpegsave(path.c_str(), VImage::option()
                                     ->set("Q", wanted.quality)
                                     ->set("interlace", wanted.progressive)
                                     ->set("subsample_mode", wanted.fullColour ? VIPS_FOREIGN_SUBSAMPLE_OFF
                                                                               : VIPS_FOREIGN_SUBSAMPLE_AUTO));
  } else if (suffix == "png") {
    image.pngsave(path.c_str(), VImage::option()->set("palette", wanted.color == TestColor::Palette));
  } else {
    // libvips chooses the saver from the file name, with its default options.
    image.write_to_file(path.c_str());
  }
}

bool hasExif(const std::string& path) {
  ensureVips();
  VImage image = VImage::new_from_file(path.c_str());
  // get_typeof gives 0 when the image carries no EXIF field.
  return image.get_typeof(VIPS_META_EXIF_NAME) != 0;
}

double meanDifference(const imagelib::Bitmap& a, const imagelib::Bitmap& b) {
  // Different sizes or zero width give 255, the largest mean a byte difference can have.
  if (a.width != b.width || a.height != b.height || a.width == 0) return 255;
  double sum = 0;
  for (int y = 0; y < a.height; ++y) {
    // Only the first width * 3 bytes of each row count, so padding up to bytesPerLine is ignored.
    for (int x = 0; x < a.width * 3; ++x) {
      sum += std::abs(int(a.pixels[y * a.bytesPerLine + x]) - int(b.pixels[y * b.bytesPerLine + x]));
    }
  }
  // Mean per byte: two 2x1 bitmaps differing by 6 in one byte give 6 / 6 = 1.0.
  return sum / (double(a.width) * a.height * 3);
}

Bgr pixelAt(const imagelib::Bitmap& bitmap, int x, int y) {
  // Row y = 0 is the last stored row, so y counts from the bottom of the stored data.
  const std::uint8_t* p = bitmap.pixels.data() + (bitmap.height - 1 - y) * bitmap.bytesPerLine + 3 * x;
  return {p[0], p[1], p[2]};
}

namespace {

std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

void writeJpegClaimingSize(const std::string& path, int width, int height) {
  writeTestImage(path, {16, 16});
  std::vector<char> bytes = readBytes(path);
  // The bound keeps bytes i + 5 to i + 8 inside the file; only the first FF C0 or FF C2 frame
  // header is changed, and a file without one is written back unchanged.
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      // A frame header holds marker, two length bytes and precision, then height and width as
      // big-endian 16-bit values; sizes above 65535 keep only their low 16 bits.
      bytes[i + 5] = static_cast<char>(height >> 8);
      bytes[i + 6] = static_cast<char>(height & 0xFF);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width & 0xFF);
      break;
    }
  }
  writeBytes(path, bytes);
}

void writeJpegWithStrayBytes(const std::string& path) {
  writeTestImage(path, {64, 48});
  std::vector<char> bytes = readBytes(path);
  // Before the first quantisation table, after the start of image.
  for (std::size_t i = 2; i + 1 < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && static_cast<unsigned char>(bytes[i + 1]) == 0xDB) {
      // The 40 bytes of 0x11 land where a decoder expects the next marker.
      bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(i), 40, '\x11');
      break;
    }
  }
  writeBytes(path, bytes);
}

void writeJpegWithDamagedScan(const std::string& path) {
  writeTestImage(path, {600, 400});
  std::vector<char> bytes = readBytes(path);
  // Two bytes at the middle of the file are overwritten with FF D3, a restart marker.
  const std::size_t at = bytes.size() / 2;
  bytes[at] = '\xFF';
  bytes[at + 1] = '\xD3';
  writeBytes(path, bytes);
}

namespace {

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, as PNG chunks use; 0u - (crc & 1) is
// all ones only when the low bit is set, so the polynomial is XORed in only then.
std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Four bytes, most significant first, as PNG stores lengths and CRCs.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
  // The length counts the data only; the CRC covers the type and the data.
  return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

}  // namespace

void writePngHeader(const std::string& path, int width, int height, int bitDepth, bool interlaced) {
  // IHDR fields: width, height, bit depth, colour type 6 (RGBA), compression 0, filter 0, then the
  // interlace method.
  const std::string header = bigEndian(static_cast<std::uint32_t>(width)) +
                             bigEndian(static_cast<std::uint32_t>(height)) + static_cast<char>(bitDepth) +
                             std::string("\x06\x00\x00", 3) + static_cast<char>(interlaced ? 1 : 0);
  // An empty stored zlib stream.
  const std::string data("\x78\x01\x01\x00\x00\xFF\xFF\x00\x00\x00\x01", 11);
  // The header can claim any size while IDAT holds no pixel rows.
  std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n", 8) << chunk("IHDR", header)
                                        << chunk("IDAT", data) << chunk("IEND", "");
}

}  // namespace velvara::testing
