/*
 * Runs the physics phase: moves the bodies, looks for trigger overlaps, then tells the components.
 * Contacts are confirmed by Dynamics during its step and overlaps by find_overlaps after it, each
 * in a Meetings of its own. All events are collected before the first hook runs, because a hook
 * may remove colliders and so change the pairs.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/geometry.h"

namespace encerrado::detail {
namespace {

bool is_mover(const Proxy& proxy) {
  return proxy.body || proxy.controller || proxy.walked;
}

void tell_of_trigger(Moment moment, const Collider& own, Collider& other) {
  const auto hook = [&](Component& component) {
    switch (moment) {
      case Moment::enter: return component.on_trigger_enter(other);
      case Moment::stay: return component.on_trigger_stay(other);
      case Moment::exit: return component.on_trigger_exit(other);
    }
  };
  const Ref<Body> body = own.proxy().body;
  own.object().notify(hook);
  // The body's object hears of it too, but not twice when it holds the collider itself.
  if (body && &body->object() != &own.object()) body->object().notify(hook);
}

// Unlike a trigger event, a contact goes to the body's object alone if there is a body.
void tell_of_contact(Moment moment, const Collider& own, const Contact& contact) {
  const Ref<Body> body = own.proxy().body;
  (body ? body->object() : own.object()).notify([&](Component& component) {
    switch (moment) {
      case Moment::enter: return component.on_contact_enter(contact);
      case Moment::stay: return component.on_contact_stay(contact);
      case Moment::exit: return component.on_contact_exit(contact);
    }
  });
}

/// An earlier hook of the same step may have switched one of the two off.
bool still_there(const Meeting& meeting) {
  return meeting.first->live() && meeting.second->live();
}

}  // namespace

void PhysicsWorld::run(Phase phase) {
  if (phase != Phase::physics) return;
  dynamics.step(clock::physics_step());
  find_overlaps();
  const std::vector<MeetingEvent> trigger_events = overlaps.settle();
  const std::vector<MeetingEvent> contact_events = contacts.settle();
  // Must follow both calls to settle, which ask whether the colliders have changed.
  index.forget_changes();

  for (const auto& [moment, meeting] : trigger_events) {
    if (!still_there(meeting)) continue;
    tell_of_trigger(moment, *meeting.first, *meeting.second);
    tell_of_trigger(moment, *meeting.second, *meeting.first);
  }
  for (const auto& [moment, meeting] : contact_events) {
    if (!still_there(meeting)) continue;
    tell_of_contact(moment, *meeting.first,
                    {*meeting.second, meeting.point, meeting.normal, meeting.relative_velocity});
    // Seen from the other side, the normal and the relative velocity turn round.
    tell_of_contact(moment, *meeting.second,
                    {*meeting.first, meeting.point, -meeting.normal, -meeting.relative_velocity});
  }
}

void PhysicsWorld::find_overlaps() {
  for (Proxy* proxy : index.changed()) {
    // Two solids are the business of contacts, so a solid that changed looks for triggers only.
    const Kinds kinds = proxy->trigger ? Kinds::both : Kinds::triggers;
    for (Proxy* other : index.within(proxy->bounds, filter.met_by(proxy->layer), kinds)) {
      // At least one of the two must be a mover, so a trigger raises nothing over plain scenery.
      if (!(is_mover(*proxy) || is_mover(*other)) || !filter.allows(*proxy, *other)) continue;
      if (overlap(*proxy, *other)) overlaps.confirm({proxy->collider, other->collider});
    }
  }
}

void PhysicsWorld::remove(Proxy& proxy) {
  overlaps.forget(proxy.collider);
  contacts.forget(proxy.collider);
  dynamics.forget(proxy);
  index.remove(proxy);
}

// Has the collider sorted in afresh. Unlike remove, it leaves the known pairs alone. The body
// noted in the proxy and the one the collider reports now are both forgotten, so neither keeps an
// outdated actor if they differ.
void PhysicsWorld::reclassify(Proxy& proxy) {
  if (!proxy.collider.live()) return;
  dynamics.forget(proxy);
  if (const Ref<Body> body = proxy.collider.body()) dynamics.forget(*body);
  index.remove(proxy);
  index.queue(proxy);
}

}  // namespace encerrado::detail
