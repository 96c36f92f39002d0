/*
 * Loads an SVG file through librsvg and paints it into pixel buffers through cairo. Open reads the
 * whole file, parses it, settles the drawing's size and takes two optional layout attributes from
 * the root element. Render can then be called repeatedly at different sizes, each call using a
 * surface of its own. The object owns the librsvg handle and releases it when destroyed.
 */
#include "platform/backend/sdl/SvgDrawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/SvgRoot.h"

namespace qm {

std::unique_ptr<SvgDrawing> SvgDrawing::Open(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  // Loaded from memory, without a base address: the drawing can reach no other file.
  GError* failure = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure);
  if (!handle) {
    if (error) *error = path + ": " + (failure ? failure->message : "not a drawing");
    // GLib leaves the error to the caller, so it is freed after its message has been copied.
    if (failure) g_error_free(failure);
    return nullptr;
  }
  std::unique_ptr<SvgDrawing> d(new SvgDrawing());
  // From here the object owns the handle, so the early return below releases it through the
  // destructor.
  d->handle_ = handle;
  gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
  RsvgLength w{}, h{};
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &w, &hasH, &h, &hasBox, &box);
  // The view box is preferred. Width and height stand in for it only when both are in pixels,
  // since a percentage gives no size by itself.
  if (hasBox && box.width > 0 && box.height > 0)
    d->size_ = {static_cast<float>(box.width), static_cast<float>(box.height)};
  else if (hasW && hasH && w.unit == RSVG_UNIT_PX && h.unit == RSVG_UNIT_PX && w.length > 0 && h.length > 0)
    d->size_ = {static_cast<float>(w.length), static_cast<float>(h.length)};
  else {
    if (error) *error = path + ": no view box";
    return nullptr;
  }
  const std::string slice = SvgRootAttribute(text, "data-slice");
  if (!slice.empty()) {
    // Text that is not a number gives 0 and so leaves the border at 0. For a drawing of 48 by 32
    // the border must be below 16.
    const float b = std::strtof(slice.c_str(), nullptr);
    // A border of half the drawing or more leaves no middle to stretch.
    if (b > 0 && 2 * b < std::min(d->size_.x, d->size_.y)) d->slice_ = b;
  }
  const std::string resolution = SvgRootAttribute(text, "data-resolution");
  if (!resolution.empty()) {
    const float r = std::strtof(resolution.c_str(), nullptr);
    // Values outside 0 to 1 are ignored and the picture is made at full size.
    if (r > 0 && r < 1) d->resolution_ = r;
  }
  return d;
}

SvgDrawing::~SvgDrawing() {
  if (handle_) g_object_unref(handle_);
}

Painter SvgDrawing::Render(int width, int height) const {
  width = std::max(width, 1);
  height = std::max(height, 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
  cairo_destroy(cr);
  // Cairo requires the flush before its pixels are read directly.
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied alpha; the textures take it straight.
  std::vector<uint32_t> px(static_cast<size_t>(width) * static_cast<size_t>(height));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows can be longer than width * 4 bytes, so each one is found by the stride.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        // Divides the alpha out with rounding: a channel of 64 at alpha 128 gives (64 * 255 + 64)
        // / 128 = 128. The cap at 255 keeps a channel from spilling into its neighbour. Alpha 0
        // never gets here, which avoids a division by zero.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
      px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = out;
    }
  }
  cairo_surface_destroy(surface);
  return Painter(width, height, std::move(px));
}

}  // namespace qm
