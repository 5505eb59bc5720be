/*
 * Sets up tiny worlds for a mixed set of scene helpers, among them culling, floors, lightmaps,
 * decals, particle limits, key shortcuts and texture baking. What they did is read from component
 * state, from the colour drawn at a point, or from the log. Taking warnings or errors also empties
 * them, so a later check in the same test sees only what came after. Most helpers act while frames
 * run, so a frame usually stands between the set-up and the check.
 */
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "game/layers.h"
#include "game/tools/culling.h"
#include "game/tools/mobile_limits.h"
#include "game/tools/odds_and_ends.h"
#include "game/tools/renderer_fixes.h"
#include "game/tools/scene_checks.h"
#include "game/tools/shortcuts.h"
#include "support/picture_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Helpers : public PictureTest {
public:
  // Press and release both reach the same frame, so no key is left down for the next tap.
  void tap(Key key) {
    the<InputDevices>().post(input_event::KeyChange{key, true});
    the<InputDevices>().post(input_event::KeyChange{key, false});
    run_frames(1);
  }
};

TEST_F(Helpers, TaggedRenderersAreCulledWhenTheCameraMoves) {
  MeshRenderer& ahead = card({0, 0, 3}, colors::red);
  MeshRenderer& behind = card({0, 0, -3}, colors::red);
  for (MeshRenderer* renderer : {&ahead, &behind}) renderer->object().set_tag("Respawn");
  // This object has no renderer, yet it makes the total 3: tagged objects are counted, not
  // renderers.
  Object::create("Bare").set_tag("Respawn");
  const LFC& culler = make<LFC>();
  run_frames(1);
  EXPECT_TRUE(ahead.enabled() && !behind.enabled());
  EXPECT_EQ(culler.TotalObjects, 3);
  // The card is now in view, but culling is worked out again only after the camera moves, so the
  // visible count stays at 1.
  behind.object().set_position({0, 0, 4});
  run_frames(1);
  EXPECT_EQ(culler.VisibleObjects, 1) << "the camera has not moved";
  // The next culling pass comes after a tagged object has gone, and has to get past it.
  ahead.object().destroy();
  run_frames(1);
  // The turn is big enough to count as movement and small enough to keep the card at z = 4 in
  // view.
  camera->object().turn(axis::up, 5);
  run_frames(1);
  EXPECT_TRUE(behind.enabled());
}

TEST_F(Helpers, OneFloorIsShownAtATimeAndSharedStairsWithEither) {
  MeshRenderer& ground = card(Vec3{0}, colors::red);
  MeshRenderer& stairs = card(Vec3{0}, colors::red);
  MeshRenderer& bed = card(Vec3{0}, colors::red);
  Object& upstairs = Object::create("Upstairs");
  bed.object().set_parent(upstairs);
  auto& floors = make<Optimizador>();
  floors.objetosPiso1 = {ground.object(), stairs.object()};
  // Only the parent is listed for the bed. The totals below show that children are gathered too:
  // three objects (parent, bed, stairs), of which two have a mesh.
  floors.objetosPiso2 = {upstairs, stairs.object()};
  // The trigger stands at x = 5, away from the player's start, so the first floor is shown until
  // he is moved into it.
  make<BoxCollider>({5, 0, 0}).set_trigger(true).object().add<ColisionOptimizador>().activarPiso = 2;
  Object& player = make<Body>(Vec3{0}, Motion::kinematic).object().set_tag(tag::Jugador);
  player.add<BoxCollider>();
  const auto shown = [&] { return std::array{ground.enabled(), stairs.enabled(), bed.enabled()}; };

  run_for(0.1F);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
  EXPECT_THAT(floors.objetosTotalesPiso2, SizeIs(3));
  EXPECT_THAT(floors.mallasPiso2, SizeIs(2));
  player.set_position({5, 0, 0});
  run_for(0.1F);
  EXPECT_THAT(shown(), ElementsAre(false, true, true));
  // There is no fourth floor, and the call must leave the present choice as it is instead of
  // hiding everything.
  floors.ActivarPiso(4);
  EXPECT_THAT(shown(), ElementsAre(false, true, true));
}

