#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// For a manager's `on_create`: the first becomes `instance`, and a later one destroys its own object.
/// Returns whether `candidate` is the one.
template <class T>
bool keep_first(Ref<T>& instance, T& candidate) {
  if (!instance) instance = candidate;
  if (instance == &candidate) return true;
  candidate.object().destroy();
  return false;
}

/// The same for a manager that survives scene loads.
template <class T>
bool keep_first_across_scenes(Ref<T>& instance, T& candidate) {
  if (!keep_first(instance, candidate)) return false;
  candidate.object().keep_across_scenes();
  return true;
}

}  // namespace encerrado
