#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Identifiers, addresses and codes: `config/encerrado.toml`, with the player's own file laid over it.
/// A key is a dotted path, such as "adverts.rewarded_unit"; asking for one that the shipped file lacks throws.
namespace encerrado::configuration {

std::string text(std::string_view key);
std::vector<std::string> texts(std::string_view key);

/// Lays settings over those in force. Bad syntax, an unknown key or a value of the wrong kind is a `FatalError` that
/// names `origin`.
void override_with(std::string_view toml, std::string_view origin);
void override_with_file(const std::string& path);

/// `$XDG_CONFIG_HOME/encerrado/encerrado.toml`.
std::string players_own_file();

}  // namespace encerrado::configuration
