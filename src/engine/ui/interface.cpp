/*
 * Walks the live root canvases in drawing order, once to paint their graphics and again for each
 * pointer lookup, so the last graphic visited lies on top for both. In the pointer phase `run`
 * routes each finger event of the frame to the nearest object with a live `PointerTarget`,
 * starting from the topmost graphic under the finger. `pointers_` keeps, for each finger, what it
 * is over and what it pressed, so drags and releases go to the pressed object wherever the finger
 * has moved. A press on no graphic goes to the world's colliders.
 */
#include "engine/ui/interface.h"

#include "engine/core/search.h"
#include "engine/core/world.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/controls.h"

namespace encerrado {
namespace {

using Action = input_event::Finger::Action;

/// What the groups above a graphic make of it.
struct Inherited {
  float alpha = 1;
  bool takes_pointer = true;
};
using GraphicVisitor = std::function<void(Graphic&, const Widget&, Inherited)>;

// A switched-off object or widget cuts off its whole branch, while a disabled graphic is skipped
// alone. Groups combine on the way down: alphas of 0.5 and 0.5 leave 0.25, and one that refuses
// the pointer refuses it for all below. `inherited` is a copy, so a group does not touch its
// siblings.
void visit_tree(const Object& object, Inherited inherited, const GraphicVisitor& visit) {
  const Ref widget = object.get<Widget>();
  if (!object.active_self() || (widget && !widget->enabled())) return;
  if (const Ref group = object.get<CanvasGroup>()) {
    inherited = {inherited.alpha * group->alpha, inherited.takes_pointer && group->takes_pointer};
  }
  for (const Ref<Graphic>& graphic : object.get_all<Graphic>()) {
    if (widget && graphic->enabled()) visit(*graphic, *widget, inherited);
  }
  for (const Object* child : object.children()) visit_tree(*child, inherited, visit);
}

/// From the bottom to the top.
void visit_graphics(const GraphicVisitor& visit) {
  std::vector<const Canvas*> roots;
  for_each_live<Canvas>([&](const Canvas& canvas) {
    if (canvas.is_root()) roots.push_back(&canvas);
  });
  // The serial settles equal orders, so the result does not depend on the order in which the
  // canvases were collected.
  std::ranges::sort(roots, {}, [](const Canvas* canvas) { return std::pair{canvas->order, canvas->serial()}; });
  for (const Canvas* root : roots) visit_tree(root->object(), {}, visit);
}

void paint_canvases(Painter& painter) {
  visit_graphics([&](Graphic& graphic, const Widget& widget, Inherited inherited) {
    const Color shade = graphic.color * graphic.tint * colors::white.with_alpha(inherited.alpha);
    // A graphic too faint to paint can still take the pointer, since `graphic_at` does not look at
    // alpha.
    if (shade.a > 0.002F) graphic.paint(painter, widget.placement(), shade);
  });
}

// `PointerTarget` is no `Component`, so only a cast across the object's bases can find it.
bool is_live_target(const std::unique_ptr<Component>& component) {
  return component->live() && dynamic_cast<PointerTarget*>(component.get());
}

/// What ends a press or a hover reaches even a switched-off target, which has to let go.
enum class Reach { live, all };

void tell(const Ref<Object>& object, void (PointerTarget::*hook)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::live) {
  if (!object) return;
  const bool ends_something = reach == Reach::all;
  // Chosen beforehand: the first to be told may switch the object off.
  Refs<Component> targets;
  for (const auto& component : object->components()) {
    if ((ends_something || component->live()) && dynamic_cast<PointerTarget*>(component.get())) {
      targets.emplace_back(component.get());
    }
  }
  for (const Ref<Component>& target : targets) {
    target->contain([&] { (dynamic_cast<PointerTarget&>(*target).*hook)(event); });
  }
}

// Does nothing without a camera or while the world is suspended. The ray tests only layers that
// the camera draws, and stops at its far plane.
void press_collider_at(Vec2 point) {
  const Ref camera = Camera::on_screen();
  if (!camera || World::current().suspended()) return;
  const LayerMask layers = camera->culling_mask & physics::default_layers();
  if (const auto hit = physics::raycast(camera->ray_through(point), camera->far_plane, layers)) {
    hit->object().notify([](Component& component) { component.on_collider_pressed(); });
  }
}

}  // namespace

Interface::Interface() {
  the<InputDevices>();
  the<Overlay>().drawing.add(*this, paint_canvases);
}

Ref<Graphic> Interface::graphic_at(Vec2 point) {
  Ref<Graphic> topmost;
  // Each graphic that accepts the point replaces the one before, so the topmost remains. The point
  // is taken into the widget's own space, which makes the test hold for turned and scaled widgets
  // too.
  visit_graphics([&](Graphic& graphic, const Widget& widget, Inherited inherited) {
    if (!graphic.takes_pointer || !inherited.takes_pointer) return;
    const Widget::Placement place = widget.placement();
    if (place.rect.contains(place.to_local(point))) topmost = graphic;
  });
  return topmost;
}

Ref<Object> Interface::target_at(Vec2 point) {
  const Ref graphic = graphic_at(point);
  Ref<Object> object = graphic ? &graphic->object() : nullptr;
  while (object && std::ranges::none_of(object->components(), is_live_target)) object = object->parent();
  return object;
}

void Interface::run(Phase phase) {
  if (phase != Phase::pointer) return;
  auto& devices = the<InputDevices>();
  for (const input_event::Finger& finger : devices.frame().pointing) route(finger);

  // The events are routed first, so a control that a press has just hidden no longer counts here.
  devices.something_to_click = false;
  devices.text_wanted = false;
  for_each_live<Control>([&](Control& control) {
    if (!control.get<Widget>()->shown()) return;
    devices.something_to_click = true;
    control.keep_up();
  });
}

void Interface::route(const input_event::Finger& finger) {
  const PointerEvent event{finger.id, finger.position};
  Pointer& pointer = pointers_[finger.id];
  const Ref<Object> under = target_at(finger.position);
  const auto hover = [&](const Ref<Object>& object) {
    if (pointer.over == object) return;
    // The new object is stored before the old one is told, so `pointer.over` is already up to date
    // while the hooks run.
    tell(std::exchange(pointer.over, object), &PointerTarget::on_pointer_exit, event, Reach::all);
    tell(object, &PointerTarget::on_pointer_enter, event);
  };
  // Comes before the action, so a target hears of the enter before the press.
  hover(under);

  switch (finger.action) {
    case Action::down:
      pointer.pressed = under;
      // Asks for a graphic, not a target: a plain panel that takes the pointer still shields the
      // world behind it.
      if (!graphic_at(finger.position)) {
        collider_press_ = finger.position;
        press_collider_at(finger.position);
      }
      tell(under, &PointerTarget::on_pointer_down, event);
      break;
    case Action::move: tell(pointer.pressed, &PointerTarget::on_pointer_drag, event); break;
    case Action::up:
      tell(pointer.pressed, &PointerTarget::on_pointer_up, event, Reach::all);
      // A press on one object released over another gives the first its `on_pointer_up` and
      // neither a click.
      if (std::exchange(pointer.pressed, {}) == under) tell(under, &PointerTarget::on_pointer_click, event);
      // A lifted finger is no longer over anything, while the mouse goes on hovering unless in
      // touch mode. The exit must come before the erase, because `pointer` refers into the map.
      if (finger.id != input_event::Finger::mouse || input::touch_mode()) {
        hover({});
        pointers_.erase(finger.id);
      }
      break;
  }
}

}  // namespace encerrado
