#pragma once

namespace encerrado {

/// What the player answered in the privacy panel. It is kept under "a" in the typed file store, and nothing reads it.
enum class PrivacyChoice { personalised = 0, rejected = 1 };

void store_privacy_choice(PrivacyChoice choice);

}  // namespace encerrado
