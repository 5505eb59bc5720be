/*
 * Works out where widgets lie and whether they show. Each placement builds on that of the nearest
 * widget above, up to a root canvas or the whole screen, and is worked out anew at each call, so a
 * changed layout counts at once.
 */
#include "engine/ui/widget.h"

#include "engine/platform/screen.h"
#include "engine/ui/interface.h"

namespace encerrado {
namespace {

Widget::Placement whole_screen() {
  const Vec2 pixels = screen().size().vec();
  const Vec2 fit = pixels / Canvas::reference_size;
  // The smaller scale lets both sides fit: 1920 by 1200 pixels give 1.5, and a rectangle of 1280
  // by 800 units.
  const float scale = std::min(fit.x, fit.y);
  return {{Vec2{0}, pixels / scale}, glm::mat3{scale, 0, 0, 0, scale, 0, 0, 0, 1}};
}

}  // namespace

Widget::Placement Widget::placement() const {
  const Ref<Object> parent = object().parent();
  const Ref<Widget> container = parent ? parent->get_in_parents<Widget>() : Ref<Widget>{};
  const Placement outer = container ? container->placement() : whole_screen();

  const Rect anchored{outer.rect.at(layout.anchor_min), outer.rect.at(layout.anchor_max)};
  // A negative size is a margin: -20 in an anchored part 200 wide leaves 180.
  const Vec2 size = anchored.size() + layout.size;
  const Vec2 origin = anchored.at(layout.pivot) + layout.offset + Vec2{object().local_position()};
  const Vec3 scale = object().local_scale();
  // The columns are the turned and scaled axes and the pivot's place. The rectangle is measured
  // from the pivot, so turning and scaling leave that point where it is.
  const glm::mat3 local{Vec3{Vec2{object().local_rotation() * axis::right} * scale.x, 0},
                        Vec3{Vec2{object().local_rotation() * axis::up} * scale.y, 0}, Vec3{origin, 1}};
  return {{-size * layout.pivot, size * (1.0F - layout.pivot)}, outer.matrix * local};
}

// Groups do not count: a widget faded to nothing is still shown.
bool Widget::shown() const {
  if (!object().active()) return false;
  for (Ref<Object> above = object(); above; above = above->parent()) {
    if (const Ref canvas = above->get<Canvas>(); canvas && !canvas->enabled()) return false;
  }
  return true;
}

Canvas::Canvas(int order) : order{order} {
  the<Interface>();
}

bool Canvas::is_root() const {
  return !object().parent() || !object().parent()->get_in_parents<Canvas>();
}

Widget::Placement Canvas::placement() const {
  return is_root() ? whole_screen() : Widget::placement();
}

Canvas& add_canvas(std::string name, int order) {
  return Object::create(std::move(name)).add<Canvas>(order);
}

Object& add_widget(Object& parent, std::string name, const Layout& layout) {
  return parent.add_child(std::move(name)).add<Widget>(layout).object();
}

void Column::on_late_frame() {
  float below_top = top;
  for (const Ref<Widget>& row : rows) {
    if (!row || !row->object().active()) continue;
    // Negative because y goes up. With a step of 64 and the second of three rows hidden, the third
    // lies 64 below the first.
    row->layout.offset.y = -below_top;
    below_top += step;
  }
}

}  // namespace encerrado