TEST_F(Helpers, LightmapsAssignedByHandLightTheirPartOfAMesh) {
  const auto flat = [](Color left, Color right) {
    Bitmap pixels{2, 1, left};
    pixels.set(1, 0, right);
    // Without smoothing the two pixels do not blend, so a sample gives exactly the left or the
    // right colour.
    return std::make_shared<Texture>(pixels, Sampling{.smooth = false});
  };
  MeshRenderer& wall = card({0, 0, 2}, colors::white);
  wall.materials = {Material::lit(nullptr)};
  wall.mesh->lightmap_uv = wall.mesh->uv;
  // A second renderer with no entry in the index list, which accounts for the one warning.
  card({9, 0, 2}, colors::white);
  auto& applier = make<LightmapApplier>();
  applier.lightmaps = {Texture::white(), flat(colors::black, colors::red.scaled(0.25F))};
  applier.lightmapIndices = {1};
  // Scale 0.5 and offset 0.5 put u from 0 to 1 into 0.5 to 1, the right pixel. A point with u =
  // 0.2 reads at 0.6 and gets red, where unscaled it would get black.
  applier.lightmapScaleOffsets = {{0.5F, 1, 0.5F, 0}};
  run_frames(1);
  // The map holds a quarter red and half red is drawn, so lightmap values count double. The grey
  // of 0.1 further down comes out as 0.2 in the same way.
  EXPECT_THAT(seen_at({-0.3F, 0, 2}), LooksLike({0.5F, 0, 0}));
  EXPECT_THAT(take_warnings(), SizeIs(1)) << "the second renderer got no index";

  wall.object().add<AssignLightmap>().lightmapTexture = flat(Color::grey(0.1F), colors::white);
  // This applier has no lists at all. It must report that and leave the map assigned by hand in
  // place.
  make<LightmapApplier>();
  run_frames(1);
  EXPECT_THAT(seen_at({-0.3F, 0, 2}), LooksLike(Color::grey(0.2F)));
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("lightmapIndices")));
}

TEST_F(Helpers, ADecalIsCopiedOntoTheWallOnce) {
  auto& baker = make<DecalBaker>();
  baker.wall = Object::create("Wall").set_euler({0, 180, 0});
  baker.decal = card({0, 0, 2}, colors::red).object();
  run_frames(1);
  baker.ApplyDecal();
  // With the original gone before the picture is taken, the red that is seen can only be the copy.
  baker.decal->destroy();
  run_frames(1);
  ASSERT_THAT(baker.wall->children(), SizeIs(1));
  const Object& copy = *baker.wall->child(0);
  // The copy lies 0.01 in front of the decal's z = 2, even though its new parent is turned by 180
  // degrees.
  EXPECT_THAT(copy.position(), IsNear({0, 0, 1.99F}));
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::red));
  EXPECT_TRUE(copy.get<MeshRenderer>()->is_static);

  // Only the wall is listed, so the flag has to be cleared on its children as well.
  build_whole([&] { make<RemoveStaticFlags>().objectsToModify = {baker.wall}; });
  EXPECT_FALSE(copy.get<MeshRenderer>()->is_static);
}

TEST_F(Helpers, ChecksNameWhatIsAmissAndTheFourthChannelIsMendedOnce) {
  MeshRenderer& sign = card(Vec3{0}, colors::red);
  sign.object().add<FixMeshUV4OutOfBounds>();
  // The second of the pair finds the channel already at four entries, one for each corner of the
  // card, and adds no warning.
  sign.object().add<FixMeshUV4OutOfBounds>();
  // This one has no mesh beside it, which gives the MeshFilter error. The errors are compared in
  // order, so it must come before the one about myObject.
  make<FixMeshUV4OutOfBounds>();
  make<NullEX>();
  run_frames(1);
  EXPECT_THAT(sign.mesh->uv4, SizeIs(4));
  EXPECT_THAT(take_warnings(), SizeIs(1));
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("MeshFilter"), HasSubstr("myObject is null!")));

  SerializedObjectChecker::CheckSerializedObjectErrors();
  EXPECT_THAT(take_errors(), SizeIs(0));
  sign.materials = {Material::make("NoSuchShader")};
  SerializedObjectChecker::CheckSerializedObjectErrors();
  // The unknown shader gives two lines: one naming the component, then the total.
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("found: MeshRenderer"), HasSubstr("found: 1")));
}

TEST_F(Helpers, ParticlesAreCappedThinnedAndStepped) {
  const auto fountain = [] {
    auto& system = make<ParticleSystem>();
    system.emission_rate = 1000;
    // No particle dies within the half second, so each count is simply the number emitted, about
    // 500 for the plain system.
    system.lifetime = {9, 9};
    return &system;
  };
  ParticleSystem* capped = fountain();
  ParticleSystem* thinned = fountain();
  ParticleSystem* plain = fountain();
  ParticleSystem* stepped = fountain();
  capped->object().add<MobileParticleOptimizer>().maxParticlesMobile = 3;
  make<ParticleOptimizer>().particleSystemToOptimize = thinned;
  stepped->object().add<ParticleFPSLimit>().targetFrameRate = 25;
  run_for(0.5F);
  EXPECT_EQ(capped->particle_count(), 3U);
  EXPECT_EQ(thinned->particle_count(), 2U);
  // Stepping comes on top of the system's own running, so it gets ahead of an untouched one in the
  // same time.
  EXPECT_GT(stepped->particle_count(), plain->particle_count() + 100);
}

