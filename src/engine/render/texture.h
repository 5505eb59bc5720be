#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

namespace encerrado {

struct Sampling {
  bool repeat = true;
  /// Blends neighbouring texels; otherwise they show as squares.
  bool smooth = true;
  bool mipmaps = true;

  /// For what is drawn once across and at about its own size: glyphs, video frames, lightmaps.
  static constexpr Sampling flat() { return {.repeat = false, .mipmaps = false}; }
};

/// A picture that can be drawn with. (0, 0) is its bottom left corner and (1, 1) its top right. Nothing is decoded or
/// uploaded before it is needed.
class Texture {
public:
  explicit Texture(Bitmap pixels, Sampling sampling = {});
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// An asset such as "textures/planks.png", shared by all who name it; the first to do so chooses the sampling.
  static std::shared_ptr<Texture> load(std::string_view asset, Sampling sampling = {});
  /// From now on every loaded asset that has a variant with this suffix before its extension, as
  /// "textures/note_1_ru.png" has for "_ru", shows the variant, and every other its own picture: for what is written
  /// in the player's language. Empty for none.
  static void show_variants(std::string_view suffix);
  /// From the bytes of a picture file; null if they are damaged.
  static std::shared_ptr<Texture> decode(std::string_view bytes, Sampling sampling = {});
  static const std::shared_ptr<Texture>& white();

  /// Empty unless it was loaded from an asset.
  const std::string& asset() const { return asset_; }
  Sampling sampling() const { return sampling_; }
  PixelSize size() const;
  virtual Bitmap read() const;
  void update(Bitmap pixels);
  /// Overwrites a part; `left` and `top` count from the top left corner, as in a bitmap. Once the device holds the
  /// whole picture, patches go to the device alone and it keeps the only copy: `read` then has nothing to give, and a
  /// context that goes takes the picture with it.
  void update(int left, int top, const Bitmap& patch);
  /// What the device holds may be thrown away: the next upload takes fresh storage instead of waiting for the draws
  /// that still read the old, as a video's texture wants with each new picture.
  void discard_contents() { discarded_ = true; }

  /// Whether the device holds its pixels as they are now.
  bool uploaded() const { return !stale_ && patches_.empty(); }

  /// For the renderer: uploads what has changed, and binds it.
  virtual void bind(int unit) const;

  /// While one lives, the loaded assets that wait for their first draw are decoded, on four threads at once, so that
  /// drawing them only uploads them. What is not drawn meanwhile is forgotten, decoded when it is drawn, and left out
  /// of the next.
  class Prepared {
  public:
    /// Ahead, it decodes on other threads alone and returns at once, so that this one can go on building the scene;
    /// a picture drawn or changed meanwhile first waits for them. Otherwise it returns once all are decoded.
    explicit Prepared(bool ahead = false);
    ~Prepared();
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    /// Waits for the one that is still decoding, if one is.
    static void settle();

  private:
    void decode();
    void finish();

    static inline Prepared* running_ = nullptr;
    std::vector<const Texture*> textures_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> helpers_;
  };

  /// For the renderer, once it is bound: whether it is read texel for texel, with no blending of neighbours, or as its
  /// sampling says.
  void read_exactly(bool exactly) const;

protected:
  Texture(PixelSize size, Sampling sampling) : size_{size}, sampling_{sampling} {}
  /// Makes and binds the context's texture, still without pixels.
  void create() const;

  mutable detail::GpuObject texture_;

private:
  struct Patch {
    int left;
    int top;
    Bitmap pixels;
  };

  /// How the device is given and keeps the pixels.
  struct Layout {
    unsigned internal;
    unsigned format;
    unsigned type;
    int bytes;
  };
  Layout layout() const;
  /// Points at the variant of `own_asset_` with that suffix, if there is one.
  void choose_variant(std::string_view suffix);
  void upload_patches() const;
  /// Sets `levels` to what the device is given: the pixels upside down and, if it has mipmaps, each smaller level.
  /// Those already there are filled if they have the right sizes.
  void fill(std::vector<Bitmap>& levels) const;

  std::string own_asset_;
  std::string asset_;
  Bitmap pixels_;
  /// Waiting for the next draw.
  mutable std::vector<Patch> patches_;
  mutable PixelSize size_;
  Sampling sampling_;
  mutable bool stale_ = true;
  mutable bool discarded_ = false;
  mutable bool exact_ = false;
  /// Levels made ahead of the upload, or none.
  mutable std::vector<Bitmap> prepared_;
  /// Made ready once and not drawn: from then on decoded only when it is drawn.
  mutable bool passed_over_ = false;
  /// Whether the levels last filled are packed in two bytes a texel, and whether the device's texture was made so.
  mutable bool sixteen_bits_ = false;
  mutable bool held_in_sixteen_bits_ = false;
};

/// A rectangle of a texture.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 uv_min{0};
  Vec2 uv_max{1};
  /// The point that stands at the object's position, in 0..1 from the bottom left.
  Vec2 pivot{0.5F};
  float pixels_per_metre = 100;

  /// The whole of an asset such as "icons/hand.png".
  static std::shared_ptr<Sprite> load(std::string_view asset);

  Vec2 size_in_pixels() const { return texture->size().vec() * (uv_max - uv_min); }
};

}  // namespace encerrado
