#include "commands.h"
#include "engine/physics/collider.h"
#include "game/text/message_sources.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// What places of the house say: the dead telephone when it is used, his den when it is entered, the board by the
/// front door.
const TourLeg messages{"messages", [](Session& session) {
                         enter_house(session);
                         out_of_the_pictures();
                         no_scares();
                         session.wait(3.5F);  // the waking thought is gone
                         const Ref telephone = find_named("Telephone");
                         const Vec3 phone = telephone->position();
                         view_from(session, phone + telephone->forward() * 0.9F + Vec3{0, 0.75F, 0}, phone);
                         telephone->get<TextInteraction>()->accion_general();
                         shoot_when_shown(session, "message_telephone");

                         const Ref den = find_named("Den warning");
                         const Vec3 floor = den->position() - Vec3{0, den->get<BoxCollider>()->size().y / 2, 0};
                         view_from(session, floor + Vec3{0, 1.6F, 2.5F}, floor + Vec3{1.5F, 0.5F, -1});
                         shoot_when_shown(session, "message_den");

                         // Painted in the player's language, once the den's line has gone.
                         session.wait(2);
                         const Ref sign = find_named("Hall sign");
                         view_from(session, sign->position() + sign->forward() * 1.3F + Vec3{0, 0.15F, 0},
                                   sign->position());
                         session.shot("hall_sign");
                       }};

}  // namespace
}  // namespace encerrado::playtest
