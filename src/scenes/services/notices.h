#pragma once

// What the services show over every scene, made once for the whole launch.
namespace encerrado::scenes {

/// The local provider's advert card, unless an earlier scene has made it.
void add_advert_card();
/// The watch over the connection, with its panel, unless an earlier scene has made it.
void add_connection_check();
/// What says that a save did not reach the disk, unless an earlier scene has made it.
void add_save_failure_notice();

}  // namespace encerrado::scenes
