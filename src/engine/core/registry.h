#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/core/system.h"

namespace encerrado::detail {

/// Objects by name or by tag.
class ObjectIndex {
public:
  void move(Object& object, std::string_view from, std::string_view to);
  void add(Object& object, std::string_view key);
  /// Of these, which are doomed, and of any others doomed with them; `key` is what they are listed by.
  void drop_doomed(const std::vector<Object*>& doomed, const std::string& (Object::*key)() const);
  const std::vector<Object*>& at(std::string_view key) const;

private:
  std::map<std::string, std::vector<Object*>, std::less<>> lists_;
};

/// Owns every object, indexes objects and components, and runs the hooks of a component's life.
class Registry : public System {
public:
  using KindTest = bool (*)(const Component&);

  Object& adopt(std::unique_ptr<Object> object);
  void enrol(Component& component);
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  /// Runs the hooks that bring these components into line with their switches, in the order of building.
  void settle(std::vector<Component*> components);
  void begin_building() { ++building_; }
  /// `wake` false drops the waiting hooks, for a build that failed.
  void end_building(bool wake);

  void start_newcomers();
  void call_physics_step() { call(physics_step_, &Component::on_physics_step); }
  void call_frame() { call(frame_, &Component::on_frame); }
  void call_late_frame() { call(late_frame_, &Component::on_late_frame); }
  void notify_live(const std::function<void(Component&)>& hook);

  void doom(Object& object);
  void doom(Component& component);
  void bury_doomed();

  /// Every component of the classes that pass `is_kind`, in the order of building.
  const std::vector<Component*>& components_of(KindTest is_kind);

  ObjectIndex names;
  ObjectIndex tags;

private:
  void settle_one(Component& component);
  void retire(Component& component);
  /// Drops what has gone from every list that holds it, and lets it go.
  void forget(std::vector<Object*> objects, std::vector<Component*> components);
  static void call(const std::vector<Component*>& components, void (Component::*hook)());

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;
  std::vector<std::pair<KindTest, std::unique_ptr<std::vector<Component*>>>> kinds_;
  std::vector<Component*> physics_step_;
  std::vector<Component*> frame_;
  std::vector<Component*> late_frame_;
  std::vector<Component*> unsettled_;
  std::vector<Component*> newcomers_;
  std::vector<Object*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  std::uint64_t next_serial_ = 0;
  int building_ = 0;
};

}  // namespace encerrado::detail
