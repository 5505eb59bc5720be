#pragma once

#include "engine/core/object.h"
#include "engine/physics/shape.h"

namespace encerrado {

class Body;

namespace detail {
struct Proxy;
}

/// A solid or a trigger volume that follows its object's pose, scale and layer. It belongs to the nearest `Body` at or
/// above its object; without one it is scenery, which may still be moved.
///
/// A trigger and another collider raise the trigger hooks when at least one of the two has a body, is a character
/// controller or is walked by a navigation agent. One that is switched off or destroyed leaves silently, and enters
/// anew when it is back.
class Collider : public Component {
public:
  Collider(Shape shape, Vec3 centre);
  ~Collider() override;

  bool is_trigger() const { return trigger_; }
  Collider& set_trigger(bool trigger);
  /// In the object's own space.
  Vec3 centre() const { return centre_; }
  void set_centre(Vec3 centre);
  /// Whether something that is neither a body nor a controller walks it about, as a navigation agent walks its
  /// object: then it meets triggers, and sets them off, as they do.
  void set_walked(bool walked);
  const Shape& shape() const { return shape_; }

  /// Empty for scenery.
  Ref<Body> body() const;
  /// The body's object, or its own without a body.
  Object& owner() const;
  bool has_tag(std::string_view tag) const { return object().has_tag(tag); }
  /// The box around it, in the world.
  Bounds bounds() const;
  /// Its surface in the world; a round one's is that of the box around it.
  CollisionMesh triangles() const;

  void on_enable() override;
  void on_disable() override;
  void on_object_changed(ObjectChange change) override;

  /// What the physics world keeps of it.
  detail::Proxy& proxy() const { return *proxy_; }

protected:
  void set_shape(Shape shape);

private:
  Shape shape_;
  Vec3 centre_;
  bool trigger_ = false;
  std::unique_ptr<detail::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
  explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 centre = Vec3{0}) : Collider{shape::Box{size}, centre} {}
  explicit BoxCollider(const Bounds& box) : BoxCollider{box.size(), box.centre()} {}

  Vec3 size() const { return std::get<shape::Box>(shape()).size; }
  void set_size(Vec3 size) { set_shape(shape::Box{size}); }
};

class SphereCollider : public Collider {
public:
  explicit SphereCollider(float radius = 0.5F, Vec3 centre = Vec3{0}) : Collider{shape::Sphere{radius}, centre} {}

  float radius() const { return std::get<shape::Sphere>(shape()).radius; }
  void set_radius(float radius) { set_shape(shape::Sphere{radius}); }
};

class CapsuleCollider : public Collider {
public:
  CapsuleCollider(float radius, float height, Vec3 centre = Vec3{0}, shape::Along along = shape::Along::y)
      : Collider{shape::Capsule{radius, height, along}, centre} {}
};

class ConvexCollider : public Collider {
public:
  explicit ConvexCollider(std::vector<Vec3> points) : Collider{shape::Hull{std::move(points)}, Vec3{0}} {}
};

/// For scenery and kinematic bodies. It is a surface, with no inside.
class MeshCollider : public Collider {
public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : Collider{std::move(mesh), Vec3{0}} {}
};

}  // namespace encerrado
