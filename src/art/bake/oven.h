#pragma once

#include <string>

namespace encerrado::art {

struct OvenSettings {
  std::string project_folder;
  /// Optional. Baked files are kept here by fingerprint, so that several checkouts bake each of them once.
  std::string cache_folder;
};

/// Brings the assets folder up to date: bakes what is missing or has changed, and removes what has no recipe any
/// more. Returns whether every recipe succeeded.
bool bake_assets(const OvenSettings& settings);

}  // namespace encerrado::art
