// A scene builder held in a static made before the platform's own statics, as a benchmark holds its plan:
// the builder goes after them, and the process must still end cleanly.

#include <cstdlib>
#include <memory>

#include "SceneBuilder/SceneBuilder.h"

int main() {
    static std::unique_ptr<qv::SceneBuilder> scene;
    scene = std::make_unique<qv::SceneBuilder>();
    qv::Wall* wall = scene->AddWall({0.0, 0.0}, {6000.0, 0.0});
    scene->Select({wall, scene->AddGrid({0.0, 1000.0}, {6000.0, 1000.0})});
    return wall != nullptr ? EXIT_SUCCESS : EXIT_FAILURE;
}
