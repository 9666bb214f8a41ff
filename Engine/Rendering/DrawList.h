#pragma once
// A drawing kept as its commands, to be drawn later or compared with another: the screen's frame is
// recorded into one, and drawn only when it differs from the frame the screen already shows. Sources
// count by their content stamps, so a picture whose pixels changed makes its quads differ; the
// commands keep the source pointers only to draw, which must happen before anything recorded may go
// (in the same render phase). A picture still to be decoded starts being decoded on the renderer's
// threads when a quad of it is recorded, while the recording goes on. Coverage masks and sectors are
// copied. A drawing certain to be drawn can be drawn in bands while it is recorded (DrawWhileRecording),
// which is why the commands and masks stay where they are once recorded. Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "Engine/Rendering/DrawTarget.h"
#include "Engine/Rendering/RasterBands.h"
#include "Engine/Rendering/RenderThreads.h"
#include "Engine/Rendering/StableStorage.h"

namespace stavo {

class DrawList final : public DrawTarget {
 public:
  // Empties the list for a drawing of the given size, whose pictures still to be made are made on
  // `threads`; its memory stays for the next. Not while drawing while recording.
  void Reset(int width, int height, RenderThreads& threads);

  // Right after Reset, starts drawing the list into `target` in `bands` (RasterBands.h) as it is
  // recorded: for a target of the list's size where Split holds, into which this drawing is certain to
  // be drawn whole, and which nothing else touches and the recorded sources' pixels do not change
  // until FinishDrawing. The recording goes on as usual.
  void DrawWhileRecording(PixelSurface& target, RasterBands& bands);
  bool DrawingWhileRecording() const { return along_ != nullptr; }
  // Draws what is left of the drawing started while recording and returns once it is all drawn: the
  // target then holds what DrawInto would have drawn into it.
  void FinishDrawing();

  int width() const override { return width_; }
  int height() const override { return height_; }
  void Fill(const PixelRect& area, Rgba8 colour) override;
  void Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) override;
  void Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) override;
  // Hands the making of a picture still to be made to the threads.
  void WillShow(const Texture& picture) override;

  // Waits until the pictures the quads need are made, and takes their content stamps: until then
  // their quads draw the same as no other.
  void FinishSources();
  // The same size and commands over the same source pixels: both draw the same.
  bool DrawsTheSameAs(const DrawList& other) const;
  // A rectangle outside which this drawing and `other` draw the same pixels into a target that held
  // the same ones: the bounds of what the commands between their common first and common last ones
  // may write in either. Empty when they draw the same; all of the drawing when the sizes differ.
  PixelRect AreaDrawnUnlike(const DrawList& other) const;
  // Draws the commands in order; the target has the list's size. With `kept`, quads share their
  // samples with those drawn before (KeptSamples.h).
  void DrawInto(PixelSurface& target, KeptSamples* kept = nullptr) const;
  // The same in the bands' bands at once on the threads (RasterBands.h), each band's quads sharing
  // their samples with those its band drew before.
  void DrawInto(PixelSurface& target, RasterBands& bands, RenderThreads& threads) const;

 private:
  struct FillCommand {
    PixelRect area;
    Rgba8 colour;
    bool operator==(const FillCommand&) const = default;
    // Where it may write, and how many pixels that is (for the bands drawing while recording).
    PixelRect Bounds() const { return area; }
    long Pixels() const;
  };
  struct QuadCommand {
    PixelRect clip;
    TargetQuad quad;
    QuadPaint paint;
    std::uint64_t sourceStamp = 0;
    std::optional<QuadSector> sector;
    bool operator==(const QuadCommand& other) const;
    // The paint with its sector, as drawn.
    QuadPaint Paint() const;
    PixelRect Bounds() const;
    long Pixels() const;
  };
  struct CoverageCommand {
    // The mask's values, in coverage_.
    const std::uint8_t* values = nullptr;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    PixelRect area;
    Rgba8 ink;
    bool operator==(const CoverageCommand& other) const;
    PixelRect Bounds() const { return area; }
    long Pixels() const;
  };
  using Command = std::variant<FillCommand, QuadCommand, CoverageCommand>;

  // Whether the first of `end` commands writes every pixel of the drawing's size (a fill of all of it).
  bool WritesEveryPixelFirst(std::size_t end) const;
  // The part of the commands [first, end) inside `rows`, after, for `first` 0, the rows filled with
  // `unwritten` (a target's colour not written yet) unless the commands write every pixel first. A
  // fill is left out only where the command after it, inside the range, hides it.
  void DrawRows(SurfaceTarget& surface, const PixelRect& rows, std::optional<Rgba8> unwritten, std::size_t first,
                std::size_t end) const;
  // Hands the making of the source to the threads, once per drawing.
  void StartMaking(DeferredPixels* source);
  // While drawing while recording, adds the last command's pixels to those the commands recorded since
  // the bands were last told cover, and tells them once that is a good share of the drawing.
  void Recorded();

  int width_ = 0;
  int height_ = 0;
  StableList<Command> commands_;
  StableBytes coverage_;
  RenderThreads* threads_ = nullptr;
  // The sources of quads still to be made, once each.
  std::vector<DeferredPixels*> pending_;
  // While drawing while recording: the bands, how many commands they may draw, and the pixels the
  // commands recorded since they were last told cover.
  RasterBands* along_ = nullptr;
  std::size_t told_ = 0;
  long untold_ = 0;
};

}  // namespace stavo
