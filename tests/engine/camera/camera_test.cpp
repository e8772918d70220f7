// Camera: screen <-> world round trips, the axes the screen shows, and agreement between the
// point mapping and the matrices handed to the renderer.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

// Angles are in degrees, and the rightmost factor turns a vector first. Euler(90, 0, 0) takes
// local +Z, the camera's forward, to (0, -1, 0) and local +Y, its up, to (0, 0, 1).
glm::quat Euler(float x, float y, float z) {
  // Same order as the scene transforms: Z, then X, then Y.
  return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

Camera MakeCamera(glm::vec3 position, glm::quat rotation, float fov, glm::vec2 viewport) {
  Camera camera;
  camera.position = position;
  camera.rotation = rotation;
  camera.fieldOfView = fov;
  camera.viewportSize = viewport;
  return camera;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One view and one world point for the round trip; name only labels failures.
struct RoundTripCase {
  const char* name;
  Camera camera;
  glm::vec3 world;
};

// Sends each point to the screen and back by two routes: the inverse mapping with the depth kept
// in screen.z, and a pick ray that knows the pixel alone.
TEST(Camera, WorldToScreenToRayReturnsToThePoint) {
  const RoundTripCase cases[] = {
      {"identity", MakeCamera({0, 0, 0}, Euler(0, 0, 0), 60, {1280, 720}), {1, -2, 10}},
      {"board view", MakeCamera({0, 12, -8}, Euler(55, 0, 0), 40, {1080, 1920}), {3, 0, 2}},
      {"turned and rolled", MakeCamera({5, 3, 5}, Euler(20, 135, 10), 75, {800, 600}), {0, 1, 0}},
      {"near the edge", MakeCamera({0, 0, 0}, Euler(0, 0, 0), 60, {640, 480}), {-4.5, 3.2, 6}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 screen = c.camera.WorldToScreenPoint(c.world);
    // Depth is measured along Forward, not as straight-line distance: the identity case's point
    // (1, -2, 10) has depth 10, though it lies about 10.25 from the camera.
    const float depth = glm::dot(c.world - c.camera.position, c.camera.Forward());
    EXPECT_NEAR(screen.z, depth, 1e-4f);
    ExpectNear(c.camera.ScreenToWorldPoint(screen), c.world, 1e-3f);

    const Ray ray = c.camera.ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The ray starts on the near plane rather than at the camera position, so its origin is
    // nearClip deep for whichever pixel is chosen.
    EXPECT_NEAR(glm::dot(ray.origin - c.camera.position, c.camera.Forward()), c.camera.nearClip, 1e-4f);
    // With a unit direction this dot product is the distance to the ray's closest approach to the
    // point. GetPoint(along) therefore equals the point only if the ray really passes through it.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    ExpectNear(ray.GetPoint(along), c.world, 1e-3f);
  }
}

TEST(Camera, RayThroughScreenCentreIsForward) {
  const Camera camera = MakeCamera({2, 10, -6}, Euler(60, 30, 0), 50, {1080, 1920});
  const Ray ray = camera.ScreenPointToRay(camera.viewportSize * 0.5f);
  ExpectNear(ray.direction, camera.Forward(), 1e-5f);
  ExpectNear(ray.origin, camera.position + camera.Forward() * camera.nearClip, 1e-4f);
}

TEST(Camera, ScreenShowsRightAsRightAndUpAsUpFromTheBottomLeft) {
  // Looking straight down at the board: world +X is to the right, world +Z toward the top.
  const Camera camera = MakeCamera({0, 10, 0}, Euler(90, 0, 0), 60, {1000, 1000});
  ExpectNear(camera.Forward(), {0, -1, 0}, 1e-6f);
  // The world origin lies on the view axis 10 units below the camera, hence pixel (500, 500) and
  // depth 10.
  const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 500.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 500.0f, 1e-3f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  // One unit at depth 10 covers 500 / tan(30°) / 10, about 86.6 pixels, so this lands near x =
  // 586.6. The checks need only the direction and no drift on the other axis.
  const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 0});
  const glm::vec3 top = camera.WorldToScreenPoint({0, 0, 1});
  EXPECT_GT(right.x, centre.x);
  EXPECT_NEAR(right.y, centre.y, 1e-3f);
  EXPECT_GT(top.y, centre.y);
  EXPECT_NEAR(top.x, centre.x, 1e-3f);
  // A point behind the camera has negative depth.
  EXPECT_LT(camera.WorldToScreenPoint({0, 20, 0}).z, 0.0f);
}

// Guards against geometry being drawn in one place and picked in another: both paths must give the
// same pixel for a point.
TEST(Camera, MatricesAgreeWithPointMapping) {
  const Camera camera = MakeCamera({1, 8, -5}, Euler(50, -20, 0), 45, {1280, 720});
  const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 2), glm::vec3(-2, 0, 4)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1 across the viewport. The checks below stretch that to pixels, so
    // 0 becomes x = 640 on this 1280-wide view.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR((ndc.x + 1) * 0.5f * camera.viewportSize.x, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * camera.viewportSize.y, screen.y, 1e-2f);
    // The projection must leave the view depth in w with a positive sign for points ahead,
    // matching screen.z.
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
  }
  // GL depth: -1 on the near plane, +1 on the far plane.
  auto depthAt = [&](float distance) {
    const glm::vec4 clip = viewProjection * glm::vec4(camera.position + camera.Forward() * distance, 1.0f);
    return clip.z / clip.w;
  };
  EXPECT_NEAR(depthAt(camera.nearClip), -1.0f, 1e-4f);
  EXPECT_NEAR(depthAt(camera.farClip), 1.0f, 1e-3f);
}

TEST(Camera, FaceTurnedTowardCameraAppearsClockwise) {
  // The renderer culls with GL_CW as the front face because of this.
  const Camera camera = MakeCamera({0, 10, 0}, Euler(90, 0, 0), 60, {1000, 1000});
  const glm::vec3 a(0, 0, 0), b(0, 0, 1), c(1, 0, 0);
  // cross(b - a, c - a) is (0, 1, 0), which points up at the camera. If the triangle faced away,
  // the winding check below would prove the opposite, so the test stops here.
  ASSERT_GT(glm::dot(glm::cross(b - a, c - a), camera.position - a), 0.0f);
  const glm::vec2 sa(camera.WorldToScreenPoint(a)), sb(camera.WorldToScreenPoint(b)), sc(camera.WorldToScreenPoint(c));
  // Twice the signed area with y growing upward; negative means clockwise. Here a is (500, 500), b
  // about (500, 586.6) and c about (586.6, 500), giving 0 * 0 - 86.6 * 86.6, about -7500.
  const float signedArea = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
  EXPECT_LT(signedArea, 0.0f);
}

}  // namespace
}  // namespace engine
