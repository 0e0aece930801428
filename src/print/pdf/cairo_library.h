// cairo and fontconfig, loaded the first time a PDF is made rather than
// linked: the program starts without them (two dozen libraries with their
// X11 dependencies, 2 MB of its memory and part of its start-up), and on a
// machine without them everything but PDF printing still runs.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace qlwn {

// The functions the PDF renderer calls, by their own names.
#define QLWN_CAIRO_FUNCTIONS(X)            \
  X(cairo_create)                          \
  X(cairo_destroy)                         \
  X(cairo_fill)                            \
  X(cairo_font_face_destroy)               \
  X(cairo_font_face_status)                \
  X(cairo_font_options_create)             \
  X(cairo_font_options_destroy)            \
  X(cairo_font_options_set_hint_metrics)   \
  X(cairo_font_options_set_hint_style)     \
  X(cairo_ft_font_face_create_for_pattern) \
  X(cairo_glyph_free)                      \
  X(cairo_matrix_init_identity)            \
  X(cairo_matrix_init_scale)               \
  X(cairo_pdf_surface_create_for_stream)   \
  X(cairo_pdf_surface_set_metadata)        \
  X(cairo_pdf_surface_set_size)            \
  X(cairo_rectangle)                       \
  X(cairo_scaled_font_create)              \
  X(cairo_scaled_font_destroy)             \
  X(cairo_scaled_font_text_extents)        \
  X(cairo_scaled_font_text_to_glyphs)      \
  X(cairo_set_scaled_font)                 \
  X(cairo_set_source_rgb)                  \
  X(cairo_show_glyphs)                     \
  X(cairo_show_page)                       \
  X(cairo_status)                          \
  X(cairo_status_to_string)                \
  X(cairo_surface_destroy)                 \
  X(cairo_surface_finish)                  \
  X(cairo_surface_status)                  \
  X(FcConfigSubstitute)                    \
  X(FcDefaultSubstitute)                   \
  X(FcFontMatch)                           \
  X(FcNameParse)                           \
  X(FcPatternAddInteger)                   \
  X(FcPatternDestroy)

struct CairoLibrary {
#define QLWN_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  QLWN_CAIRO_FUNCTIONS(QLWN_CAIRO_POINTER)
#undef QLWN_CAIRO_POINTER
};

// The library, loaded on the first call; nullptr when it cannot be loaded,
// with the reason in `why`.
const CairoLibrary* load_cairo_library(std::string* why = nullptr);

}  // namespace qlwn