TEST_F(Helpers, OnlyASunkenElementIsLifted) {
  make<BoxCollider>(Vec3{0}, Vec3{20}).set_trigger(true).object().add<MobilePhysicsManager>();
  const auto thing = [](Vec3 place, Layer layer) {
    // Kinematic bodies do not fall, so a change of height can only come from the manager. The two
    // differ in layer, and both start at -2.
    return &make<Body>(place, Motion::kinematic).object().set_layer(layer).add<BoxCollider>();
  };
  const Collider* element = thing({0, -2, 0}, layer::Elemento);
  const Collider* other = thing({3, -2, 0}, layer::CuerpoFisico);
  run_for(0.1F);
  EXPECT_EQ(element->position().y, 0);
  EXPECT_EQ(other->position().y, -2);
}

TEST_F(Helpers, KeysSwitchTheLensThePlaceAndTheCamera) {
  // An unusual angle, so the second press must bring back what was there before and not some fixed
  // value.
  camera->field_of_view = 55;
  FishEye& lens = camera->object().add<FishEye>();
  lens.set_enabled(false);
  make<GoPro>().mainCamera = camera;
  auto& traveller = make<TeleportTest>();
  traveller.teleportPoints = {nullptr, Object::create("Cellar").set_position({1, 2, 3})};
  Object& rig = make<CamerasSwitcher>().object();
  const Object& first = rig.add_child("First");
  const Object& second = rig.add_child("Second");

  tap(Key::T);
  EXPECT_TRUE(lens.enabled() && camera->field_of_view == 70);
  tap(Key::T);
  EXPECT_TRUE(!lens.enabled() && camera->field_of_view == 55);
  // After the three taps the traveller is at Cellar and two warnings are logged. The list has only
  // two places and the first is null.
  for (const Key key : {Key::digit_8, Key::digit_7, Key::digit_4}) tap(key);
  EXPECT_EQ(traveller.position(), Vec3(1, 2, 3));
  EXPECT_THAT(take_warnings(), SizeIs(2));
  EXPECT_TRUE(first.active() && !second.active());
  tap(Key::right_mouse_button);
  EXPECT_TRUE(!first.active() && second.active());
}

TEST_F(Helpers, AMeshsPlaceInItsTextureIsSavedWithAMargin) {
  MeshRenderer& tile = card(Vec3{0}, colors::white);
  // The card now uses u and v from 0 to 0.5, which is 16 of the 32 pixels each way.
  for (Vec2& uv : tile.mesh->uv) uv *= 0.5F;
  auto& baker = make<ShaderBaker>();
  baker.objectToBake = tile.object().set_name("Tile");
  baker.textureDim = {32, 32};
  baker.backgroundColor = colors::red;
  tap(Key::M);
  run_frames(1);
  const Bitmap saved = Bitmap::decode(files::read(the<DataFolder>().file("Textures/Tile.png")).value()).value();
  // The card ends at x = 16, so white at 17 is margin and red at 19 is background again. Low v
  // lies at the bottom of the picture, which is why y = 25 is inside and (5, 5) is not.
  EXPECT_THAT(saved.at(17, 25), LooksLike(colors::white));
  EXPECT_THAT(saved.at(19, 25), LooksLike(colors::red));
  EXPECT_THAT(saved.at(5, 5), LooksLike(colors::red));
}

TEST_F(Helpers, APressTakesTheMeshesOutOfThePicture) {
  card({0, 0, 2}, colors::red);
  auto& button = make<DesactivarElementos>();
  run_frames(1);
  // The first press hides the card and the second brings it back, so the press after the loop
  // starts from a visible card.
  for (const Color expected : {colors::black, colors::red}) {
    button.on_pointer_down({});
    EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(expected));
  }
  button.tipo = DesactivarElementos::Tipo::Tipo2;
  button.on_pointer_down({});
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::black));
}

TEST_F(Helpers, TheCoroutineHelpersSequencesOutliveTheScene) {
  stage::set_scenes({{0, "Empty", [] {}}});
  wake();
  bool done = false;
  CoroutineHelper::Instance().start([&done]() -> Sequence {
    co_await seconds(0.1F);
    done = true;
  });
  // The scene changes before the 0.1 s is up, so the flag can be set only if the sequence goes on
  // across the load.
  load_scene("Empty");
  EXPECT_TRUE(run_until([&] { return done; }, 1));
}

}  // namespace
}  // namespace encerrado
