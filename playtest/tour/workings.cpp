#include "bot.h"
#include "commands.h"
#include "engine/core/search.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The eye `back` metres in front of the thing of that name, along the way that it faces, looking at it.
void face(Session& session, std::string_view name, float back, float rise, std::string_view shot) {
  const Ref<Object> thing = find_named(name);
  const Vec3 at = thing->position();
  shoot_from(session, at + thing->up() * back + Vec3{0, rise, 0}, at, shot);
}

const TourLeg workings{
    "workings", [](Session& session) {
      // As the player comes round, the ball rolls past him across the bedroom.
      session.load("EscenaJuego");
      shots_from(session, clock::now(), {{4.6F, "ball_rolling"}, {5.2F, "ball_rolling_on"}});
      session.expect("to wake", Bot::has_control, 10);
      if (const Ref sight = find<VistaPsicopata>()) sight->object().set_active(false);
      out_of_the_pictures();
      // Where the ball that rolled past him as he came round has come to rest.
      const Vec3 ball = find_named("Ball")->position();
      shoot_from(session, {-7.9F, scenes::level::upper + 1.5F, -0.9F}, ball, "ball_at_rest");
      // The fans' blades turn about their axles, which point out of their walls.
      face(session, "ColdRoom fan's blades", 1.6F, -0.5F, "fan_cold_room");
      session.wait(0.1F);
      session.shot("fan_cold_room_turned");
      face(session, "VentFan fan's blades", 1.2F, 0, "fan_vent");
      // The scarecrow's head, from the yard's door and then from beside it, once it has turned.
      const Vec3 head = find_named("Scarecrow's head")->position();
      const float ground = scenes::level::ground;
      shoot_from(session, {-2.5F, ground + 1.7F, -18.5F}, head, "scarecrow_from_the_door");
      hold_view({0.5F, ground + 1.7F, -25.5F}, head);
      session.wait(4);
      session.shot("scarecrow_turned");
      // The inner attic from just inside its door, and then from the chalk circle: the chair is empty, the
      // doll is in the doorway, and the hanged dolls have come.
      const Vec3 circle = find_named("Into the chalk circle")->position();
      const Vec3 doorway = find_named("Doll in the doorway")->position();
      shoot_from(session, doorway + Vec3{0.3F, 1.6F, 0}, circle + Vec3{0, 0.7F, 0}, "circle_from_door");
      hold_view(circle + Vec3{0.6F, 1.6F, 0}, circle + Vec3{0.6F, 1.2F, 0} + (doorway - circle) * 0.1F);
      session.wait(2.5F);
      shoot_from(session, circle + Vec3{0.9F, 1.6F, 0.2F}, doorway + Vec3{0, 0.6F, 0}, "circle_doorway");
      shoot_from(session, circle + Vec3{-0.6F, 1.4F, 1.4F}, circle + Vec3{0.6F, 1.8F, -0.8F}, "circle_hanged");
      // The web across the way onto the catwalk, from the loft; and the way through, once walked.
      const Vec3 web = find_named("Web across the catwalk")->position();
      shoot_from(session, web + Vec3{-2.2F, -0.5F, 0.3F}, web, "web_across_the_catwalk");
      hold_view(web + Vec3{0.3F, -0.6F, 0}, web + Vec3{2, -0.6F, 0});
      session.wait(0.5F);
      shoot_from(session, web + Vec3{-2.2F, -0.5F, 0.3F}, web + Vec3{0.01F, 0, 0}, "web_torn");
      // The corridor's camera, its head turned after the player from near and from far.
      const Vec3 watching = find_named("Surveillance camera")->position();
      no_scares();
      shoot_from(session, watching + Vec3{1.2F, -0.9F, -1.3F}, watching, "camera_follows_near");
      shoot_from(session, watching + Vec3{-0.5F, -0.9F, -1.3F}, watching, "camera_follows_west");
      // Face to face with him in the loft's corner, his jaw working with his breath, and the
      // strike held back for the picture.
      find_named("Too close")->set_active(false);
      const Ref<Object> him = find_named("Loft figure");
      const Vec3 face = him->position() + Vec3{0, 1.62F, 0};
      shoot_from(session, face + him->forward() * 0.9F + Vec3{0, 0.05F, 0}, face, "loft_breath_1");
      session.wait(0.6F);
      session.shot("loft_breath_2");
    }};

}  // namespace
}  // namespace encerrado::playtest
