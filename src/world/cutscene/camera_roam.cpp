/*
 * Builds a spline from points stored relative to this object and moves the camera along it, with
 * the rotation taken from the curve's slope or from a list. Prepare supplies a default path when
 * there are no points, and Begin fixes the curve that playing uses. The preview rebuilds a
 * separate curve at each drawing, so it shows changes to the points at once. Both end in PlaceOn.
 */
#include "world/cutscene/camera_roam.h"

#include "platform/scene/transform.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

std::vector<Vector3> OptionalList(const ScriptTable& table, std::string_view key) {
    return table.Get<std::optional<std::vector<Vector3>>>(key).value_or(std::vector<Vector3>());
}

}  // namespace

void CameraRoam::Init(const ScriptTable& table) {
    ReadCommonKeys(table);
    autoRotation = table.Get<bool>("autoRotation");
    isOppositePath = table.Get<bool>("isOppositePath");
    // Required of every table, though playing starts from wherever the camera is.
    table.Get<Vector3>("rootPos");

    posNode = OptionalList(table, "posNode");
    // The table gives world positions. Stored as offsets, they move with this object, and
    // GetAllPosNode adds its position back.
    for (Vector3& point : posNode) point -= GetTransform().Position();
    rotNode.clear();
    for (const Vector3 angles : OptionalList(table, "rotNode")) rotNode.push_back(Quaternion::Euler(angles));
}

void CameraRoam::Copy(const CameraRoam& other) {
    posNode = other.posNode;
    rotNode = other.rotNode;
    autoRotation = other.autoRotation;
    isOppositePath = other.isOppositePath;
    duration = other.duration;
    bIsStartFade = other.bIsStartFade;
    bIsEndFade = other.bIsEndFade;
    fStartDelay = other.fStartDelay;
    fEndDelay = other.fEndDelay;
    clrStart = other.clrStart;
    clrEnd = other.clrEnd;
}

std::vector<Vector3> CameraRoam::GetAllPosNode() const {
    std::vector<Vector3> points = posNode;
    for (Vector3& point : points) point += GetTransform().Position();
    return points;
}

std::vector<Vector3> CameraRoam::GetAllRotNode() const {
    std::vector<Vector3> angles;
    for (const Quaternion rotation : rotNode) angles.push_back(rotation.EulerAngles());
    return angles;
}

CRSpline& CameraRoam::GenerateEidtorCRSpline() {
    editorLine_->pts = ControlPoints();
    return *editorLine_;
}

void CameraRoam::DrawGizmo() {
    if (IsDone()) PlaceOn(GenerateEidtorCRSpline(), currEditTime);
}

void CameraRoam::Prepare() {
    TYPE = CameraAnimationType::CAT_ROAM;
    // Points that are given stay as they are. Without them, two default points make the path, and
    // two default rotations replace whatever `rotNode` held.
    if (!posNode.empty()) return;
    posNode = {{-1, 0, 1}, {1, 0, 1}};
    rotNode.assign(2, Quaternion{});
}

void CameraRoam::Begin() {
    pathLine_.pts = ControlPoints();
    lastPosition_ = pathLine_.Interp(0);
}

void CameraRoam::PlaceOn(const CRSpline& line, float fraction) {
    Transform& camera = targetCamera->GetTransform();
    const Vector3 position = line.Interp(fraction);
    camera.SetPosition(position);
    if (autoRotation) {
        // A camera that has not moved keeps its rotation, since a path at rest gives no direction
        // to face.
        if (!Near(position, lastPosition_)) camera.SetRotation(Quaternion::LookRotation(line.Velocity(fraction)));
    } else if (!rotNode.empty()) {
        camera.SetRotation(RotationAt(fraction));
    }
    lastPosition_ = position;
}

std::vector<Vector3> CameraRoam::ControlPoints() const {
    if (posNode.empty()) throw Error("the roam '{}' has no path points", Name());
    const size_t count = posNode.size();
    std::vector<Vector3> points(count + 2, GetTransform().Position());
    for (size_t i = 0; i < count; ++i) points[i + 1] += posNode[i];
    // A mirrored point at either end makes the curve reach the first and the last point.
    points.front() = 2 * points[1] - points[2];
    // Points at 1 and 3 along an axis get ends at -1 and 5.
    points.back() = 2 * points[count] - points[count - 1];
    return points;
}

Quaternion CameraRoam::RotationAt(float fraction) const {
    if (rotNode.size() == 1) return rotNode.front();
    // Three rotations make two sections: at 0.75 the place is section 1, fraction 0.5, halfway
    // between the second and the third. One rotation makes none, hence the early return.
    const PathPlace place(fraction, rotNode.size() - 1);
    return Slerp(rotNode[place.section], rotNode[place.section + 1], place.fraction);
}

}  // namespace Velk::Cutscene
