/*
 * Gives the hands one child for each name in ObjetosEnMano::names(), in the same order, and fits
 * it with a model, a flame and an animator where the name calls for them. The order is the
 * contract: hand_animator finds a child by its index in that list. Clips address the holder by an
 * empty path and the fire by the name "flame", so builders and clips have to agree on that name.
 * Models, flames and smoke all go on the layer of the hands.
 */
#include "scenes/player/hand_models.h"

#include <map>

#include "art/pickups/hand.h"
#include "art/pickups/items.h"
#include "art/pickups/pickups.h"
#include "art/woman/woman.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/player/objetos_en_mano.h"

namespace encerrado::scenes {
namespace {

/// Low on the right, where a right hand holds a thing out to look at it.
constexpr Vec3 in_view{0.2F, -0.24F, 0.56F};
// Degrees. Every holder starts with this tilt, and the carried woman has it cleared again.
constexpr Vec3 leaning{4, -18, 6};

/// Up from below the view, tipping into place.
AnimationClip raise(std::string name) {
  // The empty path is the holder itself, and its keys are offsets from where it rests, so ending
  // on {} leaves it at its own place whatever offset the design has. The flame is put out at the
  // start, in case the model was put away alight.
  return AnimationClip{std::move(name)}
      .move("", {{0, {0.02F, -0.2F, -0.06F}}, {0.35F, {}, Ease::out}})
      .turn("", {{0, {-25, 0, 10}}, {0.35F, {}, Ease::out}})
      .hide("flame", 0);
}

/// The torch pushed forward to cut, alight, and brought back.
AnimatorController blowtorch_states() {
  // S_Soplete begins with the very offset and angles on which C_Soplete ends; change one without
  // the other and the torch jumps. There are no transitions, so the second and third states have
  // to be entered by name from outside.
  return AnimatorController{}
      .state("E_Soplete", raise("E_Soplete"))
      .state("C_Soplete",
             AnimationClip{"C_Soplete"}
                 .move("", {{0, {}}, {0.25F, {-0.04F, 0.05F, 0.12F}, Ease::out}})
                 .turn("", {{0, {}}, {0.25F, {-6, 14, 0}}})
                 .scale("flame", {{0, Vec3{0.4F}}, {0.2F, Vec3{1.1F}}, {0.35F, Vec3{0.9F}}, {0.5F, Vec3{1}}})
                 .show("flame", 0))
      .state("S_Soplete", AnimationClip{"S_Soplete"}
                              .move("", {{0, {-0.04F, 0.05F, 0.12F}}, {0.3F, {}, Ease::smooth}})
                              .turn("", {{0, {-6, 14, 0}}, {0.3F, {}}})
                              .show("flame", 0, 0.12F))
      .start_in("E_Soplete");
}

/// The kick of a shot: the gun jumps back and up out of the hand's aim, fire and smoke out of its barrels, and it is
/// brought down again.
AnimatorController shotgun_states() {
  // The gun is thrown back within 0.045 seconds and is at rest again after 0.5, while the flash
  // lasts 0.07. The trigger works from any state, so a shot can cut the raising short. Nothing
  // leads out of "shoot", and nothing needs to, since it ends in the resting pose.
  return AnimatorController{}
      .state("E_Escopeta", raise("E_Escopeta"))
      .state("shoot", AnimationClip{"shoot"}
                          .move("", {{0, {}}, {0.045F, {0.01F, 0.035F, -0.11F}, Ease::out}, {0.42F, {}, Ease::smooth}})
                          .turn("", {{0, {}}, {0.045F, {-16, 2, 4}, Ease::out}, {0.5F, {}, Ease::smooth}})
                          .show("flame", 0, 0.07F)
                          .scale("flame", {{0, Vec3{0.7F}}, {0.025F, Vec3{1.15F}}, {0.07F, Vec3{0.8F}}})
                          .event(0, &ParticleSystem::play))
      .transition(any_state, "shoot", {when::trigger("shoot")})
      .start_in("E_Escopeta");
}

/// The smoke that a shot leaves in the air before the barrels, rising and spreading as it thins.
void add_gun_smoke(Object& muzzle) {
  // All 18 puffs come in one burst when the shot's clip calls play: with no steady rate, no loop
  // and no start on enabling, merely taking out the gun gives no smoke. The puffs live for 1.1 to
  // 2.2 seconds and so outlast the clip.
  auto& smoke = muzzle.add<ParticleSystem>();
  smoke.play_on_enable = false;
  smoke.looping = false;
  smoke.duration = 0.1F;
  smoke.emission_rate = 0;
  smoke.burst = 18;
  smoke.spread = 20;
  smoke.lifetime = {1.1F, 2.2F};
  smoke.speed = {0.35F, 1.1F};
  smoke.drag = 2.2F;
  smoke.acceleration = {0, 0.12F, 0};
  smoke.size = {0.045F, 0.085F};
  smoke.growth = 6;
  smoke.spin = {-40, 40};
  smoke.fade_in = 0.08F;
  smoke.start_color = Color::hex(0x9A968E, 0.4F);
  smoke.end_color = Color::hex(0x8E8C88, 0);
}

/// The states in which each hand model is shown, by its name.
const std::map<std::string, std::vector<std::string>, std::less<>>& starting_states() {
  // Built once, on first use. The transparent comparison lets a string_view be looked up without
  // making a string of it.
  static const std::map<std::string, std::vector<std::string>, std::less<>> all = [] {
    std::map<std::string, std::vector<std::string>, std::less<>> states{
        {"bambu", {"E_Bambu"}},         {"bucket", {"E_Bambu"}},      {"bucket_without_water", {"E_Bambu"}},
        {"pinza", {"E_Pinza"}},         {"tenaza", {"E_Tenaza"}},     {"codigo", {"E_Codigo"}},
        {"caja_de_madera", {"E_Caja"}}, {"escopeta", {"E_Escopeta"}}, {"agarrar", {"E_Agarrar"}},
        {"book", {"E_Botella_1"}},
    };
    for (const std::string_view name :
         {"llaveOxidada", "llaveRoja", "llaveAzul", "keyCherd", "keyKitchern", "cherdak_key", "cherdak_key2",
          "key_hamok", "cellar_key", "secret_key", "safe_key", "b_key", "car_key", "battery", "gasoline", "class_key",
          "martillo"}) {
      states[std::string{name}] = {"E_Llave"};
    }
    // Page 3, for example, gets the single state E_Bottela3. State names are looked up as text, so
    // their spelling has to be kept exactly.
    for (int page = 1; page <= 4; ++page) states[fmt::format("page{}", page)] = {fmt::format("E_Bottela{}", page)};
    return states;
  }();
  return all;
}

// The blowtorch and the shotgun have controllers of their own. Any other listed name gets one
// raising clip for each of its states and starts in the first, so a list must not be empty. A name
// that is not listed gets no animator and simply stays in its resting pose.
void add_animator(Object& holder, std::string_view name) {
  if (name == "soplete") {
    holder.add<Animator>(blowtorch_states());
    return;
  }
  if (name == "escopeta") {
    holder.add<Animator>(shotgun_states());
    return;
  }
  const auto found = starting_states().find(name);
  if (found == starting_states().end()) return;
  AnimatorController states;
  for (const std::string& state : found->second) states.state(state, raise(state));
  holder.add<Animator>(std::move(states.start_in(found->second.front())));
}

// The design is first shifted so that its grip lies at zero and then turned, which makes it turn
// about the point the hand holds. The other way round, it would swing out of the fingers.
void model_in_hand(Object& holder, std::string_view name, const art::PickupDesign& pickup) {
  const auto held = [&](art::Modeller m) {
    art::gripping_hand(m, pickup.grip_radius);
    pickup.design(m.at(Vec3{0}, pickup.held_euler).at(-pickup.grip));
  };
  art::show(holder, art::model(fmt::format("{} in hand", name), held)).casts_shadow = false;
  holder.set_local_position(in_view + pickup.held_offset);
}

/// A flame where `origin` of the design is, pointing along its +z turned by `euler`.
Object& show_flame(Object& holder, const art::PickupDesign& held, Vec3 origin, Vec3 euler, float size,
                   const art::Model& looks = art::model("blowtorch flame", art::blowtorch_flame)) {
  // Follows the same path as the design in model_in_hand: the grip to zero, then the turn. With no
  // turn, a grip at height 0.1 and an origin at 0.3, the flame sits at 0.2 above the hand.
  const Quat turn = from_euler(held.held_euler);
  // The muzzle flash gets this name too, because the clips show, hide and scale the child called
  // "flame".
  Object& flame = holder.add_child("flame", turn * (origin - held.grip), to_euler(turn * from_euler(euler)));
  flame.set_local_scale(Vec3{size});
  art::show(flame, looks).casts_shadow = false;
  return flame;
}

}  // namespace

// A name without a pickup design still gets its holder, since leaving one out would shift the
// index of all that follow. The torch, the lighter and the shotgun do need a design, because their
// fire is placed from its grip and turn.
void add_hand_models(Object& hands) {
  for (const std::string_view name : ObjetosEnMano::names()) {
    Object& holder = hands.add_child(std::string{name}, in_view, leaning).set_layer(hands.layer());
    if (const art::PickupDesign* pickup = art::pickup_design(name)) model_in_hand(holder, name, *pickup);
    if (name == "agarrar") art::show(holder, art::model("open hand", art::open_hand)).casts_shadow = false;
    if (name == "soplete")
      show_flame(holder, *art::pickup_design(name), art::blowtorch_nozzle, {}, 1).set_active(false);
    // Stays alight: zippo_light has no entry in starting_states, hence no raising clip that would
    // hide the flame.
    if (name == "zippo_light") show_flame(holder, *art::pickup_design(name), art::zippo_wick, {-90, 0, 0}, 0.35F);
    if (name == "escopeta") {
      Object& flash = show_flame(holder, *art::pickup_design(name), art::shotgun_muzzle, {-90, 0, 0}, 1,
                                 art::model("muzzle flash", art::muzzle_flash));
      flash.set_active(false);
      // Beside the flash and not under it, because the flash is hidden after a moment and the
      // smoke has to drift on.
      add_gun_smoke(holder.add_child("smoke", flash.local_position(), flash.local_euler()));
    }
    if (name == "woman" || name == "mujer") {
      // Over the shoulder, where the eye is.
      holder.set_local_pose({});
      art::show(holder, art::model("woman carried", art::woman::carried)).casts_shadow = false;
    }
    // Repeated for the whole holder, because the flame and the smoke were added after its layer
    // was first set.
    holder.set_layer_with_children(hands.layer());
    add_animator(holder, name);
  }
}

// The third name, for example, is child 2. This holds as long as the hand models are the first
// children of `hands` and none is removed or reordered. An unknown name or a missing child gives
// null, so the result has to be checked.
Ref<Animator> hand_animator(const Object& hands, std::string_view name) {
  const std::vector<std::string_view> names = ObjetosEnMano::names();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return nullptr;
  const Ref<Object> model = hands.child(static_cast<std::size_t>(found - names.begin()));
  return model ? model->get<Animator>() : nullptr;
}

}  // namespace encerrado::scenes
