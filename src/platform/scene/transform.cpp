/*
 * Holds each transform's local pose and derives its world matrix on demand. A write marks the
 * transform and everything below it as moved; reading the matrix recomputes it from the parent's
 * and clears the mark. Changes of parent go through Unlink and Link, which keep parent_ and the
 * sibling lists in agreement. Two counters, one for moves and one for the hierarchy, let callers
 * notice changes without walking the tree.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/local.h"
#include "platform/scene/scene.h"

namespace Engine {

namespace {

/// Walks over the hierarchy recurse, so its depth is bounded.
constexpr int kMaxDepth = 256;

// An axis scaled to zero has no inverse, so it gives 0 instead of an infinity or NaN: (4, 6, 8) by
// (2, 0, 4) is (2, 0, 2).
Vector3 DivideOrZero(Vector3 v, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = divisor[axis] == 0 ? 0 : v[axis] / divisor[axis];
    return v;
}

struct Moves {
    uint64_t count = 0;
};

struct HierarchyChanges {
    uint64_t count = 0;
};

/// Stores `value` and tells whether that changed `field`. Bit for bit, so that a write of -0 over 0 still counts, as
/// it can be read back, and a NaN written over the same NaN does not.
template <class T>
bool Replace(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
    field = value;
    return true;
}

}  // namespace

// Writing the pose that the transform already has is no move: nothing in the world changed, so neither the pose's
// version nor the move count rises, and whatever waits for a move saves its work.
void Transform::SetLocalPosition(Vector3 position) {
    if (Replace(localPosition_, position)) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (Replace(localRotation_, Normalized(rotation))) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (Replace(localScale_, scale)) MarkMoved();
}

// Below a transform that is marked, all are marked.
void Transform::MarkMoved() {
    // An early return is enough because LocalToWorld clears a parent's mark before its child's, so
    // a marked transform has no unmarked one below. A second write before the matrix is read
    // therefore leaves the move count as it is.
    if (std::exchange(moved_, true)) return;
    ++Local<Moves>().count;
    for (Transform* child : children_) child->MarkMoved();
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (moved_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        // Rises on recomputing, not on writing: several writes between two reads make one new
        // version.
        ++poseVersion_;
        moved_ = false;
    }
    return localToWorld_;
}

uint64_t Transform::MoveCount() {
    return Local<Moves>().count;
}

uint64_t Transform::HierarchyVersion() {
    return Local<HierarchyChanges>().count;
}

void Transform::NoteHierarchyChanged() {
    ++Local<HierarchyChanges>().count;
}

uint32_t Transform::PoseVersion() const {
    // Brings in a pending move first, or the version would still be that of the old pose.
    LocalToWorld();
    return poseVersion_;
}

Vector3 Transform::Position() const {
    return XYZ(LocalToWorld().Column(3));
}

Quaternion Transform::Rotation() const {
    // Multiplied up the chain rather than taken from the matrix, whose axes also carry scale.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// Projects each matrix column on the matching rotated axis, which keeps the sign: a root scaled by
// -2 along x gives -2, where the column's length would give 2. Under a skewing parent, only the
// part along the axis counts.
Vector3 Transform::LossyScale() const {
    const Matrix4x4& m = LocalToWorld();
    return {Dot(XYZ(m.Column(0)), Right()), Dot(XYZ(m.Column(1)), Up()), Dot(XYZ(m.Column(2)), Forward())};
}

// Undoes the ancestors from the root down, and at each level position, then rotation, then scale.
// For an unrotated root at x = 1 with scale 2, world x = 5 becomes (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at the transform's own position gives no direction, so the rotation is kept.
    if (!Near(point, Position())) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // The turn is in world space and so multiplies from the left: half a turn about the up axis
    // through the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::Height() const {
    int below = 0;
    for (const Transform* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

// Throws before SetParent has changed anything, so a refused move leaves the tree as it was.
void Transform::RequireValidParent(const Transform* parent) const {
    if (GetSceneObject().IsDying()) throw Error("'{}' is being destroyed and cannot change its parent", Name());
    if (!parent) return;
    if (parent->GetSceneObject().IsDying())
        throw Error("'{}' is being destroyed and cannot take a child", parent->Name());
    if (parent->IsChildOf(*this)) throw Error("'{}' cannot be put under itself or a descendant", Name());

    // Adds the levels of the moved tree to those from the new parent up to its root: a tree of
    // height 3 fits under a parent on level 253, giving 256, but not under one on level 254.
    int depth = Height();
    for (; parent; parent = parent->parent_) ++depth;
    if (depth > kMaxDepth) throw Error("the hierarchy cannot be deeper than {} levels", kMaxDepth);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    RequireValidParent(parent);
    // Read before Unlink, after which the old ancestors no longer count towards the world pose.
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();
    Transform* oldParent = parent_;
    SceneObject& object = GetSceneObject();
    const SceneObject& oldRoot = object.Root();

    Unlink();
    // Only a root's flag and scene name are looked at, so a child that becomes a root must inherit
    // them. Link already needs the flag to choose the list of roots.
    object.isTemplate_ = oldRoot.isTemplate_;
    object.sceneName_ = oldRoot.sceneName_;
    Link(parent);
    if (keepWorldPose) {
        // Written straight to the field, since Link has already marked the transform as moved.
        localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
        SetRotation(rotation);
        // With a local scale of one, LossyScale shows what the ancestors contribute. For a wanted
        // scale of 6 under a parent scaled by 2, it reads 2 and the local scale becomes 3.
        SetLocalScale(Vector3::one);
        SetLocalScale(DivideOrZero(scale, LossyScale()));
    }
    OnReparented(keepWorldPose);

    // Sent before activity is refreshed, so components that wake only through this move do not get
    // it.
    object.NotifyAwoken(&Component::OnParentChanged, true);
    object.RefreshActivity();
    for (Transform* changed : {oldParent, parent}) {
        if (changed) changed->GetSceneObject().NotifyAwoken(&Component::OnChildrenChanged, false);
    }
}

// Depends on parent_ and isTemplate_ as they stand: Unlink must call it before clearing the
// parent, Link after setting it.
std::vector<Transform*>& Transform::Siblings() const {
    if (parent_) return parent_->children_;
    return GetSceneObject().isTemplate_ ? Scene::Get().templateRoots_ : Scene::Get().roots_;
}

void Transform::Link(Transform* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    NoteHierarchyChanged();
}

// From the back, where the youngest are: those are the ones that usually move or go.
void Transform::Unlink() {
    std::vector<Transform*>& siblings = Siblings();
    const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base lies one past its element, hence the step on before converting.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
    parent_ = nullptr;
    NoteHierarchyChanged();
}

void Transform::TakeOver(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    poseVersion_ = old.poseVersion_;
    parent_ = old.parent_;
    // Done while the old transform still lists its children, so that they are marked too and
    // recompute under the new one.
    old.MarkMoved();
    children_ = std::exchange(old.children_, {});
    for (Transform* child : children_) child->parent_ = this;
    // Swapped in place, which keeps the sibling index. It needs parent_ to be set already, as that
    // selects the list.
    std::ranges::replace(Siblings(), &old, this);
    NoteHierarchyChanged();
    Supersede(old);
}

// A transform goes only together with its object, which cannot do without one.
bool Transform::CanBeDestroyedAlone() const {
    return GetSceneObject().IsDying();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("'{}' has no child {}", Name(), index);
    return *children_[index];
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* child : children_) {
        // When the first child of that name lacks the rest of the path, the next one of the same
        // name is tried.
        if (Transform* found = child->Name() == path.substr(0, slash) ? child->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

// Begins with the root's own name, which Find, called on that root, does not expect.
std::string Transform::Path() const {
    return parent_ ? parent_->Path() + "/" + Name() : Name();
}

void Transform::DetachChildren() {
    // Goes over a copy, as SetParent edits children_. Its notices may also move or destroy
    // children still to come, hence the test on each.
    for (Transform* child : std::vector(children_)) {
        if (child->parent_ == this && !child->GetSceneObject().IsDying()) child->SetParent(nullptr);
    }
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    // A destroyed transform may have left its list, and its index would then lie past the end.
    if (!IsAlive()) return;
    std::vector<Transform*>& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1, current = SiblingIndex();
    if (index < 0 || index > last) index = last;
    if (index == current) return;
    // The index is the final place, counted after removal: moving A to 2 in A, B, C first leaves
    // B, C and then gives B, C, A.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
    NoteHierarchyChanged();
    if (parent_) parent_->GetSceneObject().NotifyAwoken(&Component::OnChildrenChanged, false);
}

}  // namespace Engine
