#pragma once
// Where the renderer's drawing goes: straight onto a surface (`SurfaceTarget`), or into a `DrawList`
// that the screen's frame compares with the last one before it draws anything. Everything that puts
// pixels on the screen or into a render texture goes through one of these three primitives: quads
// (sprites, images), coverage in one colour (text, carets) and filled rectangles (camera clears).
// Coordinates are the target's own, rows from the top. Borrowed for one drawing; main
// thread, but for the surface targets of a drawing's bands (RasterBands.h), one on each thread.

#include "Engine/Rendering/CoverageRaster.h"
#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/QuadRaster.h"

namespace stavo {

class Texture;

class DrawTarget {
 public:
  virtual ~DrawTarget() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // `area` lies inside the target.
  virtual void Fill(const PixelRect& area, Rgba8 colour) = 0;
  // As DrawQuad: the paint's source and sector need only live through the call.
  virtual void Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) = 0;
  // As DrawCoverage: the mask's values need only live through the call.
  virtual void Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) = 0;
  // A picture that a quad of this drawing will show: a target that draws later may start making its
  // pixels now. One that draws at once makes them when it draws.
  virtual void WillShow(const Texture& /*picture*/) {}
};

// Draws at once into a surface it borrows, which counts as written from the target's making; with
// `kept`, its quads share their samples (KeptSamples.h). Made from rows taken from a surface, it
// touches only the rows it draws into, so one per band can draw on each of several threads.
class SurfaceTarget final : public DrawTarget {
 public:
  explicit SurfaceTarget(PixelSurface& surface, KeptSamples* kept = nullptr) : SurfaceTarget(PixelRows::Of(surface), kept) {}
  explicit SurfaceTarget(const PixelRows& rows, KeptSamples* kept = nullptr) : rows_(rows), kept_(kept) {}

  int width() const override { return rows_.width; }
  int height() const override { return rows_.height; }
  void Fill(const PixelRect& area, Rgba8 colour) override;
  void Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) override {
    DrawQuad(rows_, clip, quad, paint, kept_);
  }
  void Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) override {
    DrawCoverage(rows_, mask, area, ink);
  }

 private:
  PixelRows rows_;
  KeptSamples* kept_;
};

}  // namespace stavo
