#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace encerrado {

/// A named group of objects, for casts, collisions and cameras. A name makes its layer when it is first used.
class Layer {
public:
  static constexpr int capacity = 32;

  /// The layer "Default", where every object starts.
  constexpr Layer() = default;
  explicit Layer(std::string_view name);

  constexpr int index() const { return index_; }
  std::string_view name() const;
  constexpr bool operator==(const Layer&) const = default;

private:
  std::uint8_t index_ = 0;
};

/// A set of layers: `LayerMask{layer::Estatico, layer::Techo}`, `~LayerMask{layer::Jugador}`.
class LayerMask {
public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits_{1U << static_cast<unsigned>(layer.index())} {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= LayerMask(layer).bits_;
  }

  static constexpr LayerMask all() { return ~LayerMask(); }

  constexpr bool contains(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }
  constexpr std::uint32_t bits() const { return bits_; }

  constexpr LayerMask operator|(LayerMask other) const { return from_bits(bits_ | other.bits_); }
  constexpr LayerMask operator&(LayerMask other) const { return from_bits(bits_ & other.bits_); }
  constexpr LayerMask operator~() const { return from_bits(~bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

private:
  static constexpr LayerMask from_bits(std::uint32_t bits) {
    LayerMask mask;
    mask.bits_ = bits;
    return mask;
  }

  std::uint32_t bits_ = 0;
};

}  // namespace encerrado
