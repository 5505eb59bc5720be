#include "commands.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Where the knife and the ring lead: the grave at dawn, its two lines, and on to the credits.
const TourLeg bonus{"bonus", [](Session& session) {
                      session.load("EscenaFinalSecreta");
                      shots_from(session, clock::now(),
                                 {{3.0F, "bonus_clearing"},
                                  {9.0F, "bonus_her_ring_and_his_knife"},
                                  {15.0F, "bonus_the_house_is_quiet"},
                                  {19.0F, "bonus_at_the_grave"}});
                      session.expect_scene("Creditos", 4);
                    }};

}  // namespace
}  // namespace encerrado::playtest
