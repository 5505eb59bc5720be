#pragma once

#include "scenes/house/house.h"

namespace encerrado::scenes {

/// Furnishes one room. All that is modelled through it becomes one mesh, so a room costs few draws:
///
///     art::sofa(room.floor(-8, -2, 270).with(finish::velvet), 3);
///     room.wardrobe(room.wall(Side::south, -9.5F));
///
/// Its modellers start out in walnut.
class Decorator {
public:
  static void decorate(House& house, Room& room, void (*furnish)(Decorator&));

  art::Modeller floor(float x, float z, float yaw = 0) const { return at(room_.at(x, z, yaw)); }
  art::Modeller ceiling(float x, float z, float yaw = 0) const { return at(room_.at(x, z, yaw, room_.plan->height)); }
  art::Modeller wall(Side side, float along, float height = 0) const { return at(room_.on_wall(side, along, height)); }
  /// On the inner face of the wall, at the sill of the window of that name.
  art::Modeller window(std::string_view name) const;

  // Furniture that opens. Each returns a modeller on its top, for what stands there.
  art::Modeller nightstand(const art::Modeller& where, const art::Finish& finish = art::finish::walnut);
  art::Modeller chest_of_drawers(const art::Modeller& where, const art::Finish& finish = art::finish::walnut);
  art::Modeller cupboard(const art::Modeller& where, const art::Finish& finish = art::finish::walnut);
  void wardrobe(const art::Modeller& where, const art::Finish& finish = art::finish::walnut);

  /// Curtains at the window of that name.
  void curtains(std::string_view window_name, const art::Finish& finish) const;
  /// In its top corners.
  void cobwebs() const;
  /// Joists from north to south under its ceiling.
  void joists() const;

  /// Names a place that is kept clear; see `House::place`.
  void reserve(std::string_view name, const art::Modeller& where);

private:
  Decorator(House& house, Room& room, art::Model& model);

  art::Modeller at(const Pose& world_pose) const { return world_.at(world_pose); }
  Pose world_pose(const art::Modeller& where) const;
  art::Modeller drawers(const art::Modeller& where, Vec3 size, int dummies, const art::Finish& finish);

  House& house_;
  Room& room_;
  art::Modeller world_;
};

}  // namespace encerrado::scenes
