/*
 * Gives each referent a slot with its current generation, and raises that generation when the
 * referent dies, so handles from the earlier life stop matching.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace encerrado {
namespace {

constinit std::vector<std::uint32_t> free_slots;

}  // namespace

Referent::Referent() {
  if (free_slots.empty()) {
    free_slots.push_back(static_cast<std::uint32_t>(Handle::generations.size()));
    // Starts at 1, because generation 0 marks an empty handle.
    Handle::generations.push_back(1);
  }
  handle_.slot = free_slots.back();
  handle_.generation = Handle::generations[handle_.slot];
  free_slots.pop_back();
}

Referent::~Referent() {
  ++Handle::generations[handle_.slot];
  free_slots.push_back(handle_.slot);
}

void throw_empty_reference(const std::type_info& pointer_type) {
  std::string name = class_name(pointer_type);
  name.pop_back();  // the asterisk
  throw std::logic_error{"went through an empty reference to " + name};
}

}  // namespace encerrado
