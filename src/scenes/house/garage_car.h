#pragma once

namespace encerrado::scenes {

struct HouseScene;

/// The escape car on its spot in the garage, with the places where it takes its key, petrol, battery and the woman,
/// and its ending; and the woman herself, in her cell.
void add_car(HouseScene& scene);

}  // namespace encerrado::scenes
