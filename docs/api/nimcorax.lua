---@meta
-- What the native side offers the scripts, for editors that complete and check Lua code from annotations.
-- Written from the classes' declarations by `cmake --build --preset release --target api-reference`; do not edit it by hand.

Engine = {}
Framework = {}
Framework.Download = {}
Framework.HotUpdate = {}
RuntimeConsole = {}
Velk = {}
Velk.CharacterCombine = {}
Velk.Cutscene = {}
Velk.Fashion = {}
Velk.Guide = {}
Velk.Languages = {}
Velk.Parkour = {}

--- Settings that a camera and the scripts hold together.
---@class Cameras.FollowArg
---@field dist number
---@field focusPos Engine.Vector3 # copy
---@field fov number
---@field pitchAngle number
---@field yawAngle number
local Cameras_FollowArg = {}

---@param other Cameras.FollowArg
function Cameras_FollowArg:Copy(other) end

--- Within 0.01 in every number. Angles a full turn apart differ.
---@param other Cameras.FollowArg
---@return boolean
function Cameras_FollowArg:IsEqual(other) end

---@param x number
---@param y number
---@param z number
function Cameras_FollowArg:SetFocusPos(x, y, z) end

--- Eases the camera on its object from `curArg` to `toArg` in the late update, and shakes it. At rest it writes
--- nothing, so that other code may move the camera.
---@class Cameras.FollowCamera : Engine.Component
---@field curArg Cameras.FollowArg? # live read-only
---@field shaker Cameras.Shaker? # live read-only
---@field toArg Cameras.FollowArg? # live read-only
local Cameras_FollowCamera = {}

--- Jumps to `toArg`.
function Cameras_FollowCamera:ApplyDirectly() end

--- Makes the offsets of a camera shake, one for each step.
---@class Cameras.Shaker
---@field offset Engine.Vector3 # copy read-only
local Cameras_Shaker = {}

--- Ends the shake; the done flag goes only if the shaker clears it.
function Cameras_Shaker:Clear() end

--- Its right and up axes are the directions of all modes but Sphere.
---@param transform Engine.Transform?
function Cameras_Shaker:SetCameraTransform(transform) end

--- The magnitude shrinks by `decreaseRate` in each step, however long the frame, until it is 0.05 or less; a rate
--- below zero makes it grow as far as a finite number goes. Raises, changing nothing, for a magnitude or a rate
--- that is not finite.
---@param lifeTime number
---@param magnitude number
---@param mode Framework.ShakeMode
---@param decreaseRate number
function Cameras_Shaker:Shake(lifeTime, magnitude, mode, decreaseRate) end

function Cameras_Shaker:StepOffset() end

--- Stays true past the end for as long as the done flag stays.
---@return boolean
function Cameras_Shaker:isShaking() end

--- Where text stands in its box: the row, then the column.
---@enum Engine.Alignment
Engine.Alignment = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

--- An asset: tracks and events over a stretch of time (docs/animation.md). It does not change once it has been played.
---@class Engine.AnimationClip : Engine.Object
---@field events Engine.AnimationEvent[] # copy read-only
---@field frameRate number # read-only new: 30
---@field length number # read-only new: 0 Seconds.
---@field loop boolean # read-only new: false
Engine.AnimationClip = {}

--- A cubic curve through keys. Without keys it is 0 everywhere.
---@class Engine.AnimationCurve
---@field keys Engine.Keyframe[] # copy In order of time.
---@field postWrapMode Engine.CurveWrap # new: Engine.CurveWrap.Clamp
---@field preWrapMode Engine.CurveWrap # new: Engine.CurveWrap.Clamp
---@overload fun(keys: Engine.Keyframe[]): Engine.AnimationCurve
Engine.AnimationCurve = {}

---@param startTime number
---@param startValue number
---@param endTime number
---@param endValue number
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.EaseInOut(startTime, startValue, endTime, endValue) end

--- A time that is not a number gives the first key's value.
---@param time number
---@return number
function Engine.AnimationCurve:Evaluate(time) end

---@param startTime number
---@param startValue number
---@param endTime number
---@param endValue number
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.Linear(startTime, startValue, endTime, endValue) end

---@param keys Engine.Keyframe[]
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.New(keys) end

--- A marked moment of a clip. When playback passes it, the named message `functionName` goes to the components of
--- the animated object, with this record as its argument; a component hears it by declaring a message of that name
--- whose method takes the record.
---@class Engine.AnimationEvent
---@field floatParameter number # new: 0
---@field functionName string
---@field intParameter integer # new: 0
---@field objectParameter Engine.Object? # live
---@field stringParameter string
---@field time number # new: 0 Seconds from the clip's start.
Engine.AnimationEvent = {}

--- A component that plays clips on its object and the descendants. While it is enabled it is stepped once a frame, in
--- game time, between the updates and the late updates.
---@class Engine.AnimationPlayer : Engine.Component
---@field speed number # new: 1 Clips do not run backwards: below 0 they stand still.
Engine.AnimationPlayer = {}

--- Plays `seconds` on at once; with 0 it only shows the present pose. Does nothing from within its own notices.
---@param seconds number
function Engine.AnimationPlayer:Advance(seconds) end

--- Plays the states of a controller. There is one layer, number 0. While the animator is disabled it keeps its place.
--- Without a controller it does nothing; a parameter that the controller lacks reads 0, and is warned of once.
---@class Engine.Animator : Engine.AnimationPlayer
---@field applyRootMotion boolean # new: false Whether root motion that no state behaviour takes is added to the transform.
---@field controller Engine.AnimatorController? # live
---@field currentClip Engine.AnimationClip? # live read-only Null for a state without a clip.
---@field currentState Engine.AnimatorStateInfo # copy read-only During a cross-fade, the current state is the one being left.
---@field deltaPosition Engine.Vector3 # copy read-only The root motion of the last step, in the world.
---@field enteringClip Engine.AnimationClip? # live read-only The clip being faded in; null outside a cross-fade.
---@field isInTransition boolean # read-only
Engine.Animator = {}

---@param state string
---@param seconds number
---@param normalizedTime? number # default 0
---@return boolean
function Engine.Animator:CrossFade(state, seconds, normalizedTime) end

---@param key string
---@return boolean
---@overload fun(self: Engine.Animator, key: integer): boolean
function Engine.Animator:GetBool(key) end

---@param key string
---@return number
---@overload fun(self: Engine.Animator, key: integer): number
function Engine.Animator:GetFloat(key) end

---@param key string
---@return integer
---@overload fun(self: Engine.Animator, key: integer): integer
function Engine.Animator:GetInteger(key) end

---@param parameter string
---@return integer
function Engine.Animator.IdOf(parameter) end

--- Both take effect in the animator's next step. For an unknown state they warn and return false.
---@param state string
---@param normalizedTime? number # default 0
---@return boolean
function Engine.Animator:Play(state, normalizedTime) end

---@param key string
---@overload fun(self: Engine.Animator, key: integer)
function Engine.Animator:ResetTrigger(key) end

---@param key string
---@param value boolean
---@overload fun(self: Engine.Animator, key: integer, value: boolean)
function Engine.Animator:SetBool(key, value) end

---@param key string
---@param value number
---@overload fun(self: Engine.Animator, key: integer, value: number)
function Engine.Animator:SetFloat(key, value) end

---@param key string
---@param value integer
---@overload fun(self: Engine.Animator, key: integer, value: integer)
function Engine.Animator:SetInteger(key, value) end

---@param key string
---@overload fun(self: Engine.Animator, key: integer)
function Engine.Animator:SetTrigger(key) end

--- An asset: the state machine that an Animator follows (docs/animation.md). It does not change once it is in use.
---@class Engine.AnimatorController : Engine.Object
---@field clips (Engine.AnimationClip?)[] # copy read-only Each once.
Engine.AnimatorController = {}

--- Where an animator stands in one state.
---@class Engine.AnimatorStateInfo
---@field length number # read-only new: 0 Seconds.
---@field loop boolean # read-only new: false
---@field name string # read-only
---@field normalizedTime number # read-only new: 0 1 for each time that the state's clip has played through.
Engine.AnimatorStateInfo = {}

--- The running application as the host system sees it. Main thread only, but for Quit and Post.
---@class Engine.Application
---@field dataPath string # read-only
---@field isDebugBuild boolean # read-only
---@field isHeadless boolean # read-only
---@field keepAwake boolean
---@field persistentDataPath string # read-only
---@field targetFrameRate integer # 0 or less: the default.
Engine.Application = {}

--- Ends the client after the current frame. The first code given is the exit status.
---@param code? integer # default 0
function Engine.Application.Quit(code) end

--- A loaded bundle. Its assets may refer to those of any other bundle that is loaded when they are first used. It keeps
--- what was loaded from it until it is unloaded, and then tests as absent. One file may be loaded more than once.
---
--- An asset's name may leave out its folders and its ending. A nil class stands for any. An asset that is missing,
--- or that does not decode, gives nil; the second is logged.
---@class Engine.AssetBundle : Engine.Object
Engine.AssetBundle = {}

---@param name string
---@return boolean
function Engine.AssetBundle:Contains(name) end

---@return string[] # copy
function Engine.AssetBundle:GetAllAssetNames() end

---@return (Engine.AssetBundle?)[] # copy
function Engine.AssetBundle.GetAllLoaded() end

---@generic T : Engine.Object
---@param type T?
---@return T[] # copy
function Engine.AssetBundle:LoadAllAssets(type) end

---@generic T : Engine.AssetRequest
---@param type T?
---@return T? # live
function Engine.AssetBundle:LoadAllAssetsAsync(type) end

---@generic T : Engine.Object
---@param name string
---@param type T?
---@return T? # live
function Engine.AssetBundle:LoadAsset(name, type) end

--- These give nothing if the bundle is unloaded before their turn.
---@generic T : Engine.AssetRequest
---@param name string
---@param type T?
---@return T? # live
function Engine.AssetBundle:LoadAssetAsync(name, type) end

--- From a plain path, or a "file://" or "jar:file://" address.
---@param address string
---@return Engine.AssetBundle? # live
function Engine.AssetBundle.LoadFromFile(address) end

---@param address string
---@return Engine.AssetRequest? # live
function Engine.AssetBundle.LoadFromFileAsync(address) end

--- Bad bytes are logged and give null.
---@param bytes string
---@return Engine.AssetBundle? # live
function Engine.AssetBundle.LoadFromMemory(bytes) end

--- Without `destroyLoaded`, what was loaded from the bundle lives on until nothing refers to it.
---@param destroyLoaded boolean
function Engine.AssetBundle:Unload(destroyLoaded) end

--- Every bundle of a content version, by file name. A bundle that is not listed has no dependencies and a zero hash.
---@class Engine.AssetBundleManifest : Engine.Object
Engine.AssetBundleManifest = {}

--- Both are sorted by name.
---@return string[] # copy
function Engine.AssetBundleManifest:GetAllAssetBundles() end

---@return string[] # copy
function Engine.AssetBundleManifest:GetAllAssetBundlesWithVariant() end

--- Each once, the nearest first, and never the bundle itself.
---@param bundle string
---@return string[] # copy
function Engine.AssetBundleManifest:GetAllDependencies(bundle) end

---@param bundle string
---@return Engine.Hash128 # copy
function Engine.AssetBundleManifest:GetAssetBundleHash(bundle) end

---@param bundle string
---@return string[] # copy
function Engine.AssetBundleManifest:GetDirectDependencies(bundle) end

--- Work that runs at the start of the next frame, whether or not anyone waits for it.
---@class Engine.AssetRequest : Engine.AsyncOperation
---@field allAssets (Engine.Object?)[] # copy read-only
---@field asset Engine.Object? # live read-only The first result; null when there is none, or not yet.
---@field error string? # read-only
Engine.AssetRequest = {}

--- Work that takes frames. Awaiting it (by shared_ptr) polls it once a frame, and does not wait if it is done.
---@class Engine.AsyncOperation
---@field isDone boolean # read-only
---@field progress number # read-only From 0 to 1.
Engine.AsyncOperation = {}

--- A sound file as an asset. Its audio data is decoded on demand, whole, on another thread.
---@class Engine.AudioClip : Engine.Object
---@field length number # read-only new: 0 In seconds.
---@field loadState Engine.AudioLoadState # read-only A failure is logged when this first reports it.
Engine.AudioClip = {}

--- Starts the decoding, unless it has been started.
function Engine.AudioClip:LoadAudioData() end

--- The point from which 3D events are heard.
---@class Engine.AudioEventListener : Engine.Component
Engine.AudioEventListener = {}

--- How far a clip's samples have loaded.
---@enum Engine.AudioLoadState
Engine.AudioLoadState = {
    NotLoaded = 0,
    Loading = 1,
    Loaded = 2,
    Failed = 3,
}

--- Plays one clip at a time, the same wherever its object is. Switching it off stops it.
---@class Engine.AudioSource : Engine.Component
---@field clip Engine.AudioClip? # live
---@field isPlaying boolean # read-only True while muted; false while paused and once the clip has ended.
---@field loop boolean
---@field mute boolean
---@field playOnAwake boolean # new: false
---@field time number # read-only Seconds into the clip.
---@field volume number # new: 1 From 0 to 1.
Engine.AudioSource = {}

function Engine.AudioSource:Pause() end

--- Goes on after a pause, and otherwise starts from the beginning. A clip whose data is not loaded counts as
--- playing at once, and is heard when it is.
function Engine.AudioSource:Play() end

function Engine.AudioSource:Stop() end

--- The binding layer's own services, on which its scripts build loading, printing and routines: a game uses
--- `require`, `print` and `Engine.Routine` instead.
---@class Engine.Binding
Engine.Binding = {}

--- Calls `step()` once, in the next frame.
---@param step (fun())?
function Engine.Binding.AfterFrame(step) end

--- Calls `step()` once so many seconds of real time have passed.
---@param seconds number
---@param step (fun())?
function Engine.Binding.AfterRealSeconds(seconds, step) end

--- Calls `step()` once the game's time has moved on by so many seconds.
---@param seconds number
---@param step (fun())?
function Engine.Binding.AfterSeconds(seconds, step) end

--- Calls `step()` once, at the end of this frame.
---@param step (fun())?
function Engine.Binding.AtEndOfFrame(step) end

---@return boolean
function Engine.Binding.FromBundles() end

---@param name string
---@return function?
function Engine.Binding.LoadScript(name) end

---@param name string
---@return string
function Engine.Binding.PlacesTried(name) end

---@param text string
function Engine.Binding.Print(text) end

---@param message string
---@param stack string
function Engine.Binding.ReportError(message, stack) end

---@param text string
function Engine.Binding.Warn(text) end

--- An axis-aligned box.
---@class Engine.Bounds
---@field center Engine.Vector3 # copy
---@field extents Engine.Vector3 # copy read-only
---@field max Engine.Vector3 # copy read-only
---@field min Engine.Vector3 # copy read-only
---@field size Engine.Vector3 # copy
---@overload fun(center: Engine.Vector3, size: Engine.Vector3): Engine.Bounds
Engine.Bounds = {}

---@param point Engine.Vector3
---@return boolean
function Engine.Bounds:Contains(point) end

---@param center Engine.Vector3
---@param size Engine.Vector3
---@return Engine.Bounds # copy
function Engine.Bounds.New(center, size) end

--- A box around the collider's centre, `size` across in its transform's space.
---@class Engine.BoxCollider : Engine.Collider
---@field size Engine.Vector3 # copy
Engine.BoxCollider = {}

--- A control that raises `onClick` when it is clicked, or when Return is pressed while it is selected.
---@class Engine.Button : Engine.Control
---@field onClick Engine.NativeEvent|fun() # event `onClick()`, at each click.
Engine.Button = {}

--- Draws the scene as seen along its transform's forward direction.
---
--- Screen points are pixels of the target from its bottom left, viewport points run from 0 to 1; the z of both is the
--- distance in front of the camera.
---@class Engine.Camera : Engine.Component
---@field all (Engine.Camera?)[] # copy read-only The enabled cameras, in the order in which they were enabled.
---@field aspect number
---@field backgroundColor Engine.Color # copy
---@field cameraToWorldMatrix Engine.Matrix4x4 # copy read-only
---@field clearMode Engine.ClearMode
---@field cullingMask integer
---@field current Engine.Camera? # live read-only The camera that is rendering, or null.
---@field depth number
---@field farClipPlane number
---@field fieldOfView number
---@field invertCulling boolean
---@field main Engine.Camera? # live read-only The first enabled camera whose object is tagged "MainCamera", or null.
---@field nearClipPlane number
---@field orthographic boolean
---@field orthographicSize number
---@field pixelHeight integer # read-only
---@field pixelWidth integer # read-only
---@field projectionMatrix Engine.Matrix4x4 # copy
---@field rendersDepthTexture boolean
---@field targetTexture Engine.RenderTexture? # live
---@field worldToCameraMatrix Engine.Matrix4x4 # copy
Engine.Camera = {}

--- Takes the settings and the pose of `other`.
---@param other Engine.Camera
function Engine.Camera:CopyFrom(other) end

--- Draws now, enabled or not. Raises if this camera is already rendering.
function Engine.Camera:Render() end

---@param screen Engine.Vector2
---@return Engine.Ray # copy
---@overload fun(self: Engine.Camera, screen: Engine.Vector3): Engine.Ray
function Engine.Camera:ScreenPointToRay(screen) end

---@param screen Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ScreenToViewportPoint(screen) end

---@param screen Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ScreenToWorldPoint(screen) end

--- Draws renderers with `shader` in place of their own; null ends that. With a `tag`, only those are drawn whose
--- shader has the same value for it as `shader` has, or any value if that is "*".
---@param shader Engine.Shader?
---@param tag? string # default ""
function Engine.Camera:SetReplacementShader(shader, tag) end

--- Both start on the near plane.
---@param viewport Engine.Vector2
---@return Engine.Ray # copy
function Engine.Camera:ViewportPointToRay(viewport) end

---@param viewport Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ViewportToScreenPoint(viewport) end

---@param viewport Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ViewportToWorldPoint(viewport) end

---@param world Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:WorldToScreenPoint(world) end

---@param world Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:WorldToViewportPoint(world) end

--- Draws the graphics on and below its object, in the order of the hierarchy. A root canvas in one of the two screen
--- modes sizes and places its own rectangle; a nested canvas takes mode, camera and scale from its root.
---@class Engine.Canvas : Engine.Component
---@field overrideSorting boolean # new: false For a nested canvas. It also escapes the masks above it.
---@field pixelPerfect boolean # new: false
---@field planeDistance number # new: 100 From the camera, in camera mode.
---@field renderMode Engine.RenderMode # new: Engine.RenderMode.Overlay In camera mode, a canvas without a camera acts as an overlay.
---@field rootCanvas Engine.Canvas # live read-only
---@field scaleFactor number # new: 1 The pixels in one canvas unit. An enabled CanvasScaler on the root takes the place of the value that is set.
---@field sortingOrder integer # new: 0 Higher orders are drawn later, and hit first.
---@field worldCamera Engine.Camera? # live The camera setting, whatever the mode.
Engine.Canvas = {}

function Engine.Canvas.RebuildAll() end

--- Settings for everything on and below its object, while it is enabled. Nested groups all apply.
---@class Engine.CanvasGroup : Engine.Component
---@field alpha number # new: 1
---@field blocksRaycasts boolean # new: true False lets pointers pass through.
---@field interactable boolean # new: true False makes the controls ignore input.
Engine.CanvasGroup = {}

--- Scales the root canvas on its object with the screen, so that a layout made for one resolution suits others.
---@class Engine.CanvasScaler : Engine.Component
---@field match number # new: 0 0 keeps the reference width, 1 the reference height; values between blend the two scales.
---@field referenceResolution Engine.Vector2 # copy
Engine.CanvasScaler = {}

--- Along the transform's y axis.
---@class Engine.CapsuleCollider : Engine.Collider
---@field height number # new: 2 From tip to tip.
---@field radius number # new: 0.5
Engine.CapsuleCollider = {}

--- An upright capsule that walks: it is moved by Move only, and slides along what is in its way. It sets off triggers
--- without a rigid body, and has no gravity of its own.
---@class Engine.CharacterCapsule : Engine.CapsuleCollider
---@field isGrounded boolean # read-only Whether the last move left it standing on something.
---@field slopeLimit number # new: 45 The steepest ground that it walks up, in degrees.
---@field stepOffset number # new: 0.3 The highest step that it climbs.
---@field velocity Engine.Vector3 # copy read-only How far the last move really went, over that frame's time.
Engine.CharacterCapsule = {}

--- Moves the object by `motion`, in the world, as far as solid colliders other than its own and its children's
--- allow. Does nothing while the capsule is not enabled; raises for a motion that is not finite.
---@param motion Engine.Vector3
function Engine.CharacterCapsule:Move(motion) end

---@param x number
---@param y number
---@param z number
function Engine.CharacterCapsule:SetCenter(x, y, z) end

--- What a camera clears before it draws: colour and depth, depth alone, or nothing.
---@enum Engine.ClearMode
Engine.ClearMode = {
    SolidColor = 0,
    Depth = 1,
    Nothing = 2,
}

--- A volume that rays hit and bodies run into, while it is enabled. Its measures are in its transform's space.
---@class Engine.Collider : Engine.Component
---@field attachedBody Engine.RigidBody? # live read-only The nearest rigid body on its object or above; null for a piece of scenery.
---@field bounds Engine.Bounds # copy read-only
---@field center Engine.Vector3 # copy
---@field isTrigger boolean # new: false A trigger stops nothing; it reports what enters and leaves it, to the trigger notices of the components of both objects (`OnTriggerEnter`, `OnTriggerExit`).
Engine.Collider = {}

--- A contact between two solid colliders, as one of them sees it.
---@class Engine.Collision
---@field collider Engine.Collider? # live read-only The other one.
---@field contacts Engine.ContactPoint[] # copy read-only Empty when the contact has ended.
---@field gameObject Engine.SceneObject? # live read-only
---@field relativeVelocity Engine.Vector3 # copy read-only The other's, seen from this one, just before they met.
---@field transform Engine.Transform? # live read-only
Engine.Collision = {}

--- Channels run from 0 to 1; alpha is not premultiplied.
---@class Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
---@field a number # new: 1
---@field b number # new: 0
---@field black Engine.Color # constant RGBA(0, 0, 0, 1)
---@field clear Engine.Color # constant RGBA(0, 0, 0, 0)
---@field g number # new: 0
---@field r number # new: 0
---@field white Engine.Color # constant RGBA(1, 1, 1, 1)
---@overload fun(r: number, g: number, b: number, a?: number): Engine.Color
Engine.Color = {}

---@param from Engine.Color
---@param to Engine.Color
---@param t number
---@return Engine.Color # copy
function Engine.Color.Lerp(from, to, t) end

---@param r number
---@param g number
---@param b number
---@param a? number # default 1
---@return Engine.Color # copy
function Engine.Color.New(r, g, b, a) end

---@param text string
---@return Engine.Color? # copy
function Engine.Color.Parse(text) end

--- A colour at a place from 0 to 1 along a gradient.
---@class Engine.ColorKey
---@field color Engine.Color # copy
---@field time number # new: 0
---@overload fun(time: number, color: Engine.Color): Engine.ColorKey
Engine.ColorKey = {}

---@param time number
---@param color Engine.Color
---@return Engine.ColorKey # copy
function Engine.ColorKey.New(time, color) end

--- A piece of behaviour on a scene object, added with the object's `AddComponent`. It is attached only after its
--- constructor has run, so its set-up belongs in `Awake`. Every notice is guarded: an error is logged and ends that
--- notice only.
---@class Engine.Component : Engine.Object
---@field enabled boolean # new: true
---@field gameObject Engine.SceneObject # live read-only
---@field isActiveAndEnabled boolean # read-only True from OnEnable until OnDisable.
---@field transform Engine.Transform # live read-only
Engine.Component = {}

---@param message string
---@param argument any
function Engine.Component:BroadcastMessage(message, argument) end

---@generic T : Engine.Component
---@param type T
---@return T? # live
function Engine.Component:GetComponent(type) end

---@generic T : Engine.Component
---@param type T
---@param includeInactive? boolean # default false
---@return T? # live
function Engine.Component:GetComponentInChildren(type, includeInactive) end

---@generic T : Engine.Component
---@param type T
---@return T? # live
function Engine.Component:GetComponentInParent(type) end

---@generic T : Engine.Component
---@param type T
---@return T[] # copy
function Engine.Component:GetComponents(type) end

---@generic T : Engine.Component
---@param type T
---@param includeInactive? boolean # default false
---@return T[] # copy
function Engine.Component:GetComponentsInChildren(type, includeInactive) end

---@param message string
---@param argument any
function Engine.Component:SendMessage(message, argument) end

--- One point where two colliders touch.
---@class Engine.ContactPoint
---@field normal Engine.Vector3 # copy read-only Away from the other collider.
---@field point Engine.Vector3 # copy read-only
Engine.ContactPoint = {}

--- Sizes its object's rectangle to what the object's content asks for, along each axis that it fits: the least or
--- the preferred size that the components of the object with a say in it (a text, an image, a layout group) give.
---@class Engine.ContentSizeFitter : Engine.Component
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

--- What the controls share: they can be switched off, and tint a graphic while they are pressed or switched off.
--- Their events are raised at once, inside the setters too, and only when the value changes.
---@class Engine.Control : Engine.Component
---@field disabledTint Engine.Color # copy
---@field interactable boolean # new: true
---@field pressedTint Engine.Color # copy
---@field targetGraphic Engine.Graphic? # live The graphic that is tinted; the one on the control's own object while no other is set.
Engine.Control = {}

--- Moves, turns and scales its object from the local pose that it had when it was first shown.
---@class Engine.CurveAnimation : Engine.EffectAnimation
---@field angles Engine.Vector3 # copy
---@field offset Engine.Vector3 # copy
---@field scale Engine.Vector3 # copy
Engine.CurveAnimation = {}

--- What a curve does outside its keys.
---@enum Engine.CurveWrap
Engine.CurveWrap = {
    Clamp = 0,
    Loop = 1,
    PingPong = 2,
}

--- The engine's console log. Of its lines, only errors and exceptions that the main thread writes also reach the
--- general log file, nimcorax.log. Any thread may write to it; the client's log listeners hear what the main thread
--- writes.
---@class Engine.Debug
Engine.Debug = {}

--- A line of the console log only. `Framework.CLogger.Log` also writes it to the log file, in a debug build,
--- and `Framework.CLogger.ForceLog` always does.
---@param message any
function Engine.Debug.Log(message) end

--- An error of the console log, with the caller's stack, which also reaches nimcorax.log when the main
--- thread writes it.
---@param message any
function Engine.Debug.LogError(message) end

--- A warning of the console log only. `Framework.CLogger.LogWarn` also writes it to the log file, in a debug
--- build.
---@param message any
function Engine.Debug.LogWarning(message) end

--- Picks one of a list of texts. A click opens a copy of `listTemplate`, an inactive child in which one toggle with a
--- text stands for every item. Only a click on an item selects it: its toggle merely shows the tick.
---@class Engine.Dropdown : Engine.Control
---@field captionText Engine.Text? # live Shows the selected option.
---@field isOpen boolean # read-only
---@field listTemplate Engine.RectTransform? # live
---@field onValueChanged Engine.NativeEvent|fun(index: integer) # event `onValueChanged(index: integer)`, with the chosen option, counted from 0.
---@field options string[] # copy
---@field value integer # new: 0 The index of the selected option.
Engine.Dropdown = {}

---@param options string[]
function Engine.Dropdown:AddOptions(options) end

function Engine.Dropdown:ClearOptions() end

function Engine.Dropdown:Hide() end

--- Opens the list beside its template, so below the dropdown's object. Raises without a usable template.
function Engine.Dropdown:Show() end

--- How a tween's progress runs over its time: evenly, or starting or ending slowly, or overshooting (`Back`).
---@enum Engine.Ease
Engine.Ease = {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InBack = 7,
    OutBack = 8,
}

--- A small animation of an effect that needs no clip: it follows a curve over game time.
---@class Engine.EffectAnimation : Engine.Component
---@field curve Engine.AnimationCurve # copy The progress, over 0 to 1.
---@field delay number # new: 0
---@field duration number # new: 1
---@field loop boolean # new: false
Engine.EffectAnimation = {}

--- Goes back to the beginning, as for an effect that is used again.
function Engine.EffectAnimation:Restart() end

--- Turns touches, mouse buttons and Return into pointer events for the UI. Without an enabled one in the scene,
--- the UI hears no input.
---@class Engine.EventSystem : Engine.Component
---@field current Engine.EventSystem? # live read-only The one that was enabled first; null when there is none.
---@field dragThreshold number # new: 10 In pixels.
---@field selected Engine.SceneObject? # live
Engine.EventSystem = {}

--- Whether a raycast target lies under a finger, which counts up to and including the frame in which it lifts.
---@param pointerId? integer # default -1
---@return boolean
function Engine.EventSystem:IsPointerOverUi(pointerId) end

--- How a filled `Engine.Image` grows with its fill amount: across, upwards, or round its centre.
---@enum Engine.FillMethod
Engine.FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial = 2,
}

--- How a texture is sampled between its pixels: the nearest, blended, or blended between mipmaps too.
---@enum Engine.FilterMode
Engine.FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

--- How a size fitter sizes an axis: not at all, to the least size, or to the preferred size.
---@enum Engine.FitMode
Engine.FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

--- How fog thickens with distance: linearly between its start and end, or exponentially with its density.
---@enum Engine.FogMode
Engine.FogMode = {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

--- Ties its object to a target without making it the target's child, so that a pooled effect can follow a character
--- and still outlive it. Without a target the object stays where it is.
---@class Engine.FollowConstraint : Engine.Component
---@field followRotation boolean # new: false
---@field offset Engine.Vector3 # copy Along the target's axes when its rotation is followed, or else along the world's.
---@field target Engine.Transform? # live
Engine.FollowConstraint = {}

--- A font asset, whose texture fills with glyphs as texts use them. A text whose glyphs could never all fit in it, such
--- as thousands of distinct characters drawn large, is drawn without them, and leaves the room to the other texts.
--- Texts that went without glyphs because others held the room get theirs once a large text of the font is hidden or
--- destroyed.
---@class Engine.Font : Engine.Object
---@field default Engine.Font? # live read-only The built-in font, with Latin and Chinese glyphs. Null, after one logged error, when its file is missing.
---@field nominalSize integer # read-only The size that the font is meant for. Texts draw it at any size.
---@field texture Engine.Texture2D # live read-only With every glyph generated so far.
Engine.Font = {}

--- Bit flags: `Bold | Italic` is `BoldAndItalic`.
---@enum Engine.FontStyle
Engine.FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
}

--- Colours along a line from 0 to 1; white without keys.
---@class Engine.Gradient
---@field keys Engine.ColorKey[] # copy In order of time; those given out of order are put in it.
---@overload fun(keys: Engine.ColorKey[]): Engine.Gradient
Engine.Gradient = {}

--- Blends the keys on either side of `time`: before the first, its colour, and after the last, the last one's.
---@param time number
---@return Engine.Color # copy
function Engine.Gradient:Evaluate(time) end

---@param keys Engine.ColorKey[]
---@return Engine.Gradient # copy
function Engine.Gradient.New(keys) end

--- Something that a canvas draws and pointers can hit; by itself, a rectangle of one colour. An object shows only its
--- first enabled graphic. Masks above it always apply.
---@class Engine.Graphic : Engine.Component
---@field canvas Engine.Canvas? # live read-only The nearest canvas; null outside any.
---@field color Engine.Color # copy
---@field mainTexture Engine.Texture? # live read-only Null for plain white.
---@field material Engine.Material? # live Null while the graphic uses the default UI shader.
---@field raycastTarget boolean # new: true
---@field rectTransform Engine.RectTransform # live read-only The object is given a RectTransform if it has none yet.
---@field rendererAlpha number
Engine.Graphic = {}

function Engine.Graphic:SetAllDirty() end

function Engine.Graphic:SetLayoutDirty() end

function Engine.Graphic:SetMaterialDirty() end

function Engine.Graphic:SetVerticesDirty() end

--- Lets pointers hit the graphics of the canvas on its object. A nested canvas needs a raycaster of its own.
---@class Engine.GraphicRaycaster : Engine.Component
Engine.GraphicRaycaster = {}

--- The graphics that accept a screen point, front-most first. A graphic is hit in all of its rectangle, whatever
--- it draws there.
---@param screenPoint Engine.Vector2
---@return Engine.RaycastResult[] # copy
function Engine.GraphicRaycaster:Raycast(screenPoint) end

--- Drawing by hand, outside a camera's pass over the scene.
---@class Engine.Graphics
---@field activeTarget Engine.RenderTexture? # live
---@field drawCalls integer # read-only
Engine.Graphics = {}

---@param source Engine.Texture
---@param destination Engine.RenderTexture?
---@param material Engine.Material?
function Engine.Graphics.Blit(source, destination, material) end

--- Drawing in the frame's GUI pass, from a component's `OnGUI` or a listener of `Engine.GuiEvent`: over everything
--- else, in the order of the calls.
---@class Engine.Gui
---@field tint Engine.Color # copy
Engine.Gui = {}

---@param area Engine.Rect
---@param texture Engine.Texture
function Engine.Gui.DrawTexture(area, texture) end

--- The device's turning, in radians a second about its own axes; zero while it is not `enabled`.
---@class Engine.Gyroscope
---@field enabled boolean # new: true
---@field rotationRate Engine.Vector3 # copy read-only Radians per second about the device's axes; zero while the gyroscope is switched off.
Engine.Gyroscope = {}

---@return number
---@return number
---@return number
function Engine.Gyroscope:GetRotationRateUnbiasedXYZ() end

--- The version of a bundle: the MD5 digest of its file. The default is all zeros, which is no version.
---@class Engine.Hash128
---@field isValid boolean # read-only
Engine.Hash128 = {}

--- 32 lower-case hexadecimal digits.
---@return string
function Engine.Hash128:ToString() end

--- Whether a line too long for its box wraps onto the next or runs on past the edge.
---@enum Engine.HorizontalOverflow
Engine.HorizontalOverflow = {
    Wrap = 0,
    Overflow = 1,
}

--- Shows a sprite; without one, a rectangle of its colour.
---@class Engine.Image : Engine.Graphic
---@field fillAmount number
---@field fillCenter boolean # new: true For sliced and tiled images.
---@field fillClockwise boolean
---@field fillMethod Engine.FillMethod
---@field fillOrigin integer
---@field imageType Engine.ImageType # new: Engine.ImageType.Simple
---@field overrideSprite Engine.Sprite? # live Shown in place of the sprite while it is set.
---@field preserveAspect boolean # new: false For simple and filled images.
---@field sprite Engine.Sprite? # live
Engine.Image = {}

--- Joins the anchors and takes the size of the shown sprite, if there is one.
function Engine.Image:SetNativeSize() end

function Engine.Image:SetUVRect() end

--- How an image shows its sprite: stretched, in nine slices that keep the borders, tiled, or filled in part.
---@enum Engine.ImageType
Engine.ImageType = {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
}

--- What the player does, frame by frame. Readings hold still for a whole frame. Main thread only.
---
--- The left mouse button is also finger 0, and the first touch is also the mouse and its left button, so code that
--- reads either works with both. Positions are pixels from the bottom left of the screen.
---@class Engine.Input
---@field acceleration Engine.Vector3 # copy read-only In units of gravity.
---@field gyro Engine.Gyroscope? # live read-only
---@field mousePosition Engine.Vector2 # copy read-only
---@field touchCount integer # read-only
---@field touches Engine.Touch[] # copy read-only In the order in which the fingers came down. A lifted finger is listed for one more frame.
---@field typedText string # read-only What was typed this frame, in UTF-8 and in order, with "\b" for each Backspace and "\n" for each Return.
Engine.Input = {}

--- "Mouse X" and "Mouse Y" (0.1 for each pixel moved), "Mouse ScrollWheel" (0.1 for each notch), "Horizontal" and
--- "Vertical" (-1, 0 or 1, from the arrow keys and W, A, S, D). Raises for another name.
---@param name string
---@return number
function Engine.Input.GetAxis(name) end

---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKey(key) end

---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyDown(key) end

---@param key Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyUp(key) end

--- Held, went down this frame, went up this frame. They raise for a button that does not exist.
---@param button integer
---@return boolean
function Engine.Input.GetMouseButton(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonUp(button) end

--- Counts from 0; raises when there is no such touch.
---@param index integer
---@return Engine.Touch # copy
function Engine.Input.GetTouch(index) end

--- One line of editable text. A click starts editing; Return, Escape or a press elsewhere ends it.
---@class Engine.InputField : Engine.Control
---@field characterLimit integer # new: 0 In code points; 0 or less is no limit.
---@field isEditing boolean # read-only
---@field onEndEdit Engine.NativeEvent|fun(text: string) # event `onEndEdit(text: string)`, with the text, when editing ends.
---@field onValueChanged Engine.NativeEvent|fun(text: string) # event `onValueChanged(text: string)`, with the whole new text, once for all that is typed in a frame.
---@field placeholder Engine.Graphic? # live Enabled while the text is empty.
---@field text string
---@field textComponent Engine.Text? # live Shows the text, without markup, from where the caret can be seen.
Engine.InputField = {}

function Engine.InputField:BeginEditing() end

--- Raises onEndEdit if the field was being edited.
function Engine.InputField:EndEditing() end

--- Hands out copies of its templates, and keeps those given back for the next time. The copies are its children.
---@class Engine.InstancePool : Engine.Component
---@field maxIdle integer # new: 64 For each template; further instances that come back are destroyed.
---@field poolName string
---@field templates (Engine.SceneObject?)[] # live view
Engine.InstancePool = {}

--- False, and nothing happens, for an object that is not one of this pool's instances in use. Raises, and nothing
--- happens, for an instance that the pool lies under; one that a notice puts the pool under raises, switched off
--- but still in use.
---@param instance Engine.Transform
---@return boolean
function Engine.InstancePool:Despawn(instance) end

--- The first pool of that name that has awoken; null when there is none.
---@param poolName string
---@return Engine.InstancePool? # live
function Engine.InstancePool.Find(poolName) end

--- Null when the pool has no template of that name, or when a notice destroyed the instance or gave it back.
---@param templateName string
---@param position? Engine.Vector3 # default Engine.Vector3(0, 0, 0)
---@param rotation? Engine.Quaternion # default Engine.Quaternion(0, 0, 0, 1)
---@return Engine.Transform? # live
function Engine.InstancePool:Spawn(templateName, position, rotation) end

--- The keys of a keyboard; a key that stands for a character has that character's code.
---@enum Engine.KeyCode
Engine.KeyCode = {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    Digit0 = 48,
    Digit1 = 49,
    Digit2 = 50,
    Digit3 = 51,
    Digit4 = 52,
    Digit5 = 53,
    Digit6 = 54,
    Digit7 = 55,
    Digit8 = 56,
    Digit9 = 57,
    A = 97,
    B = 98,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    G = 103,
    H = 104,
    I = 105,
    J = 106,
    K = 107,
    L = 108,
    M = 109,
    N = 110,
    O = 111,
    P = 112,
    Q = 113,
    R = 114,
    S = 115,
    T = 116,
    U = 117,
    V = 118,
    W = 119,
    X = 120,
    Y = 121,
    Z = 122,
    UpArrow = 128,
    DownArrow = 129,
    LeftArrow = 130,
    RightArrow = 131,
    Insert = 132,
    Home = 133,
    End = 134,
    PageUp = 135,
    PageDown = 136,
    F1 = 137,
    F2 = 138,
    F3 = 139,
    F4 = 140,
    F5 = 141,
    F6 = 142,
    F7 = 143,
    F8 = 144,
    F9 = 145,
    F10 = 146,
    F11 = 147,
    F12 = 148,
    LeftShift = 149,
    RightShift = 150,
    LeftControl = 151,
    RightControl = 152,
    LeftAlt = 153,
    RightAlt = 154,
}

--- A key of a curve: its value at a time, and the slopes by which it is reached and left.
---@class Engine.Keyframe
---@field inTangent number # new: 0 Value per second; an infinite one makes a step.
---@field outTangent number # new: 0
---@field time number # new: 0
---@field value number # new: 0
---@overload fun(time: number, value: number, inTangent?: number, outTangent?: number): Engine.Keyframe
Engine.Keyframe = {}

---@param time number
---@param value number
---@param inTangent? number # default 0
---@param outTangent? number # default 0
---@return Engine.Keyframe # copy
function Engine.Keyframe.New(time, value, inTangent, outTangent) end

--- One bit for each layer. Scripts see a number; content may also write a list of layer names.
---@class Engine.LayerMask
Engine.LayerMask = {}

---@param names string[]
---@return integer
function Engine.LayerMask.GetMask(names) end

---@param layer integer
---@return string
function Engine.LayerMask.LayerToName(layer) end

---@param name string
---@return integer
function Engine.LayerMask.NameToLayer(name) end

--- The sizes that the layout system works out for a rect transform, and a rebuild on demand.
---@class Engine.Layout
Engine.Layout = {}

---@param rect Engine.RectTransform
---@param axis integer
---@return number
function Engine.Layout.MinSize(rect, axis) end

---@param rect Engine.RectTransform
---@param axis integer
---@return number
function Engine.Layout.PreferredSize(rect, axis) end

---@param rect Engine.RectTransform
function Engine.Layout.RebuildNow(rect) end

--- Sizes given by hand, which take the place of those of the object's graphic. A negative one is left to the graphic.
---@class Engine.LayoutElement : Engine.Component
---@field minSize Engine.Vector2 # copy
---@field preferredSize Engine.Vector2 # copy
Engine.LayoutElement = {}

--- Shines along its transform's forward direction, or all round from its position. An object takes the four lights
--- that are strongest where it is.
---@class Engine.Light : Engine.Component
---@field color Engine.Color # copy
---@field cullingMask integer
---@field intensity number # new: 1
---@field kind Engine.LightType # new: Engine.LightType.Directional
---@field range number # new: 10 Where a point light has faded to nothing.
Engine.Light = {}

--- A light along one direction, like the sun, or all round from a point.
---@enum Engine.LightType
Engine.LightType = {
    Directional = 0,
    Point = 1,
}

--- The light and the fog of the whole scene.
---@class Engine.Lighting
---@field ambientLight Engine.Color # copy
---@field fog boolean
---@field fogColor Engine.Color # copy
---@field fogDensity number
---@field fogEnd number
---@field fogMode Engine.FogMode
---@field fogStart number # This and `fogEnd` are for linear fog, the density for the other modes.
---@field lightmaps (Engine.Texture?)[] # copy
Engine.Lighting = {}

--- Draws a strip through the points given, in the object's space or, with `useWorldSpace`, in the world's.
---@class Engine.LineRenderer : Engine.Renderer
---@field colorGradient Engine.Gradient # copy
---@field endWidth number
---@field positions Engine.Vector3[] # copy
---@field startWidth number
---@field useWorldSpace boolean # new: false
Engine.LineRenderer = {}

--- Whether a loaded scene takes the place of the loaded ones or joins them.
---@enum Engine.LoadSceneMode
Engine.LoadSceneMode = {
    Single = 0,
    Additive = 1,
}

--- The voice service that the client has in place of a vendor's: tests and tools make its members come, go and
--- speak, and `Velk.VoiceChatManager` hears them as it would hear a real room.
---@class Engine.LoopbackVoice
Engine.LoopbackVoice = {}

---@param room string
---@param user string
---@param team? integer # default 0
function Engine.LoopbackVoice.AddMember(room, user, team) end

function Engine.LoopbackVoice.Disconnect() end

---@param user string
function Engine.LoopbackVoice.RemoveMember(user) end

---@param user string
---@param clip Engine.AudioClip?
function Engine.LoopbackVoice.Speak(user, clip) end

--- Shows the graphics below its object only where the object's own graphic is not transparent, and lets pointers hit
--- them only inside its rectangle. It needs that graphic to be enabled.
---@class Engine.Mask : Engine.Component
---@field showMaskGraphic boolean # new: true
Engine.Mask = {}

--- A shader with values for its properties. A property that has not been set reads as the shader declares it, or else
--- as zero. Values outlast a change of shader.
---@class Engine.Material : Engine.Object
---@field color Engine.Color # copy
---@field mainTexture Engine.Texture? # live
---@field renderQueue integer # The shader's, unless one has been set. A negative queue goes back to the shader's.
---@field shader Engine.Shader? # live Null once the shader has been destroyed.
---@overload fun(original: Engine.Shader): Engine.Material
---@overload fun(original: string): Engine.Material
---@overload fun(original: Engine.Material): Engine.Material
Engine.Material = {}

---@param key integer
---@return Engine.Color # copy
---@overload fun(self: Engine.Material, key: string): Engine.Color
function Engine.Material:GetColor(key) end

---@param key integer
---@return number
---@overload fun(self: Engine.Material, key: string): number
function Engine.Material:GetFloat(key) end

---@param key integer
---@return Engine.Matrix4x4 # copy
---@overload fun(self: Engine.Material, key: string): Engine.Matrix4x4
function Engine.Material:GetMatrix(key) end

---@param key integer
---@return Engine.Texture? # live
---@overload fun(self: Engine.Material, key: string): Engine.Texture?
function Engine.Material:GetTexture(key) end

---@param key integer
---@return Engine.Vector2 # copy
---@overload fun(self: Engine.Material, key: string): Engine.Vector2
function Engine.Material:GetTextureOffset(key) end

---@param key integer
---@return Engine.Vector2 # copy
---@overload fun(self: Engine.Material, key: string): Engine.Vector2
function Engine.Material:GetTextureScale(key) end

---@param key integer
---@return Engine.Vector4 # copy
---@overload fun(self: Engine.Material, key: string): Engine.Vector4
function Engine.Material:GetVector(key) end

--- Whether the shader declares it.
---@param key integer
---@return boolean
---@overload fun(self: Engine.Material, key: string): boolean
function Engine.Material:HasProperty(key) end

---@param original Engine.Shader
---@return Engine.Material # live
---@overload fun(original: string): Engine.Material
---@overload fun(original: Engine.Material): Engine.Material
function Engine.Material.New(original) end

---@param key integer
---@param value Engine.Color
---@overload fun(self: Engine.Material, key: string, value: Engine.Color)
function Engine.Material:SetColor(key, value) end

---@param key integer
---@param value number
---@overload fun(self: Engine.Material, key: string, value: number)
function Engine.Material:SetFloat(key, value) end

---@param key integer
---@param value Engine.Matrix4x4
---@overload fun(self: Engine.Material, key: string, value: Engine.Matrix4x4)
function Engine.Material:SetMatrix(key, value) end

---@param key integer
---@param value Engine.Texture?
---@overload fun(self: Engine.Material, key: string, value: Engine.Texture?)
function Engine.Material:SetTexture(key, value) end

---@param key integer
---@param value Engine.Vector2
---@overload fun(self: Engine.Material, key: string, value: Engine.Vector2)
function Engine.Material:SetTextureOffset(key, value) end

---@param key integer
---@param value Engine.Vector2
---@overload fun(self: Engine.Material, key: string, value: Engine.Vector2)
function Engine.Material:SetTextureScale(key, value) end

---@param key integer
---@param value Engine.Vector4
---@overload fun(self: Engine.Material, key: string, value: Engine.Vector4)
function Engine.Material:SetVector(key, value) end

--- Acts on column vectors; the default is the identity. Stored column by column, as OpenGL reads it.
---@class Engine.Matrix4x4
---@operator mul(Engine.Matrix4x4): Engine.Matrix4x4
---@field identity Engine.Matrix4x4 # constant Engine.Matrix4x4
---@field inverse Engine.Matrix4x4 # copy read-only
Engine.Matrix4x4 = {}

--- For affine matrices; `ProjectPoint` also divides by w.
---@param point Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Matrix4x4:MultiplyPoint(point) end

---@param direction Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Matrix4x4:MultiplyVector(direction) end

--- Scales, then rotates, then translates.
---@param translation Engine.Vector3
---@param rotation Engine.Quaternion
---@param scale Engine.Vector3
---@return Engine.Matrix4x4 # copy
function Engine.Matrix4x4.TRS(translation, rotation, scale) end

--- Why a movie could not be played.
---@enum Engine.MediaError
Engine.MediaError = {
    None = 0,
    CannotOpen = 1,
    CannotDecode = 2,
}

--- The scripts' video player. Its picture is a texture, for a raw image or a material. Switching it off pauses it.
---@class Engine.MediaPlayer : Engine.Component
---@field texture Engine.Texture2D? # live read-only
Engine.MediaPlayer = {}

---@return boolean
function Engine.MediaPlayer:CanPlay() end

function Engine.MediaPlayer:Close() end

---@return integer
function Engine.MediaPlayer:GetAudioTrackCount() end

---@return number
function Engine.MediaPlayer:GetBalance() end

---@return integer
function Engine.MediaPlayer:GetCurrentAudioTrack() end

---@return string
function Engine.MediaPlayer:GetCurrentAudioTrackId() end

---@return number
function Engine.MediaPlayer:GetCurrentTimeMs() end

---@return number
function Engine.MediaPlayer:GetDurationMs() end

---@return Engine.MediaError
function Engine.MediaPlayer:GetLastError() end

---@return number
function Engine.MediaPlayer:GetPlaybackRate() end

---@return number
function Engine.MediaPlayer:GetVideoDisplayRate() end

---@return number
function Engine.MediaPlayer:GetVideoFrameRate() end

---@return integer
function Engine.MediaPlayer:GetVideoHeight() end

---@return integer
function Engine.MediaPlayer:GetVideoWidth() end

---@return number
function Engine.MediaPlayer:GetVolume() end

---@return boolean
function Engine.MediaPlayer:HasAudio() end

---@return boolean
function Engine.MediaPlayer:HasVideo() end

---@return boolean
function Engine.MediaPlayer:IsBuffering() end

---@return boolean
function Engine.MediaPlayer:IsFinished() end

---@return boolean
function Engine.MediaPlayer:IsLooping() end

---@return boolean
function Engine.MediaPlayer:IsMuted() end

---@return boolean
function Engine.MediaPlayer:IsPaused() end

---@return boolean
function Engine.MediaPlayer:IsPlaying() end

---@return boolean
function Engine.MediaPlayer:IsSeeking() end

---@param mute boolean
function Engine.MediaPlayer:MuteAudio(mute) end

---@param address string
---@param autoPlay? boolean # default true
function Engine.MediaPlayer:Open(address, autoPlay) end

function Engine.MediaPlayer:Pause() end

function Engine.MediaPlayer:Play() end

---@param milliseconds number
function Engine.MediaPlayer:Seek(milliseconds) end

---@param track integer
function Engine.MediaPlayer:SetAudioTrack(track) end

---@param balance number
function Engine.MediaPlayer:SetBalance(balance) end

---@param looping boolean
function Engine.MediaPlayer:SetLooping(looping) end

---@param rate number
function Engine.MediaPlayer:SetPlaybackRate(rate) end

---@param volume number
function Engine.MediaPlayer:SetVolume(volume) end

function Engine.MediaPlayer:Stop() end

--- Triangles in sub-meshes, each drawn with one material. It needs no GPU until it is drawn.
---@class Engine.Mesh : Engine.Object
---@field blendShapeCount integer # read-only new: 0 How many the source file has. They are counted, not drawn.
---@field bounds Engine.Bounds # copy
---@field isReadable boolean # read-only
---@field normals Engine.Vector3[] # copy
---@field subMeshCount integer # read-only
---@field subMeshes integer[][] # copy
---@field uv Engine.Vector2[] # copy
---@field uv2 Engine.Vector2[] # copy
---@field vertexCount integer # read-only new: 0
---@field vertices Engine.Vector3[] # copy
---@overload fun(): Engine.Mesh
Engine.Mesh = {}

function Engine.Mesh:Clear() end

function Engine.Mesh:ComputeNormals() end

--- Frees the geometry in memory as soon as the GPU has it.
function Engine.Mesh:MakeUnreadable() end

---@return Engine.Mesh # live
function Engine.Mesh.New() end

---@param shape Engine.Primitive
---@return Engine.Mesh # live
function Engine.Mesh.Primitive(shape) end

--- The triangles of a readable mesh. As a trigger, or on a body that is not kinematic, it is their convex hull.
---@class Engine.MeshCollider : Engine.Collider
---@field mesh Engine.Mesh? # live
Engine.MeshCollider = {}

--- Holds the mesh that the MeshRenderer of its object draws.
---@class Engine.MeshFilter : Engine.Component
---@field mesh Engine.Mesh? # live
---@field sharedMesh Engine.Mesh? # live
Engine.MeshFilter = {}

--- Changes the mesh of the graphic on its object at each rebuild. Enabled modifiers run in the order they were added.
---@class Engine.MeshModifier : Engine.Component
Engine.MeshModifier = {}

--- Draws each sub-mesh of its object's MeshFilter with the material of the same number.
---@class Engine.MeshRenderer : Engine.Renderer
Engine.MeshRenderer = {}

--- An event as scripts see it: `event:Add(f, receiver)`, `event:Remove(f, receiver)`, `event + f`, `event - f`.
---@class Engine.NativeEvent
---@operator add(function?): Engine.NativeEvent
---@operator sub(function?): Engine.NativeEvent
Engine.NativeEvent = {}

--- Adds `fn(...)` as a listener, called with the receiver first where there is one, then with the
--- arguments that the event's entry gives. Gives the event, so that calls chain.
---@param fn (fun(...))?
---@param receiver table?
---@return Engine.NativeEvent # live
function Engine.NativeEvent:Add(fn, receiver) end

function Engine.NativeEvent:Clear() end

--- Removes the listener `fn(...)` that was added with that receiver.
---@param fn (fun(...))?
---@param receiver table?
---@return Engine.NativeEvent # live
function Engine.NativeEvent:Remove(fn, receiver) end

--- Walks a body along paths to its target, through the PathSeeker on its object, which it adds if there is none.
--- An override of a notice calls the agent's own.
---@class Engine.NavAgent : Engine.Component
---@field canMove boolean # new: true
---@field canSearch boolean # new: true
---@field endReachedDistance number # new: 0.2
---@field gravity Engine.Vector3 # copy An x that is not a number stands for the world's gravity.
---@field groundMask integer # What a body without a capsule stands on.
---@field hasPath boolean # read-only
---@field lookAheadDistance number # new: 0.7
---@field maxSpeed number # new: 3
---@field repathRate number # new: 0.5 Seconds of game time between searches.
---@field rotationSpeed number # new: 360 Degrees a second.
---@field slowdownDistance number # new: 0.6
---@field target Engine.Transform? # live
---@field velocity Engine.Vector3 # copy read-only
Engine.NavAgent = {}

--- Forgets the path and any request for one.
function Engine.NavAgent:ClearPath() end

--- Requests a path to the target; raises when there is none. The periodic re-paths come through here too.
function Engine.NavAgent:SearchPath() end

--- Walks to a fixed point instead of to a target object.
---@param point Engine.Vector3
function Engine.NavAgent:SetDestination(point) end

--- On a point node's object: adds, or cuts, the link from it to another node.
---@class Engine.NavLink : Engine.Component
local Engine_NavLink = {}

--- One node of a map.
---@class Engine.NavNode
---@field area integer # read-only
---@field gameObject Engine.SceneObject? # live read-only
---@field index integer # read-only Within its graph; x + z * width in a grid.
---@field penalty number
---@field position Engine.Vector3 # copy read-only
---@field tag integer
---@field walkable boolean # read-only
Engine.NavNode = {}

--- A request for a path and, once it has completed, the result.
---@class Engine.NavPath
---@field error string # read-only
---@field failed boolean # read-only
---@field nodes Engine.NavNode[] # copy read-only From start to end; both are empty when it failed. Modifiers change the points only.
---@field points Engine.Vector3[] # copy read-only
Engine.NavPath = {}

--- A set of graphs, and the queue of path requests over them. The one enabled last is the active one. It scans when
--- it is first used, by which time the scene's colliders are in place.
---@class Engine.NavSystem : Engine.Component
---@field active Engine.NavSystem? # live read-only Null when there is none.
---@field batchGraphUpdates boolean # new: false
---@field fullNearestSearch boolean # new: false
---@field graphUpdateBatchingInterval number # new: 0.2 In game time; no number batches nothing.
---@field logPathResults Engine.PathLogging # new: Engine.PathLogging.Normal
---@field maxNearestDistance number # new: 100 Nodes further from a point than this are not found, unless the search is a full one.
Engine.NavSystem = {}

---@param point Engine.Vector3
---@param graphMask? integer # default -1
---@return Engine.NavNode? # copy
function Engine.NavSystem:GetNearest(point, graphMask) end

--- Scans every graph anew. Earlier updates are lost with the nodes that they changed. A scan that fails leaves the
--- graphs as they were; without any, every use raises its error until the next Scan.
function Engine.NavSystem:Scan() end

--- The base of everything that the engine owns: scene objects, components and assets. Main thread only.
---
--- A destroyed object's memory is freed at the end of the frame, so pointers and references are safe within a
--- frame, even when a callback destroys its caller. Whatever is kept longer is a Handle.
---@class Engine.Object
---@field name string
Engine.Object = {}

---@param object Engine.Object
---@param delay? number # default 0
function Engine.Object.Destroy(object, delay) end

---@param object Engine.Object
function Engine.Object.DestroyImmediate(object) end

---@param object Engine.SceneObject
function Engine.Object.DontDestroyOnLoad(object) end

---@generic T : Engine.Component
---@param type T
---@return T? # live
function Engine.Object.FindObjectOfType(type) end

---@generic T : Engine.Component
---@param type T
---@return T[] # copy
function Engine.Object.FindObjectsOfType(type) end

---@return integer
function Engine.Object:GetInstanceID() end

---@param original Engine.Object
---@return Engine.Object # live
---@overload fun(original: Engine.SceneObject, parent: Engine.Transform?, keepWorldPose?: boolean): Engine.SceneObject
---@overload fun(original: Engine.SceneObject, position: Engine.Vector3, rotation: Engine.Quaternion, parent: Engine.Transform?): Engine.SceneObject
function Engine.Object.Instantiate(original) end

---@return boolean
function Engine.Object:IsAlive() end

--- Draws four tinted copies of the graphic behind it, moved diagonally.
---@class Engine.Outline : Engine.MeshModifier
---@field effectColor Engine.Color # copy
---@field effectDistance Engine.Vector2 # copy
Engine.Outline = {}

--- In the scene, facing the camera.
---@class Engine.ParticleRenderer : Engine.Renderer
Engine.ParticleRenderer = {}

--- Emits and moves particles in its object's own space, in game time. A ParticleRenderer or a UiParticles on the same
--- object draws them. `withChildren` also reaches the systems on active descendants.
---@class Engine.ParticleSystem : Engine.Component
---@field acceleration Engine.Vector3 # copy
---@field burstCount integer
---@field colorOverLifetime Engine.Gradient # copy
---@field coneAngle number
---@field duration number
---@field emissionRate number
---@field isPaused boolean # read-only
---@field isPlaying boolean # read-only
---@field loop boolean
---@field maxParticles integer
---@field particleCount integer # read-only
---@field playOnAwake boolean
---@field radius number
---@field simulationSpeed number
---@field startColor Engine.Color # copy
---@field startDelay number
---@field startLifetime number
---@field startSize number
---@field startSpeed number
---@field time number # new: 0 Within the current cycle.
Engine.ParticleSystem = {}

---@param withChildren? boolean # default true
function Engine.ParticleSystem:Clear(withChildren) end

---@param withChildren? boolean # default true
function Engine.ParticleSystem:Pause(withChildren) end

--- Resumes a paused system, and starts a stopped one from the beginning.
---@param withChildren? boolean # default true
function Engine.ParticleSystem:Play(withChildren) end

--- Ends the emission; the particles live on.
---@param withChildren? boolean # default true
function Engine.ParticleSystem:Stop(withChildren) end

--- Where a path starts or ends, given the point that was asked for.
---@enum Engine.PathEnd
Engine.PathEnd = {
    Exact = 0,
    ClosestOnNode = 1,
    SnapToNode = 2,
}

--- What the navigation system logs of each path search.
---@enum Engine.PathLogging
Engine.PathLogging = {
    None = 0,
    OnlyErrors = 1,
    Normal = 2,
}

--- Shapes the paths of the PathSeeker on its object, while it is enabled.
---@class Engine.PathModifier : Engine.Component
Engine.PathModifier = {}

--- Requests paths for one character, one at a time, and runs its object's modifiers over them.
---@class Engine.PathSeeker : Engine.Component
---@field endMode Engine.PathEnd # new: Engine.PathEnd.ClosestOnNode
---@field startMode Engine.PathEnd # new: Engine.PathEnd.ClosestOnNode
---@field tagPenalties number[] # copy By tag; missing ones are 0.
---@field traversableTags integer
Engine.PathSeeker = {}

--- Cancels the request before it. Raises when there is no active system.
---
--- Calls `onComplete(path: Engine.NavPath)` once the path is found or has failed (`path.failed`); a new
--- search drops the call of the one before.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@param onComplete (fun(path: Engine.NavPath))?
---@param graphMask? integer # default -1
function Engine.PathSeeker:StartPath(from, to, onComplete, graphMask) end

--- Queries see the transforms as they are at the moment of the call. One with measures that are not numbers, or with
--- no direction, finds nothing. Main thread only.
---@class Engine.Physics
---@field gravity Engine.Vector3 # copy
Engine.Physics = {}

---@param center Engine.Vector3
---@param size Engine.Vector3
---@param rotation Engine.Quaternion?
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapBox(center, size, rotation, mask, triggers) end

---@param from Engine.Vector3
---@param to Engine.Vector3
---@param radius number
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapCapsule(from, to, radius, mask, triggers) end

---@param center Engine.Vector3
---@param radius number
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapSphere(center, radius, mask, triggers) end

---@param ray Engine.Ray
---@param length? number # default Infinity
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return Engine.RayHit? # copy
function Engine.Physics.Raycast(ray, length, mask, triggers) end

---@param ray Engine.Ray
---@param length? number # default Infinity
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return Engine.RayHit[] # copy
function Engine.Physics.RaycastAll(ray, length, mask, triggers) end

---@param ray Engine.Ray
---@param radius number
---@param length? number # default Infinity
---@param mask? integer # default -1
---@param triggers? boolean # default true
---@return Engine.RayHit? # copy
function Engine.Physics.SphereCast(ray, radius, length, mask, triggers) end

--- Eight bits a channel. Alpha8 reads as white with that alpha.
---@enum Engine.PixelFormat
Engine.PixelFormat = {
    Rgba32 = 0,
    Rgb24 = 1,
    Alpha8 = 2,
}

--- The mouse button that a pointer event comes from; a touch is `Left`.
---@enum Engine.PointerButton
Engine.PointerButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

--- One press of a finger or a mouse button. The same object serves, updated, from its down event to its last one.
--- Positions are pixels from the bottom left of the screen.
---@class Engine.PointerEvent
---@field button Engine.PointerButton # new: Engine.PointerButton.Left
---@field delta Engine.Vector2 # copy Since the frame before.
---@field dragging boolean # read-only new: false
---@field enterCamera Engine.Camera? # live
---@field enterObject Engine.SceneObject? # live read-only
---@field pointerId integer # new: 0 A finger's id; negative for the other mouse buttons.
---@field position Engine.Vector2 # copy
---@field pressCamera Engine.Camera? # live Null for an overlay canvas.
---@field pressObject Engine.SceneObject? # live read-only The front-most graphic's object, and its canvas's camera: under the press, and under the pointer now.
---@field pressPosition Engine.Vector2 # copy
---@overload fun(): Engine.PointerEvent
Engine.PointerEvent = {}

---@return Engine.PointerEvent # live
function Engine.PointerEvent.New() end

--- An outline for hit tests of a graphic's own. It takes no part in physics.
---@class Engine.PolygonCollider2D : Engine.Component
---@field points Engine.Vector2[] # copy In the object's local coordinates.
Engine.PolygonCollider2D = {}

--- Named numbers that content carries for the game's image effects. The renderer itself does not read them.
---@class Engine.PostProcessProfile : Engine.Object
---@field settings table<string, number> # copy
Engine.PostProcessProfile = {}

--- Centred on the origin and one unit across, but the capsule and the cylinder are 2 high and the plane, which faces
--- up, is 10 x 10. The quad faces -z.
---@enum Engine.Primitive
Engine.Primitive = {
    Cube = 0,
    Quad = 1,
    Plane = 2,
    Sphere = 3,
    Capsule = 4,
    Cylinder = 5,
}

--- A rotation; the default is none. Angles are in degrees: a positive yaw turns +z to +x, a positive pitch looks down.
--- No function here makes a NaN out of finite input: a zero quaternion or direction stands for "no rotation".
---@class Engine.Quaternion
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
---@field eulerAngles Engine.Vector3 # copy read-only Each in [0, 360).
---@field identity Engine.Quaternion # constant Engine.Quaternion(0, 0, 0, 1)
---@field w number # new: 1
---@field x number # new: 0
---@field y number # new: 0
---@field z number # new: 0
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Quaternion
Engine.Quaternion = {}

---@param a Engine.Quaternion
---@param b Engine.Quaternion
---@return number
function Engine.Quaternion.Angle(a, b) end

---@param angle number
---@param axis Engine.Vector3
---@return Engine.Quaternion # copy
function Engine.Quaternion.AngleAxis(angle, axis) end

--- Roll about z, then pitch about x, then yaw about y.
---@param pitch number
---@param yaw number
---@param roll number
---@return Engine.Quaternion # copy
---@overload fun(angles: Engine.Vector3): Engine.Quaternion
function Engine.Quaternion.Euler(pitch, yaw, roll) end

---@param from Engine.Vector3
---@param to Engine.Vector3
---@return Engine.Quaternion # copy
function Engine.Quaternion.FromToRotation(from, to) end

---@param q Engine.Quaternion
---@return Engine.Quaternion # copy
function Engine.Quaternion.Inverse(q) end

---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param t number
---@return Engine.Quaternion # copy
function Engine.Quaternion.Lerp(from, to, t) end

---@param forward Engine.Vector3
---@param up? Engine.Vector3 # default Engine.Vector3(0, 1, 0)
---@return Engine.Quaternion # copy
function Engine.Quaternion.LookRotation(forward, up) end

---@param x? number # default 0
---@param y? number # default 0
---@param z? number # default 0
---@param w? number # default 1
---@return Engine.Quaternion # copy
function Engine.Quaternion.New(x, y, z, w) end

---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param maxAngle number
---@return Engine.Quaternion # copy
function Engine.Quaternion.RotateTowards(from, to, maxAngle) end

---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param t number
---@return Engine.Quaternion # copy
function Engine.Quaternion.Slerp(from, to, t) end

--- Streaks the picture away from a centre, and can darken it with the distance from there.
---@class Engine.RadialBlur : Engine.Component
local Engine_RadialBlur = {}

--- The client's one source of randomness, seeded from the clock until `Seed` is called. Main thread only.
--- A seed gives the same numbers on every processor.
---@class Engine.Random
---@field insideUnitSphere Engine.Vector3 # copy read-only
---@field value number # read-only
Engine.Random = {}

---@param min number
---@param max number
---@return number
function Engine.Random.Range(min, max) end

---@param seed integer
function Engine.Random.Seed(seed) end

--- Shows any texture, a render texture included, without a sprite.
---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture? # live
---@field uvRect Engine.Rect # copy The part of the texture that is shown.
Engine.RawImage = {}

--- A half-line from `origin` along `direction`, which `New` makes of length 1.
---@class Engine.Ray
---@field direction Engine.Vector3 # copy read-only Of length 1.
---@field origin Engine.Vector3 # copy read-only
---@overload fun(origin: Engine.Vector3, direction: Engine.Vector3): Engine.Ray
Engine.Ray = {}

---@param distance number
---@return Engine.Vector3 # copy
function Engine.Ray:GetPoint(distance) end

---@param origin Engine.Vector3
---@param direction Engine.Vector3
---@return Engine.Ray # copy
function Engine.Ray.New(origin, direction) end

--- Where a ray or a swept shape first met a collider: the point, the surface's normal there, and how far along it was.
---@class Engine.RayHit
---@field collider Engine.Collider? # live read-only
---@field distance number # read-only new: 0 Along the ray.
---@field gameObject Engine.SceneObject? # live read-only
---@field normal Engine.Vector3 # copy read-only
---@field point Engine.Vector3 # copy read-only
---@field transform Engine.Transform? # live read-only
Engine.RayHit = {}

--- A graphic that a screen point hits: its object, the graphic, and the camera of its canvas.
---@class Engine.RaycastResult
---@field camera Engine.Camera? # live read-only Empty for an overlay canvas.
---@field gameObject Engine.SceneObject? # live read-only
---@field graphic Engine.Graphic? # live read-only
Engine.RaycastResult = {}

--- `x` and `y` are the bottom left corner.
---@class Engine.Rect
---@field center Engine.Vector2 # copy read-only
---@field height number # new: 0
---@field max Engine.Vector2 # copy read-only
---@field min Engine.Vector2 # copy read-only
---@field size Engine.Vector2 # copy read-only
---@field width number # new: 0
---@field x number # new: 0
---@field y number # new: 0
---@overload fun(x: number, y: number, width: number, height: number): Engine.Rect
Engine.Rect = {}

--- The left and bottom edges are inside, the other two are not.
---@param p Engine.Vector2
---@return boolean
function Engine.Rect:Contains(p) end

---@param x number
---@param y number
---@param width number
---@param height number
---@return Engine.Rect # copy
function Engine.Rect.New(x, y, width, height) end

--- The transform of a UI element: a rectangle that is anchored in its parent's. Every reading is up to date at once.
--- The setters raise an error, and change nothing, for a number that is not finite.
---@class Engine.RectTransform : Engine.Transform
---@field anchorMax Engine.Vector2 # copy
---@field anchorMin Engine.Vector2 # copy The anchors are shares of the parent's rectangle, and the pivot of this one; (0, 0) is the lower-left corner.
---@field anchoredPosition Engine.Vector2 # copy From the anchors to the pivot.
---@field offsetMax Engine.Vector2 # copy read-only
---@field offsetMin Engine.Vector2 # copy read-only From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
---@field pivot Engine.Vector2 # copy
---@field rect Engine.Rect # copy read-only
---@field sizeDelta Engine.Vector2 # copy How much larger the rectangle is than the span of its anchors.
Engine.RectTransform = {}

---@return Engine.Vector3[] # copy
function Engine.RectTransform:GetWorldCorners() end

---@param min Engine.Vector2
---@param max Engine.Vector2
function Engine.RectTransform:SetOffsets(min, max) end

--- Sets the width (axis 0) or the height (axis 1) and keeps the anchors. Raises for another axis.
---@param axis integer
---@param size number
function Engine.RectTransform:SetSize(axis, size) end

--- Covers the parent exactly.
function Engine.RectTransform:Stretch() end

--- Where a canvas draws: over the screen, in front of its camera, or in the world.
---@enum Engine.RenderMode
Engine.RenderMode = {
    Overlay = 0,
    Camera = 1,
    World = 2,
}

--- A texture that cameras and copies draw into. It starts transparent black, and needs no GPU until it is drawn
--- into or sampled.
---@class Engine.RenderTexture : Engine.Texture
---@field depthBits integer # read-only
---@field format Engine.PixelFormat # read-only
---@field samples integer # read-only
---@overload fun(width: integer, height: integer, depthBits?: integer, format?: Engine.PixelFormat, samples?: integer): Engine.RenderTexture
Engine.RenderTexture = {}

--- Clears depth and stencil too.
---@param color Engine.Color
function Engine.RenderTexture:Clear(color) end

--- From a pool, with any content. Give it back with ReleaseTemporary, which raises for any other texture.
---@param width integer
---@param height integer
---@param depthBits? integer # default 0
---@param format? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@return Engine.RenderTexture # live
function Engine.RenderTexture.GetTemporary(width, height, depthBits, format) end

---@param width integer
---@param height integer
---@param depthBits? integer # default 0
---@param format? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@param samples? integer # default 1
---@return Engine.RenderTexture # live
function Engine.RenderTexture.New(width, height, depthBits, format, samples) end

--- Frees the GPU's memory, and with it the content. The texture can still be used.
function Engine.RenderTexture:Release() end

---@param temporary Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(temporary) end

--- Something in the scene that cameras draw while it is enabled, once for each of its materials.
--- A subclass that overrides OnEnable or OnDisable calls these.
---@class Engine.Renderer : Engine.Component
---@field bounds Engine.Bounds # copy read-only
---@field lightmapIndex integer # new: -1 Into `Engine.Lighting.lightmaps`; none if that has no texture.
---@field lightmapScaleOffset Engine.Vector4 # copy Scale x and y, offset x and y.
---@field material Engine.Material? # live
---@field materials (Engine.Material?)[] # copy
---@field sharedMaterial Engine.Material? # live The materials as they are, which other renderers may be using. Null for an empty or absent slot.
---@field sharedMaterials (Engine.Material?)[] # copy
---@field sortingOrder integer # new: 0 Among opaque or among transparent objects, it outranks the queue.
Engine.Renderer = {}

--- The package's built-in resources, by their path under "Resources/", in any case and with or without the ending.
--- A missing one gives nil; so does one that does not decode, which is logged. A nil class stands for any.
---@class Engine.Resources
Engine.Resources = {}

---@generic T : Engine.Object
---@param path string
---@param type T?
---@return T? # live
function Engine.Resources.Load(path, type) end

---@generic T : Engine.AssetRequest
---@param path string
---@param type T?
---@return T? # live
function Engine.Resources.LoadAsync(path, type) end

---@return Engine.AssetRequest? # live
function Engine.Resources.UnloadUnusedAssets() end

--- Hands its object's pose to the simulation, which moves it in the fixed steps. Its shape is made of the solid
--- colliders on its object and below. Setting the transform teleports it.
---@class Engine.RigidBody : Engine.Component
---@field angularDrag number # new: 0.05
---@field angularVelocity Engine.Vector3 # copy Radians per second about the world's axes.
---@field drag number # new: 0 The share of its speed that it loses each second.
---@field freezeRotation boolean # new: false
---@field isKinematic boolean # A kinematic body is moved by its transform only; it still pushes other bodies and sets off triggers.
---@field mass number # new: 1 Kilograms. Raises unless it is from 0.000001 to 1000000000.
---@field useGravity boolean # new: true
---@field velocity Engine.Vector3 # copy
Engine.RigidBody = {}

--- Newtons, for the length of one fixed step.
---@param force Engine.Vector3
function Engine.RigidBody:AddForce(force) end

--- Newton seconds, at once.
---@param impulse Engine.Vector3
function Engine.RigidBody:AddImpulse(impulse) end

--- Marks an object as a 2D body for code that looks for one. Nothing simulates it.
---@class Engine.RigidBody2D : Engine.Component
Engine.RigidBody2D = {}

--- Lets a scene bring its lighting: the values come into force when it is enabled, and go with it.
---@class Engine.SceneLighting : Engine.Component
local Engine_SceneLighting = {}

--- Loads and unloads scenes by name, which is the name of the scene's file.
---@class Engine.SceneManager
---@field activeSceneName string # read-only
Engine.SceneManager = {}

---@param name string
---@return boolean
function Engine.SceneManager.IsLoaded(name) end

---@param name string
---@param mode? Engine.LoadSceneMode # default Engine.LoadSceneMode.Single
function Engine.SceneManager.LoadScene(name, mode) end

---@param name string
---@param mode? Engine.LoadSceneMode # default Engine.LoadSceneMode.Single
---@return Engine.AssetRequest? # live
function Engine.SceneManager.LoadSceneAsync(name, mode) end

---@param name string
---@return Engine.AssetRequest? # live
function Engine.SceneManager.UnloadSceneAsync(name) end

--- A named node of the scene, or of a template, that carries components.
---
--- The searches take a component class or any interface that components implement. They go through the object itself
--- and then its descendants, depth first, and through each object's components in the order added.
---@class Engine.SceneObject : Engine.Object
---@field activeInHierarchy boolean # read-only new: false
---@field activeSelf boolean # read-only new: true
---@field gameObject Engine.SceneObject # live read-only
---@field layer integer # new: 0
---@field tag string # new: "Untagged"
---@field transform Engine.Transform # live read-only
---@overload fun(name?: string, parent?: Engine.Transform?): Engine.SceneObject
Engine.SceneObject = {}

--- On an active object, Awake and OnEnable run inside this call.
---@generic T : Engine.Component
---@param type T
---@return T # live
function Engine.SceneObject:AddComponent(type) end

---@param message string
---@param argument any
function Engine.SceneObject:BroadcastMessage(message, argument) end

---@param funcName string
function Engine.SceneObject:CallLuaFunction(funcName) end

---@param tag string
---@return boolean
function Engine.SceneObject:CompareTag(tag) end

---@param shape Engine.Primitive
---@return Engine.SceneObject # live
function Engine.SceneObject.CreatePrimitive(shape) end

--- The first active object with that name or path. A path may start at any depth, or with "/" at a root.
---@param path string
---@return Engine.SceneObject? # live
function Engine.SceneObject.Find(path) end

--- Raises for a tag that is not defined.
---@param tag string
---@return (Engine.SceneObject?)[] # copy
function Engine.SceneObject.FindAllWithTag(tag) end

---@generic T : Engine.Component
---@param type T
---@return T? # live
function Engine.SceneObject:GetComponent(type) end

--- The object itself is always searched; descendants that are switched off only with `includeInactive`.
---@generic T : Engine.Component
---@param type T
---@param includeInactive? boolean # default false
---@return T? # live
function Engine.SceneObject:GetComponentInChildren(type, includeInactive) end

--- Starts at the object itself.
---@generic T : Engine.Component
---@param type T
---@return T? # live
function Engine.SceneObject:GetComponentInParent(type) end

---@generic T : Engine.Component
---@param type T
---@return T[] # copy
function Engine.SceneObject:GetComponents(type) end

---@generic T : Engine.Component
---@param type T
---@param includeInactive? boolean # default false
---@return T[] # copy
function Engine.SceneObject:GetComponentsInChildren(type, includeInactive) end

--- An active object in the scene. Under a parent it starts at the parent's origin.
---@param name? string # default "New Object"
---@param parent? Engine.Transform? # default nil
---@return Engine.SceneObject # live
function Engine.SceneObject.New(name, parent) end

---@param message string
---@param argument any
function Engine.SceneObject:SendMessage(message, argument) end

---@param active boolean
function Engine.SceneObject:SetActive(active) end

--- The picture that the player sees, with or without a window. Its origin is the bottom left.
---@class Engine.Screen
---@field height integer # read-only
---@field width integer # read-only
Engine.Screen = {}

---@return Engine.Texture2D # live
function Engine.Screen.Capture() end

--- Blends a texture, stretched over the whole picture, into it. Without a texture the picture stays as it is.
---@class Engine.ScreenBlend : Engine.Component
local Engine_ScreenBlend = {}

--- screen_blend.glsl goes by these numbers.
---@enum Engine.ScreenBlendMode
Engine.ScreenBlendMode = {
    Normal = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Screen = 4,
    Overlay = 5,
    Darken = 6,
    Lighten = 7,
    Difference = 8,
}

--- What happens at the ends of the content: nothing, it gives way and springs back, or it stops.
---@enum Engine.ScrollMovement
Engine.ScrollMovement = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

--- Moves its content under a view, by dragging and inertia, in unscaled time. Clipping is left to a Mask.
---@class Engine.ScrollView : Engine.Component
---@field content Engine.RectTransform? # live
---@field decelerationRate number # new: 0.15 The share of its speed that coasting content keeps after a second.
---@field elasticity number # new: 0.1 The smooth time of the spring back, in seconds.
---@field horizontal boolean # new: true
---@field inertia boolean # new: true
---@field isDragging boolean # read-only
---@field movement Engine.ScrollMovement # new: Engine.ScrollMovement.Elastic
---@field normalizedPosition Engine.Vector2 # copy x is 0 at the left end and y is 1 at the top end; beyond them in overscroll. Along an axis on which the content is no larger than the view it reads as that start, (0, 1), and any write puts the content at rest.
---@field onValueChanged Engine.NativeEvent|fun(position: Engine.Vector2) # event Raised in the late update of a frame in which the content moved, by whatever means, or either size changed. `onValueChanged(position: Engine.Vector2)`, with the normalised position, 0 to 1 along each axis.
---@field velocity Engine.Vector2 # copy In the content's units per second.
---@field vertical boolean # new: true
---@field viewport Engine.RectTransform? # live
Engine.ScrollView = {}

function Engine.ScrollView:StopMovement() end

--- A GLSL program with its render state and its properties (docs/rendering.md). It is compiled when first needed.
---@class Engine.Shader : Engine.Object
---@field isSupported boolean # read-only Whether it compiles on this device. A failure is logged once, with the shader's name.
Engine.Shader = {}

--- The shader of that name that was loaded last, or else the built-in one, or else null.
---@param name string
---@return Engine.Shader? # live
function Engine.Shader.Find(name) end

---@param name string
---@return integer
function Engine.Shader.PropertyToId(name) end

---@param name string
---@param value number
function Engine.Shader.SetGlobalFloat(name, value) end

---@param name string
---@param value Engine.Texture?
function Engine.Shader.SetGlobalTexture(name, value) end

---@param name string
---@param value Engine.Vector4
function Engine.Shader.SetGlobalVector(name, value) end

--- Plays one clip at a time, without a controller.
---@class Engine.SimpleAnimation : Engine.AnimationPlayer
---@field clip Engine.AnimationClip? # live The default.
---@field clips (Engine.AnimationClip?)[] # live view Further ones, to be played by name.
---@field isPlaying boolean # read-only
---@field playAutomatically boolean # new: true Each time it is enabled.
Engine.SimpleAnimation = {}

--- Plays the default clip from its start; false when there is none.
---@param name string?
---@return boolean
function Engine.SimpleAnimation:Play(name) end

--- Leaves the pose as it is.
function Engine.SimpleAnimation:Stop() end

--- Draws a mesh whose vertices follow bones. A bone that is missing follows the renderer's own transform.
---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field bones (Engine.Transform?)[] # copy One for each bind pose of the mesh.
---@field localBounds Engine.Bounds # copy read-only The override, or else the mesh's bounds.
---@field localBoundsOverride Engine.Bounds? # copy
---@field sharedMesh Engine.Mesh? # live
Engine.SkinnedMeshRenderer = {}

--- A value in a range. It stretches its fill, and moves its handle, across their parents by their anchors; a fill
--- that is a filled image gets the value as its amount instead.
---@class Engine.Slider : Engine.Control
---@field direction Engine.SliderDirection # new: Engine.SliderDirection.LeftToRight
---@field fillRect Engine.RectTransform? # live
---@field handleRect Engine.RectTransform? # live
---@field maxValue number # new: 1
---@field minValue number # new: 0
---@field normalizedValue number # From 0 at the minimum to 1 at the maximum.
---@field onValueChanged Engine.NativeEvent|fun(value: number) # event `onValueChanged(value: number)`, with the new value, whether a drag or a script changed it.
---@field value number # new: 0
---@field wholeNumbers boolean # new: false
Engine.Slider = {}

--- The way in which a slider's value grows.
---@enum Engine.SliderDirection
Engine.SliderDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

--- Rounds corners: it cuts the path into short pieces and pulls each point towards its neighbours. A segment takes 256
--- pieces at most, and a path 65,536, or one for each of its segments.
---@class Engine.SmoothingModifier : Engine.PathModifier
---@field iterations integer # new: 2
---@field maxSegmentLength number # new: 2
---@field strength number # new: 0.5 From 0 to 1.
---@field uniformLength boolean # new: true Pieces of at most `maxSegmentLength`; otherwise four to each segment.
Engine.SmoothingModifier = {}

--- The largest of the transform's scales applies.
---@class Engine.SphereCollider : Engine.Collider
---@field radius number # new: 0.5
Engine.SphereCollider = {}

--- A rectangle of a texture.
---@class Engine.Sprite : Engine.Object
---@field border Engine.Vector4 # copy read-only
---@field pivot Engine.Vector2 # copy read-only
---@field pixelsPerUnit number # read-only
---@field rect Engine.Rect # copy read-only
---@field texture Engine.Texture? # live read-only Null once the texture has been destroyed.
---@overload fun(texture: Engine.Texture): Engine.Sprite
---@overload fun(texture: Engine.Texture, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite
Engine.Sprite = {}

---@param texture Engine.Texture
---@return Engine.Sprite # live
---@overload fun(texture: Engine.Texture, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite
function Engine.Sprite.New(texture) end

--- Shows UTF-8 text, with the markup `<b>`, `<i>`, `<color=...>`, their closing tags, and
--- `<quad size=... width=... />` for room kept for an image. Its mesh has four vertices for each character, and
--- triangles for those with ink; of the glyphs that take no room, such as combining marks, and of lines that lie over
--- each other, at most 32 at one place have ink. A text is filled again, without any notice, whenever the texture of
--- its font is rebuilt.
---@class Engine.Text : Engine.Graphic
---@field alignByGeometry boolean # new: false
---@field alignment Engine.Alignment # new: Engine.Alignment.UpperLeft
---@field font Engine.Font? # live The default font while no other is set.
---@field fontSize integer # new: 14
---@field fontStyle Engine.FontStyle # new: Engine.FontStyle.Normal
---@field horizontalOverflow Engine.HorizontalOverflow # new: Engine.HorizontalOverflow.Wrap
---@field lineSpacing number # new: 1
---@field preferredHeight number # read-only
---@field preferredWidth number # read-only
---@field richText boolean # new: true
---@field text string
---@field verticalOverflow Engine.VerticalOverflow # new: Engine.VerticalOverflow.Truncate
Engine.Text = {}

--- The content of a file whose ending has no decoder.
---@class Engine.TextAsset : Engine.Object
---@field bytes string # read-only
---@field text string # read-only The bytes without a byte-order mark.
Engine.TextAsset = {}

--- An image that a material can sample. Texture coordinate (0, 0) is its bottom left corner.
---@class Engine.Texture : Engine.Object
---@field filterMode Engine.FilterMode # new: Engine.FilterMode.Bilinear
---@field height integer # read-only
---@field width integer # read-only
---@field wrapMode Engine.TextureWrapMode # new: Engine.TextureWrapMode.Repeat
Engine.Texture = {}

--- A texture whose pixels are kept in memory. They need no GPU until the texture is drawn.
---@class Engine.Texture2D : Engine.Texture
---@field format Engine.PixelFormat # read-only new: Engine.PixelFormat.Rgba32
---@field isReadable boolean # read-only
---@field mipCount integer # read-only
---@field white Engine.Texture2D # live read-only One white pixel, shared by everyone.
---@overload fun(width: integer, height: integer, format?: Engine.PixelFormat, hasMips?: boolean): Engine.Texture2D
Engine.Texture2D = {}

--- Lets draws see the changed pixels. `makeUnreadable` frees them as soon as the GPU has them.
---@param updateMips? boolean # default true
---@param makeUnreadable? boolean # default false
function Engine.Texture2D:Apply(updateMips, makeUnreadable) end

---@param quality? integer # default 75
---@return string
function Engine.Texture2D:EncodeToJpeg(quality) end

---@return string
function Engine.Texture2D:EncodeToPng() end

--- Coordinates outside the texture follow the wrap mode.
---@param x integer
---@param y integer
---@return Engine.Color # copy
function Engine.Texture2D:GetPixel(x, y) end

--- Filters as the GPU does: the centre of pixel x lies at u = (x + 0.5) / width.
---@param u number
---@param v number
---@return Engine.Color # copy
function Engine.Texture2D:GetPixelBilinear(u, v) end

--- Whole levels, row by row from the bottom. The count must match.
---@param mip? integer # default 0
---@return Engine.Color[] # copy
function Engine.Texture2D:GetPixels(mip) end

--- Raises, changing nothing, unless the bytes are a PNG, JPEG or TGA file.
---@param file string
function Engine.Texture2D:LoadImage(file) end

---@param width integer
---@param height integer
---@param format? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@param hasMips? boolean # default false
---@return Engine.Texture2D # live
function Engine.Texture2D.New(width, height, format, hasMips) end

--- Copies `area` of the active render target to (x, y). What lies outside either is left out.
---@param area Engine.Rect
---@param x? integer # default 0
---@param y? integer # default 0
function Engine.Texture2D:ReadPixels(area, x, y) end

--- Does nothing outside the texture.
---@param x integer
---@param y integer
---@param color Engine.Color
function Engine.Texture2D:SetPixel(x, y, color) end

---@param colors Engine.Color[]
---@param mip? integer # default 0
function Engine.Texture2D:SetPixels(colors, mip) end

--- What a texture shows beyond its edges: itself again, its edge, or itself mirrored.
---@enum Engine.TextureWrapMode
Engine.TextureWrapMode = {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
}

--- The client's clocks, in seconds. Main thread only.
---@class Engine.Time
---@field deltaTime number # read-only
---@field fixedDeltaTime number # constant 0.02
---@field frameCount integer # read-only
---@field realTime number # read-only
---@field time number # read-only
---@field timeScale number
---@field timeSinceSceneLoad number # read-only
---@field unscaledDeltaTime number # read-only
---@field unscaledTime number # read-only
Engine.Time = {}

--- A control that is on or off: a click turns it over and raises its event, and its checkmark shows while it is on. In
--- a group, at most one of its toggles is on.
---@class Engine.Toggle : Engine.Control
---@field checkmark Engine.Graphic? # live Shown while the toggle is on.
---@field group Engine.ToggleGroup? # live
---@field isOn boolean # new: false
---@field onValueChanged Engine.NativeEvent|fun(isOn: boolean) # event `onValueChanged(isOn: boolean)`, when the toggle turns on or off.
Engine.Toggle = {}

--- Keeps at most one of its toggles on, while it is enabled.
---@class Engine.ToggleGroup : Engine.Component
---@field activeToggle Engine.Toggle? # live read-only Null when none is on.
---@field allowSwitchOff boolean # new: false Without it, the toggle that is on goes off only when another goes on.
Engine.ToggleGroup = {}

--- One finger in one frame. Positions are pixels from the bottom left of the screen.
---@class Engine.Touch
---@field deltaPosition Engine.Vector2 # copy read-only Since the previous frame.
---@field fingerId integer # read-only new: 0
---@field phase Engine.TouchPhase # read-only new: Engine.TouchPhase.Began
---@field position Engine.Vector2 # copy read-only
Engine.Touch = {}

--- Where a finger is in its touch: down in this frame, moving, still, lifted, or taken away by the system.
---@enum Engine.TouchPhase
Engine.TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Cancelled = 4,
}

--- Draws the way that its object has come, starting at the object. Disabling it forgets the way.
---@class Engine.TrailRenderer : Engine.Renderer
---@field colorGradient Engine.Gradient # copy
---@field emitting boolean
---@field endWidth number
---@field minVertexDistance number
---@field pointCount integer # read-only
---@field startWidth number
---@field time number
Engine.TrailRenderer = {}

function Engine.TrailRenderer:Clear() end

--- A scene object's place, in space and in the hierarchy. Adding a component of a derived class replaces the
--- object's transform; the pose, the hierarchy and the handles carry over.
---@class Engine.Transform : Engine.Component
---@field childCount integer # read-only
---@field eulerAngles Engine.Vector3 # copy
---@field forward Engine.Vector3 # copy read-only
---@field localEulerAngles Engine.Vector3 # copy
---@field localPosition Engine.Vector3 # copy
---@field localRotation Engine.Quaternion # copy
---@field localScale Engine.Vector3 # copy
---@field lossyScale Engine.Vector3 # copy read-only The scale in the world, as near as three numbers can say it.
---@field parent Engine.Transform? # live
---@field position Engine.Vector3 # copy
---@field right Engine.Vector3 # copy read-only
---@field root Engine.Transform # live read-only
---@field rotation Engine.Quaternion # copy
---@field up Engine.Vector3 # copy read-only
Engine.Transform = {}

--- The descendant, active or not, at a path of names joined by "/". The empty path is this transform.
---@param path string
---@return Engine.Transform? # live
function Engine.Transform:Find(path) end

--- Counts from 0; raises when there is no such child.
---@param index integer
---@return Engine.Transform # live
function Engine.Transform:GetChild(index) end

---@return integer
function Engine.Transform:GetSiblingIndex() end

---@param world Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:InverseTransformDirection(world) end

---@param world Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:InverseTransformPoint(world) end

--- Also true for the transform itself.
---@param ancestor Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(ancestor) end

--- Does nothing when the point is the transform's own position.
---@param point Engine.Vector3
---@param up? Engine.Vector3 # default Engine.Vector3(0, 1, 0)
function Engine.Transform:LookAt(point, up) end

---@param angles Engine.Vector3
function Engine.Transform:Rotate(angles) end

---@param point Engine.Vector3
---@param axis Engine.Vector3
---@param angle number
function Engine.Transform:RotateAround(point, axis, angle) end

function Engine.Transform:SetAsFirstSibling() end

function Engine.Transform:SetAsLastSibling() end

--- Becomes the last child; null makes a root. Raises, changing nothing, for a parent at or below this transform.
---@param parent Engine.Transform?
---@param keepWorldPose? boolean # default true
function Engine.Transform:SetParent(parent, keepWorldPose) end

--- The index is clamped; a negative one means last.
---@param index integer
function Engine.Transform:SetSiblingIndex(index) end

---@param local_ Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:TransformDirection(local_) end

---@param local_ Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:TransformPoint(local_) end

--- Both along the transform's own axes.
---@param offset Engine.Vector3
function Engine.Transform:Translate(offset) end

--- Carries a number from one value to another over time. It is stepped once a frame, after the routines, starting
--- with the frame after the one that made it. It runs whether or not anyone holds it. Main thread only.
---@class Engine.Tween
---@field isRunning boolean # read-only
Engine.Tween = {}

--- With `complete`, the setter gets the end value and the completion callback is called.
---@param complete? boolean # default false
function Engine.Tween:Kill(complete) end

--- Kills the tweens of `target`; returns how many there were.
---@param target Engine.Object
---@param complete? boolean # default false
---@return integer
function Engine.Tween.KillAllOf(target, complete) end

--- Calls `callback()` once, when the tween ends of itself or is killed with `complete`.
---@param callback (fun())?
---@return Engine.Tween? # live
function Engine.Tween:OnComplete(callback) end

---@param ease Engine.Ease
---@return Engine.Tween # live
function Engine.Tween:SetEase(ease) end

--- What the tween works on. It is killed, without completing, when that is destroyed.
---@param target Engine.Object
---@return Engine.Tween # live
function Engine.Tween:SetTarget(target) end

--- Real time in place of game time.
---@param unscaled boolean
---@return Engine.Tween # live
function Engine.Tween:SetUnscaled(unscaled) end

--- `setter` gets each new value, and exactly `to` as the last. An error in it is logged and kills the tween.
---
--- Calls `setter(value: number)` each frame with the value between `from` and `to`, and last with `to`.
---@param from number
---@param to number
---@param seconds number
---@param setter (fun(value: number))?
---@return Engine.Tween? # live
function Engine.Tween.Start(from, to, seconds, setter) end

--- On a canvas, in the plane of its rectangle.
---@class Engine.UiParticles : Engine.Graphic
Engine.UiParticles = {}

--- Slides the main texture of its object's renderer, in that renderer's own material.
---@class Engine.UvAnimation : Engine.EffectAnimation
---@field offset Engine.Vector2 # copy How far a progress of 1 slides it, in widths and heights of the texture.
Engine.UvAnimation = {}

--- A point or a direction in two dimensions; screens count from the bottom left.
---@class Engine.Vector2
---@operator add(Engine.Vector2): Engine.Vector2
---@operator div(number): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator mul(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator unm: Engine.Vector2
---@field magnitude number # read-only
---@field normalized Engine.Vector2 # copy read-only
---@field one Engine.Vector2 # constant Engine.Vector2(1, 1)
---@field sqrMagnitude number # read-only
---@field x number # new: 0
---@field y number # new: 0
---@field zero Engine.Vector2 # constant Engine.Vector2(0, 0)
---@overload fun(x?: number, y?: number): Engine.Vector2
Engine.Vector2 = {}

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Angle(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Distance(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Dot(a, b) end

---@param from Engine.Vector2
---@param to Engine.Vector2
---@param t number
---@return Engine.Vector2 # copy
function Engine.Vector2.Lerp(from, to, t) end

---@param current Engine.Vector2
---@param target Engine.Vector2
---@param maxDelta number
---@return Engine.Vector2 # copy
function Engine.Vector2.MoveTowards(current, target, maxDelta) end

---@param x? number # default 0
---@param y? number # default 0
---@return Engine.Vector2 # copy
function Engine.Vector2.New(x, y) end

--- A point or a direction in space: y is up and z forward.
---@class Engine.Vector3
---@operator add(Engine.Vector3): Engine.Vector3
---@operator div(number): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator mul(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator unm: Engine.Vector3
---@field forward Engine.Vector3 # constant Engine.Vector3(0, 0, 1)
---@field magnitude number # read-only
---@field normalized Engine.Vector3 # copy read-only
---@field one Engine.Vector3 # constant Engine.Vector3(1, 1, 1)
---@field right Engine.Vector3 # constant Engine.Vector3(1, 0, 0)
---@field sqrMagnitude number # read-only
---@field up Engine.Vector3 # constant Engine.Vector3(0, 1, 0)
---@field x number # new: 0
---@field y number # new: 0
---@field z number # new: 0
---@field zero Engine.Vector3 # constant Engine.Vector3(0, 0, 0)
---@overload fun(x?: number, y?: number, z?: number): Engine.Vector3
Engine.Vector3 = {}

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Angle(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Vector3.Cross(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Distance(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Dot(a, b) end

---@param from Engine.Vector3
---@param to Engine.Vector3
---@param t number
---@return Engine.Vector3 # copy
function Engine.Vector3.Lerp(from, to, t) end

---@param current Engine.Vector3
---@param target Engine.Vector3
---@param maxDelta number
---@return Engine.Vector3 # copy
function Engine.Vector3.MoveTowards(current, target, maxDelta) end

---@param x? number # default 0
---@param y? number # default 0
---@param z? number # default 0
---@return Engine.Vector3 # copy
function Engine.Vector3.New(x, y, z) end

--- Four numbers, such as a shader's vector property.
---@class Engine.Vector4
---@operator add(Engine.Vector4): Engine.Vector4
---@operator div(number): Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator mul(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator unm: Engine.Vector4
---@field magnitude number # read-only
---@field normalized Engine.Vector4 # copy read-only
---@field sqrMagnitude number # read-only
---@field w number # new: 0
---@field x number # new: 0
---@field y number # new: 0
---@field z number # new: 0
---@field zero Engine.Vector4 # constant Engine.Vector4(0, 0, 0, 0)
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
Engine.Vector4 = {}

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Angle(a, b) end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Distance(a, b) end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Dot(a, b) end

---@param from Engine.Vector4
---@param to Engine.Vector4
---@param t number
---@return Engine.Vector4 # copy
function Engine.Vector4.Lerp(from, to, t) end

---@param current Engine.Vector4
---@param target Engine.Vector4
---@param maxDelta number
---@return Engine.Vector4 # copy
function Engine.Vector4.MoveTowards(current, target, maxDelta) end

---@param x? number # default 0
---@param y? number # default 0
---@param z? number # default 0
---@param w? number # default 0
---@return Engine.Vector4 # copy
function Engine.Vector4.New(x, y, z, w) end

--- `Truncate` leaves out the lines that do not fit in the box, but never the first one.
---@enum Engine.VerticalOverflow
Engine.VerticalOverflow = {
    Truncate = 0,
    Overflow = 1,
}

--- Shows a video over all cameras, as large as fits the screen, with black beside it.
---@class Engine.VideoPlayer : Engine.Component
local Engine_VideoPlayer = {}

--- A live list or map. Scripts index it like a table (lists from 1), and use `#`, `pairs` and `ipairs` on it.
---@class Engine.View
---@operator len: integer
Engine.View = {}

--- A copy of the contents: a Value::List or a Value::Map.
---@param view Engine.View
---@return any
function Engine.View.Contents(view) end

--- The fields of a POST, in order. It travels as "multipart/form-data" once it has a byte field, else URL-encoded.
---@class Engine.WebForm
---@overload fun(): Engine.WebForm
Engine.WebForm = {}

--- The defaults are the field's name + ".dat" and "application/octet-stream".
---@param name string
---@param bytes string
---@param fileName string?
---@param contentType string?
function Engine.WebForm:AddBinaryData(name, bytes, fileName, contentType) end

---@param name string
---@param text string
---@overload fun(self: Engine.WebForm, name: string, text: number)
function Engine.WebForm:AddField(name, text) end

---@return Engine.WebForm # live
function Engine.WebForm.New() end

--- A request that runs in the background while the main thread polls it, or awaits it in a routine. It speaks http,
--- https, "file://PATH" and "jar:file://ARCHIVE!/ENTRY". Failures, a status of 400 and up among them, are never
--- thrown: they show in `ErrorText`. Dropping the request aborts it. Main thread only.
---@class Engine.WebRequest : Engine.AsyncOperation
---@field bytes string # read-only The response; empty until the request has succeeded.
---@field error string? # read-only
---@field responseCode integer # read-only
---@field text string # read-only The same without a byte-order mark.
---@field url string # read-only
Engine.WebRequest = {}

--- Eight-direction search over a map of walkable cells, which never cuts corners. It is greedy (the distance to the
--- goal counts double), so its routes are quickly found but not always the shortest.
---@class Framework.AStarPathFinder
---@field dx integer[] # live view The offsets of the neighbours; the first eight of each are used.
---@field dy integer[] # live view
---@overload fun(): Framework.AStarPathFinder
Framework.AStarPathFinder = {}

--- Appends the route's turning points to `pathResult`, which should be empty. The route stops `targetRange` steps
--- short; an unwalkable goal is replaced by the first walkable cell on the line back to the start. False, with
--- the result untouched, when the start is the goal or there is no route. Smoothing looks at some 16 million cells
--- of lines at most; the points of a route that needs more are kept from where they ran out.
---@param startX integer
---@param startY integer
---@param endX integer
---@param endY integer
---@param pathResult Framework.AStarPathResult
---@param targetRange? integer # default 0
---@return boolean
function Framework.AStarPathFinder:Find(startX, startY, endX, endY, pathResult, targetRange) end

---@return Framework.AStarPathFinder # live
function Framework.AStarPathFinder.New() end

---@param mapData Framework.MapData?
function Framework.AStarPathFinder:SetMapData(mapData) end

--- One step of a route, a cell of the grid by its column and row.
---@class Framework.AStarPathPoint
---@field gridX integer # new: 0
---@field gridY integer # new: 0
---@overload fun(): Framework.AStarPathPoint
Framework.AStarPathPoint = {}

---@return Framework.AStarPathPoint # live
function Framework.AStarPathPoint.New() end

function Framework.AStarPathPoint:Reset() end

--- A route in walking order: the first step first, the goal last, and the start left out.
---@class Framework.AStarPathResult
---@field Length integer # read-only
---@overload fun(): Framework.AStarPathResult
Framework.AStarPathResult = {}

---@param point Framework.AStarPathPoint
function Framework.AStarPathResult:Add(point) end

--- Whoever has kept one of the points sees it reset.
function Framework.AStarPathResult:Clear() end

--- Counts from 0; null out of range.
---@param index integer
---@return Framework.AStarPathPoint? # live
function Framework.AStarPathResult:GetPathPoint(index) end

---@return Engine.View? # live view
function Framework.AStarPathResult:GetPoints() end

---@return Framework.AStarPathResult # live
function Framework.AStarPathResult.New() end

function Framework.AStarPathResult:Reverse() end

--- Relays the events named "OnAnimationEvent" of its own object.
---@class Framework.AnimationEventListener : Engine.Component
Framework.AnimationEventListener = {}

--- Calls `handler(event: Engine.AnimationEvent)` at each event, the receiver first where there is one. The
--- one listener replaces any before it.
---@param handler (fun(event: Engine.AnimationEvent))?
---@param receiver table?
function Framework.AnimationEventListener:AddListener(handler, receiver) end

---@param object Engine.SceneObject
---@return Framework.AnimationEventListener # live
function Framework.AnimationEventListener.Get(object) end

function Framework.AnimationEventListener:RemoveListener() end

--- Relays those of every animated object that is at or below it on its first frame.
---@class Framework.AnimationEventListenerIncludingChildren : Engine.Component
Framework.AnimationEventListenerIncludingChildren = {}

--- Calls `handler(event: Engine.AnimationEvent)` at each event, the receiver first where there is one. The
--- one listener replaces any before it.
---@param handler (fun(event: Engine.AnimationEvent))?
---@param receiver table?
function Framework.AnimationEventListenerIncludingChildren:AddListener(handler, receiver) end

---@param object Engine.SceneObject
---@return Framework.AnimationEventListenerIncludingChildren # live
function Framework.AnimationEventListenerIncludingChildren.Get(object) end

function Framework.AnimationEventListenerIncludingChildren:RemoveListener() end

--- Holds its object's animation and the particles below it for up to a second, so that copies do not move in step.
---@class Framework.AnimationRandomDelay_ForArtist : Engine.Component
local Framework_AnimationRandomDelay_ForArtist = {}

--- Relays the events named "OnAnimatorStateEvent".
---@class Framework.AnimatorStateEventListener : Engine.Component
Framework.AnimatorStateEventListener = {}

--- Calls `handler(event: Engine.AnimationEvent)` at each event, the receiver first where there is one. The
--- one listener replaces any before it.
---@param handler (fun(event: Engine.AnimationEvent))?
---@param receiver table?
function Framework.AnimatorStateEventListener:AddListener(handler, receiver) end

---@param object Engine.SceneObject
---@return Framework.AnimatorStateEventListener # live
function Framework.AnimatorStateEventListener.Get(object) end

function Framework.AnimatorStateEventListener:RemoveListener() end

--- Calls the function once, after this frame has been drawn.
---
--- Calls `callback()` once, after this frame has been drawn.
---@param callback (fun())?
function Framework.AnimatorStateEventListener:WaitForEndOfFrame(callback) end

--- The same as a body for the scripts' `Engine.Routine.Start`.
---
--- A body for `Engine.Routine.Start` that waits for the end of the frame and then calls `callback()`.
---@param callback (fun())?
---@return function?
function Framework.AnimatorStateEventListener:WaitForEndOfFrameCO(callback) end

--- Holds the main manifest. The manifest speaks in file names; the lists given here are without the bundle extension,
--- as the resource cache's keys are.
---@class Framework.AssetBundleDependency
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.AssetBundleDependency # live read-only Made on first use, from any thread, so that it always exists for a script.
---@field MainManifest Engine.AssetBundleManifest? # live read-only Null until a manifest has been loaded.
---@field useBundleReference boolean # new: true Whether a bundle with a single asset caches it, and is unloaded if no other bundle needs it.
---@overload fun(): Framework.AssetBundleDependency
Framework.AssetBundleDependency = {}

---@param assetBundleName string
---@return string[]? # copy
function Framework.AssetBundleDependency:GetAllDependencies(assetBundleName) end

--- By file name. Raises without a manifest.
---@param assetBundleName string
---@return string
function Framework.AssetBundleDependency:GetAssetBundleHash(assetBundleName) end

--- Whether there is a manifest, and the hash.
---@param assetBundleName string
---@return boolean
---@return Engine.Hash128 # copy
function Framework.AssetBundleDependency:GetAssetBundleHash128(assetBundleName) end

---@param assetPath string
---@return string
function Framework.AssetBundleDependency:GetAssetBundleNameByAssetPath(assetPath) end

--- None without a manifest.
---@param assetBundleName string
---@return string[]? # copy
function Framework.AssetBundleDependency:GetDirectDependencies(assetBundleName) end

--- How many bundles depend directly on this one, as last counted.
---@param assetBundlePath string
---@return integer
function Framework.AssetBundleDependency:GetReferencedCount(assetBundlePath) end

function Framework.AssetBundleDependency:InitBundleReferencedCount() end

--- Takes the resource's main asset, and retains the resource, if that is a manifest whose names all stay under
--- the bundles' root and whose bundles depend on each other in no cycle. Otherwise nothing changes, and the
--- result says why. A resource that has not loaded successfully is ignored.
---@param res Framework.Resource
---@param initCounts? boolean # default false
function Framework.AssetBundleDependency:InitMainManifest(res, initCounts) end

---@return boolean
function Framework.AssetBundleDependency:IsUseBundleReference() end

---@return Framework.AssetBundleDependency # live
function Framework.AssetBundleDependency.New() end

---@param open boolean
function Framework.AssetBundleDependency:SwitchBundleReference(open) end

--- The manager of music and sound effects on the start-up object. A sound's name is its resource path after "audio/".
---@class Framework.AudioMgr : Engine.Component
---@field AUDIO_PATH string # constant "audio/"
---@field BGM string? # read-only
---@field BgVolume number
---@field DEFAULT_BG_VOLUME number
---@field DEFAULT_EFFECT_VOLUME number
---@field EffectVolume number
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.AudioMgr? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
---@field IsBgmMute boolean
---@field IsEffectMute boolean
---@field LOW_BG_VOLUME number
Framework.AudioMgr = {}

--- Keeps a sound's bundle loaded.
---@param name string
function Framework.AudioMgr:CacheAudio(name) end

function Framework.AudioMgr:PauseEffect() end

--- The current name does nothing, even if its load failed. While muted, the music is not loaded.
---@param name string?
function Framework.AudioMgr:PlayBgm(name) end

--- While muted, nothing plays and no listener is called. Of the listeners that wait for one name, the last wins.
---
--- Calls `fn(source: Engine.AudioSource?)` once the clip has loaded and plays, with the source that plays it,
--- or nil when it could not; the receiver first where there is one.
---@param name string
---@param fn? (fun(source: Engine.AudioSource?))? # default nil
---@param receiver? table? # default nil
---@overload fun(self: Framework.AudioMgr)
function Framework.AudioMgr:PlayEffect(name, fn, receiver) end

function Framework.AudioMgr:StopBgm() end

--- Cancels the newest pending load of that name, and stops the earliest started of the playing effects whose path
--- contains its path.
---@param name string
function Framework.AudioMgr:StopEffect(name) end

---@param name string
function Framework.AudioMgr:UncacheAudio(name) end

--- Destroys its object, as `Framework.SceneObjectUtil.Destroy` does, `duration` seconds of game time after its start.
---@class Framework.AutoDestroyDuration : Engine.Component
---@field Duration number
Framework.AutoDestroyDuration = {}

---@param object Engine.SceneObject
---@return Framework.AutoDestroyDuration? # live
function Framework.AutoDestroyDuration.Get(object) end

--- Moves one local coordinate by the game clock. Settings that give no position, such as an empty range, leave the
--- object where it is.
---@class Framework.AxisVibrator : Engine.Component
local Framework_AxisVibrator = {}

--- Lets a script hear a button's clicks, one listener at a time, with a shortest interval between two.
---@class Framework.ButtonAdapter : Engine.Component
---@field btn Engine.Button? # live read-only
Framework.ButtonAdapter = {}

--- Calls `fn()` at each click that the interval lets through, the receiver first where there is one.
---@param fn (fun())?
---@param receiver table?
function Framework.ButtonAdapter:AddClickListener(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.ButtonAdapter? # live
function Framework.ButtonAdapter.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.ButtonAdapter? # live
function Framework.ButtonAdapter.GetFrom(container, path) end

function Framework.ButtonAdapter:RemoveClickListener() end

---@param seconds number
function Framework.ButtonAdapter:SetClickInterval(seconds) end

--- The client's logger: the engine's console and four files. Any thread may use it, also before `Init`.
---
--- A line that cannot be written raises an error on the main thread. On a worker, while another error is being handled,
--- or when the disk is full, it is dropped.
---@class Framework.CLogger
---@field enableErrorLog boolean
---@field enableLog boolean
---@field enableWarnLog boolean
---@field enableWriteToFile boolean
---@field generalRecorder Framework.FileLogRecorder? # live read-only
---@field hotUpdateRecorder Framework.FileLogRecorder? # live read-only
---@field isDebugBuild boolean
---@field resRecorder Framework.FileLogRecorder? # live read-only
---@field timeRecorder Framework.FileLogRecorder? # live read-only
---@overload fun(): Framework.CLogger
Framework.CLogger = {}

--- Like `Log`, whatever `enableLog` says.
---@param message any
---@param color string?
function Framework.CLogger.ForceLog(message, color) end

--- Turns ordinary and warning logs off in a release build, and starts copying engine errors to the general file.
function Framework.CLogger.Init() end

--- `color`, such as "#00ff00", tints the console line only.
---@param message any
---@param color string?
function Framework.CLogger.Log(message, color) end

--- Reaches the general file only from the main thread.
---@param message any
function Framework.CLogger.LogError(message) end

---@param error any
function Framework.CLogger.LogException(error) end

--- A line in the resource file.
---@param message any
function Framework.CLogger.LogResource(message) end

--- A line in the time file, with the milliseconds since `Init`.
---@param key string
function Framework.CLogger.LogTimeStamp(key) end

---@param message any
function Framework.CLogger.LogWarn(message) end

---@return Framework.CLogger # copy
function Framework.CLogger.New() end

function Framework.CLogger.SendGeneralLogToWeb() end

function Framework.CLogger.SendHotUpdateLogToWeb() end

function Framework.CLogger.SendResourceLogToWeb() end

function Framework.CLogger.SendTimeLogToWeb() end

---@param url string?
function Framework.CLogger.SetWebLogUrl(url) end

--- For a world that is rolled round a line parallel to x, the pivot: "above" the focus is away from that line.
---@class Framework.CameraCurveFollow : Framework.CameraFollowBase
Framework.CameraCurveFollow = {}

---@param object Engine.SceneObject
---@return Framework.CameraCurveFollow? # live
function Framework.CameraCurveFollow.Get(object) end

---@param y number
---@param z number
function Framework.CameraCurveFollow:SetPivot(y, z) end

--- Aims the curve follow camera on its object at `focusTransform`, turning about `pivotTransform`.
---@class Framework.CameraCurveFollowForEditor : Engine.Component
local Framework_CameraCurveFollowForEditor = {}

--- How a following camera keeps to its target: the settings of `Cameras.FollowArg`, under the framework's name.
---@class Framework.CameraFollowArg : Cameras.FollowArg
---@overload fun(): Framework.CameraFollowArg
Framework.CameraFollowArg = {}

---@return Framework.CameraFollowArg # live
function Framework.CameraFollowArg.New() end

--- Can follow a transform by itself, and gives its field of view, even 0, to the cameras that were below it when it
--- woke.
---@class Framework.CameraFollowBase : Cameras.FollowCamera
---@field SmoothLag number
Framework.CameraFollowBase = {}

function Framework.CameraFollowBase:ClearAutoFocusTransform() end

--- Follows the transform until it is cleared or destroyed.
---@param transform Engine.Transform
function Framework.CameraFollowBase:SetAutoFocusTransfrom(transform) end

--- At yaw 0 the camera is on the -z side of the focus.
---@class Framework.CameraMmoFollow : Framework.CameraFollowBase
Framework.CameraMmoFollow = {}

---@param object Engine.SceneObject
---@return Framework.CameraMmoFollow? # live
function Framework.CameraMmoFollow.Get(object) end

--- Aims the MMO follow camera on its object at `focusTransform`, with the angles and distance set in the scene.
---@class Framework.CameraMmoFollowForEditor : Engine.Component
local Framework_CameraMmoFollowForEditor = {}

--- Keeps its done flag until the next shake, so that its camera's pass, once a shake has ended, runs every frame.
---@class Framework.CameraShake : Cameras.Shaker
---@overload fun(): Framework.CameraShake
Framework.CameraShake = {}

---@return Framework.CameraShake # live
function Framework.CameraShake.New() end

--- A list on a wheel, which the scroll view on its object turns. The cells stand in fixed slots around the child
--- "Circle"; those within its child "ViewPort" show neighbouring items, and the list wraps around.
---@class Framework.CircleLoop : Engine.Component
local Framework_CircleLoop = {}

--- Runs a number linearly from one value to another, in fixed steps.
---@class Framework.CircleLoopTransition : Engine.Component
local Framework_CircleLoopTransition = {}

--- Colours from HTML-style text, "#RRGGBB", "#RRGGBBAA" or a name, for images and texts.
---@class Framework.ColorUtil
Framework.ColorUtil = {}

---@param text string
---@return Engine.Color # copy
function Framework.ColorUtil.ParseColor(text) end

---@param image Engine.Image
---@param text string
function Framework.ColorUtil.SetImageColor(image, text) end

--- Gives the size that its object's content asks for at once, without waiting for the layout at the end of the frame.
---@class Framework.ContentSizeImmediate : Engine.Component
Framework.ContentSizeImmediate = {}

---@param object Engine.SceneObject
---@return Framework.ContentSizeImmediate? # live
function Framework.ContentSizeImmediate.Get(object) end

--- The size that the object's content asks for, without waiting for the end of the frame.
---@return Engine.Vector2 # copy
function Framework.ContentSizeImmediate:GetPreferredSize() end

--- Finds routes between scenes that are joined by one-way teleports.
---@class Framework.CrossScenePathFinder
---@overload fun(): Framework.CrossScenePathFinder
Framework.CrossScenePathFinder = {}

--- Appends a route to `pathResult`. The search is breadth first, but a scene is entered by the last teleport
--- found before its turn comes, so the route need not be a shortest one.
---@param srcId integer
---@param destId integer
---@param pathResult Framework.CrossScenePathResult
---@return boolean
function Framework.CrossScenePathFinder:Find(srcId, destId, pathResult) end

---@return Framework.CrossScenePathFinder # live
function Framework.CrossScenePathFinder.New() end

--- A teleport that is set again leads to its new scene, from every scene that it was ever set in.
---@param teleportId integer
---@param inSceneId integer
---@param outSceneId integer
function Framework.CrossScenePathFinder:SetConnection(teleportId, inSceneId, outSceneId) end

--- The teleports of a route, the last one first.
---@class Framework.CrossScenePathResult
---@field Length integer # read-only
---@overload fun(): Framework.CrossScenePathResult
Framework.CrossScenePathResult = {}

function Framework.CrossScenePathResult:Clear() end

--- Counts from 0; 0 out of range.
---@param index integer
---@return integer
function Framework.CrossScenePathResult:GetTeleport(index) end

---@return Engine.View? # live view
function Framework.CrossScenePathResult:GetTeleports() end

---@return Framework.CrossScenePathResult # live
function Framework.CrossScenePathResult.New() end

--- Checks and masks player-written text. Keywords must be in lower case, half-width and simplified.
---@class Framework.DirtyWordFilter
---@field ReplacementChar string # Stands for each UTF-16 unit of a match.
---@field SplitStr string # Kept for the scripts; word lists are always split into lines.
---@overload fun(): Framework.DirtyWordFilter
Framework.DirtyWordFilter = {}

--- Adds each line, untrimmed, as a keyword; one of more than 64 UTF-16 units is left out.
---@param content string
function Framework.DirtyWordFilter:AddContent(content) end

---@param asset Engine.TextAsset
function Framework.DirtyWordFilter:AddContentTextAsset(asset) end

---@param word? string # default ""
function Framework.DirtyWordFilter:AddKey(word) end

---@param content string
function Framework.DirtyWordFilter.AddT2SChinese(content) end

---@param asset Engine.TextAsset
function Framework.DirtyWordFilter.AddT2SChineseTextAsset(asset) end

--- Removes emoji and other characters above U+FFFF; gives whether what is left has a match, and that text.
---@param word string
---@return boolean
---@return string
function Framework.DirtyWordFilter:CheckWithoutFilter(word) end

--- Gives whether there is a match and, only then, the masked text.
---@param word? string # default ""
---@return boolean
---@return string?
function Framework.DirtyWordFilter:Filter(word) end

---@return Framework.DirtyWordFilter # live
function Framework.DirtyWordFilter.New() end

--- Fills UI images with pictures from the resource cache: one texture and one sprite for each path, shared by all the
--- images that show it. Main thread only.
---@class Framework.DynImageCache
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.DynImageCache # live read-only Made on first use, from any thread, so that it always exists for a script.
---@overload fun(): Framework.DynImageCache
Framework.DynImageCache = {}

---@param image Engine.Image
function Framework.DynImageCache:ClearImage(image) end

---@return Framework.DynImageCache # live
function Framework.DynImageCache.New() end

--- Lets go of the pictures that no image uses, failed ones too; the resource cache's sweep then destroys them.
function Framework.DynImageCache:ReleaseAllUnused() end

--- Hides the image until the picture is there. The callback is never called for a picture that fails, nor when the
--- image has that path already. An empty path clears the image.
---
--- Calls `callback(width: number, height: number)` once the picture is shown, with its size.
---@param image Engine.Image
---@param iconUrl? string # default ""
---@param callback? (fun(width: number, height: number))? # default nil
function Framework.DynImageCache:SetImage(image, iconUrl, callback) end

--- Which of the game's server sets its settings point it at: development, testing or release.
---@enum Framework.EGameConfigUrlType
Framework.EGameConfigUrlType = {
    Dev = 0,
    DisTest = 1,
    Dis = 2,
    DevTest = 3,
    PreRelease = 4,
    DevExperience = 5,
}

--- One log file, which any thread may use. Each entry is flushed as it is written. A line that cannot be written
--- leaves none of its bytes: one for which the disk has no room is dropped, and other failures are raised as FileError.
---@class Framework.FileLogRecorder
---@field LogFilePath string # read-only
---@field supportMTR boolean # Each line and GetContent take the recorder's lock, which costs nothing beside the flush of each line. So every recorder supports several threads, and none can be told not to: without the lock, a line written while the file is read would overwrite earlier ones.
---@overload fun(name: string): Framework.FileLogRecorder
Framework.FileLogRecorder = {}

---@return string
function Framework.FileLogRecorder:GetContent() end

---@param message any
function Framework.FileLogRecorder:Log(message) end

---@param message any
function Framework.FileLogRecorder:LogError(message) end

---@param message any
function Framework.FileLogRecorder:LogWarn(message) end

---@param name string
---@return Framework.FileLogRecorder # live
function Framework.FileLogRecorder.New(name) end

--- Where content lies, and the file operations that the scripts get. File errors reach the caller. Main thread only.
---@class Framework.FileUtils
---@field ASSET_BUNDLE_EXTENSION string # constant ".data"
---@field AssetRootInBundle string # constant "assets/gameassets/"
---@field BindingScripts string # constant "luascripts/binding"
---@field BootstrapScripts string # constant "luascripts/bootstrap"
---@field DirectRootPath string # constant "Assets/GameAssets/"
---@field DirectStreamingAssetPath string # constant "Assets/StreamingAssets/"
---@field Exists boolean # read-only Whether it has been made yet.
---@field Extension_Animator string[] # constant {".controller"}
---@field Extension_Material string[] # constant {".mat"}
---@field Extension_SceneObject string[] # constant {".fbx", ".prefab"}
---@field Extension_SpineSkeletonData string # constant "_skeletondata.asset"
---@field Extension_Text string[] # constant {".txt", ".xml"}
---@field Extension_Texture string[] # constant {".jpg", ".png", ".tga", ".exr"}
---@field FILE_SYMBOL string
---@field Instance Framework.FileUtils # live read-only Made on first use, from any thread, so that it always exists for a script.
---@field LocalResRootPath string
---@field LocalTempResRootPath string
---@field LocalTempResRootPath2 string
---@field LuaBundleRootDir string # constant "luascripts"
---@field LuaBytesExt string # constant ".bytes"
---@field LuaBytesRootDir string # constant "luabytes"
---@field LuaBytesRootDir_32 string # constant "luabytes"
---@field LuaBytesRootDir_64 string # constant "luabytes/64"
---@field OUTER_FILE_SYMBOL string
---@field PackageResRootPath string
---@field PersistentObbConfigPath string # constant "persistent-obb-list"
---@field RemoteResRootPath string
---@field StreamingAssetsPath string
---@overload fun(): Framework.FileUtils
Framework.FileUtils = {}

--- These two create the folder when it is missing.
---@param dir string
function Framework.FileUtils:CheckDirExists(dir) end

---@param file string
function Framework.FileUtils:CheckDirExistsForFile(file) end

--- A file that exists in the destination is an error, as is a device or a pipe in the source. A failure leaves the
--- destination as it was.
---@param srcDir string
---@param destDir string
function Framework.FileUtils:CopyDirectory(srcDir, destDir) end

--- A link is deleted, never followed.
---@param dir string
function Framework.FileUtils:DeleteDir(dir) end

--- As DeleteDir, but once the files are gone, a folder that stays is only logged.
---@param dir string
function Framework.FileUtils:DeleteDirectory(dir) end

---@param file string
function Framework.FileUtils:DeleteFile(file) end

--- The URL from which a resource is read in the current load mode. The file need not exist.
---@param resPath string
---@param resType Framework.ResourceType
---@return string
function Framework.FileUtils:FullPathForFile(resPath, resType) end

---@param resPath string
---@return string
function Framework.FileUtils:GetAssetNameInBundle(resPath) end

--- Null for an ending that is in none of the tables.
---@param file string
---@return table?
function Framework.FileUtils:GetAssetTypeByExtension(file) end

--- From the last "." on, wherever that is.
---@param file string
---@return string
function Framework.FileUtils:GetFileExtention(file) end

--- 0 when there is no such file.
---@param fullPath string
---@return integer
function Framework.FileUtils:GetFileLength(fullPath) end

--- Also finishes a script's folder copy that a kill cut off.
function Framework.FileUtils:Init() end

---@param resPath string
---@return boolean
function Framework.FileUtils:IsLocalNew(resPath) end

---@return boolean
function Framework.FileUtils:NeedDiffCPU32_64() end

---@return Framework.FileUtils # live
function Framework.FileUtils.New() end

---@param resPath string
function Framework.FileUtils:SetLocalNew(resPath) end

---@param root string
function Framework.FileUtils:SetRemoteResRootPath(root) end

---@param path string
---@return string
function Framework.FileUtils:UnifyPath(path) end

--- The path must have a folder. A failure leaves the file as it was. Through a link, the file that it leads to is
--- written; a device or a pipe is refused. A link that leads nowhere is replaced by a write, and refused by an
--- append, which would make its file wherever the link points.
---@param bytes string
---@param fullPath string
---@param isAppend? boolean # default false
function Framework.FileUtils:WriteFile(bytes, fullPath, isAppend) end

--- Holds its object at a fixed rotation in the world, whatever its parents do.
---@class Framework.FixedWorldRotation_ForArtist : Engine.Component
local Framework_FixedWorldRotation_ForArtist = {}

--- Sets the scene's fog: its mode, colour and distances or density.
---@class Framework.FogSetter
Framework.FogSetter = {}

--- A mode up to 0 is no fog. Linear fog (1) takes the start and the end, the others the density. A colour that
--- is not an HTML colour leaves the present one.
---@param mode integer
---@param color string?
---@param first number
---@param second number
function Framework.FogSetter.SetFog(mode, color, first, second) end

--- Plays a sprite sheet left to right from the top row down, at most one tile a frame. Its object is switched off
--- during the delay, after the last play, and when it has no renderer.
---@class Framework.FrameAnimator_ForArtist : Engine.Component
local Framework_FrameAnimator_ForArtist = {}

--- The game's constants, from a text of "key=value;" pairs. Every instance sees the client's one table.
---@class Framework.GameConstParser
---@field gameConfigUrlType Framework.EGameConfigUrlType
---@overload fun(): Framework.GameConstParser
Framework.GameConstParser = {}

---@return Framework.GameConstParser # copy
function Framework.GameConstParser.New() end

--- Replaces the table. Nothing is trimmed, and a piece without exactly one "=" is skipped.
--- A repeated key raises an error and leaves the entries before it.
---@param content? string # default ""
function Framework.GameConstParser:Parse(content) end

--- The pairs in the order in which they were added.
---@return string
function Framework.GameConstParser:ToString() end

--- Comparisons, angles, and conversions between the world, the screen and the UI. Coordinates come and go as separate
--- numbers where scripts call often, so that a call makes no vector. A nil UI camera stands for an overlay canvas.
---@class Framework.GeometryUtil
Framework.GeometryUtil = {}

--- Both wrap into 0 to 360 degrees.
---@param a number
---@param b number
---@return number
function Framework.GeometryUtil.AddAngle(a, b) end

--- The acute angle to the x axis in the xy plane; 90 for points that coincide there.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@return number
function Framework.GeometryUtil.CalculateAngleOfXAxis(from, to) end

--- A copy with one component replaced; raises for an axis that the vector lacks.
---@param v Engine.Vector2
---@param direction integer
---@param newValue number
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.ChangeVector2(v, direction, newValue) end

---@param v Engine.Vector3
---@param direction integer
---@param newValue number
---@return Engine.Vector3 # copy
function Framework.GeometryUtil.ChangeVector3(v, direction, newValue) end

---@param rect Engine.RectTransform
---@return number
function Framework.GeometryUtil.GetHeight(rect) end

--- 0 for an axis other than 0 and 1.
---@param rect Engine.RectTransform
---@param axis integer
---@return number
---@overload fun(rect: Engine.RectTransform): Engine.Vector2
function Framework.GeometryUtil.GetSize(rect, axis) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@param c Engine.Vector3
---@return Engine.Vector3 # copy
---@overload fun(corners: Engine.Vector3[]): Engine.Vector3
function Framework.GeometryUtil.GetSurfaceNormalVec(a, b, c) end

--- The size of the camera's view at a distance.
---@param z number
---@param camera Engine.Camera
---@return number
function Framework.GeometryUtil.GetViewHeight(z, camera) end

---@param z number
---@param camera Engine.Camera
---@return number
function Framework.GeometryUtil.GetViewWith(z, camera) end

---@param rect Engine.RectTransform
---@return number
function Framework.GeometryUtil.GetWidth(rect) end

---@param a number
---@param b number
---@return boolean
function Framework.GeometryUtil.IsFloatEqual(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return boolean
function Framework.GeometryUtil.IsPosEqual(a, b) end

---@param rect Engine.RectTransform
---@param canvas Engine.Canvas
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.LocalToCanvasPos(rect, canvas) end

--- An element's pivot on the screen, and in the canvas's own rectangle.
---@param rect Engine.RectTransform
---@param canvas Engine.Canvas
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.LocalToScreenPos(rect, canvas) end

--- On an overlay canvas the element's rotation is left out.
---@param point Engine.Vector3
---@param canvas Engine.Canvas
---@param rect Engine.RectTransform
---@param camera Engine.Camera?
---@return boolean
function Framework.GeometryUtil.RectContainsScreenPoint(point, canvas, rect, camera) end

---@param planeOfUI Engine.RectTransform
---@param sx number
---@param sy number
---@param camera Engine.Camera?
---@return boolean
---@return number
---@return number
function Framework.GeometryUtil.ScreenPointToLocalPointInRectangle(planeOfUI, sx, sy, camera) end

---@param planeOfUI Engine.RectTransform
---@param sx number
---@param sy number
---@param camera Engine.Camera?
---@return boolean
---@return number
---@return number
---@return number
function Framework.GeometryUtil.ScreenPointToWorldPointInRectangle(planeOfUI, sx, sy, camera) end

--- The world point under a screen point, as deep as the reference point.
---@param sx number
---@param sy number
---@param worldCamera Engine.Camera
---@param refx number
---@param refy number
---@param refz number
---@return Engine.Vector3 # copy
function Framework.GeometryUtil.ScreenTo3DWorldPoint(sx, sy, worldCamera, refx, refy, refz) end

---@param x number
---@param y number
---@param rect Engine.RectTransform
---@param uiCamera Engine.Camera?
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.ScreenToLocalPos(x, y, rect, uiCamera) end

---@param camera Engine.Camera
---@param x number
---@param y number
---@param z number
---@return number
---@return number
---@return number
function Framework.GeometryUtil.ScreenToWorldPoint(camera, x, y, z) end

---@param rect Engine.RectTransform
---@param x number
function Framework.GeometryUtil.SetAnchorPosX(rect, x) end

---@param rect Engine.RectTransform
---@param y number
function Framework.GeometryUtil.SetAnchorPosY(rect, y) end

---@param rect Engine.RectTransform
---@param height number
function Framework.GeometryUtil.SetHeight(rect, height) end

---@param rect Engine.RectTransform
---@param axis integer
---@param size number
function Framework.GeometryUtil.SetSize(rect, axis, size) end

---@param rect Engine.RectTransform
---@param width number
function Framework.GeometryUtil.SetWidth(rect, width) end

---@param a number
---@param b number
---@return number
function Framework.GeometryUtil.SubstractAngle(a, b) end

---@param camera Engine.Camera
---@param x number
---@param y number
---@param z number
---@return number
---@return number
---@return number
function Framework.GeometryUtil.ViewportToWorldPoint(camera, x, y, z) end

--- Where a world point, moved by an offset in pixels, shows on a plane of the UI: the place for a name plate.
---@param wx number
---@param wy number
---@param wz number
---@param worldCamera Engine.Camera
---@param planeOfUI Engine.RectTransform
---@param uiCamera Engine.Camera?
---@param offsetx number
---@param offsety number
---@param offsetz number
---@return boolean
---@return number
---@return number
---@return number
function Framework.GeometryUtil.WorldTo2DCameraPoint(wx, wy, wz, worldCamera, planeOfUI, uiCamera, offsetx, offsety, offsetz) end

---@param camera Engine.Camera
---@param x number
---@param y number
---@param z number
---@return number
---@return number
---@return number
function Framework.GeometryUtil.WorldToScreenPoint(camera, x, y, z) end

---@param camera Engine.Camera
---@param x number
---@param y number
---@param z number
---@return number
---@return number
---@return number
function Framework.GeometryUtil.WorldToViewportPoint(camera, x, y, z) end

--- Small requests for the scripts and the logger. It sits on the start-up object.
---@class Framework.HttpConnnection : Engine.Component
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.HttpConnnection? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
Framework.HttpConnnection = {}

--- A POST of `form`, or a GET when that is null. After `timeout` seconds of game time it fails with "timeout";
--- sooner, as every web request does, when the server is silent or trickles.
---
--- Calls `callback(ok: boolean, text: string)` once, with the reply's text, or the error's ("timeout").
---@param url string
---@param form Engine.WebForm?
---@param callback (fun(ok: boolean, text: string))?
---@param timeout number
function Framework.HttpConnnection:RequestWithForm(url, form, callback, timeout) end

--- For large backgrounds. Its wrap mode goes to the texture, and so to every image that shows the same path.
---@class Framework.ImageBigBG : Engine.Component
---@field bgUrl string? # The path last set.
---@field image Engine.Image? # live read-only Null when the object has none.
Framework.ImageBigBG = {}

function Framework.ImageBigBG:ClearImage() end

---@param object Engine.SceneObject
---@return Framework.ImageBigBG # live
function Framework.ImageBigBG.Get(object) end

---@param container Engine.SceneObject?
---@param path string
---@return Framework.ImageBigBG? # live
function Framework.ImageBigBG.GetFrom(container, path) end

--- The handler is called once with the picture's size. Does nothing without an image, or for an empty or the same
--- path.
---
--- Calls `fn(width: number, height: number)` once, with the picture's size, the receiver first where there
--- is one.
---@param path? string # default ""
---@param fn? (fun(width: number, height: number))? # default nil
---@param receiver? table? # default nil
function Framework.ImageBigBG:SetImage(path, fn, receiver) end

---@param mode Engine.TextureWrapMode
function Framework.ImageBigBG:SetWrapMode(mode) end

--- Shows an icon that is loaded by its path and kept in the client's image cache, on the UI image of its own object.
---@class Framework.ImageDynIcon : Engine.Component
---@field bgUrl string? # The path last set.
---@field image Engine.Image? # live read-only Null when the object has none.
Framework.ImageDynIcon = {}

function Framework.ImageDynIcon:ClearImage() end

---@param object Engine.SceneObject
---@return Framework.ImageDynIcon # live
function Framework.ImageDynIcon.Get(object) end

---@param container Engine.SceneObject?
---@param path string
---@return Framework.ImageDynIcon? # live
function Framework.ImageDynIcon.GetFrom(container, path) end

--- The handler is called once with the picture's size. Does nothing without an image, or for an empty or the same
--- path.
---
--- Calls `fn(width: number, height: number)` once, with the picture's size, the receiver first where there
--- is one.
---@param path? string # default ""
---@param fn? (fun(width: number, height: number))? # default nil
---@param receiver? table? # default nil
function Framework.ImageDynIcon:SetImage(path, fn, receiver) end

--- An image that is hit only inside the PolygonCollider2D on its object.
---@class Framework.ImagePolygon : Engine.Image
Framework.ImagePolygon = {}

---@param object Engine.SceneObject
---@return Framework.ImagePolygon? # live
function Framework.ImagePolygon.Get(object) end

---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return boolean
function Framework.ImagePolygon:IsRaycastLocationValid(screenPoint, camera) end

--- Lets a script hear an input field's changes of text and the end of its editing, with the text.
---@class Framework.InputFieldAdapter : Engine.Component
---@field input Engine.InputField? # live read-only
Framework.InputFieldAdapter = {}

--- Calls `fn(text: string)` when editing ends, the receiver first where there is one.
---@param fn (fun(text: string))?
---@param receiver table?
function Framework.InputFieldAdapter:AddOnEndEdit(fn, receiver) end

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Framework.InputFieldAdapter:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.InputFieldAdapter? # live
function Framework.InputFieldAdapter.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.InputFieldAdapter? # live
function Framework.InputFieldAdapter.GetFrom(container, path) end

---@return string
function Framework.InputFieldAdapter:GetText() end

function Framework.InputFieldAdapter:RemoveOnEndEdit() end

function Framework.InputFieldAdapter:RemoveOnValueChanged() end

--- A limit of 0 or less is ignored.
---@param limit integer
function Framework.InputFieldAdapter:SetCharacterLimit(limit) end

---@param text string
function Framework.InputFieldAdapter:SetText(text) end

--- A list of lines of their own lengths, as a scene sets it up.
---@class Framework.IrregularLoop : Engine.Component
local Framework_IrregularLoop = {}

--- Eases a list of lines of their own lengths to a cell, and adds lines with a transition.
---@class Framework.IrregularTransition : Framework.ListTransition
local Framework_IrregularTransition = {}

--- Layer masks from the names and numbers of layers.
---@class Framework.LayerUtil
Framework.LayerUtil = {}

---@param names string[]
---@return integer
---@overload fun(names: integer[]): integer
function Framework.LayerUtil.GetLayerMask(names) end

---@param masks integer[]
---@return integer
function Framework.LayerUtil.GetLayerMaskUnion(masks) end

---@param name string
---@return integer
function Framework.LayerUtil.NameToLayer(name) end

--- Tunes many lights at once, by factors for their intensity and their colour's hue, saturation and value.
---@class Framework.LightTool_ForArtist : Engine.Component
local Framework_LightTool_ForArtist = {}

--- Eases a list to a normalized position along its direction, in game time. A drag does not cancel a move.
---@class Framework.ListTransition : Engine.Component
local Framework_ListTransition = {}

--- The gateway to the stored preferences. It has no state: every instance sees the same store.
---@class Framework.LocalStorage
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.LocalStorage # live read-only Made on first use, from any thread, so that it always exists for a script.
---@overload fun(): Framework.LocalStorage
Framework.LocalStorage = {}

function Framework.LocalStorage:DeleteAllLocalData() end

---@param key string
function Framework.LocalStorage:DeleteKey(key) end

---@param key string
---@param defValue? number # default 0
---@return number
function Framework.LocalStorage:GetFloat(key, defValue) end

---@param key string
---@param defValue? integer # default 0
---@return integer
function Framework.LocalStorage:GetInt(key, defValue) end

---@param key string
---@param defValue? string # default ""
---@return string
function Framework.LocalStorage:GetString(key, defValue) end

---@param key string
---@return boolean
function Framework.LocalStorage:HasKey(key) end

---@return Framework.LocalStorage # live
function Framework.LocalStorage.New() end

function Framework.LocalStorage:Save() end

---@param key string
---@param value number
function Framework.LocalStorage:SetFloat(key, value) end

---@param key string
---@param value integer
function Framework.LocalStorage:SetInt(key, value) end

---@param key string
---@param value string
function Framework.LocalStorage:SetString(key, value) end

--- Faces the camera that was there in its first frame.
---@class Framework.LookAtCamera_ForArtist : Engine.Component
local Framework_LookAtCamera_ForArtist = {}

--- Hosts several script tables on one scene object and calls them in the order added. Their functions are taken
--- once, so a frame costs no look-up and no allocation. A class has "__cname", "New" and perhaps "super".
---@class Framework.LuaComponentContainer : Engine.Component
---@field IsAwakeInvoked boolean
---@field compNames string[] # live view
Framework.LuaComponentContainer = {}

--- Gives the hosted instance of the class, making it with `New(container)` if there is none.
---@param object Engine.SceneObject
---@param tableClass table?
---@return table?
function Framework.LuaComponentContainer.Add(object, tableClass) end

--- Hosts an existing table without calling it. Null when the name is taken.
---@param compName string
---@param compTarget table?
---@return Framework.LuaComponentEntry? # live
function Framework.LuaComponentContainer:AddEntry(compName, compTarget) end

---@param object Engine.SceneObject
---@return Framework.LuaComponentContainer # live
---@overload fun(object: Engine.SceneObject, tableClass: table?): table?
function Framework.LuaComponentContainer.Get(object) end

--- These also match an instance of a derived class.
---@param tableClass table?
---@return table?
function Framework.LuaComponentContainer:GetLuaComponent(tableClass) end

---@param tableClass table?
---@return string?
function Framework.LuaComponentContainer:GetLuaComponentName(tableClass) end

---@param object Engine.SceneObject
---@param tableClass table?
function Framework.LuaComponentContainer.Remove(object, tableClass) end

---@param compName string
function Framework.LuaComponentContainer:RemoveEntry(compName) end

--- One hosted table. It is emptied when the table is removed.
---@class Framework.LuaComponentEntry
Framework.LuaComponentEntry = {}

--- A set of walkable cells, without bounds. Its file is little-endian: float width, float height, int32 count, and
--- that many pairs of int16 x and y.
---@class Framework.MapData
---@field gridHeight number # new: 0
---@field gridWidth number # new: 0 For the scripts; the search does not read them.
---@overload fun(): Framework.MapData
Framework.MapData = {}

function Framework.MapData:Clear() end

--- Adds to the cells that are there. Raises for a short file, keeping what it has read.
---@param bytes string
function Framework.MapData:Decode(bytes) end

--- Columns come in the order of their first cell. Raises for a cell that 16 bits cannot hold.
---@return string
function Framework.MapData:Encode() end

---@param gridX integer
---@param gridY integer
---@return boolean
function Framework.MapData:IsWalkable(gridX, gridY) end

--- Decodes a file from the resource cache, then tells the handler whether that succeeded. A later Load takes the
--- place of this one's handler.
---
--- Calls `handler(success: boolean)` once the map is read, the receiver first where there is one; a later
--- load drops the call of the one before.
---@param path string
---@param handler (fun(success: boolean))?
---@param handlerTarget table?
function Framework.MapData:Load(path, handler, handlerTarget) end

---@return Framework.MapData # live
function Framework.MapData.New() end

---@param gridX integer
---@param gridY integer
function Framework.MapData:SetWalkable(gridX, gridY) end

--- A mouse viewer for test scenes: the left button pans, the wheel zooms and the right button turns. On a camera it
--- moves the view; on anything else it moves, scales and turns that object.
---@class Framework.MouseOrbit_ForEditor : Engine.Component
local Framework_MouseOrbit_ForEditor = {}

--- Moves its object at an even speed along each axis, in units a second.
---@class Framework.MoveThis_ForArtist : Engine.Component
local Framework_MoveThis_ForArtist = {}

--- Calls static Java methods that take one text, and passes the Java side's messages on to a script function.
--- A missing class or method, or an error on the Java side, is raised.
---@class Framework.NativeMgr : Engine.Component
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.NativeMgr? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
Framework.NativeMgr = {}

---@param clazz string
---@param method string
---@param param string
function Framework.NativeMgr:CallStatic(clazz, method, param) end

---@param clazz string
---@param method string
---@param param string
---@return boolean
function Framework.NativeMgr:CallStaticBool(clazz, method, param) end

---@param clazz string
---@param method string
---@param param string
---@param defaultValue boolean
---@return boolean
function Framework.NativeMgr:CallStaticBoolDefault(clazz, method, param, defaultValue) end

---@param clazz string
---@param method string
---@param param string
---@return number
function Framework.NativeMgr:CallStaticFloat(clazz, method, param) end

---@param clazz string
---@param method string
---@param param string
---@param defaultValue number
---@return number
function Framework.NativeMgr:CallStaticFloatDefault(clazz, method, param, defaultValue) end

---@param clazz string
---@param method string
---@param param string
---@return integer
function Framework.NativeMgr:CallStaticInt(clazz, method, param) end

---@param clazz string
---@param method string
---@param param string
---@param defaultValue integer
---@return integer
function Framework.NativeMgr:CallStaticIntDefault(clazz, method, param, defaultValue) end

---@param clazz string
---@param method string
---@param param string
---@return integer
function Framework.NativeMgr:CallStaticLong(clazz, method, param) end

---@param clazz string
---@param method string
---@param param string
---@param defaultValue integer
---@return integer
function Framework.NativeMgr:CallStaticLongDefault(clazz, method, param, defaultValue) end

---@param clazz string
---@param method string
---@param param string
---@return string
function Framework.NativeMgr:CallStaticString(clazz, method, param) end

--- The default is for platforms without Java. On Android these raise just as the calls above do.
---@param clazz string
---@param method string
---@param param string
---@param defaultValue? string # default ""
---@return string
function Framework.NativeMgr:CallStaticStringDefault(clazz, method, param, defaultValue) end

--- Success, then the available, total and free bytes of the folder's volume. Raises anywhere but on Windows.
---@param folder string
---@return boolean
---@return integer
---@return integer
---@return integer
function Framework.NativeMgr.GetDiskFreeSpaceEx(folder) end

---@param message string
function Framework.NativeMgr:HandleNative(message) end

--- Calls `handler(message: string)` with each message from the host, the receiver first where there is one.
---@param handler (fun(message: string))?
---@param handlerTarget table?
function Framework.NativeMgr:SetCallback(handler, handlerTarget) end

--- The simpler starter, which a start-up scene may hold instead of `Velk.Startup`. It starts the same services and
--- runs "bootstrap/starter_lua.lua" in a ScriptClient; there is no script manager and no hot update.
---@class Framework.NimCoraxStarter : Engine.Component
local Framework_NimCoraxStarter = {}

--- The platforms' names, as they appear in folder names. Main thread only.
---@class Framework.OSDef
---@field Android string # constant "Android"
---@field IOS string # constant "iOS"
---@field Mac string # constant "Mac"
---@field RunOS string # The running platform's name. The scripts may assign to both of these.
---@field WebPlayer string # constant "WebPlayer"
---@field Win32 string # constant "Win32"
---@field is64Cpu boolean # constant true
---@field isEditor boolean
---@overload fun(): Framework.OSDef
Framework.OSDef = {}

---@return Framework.OSDef # copy
function Framework.OSDef.New() end

--- Plays one audio file from outside the bundles, and lowers AudioMgr's music while it does.
---@class Framework.OuterAudioMgr : Engine.Component
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.OuterAudioMgr? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
---@field IsMute boolean
Framework.OuterAudioMgr = {}

--- The listener is given the path when the track has ended. The current path does nothing, even if its load
--- failed. Each form leaves a listener of the other form in place.
---
--- Calls `fn(path: string)` once the track has played to its end, the receiver first where there is one.
---@param path string?
---@param fn? (fun(path: string))? # default nil
---@param receiver? table? # default nil
function Framework.OuterAudioMgr:Play(path, fn, receiver) end

function Framework.OuterAudioMgr:StartLoad() end

--- Calls no listener. The music gets the default volume, whatever it had before.
function Framework.OuterAudioMgr:Stop() end

--- A UI element that shows live 3D objects. While it is on it holds a rig, which draws only while the photo is enabled.
---@class Framework.PhotoBase : Engine.Component
---@field IsOn boolean # read-only
---@field producer Framework.PhotoProducer? # live read-only
Framework.PhotoBase = {}

---@param object Engine.SceneObject?
---@return Framework.PhotoBase? # live
function Framework.PhotoBase.Add(object) end

---@param enable boolean
function Framework.PhotoBase:EnableClick(enable) end

function Framework.PhotoBase:RemoveAllTargets() end

---@param x number
---@param y number
---@param z number
function Framework.PhotoBase:SetCameraPosition(x, y, z) end

---@param x number
---@param y number
---@param z number
function Framework.PhotoBase:SetCameraRotation(x, y, z) end

---@param target Engine.SceneObject
---@param allSameLayer boolean
function Framework.PhotoBase:ShowTarget(target, allSameLayer) end

--- The shown objects stay in the rig.
function Framework.PhotoBase:TurnOff() end

--- At the size of the element's rectangle.
---@overload fun(self: Framework.PhotoBase, width: number, height: number)
function Framework.PhotoBase:TurnOn() end

--- An off-screen rig: a container for objects, and a camera that draws them into a texture. It is kept across scenes.
---@class Framework.PhotoProducer
---@field producerContainer Engine.SceneObject? # live read-only The rig's root.
---@field renderTexture Engine.RenderTexture? # live read-only
---@field rtCamera Engine.Camera? # live read-only
---@field targetContainer Engine.SceneObject? # live read-only
Framework.PhotoProducer = {}

--- Destroys the rig with all that it holds. The texture turns transparent, as a graphic may still be showing it.
function Framework.PhotoProducer:Dispose() end

--- Makes rigs, and keeps idle ones by their size in pixels. Its settings count for the rigs made afterwards.
---@class Framework.PhotoProducerCache
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.PhotoProducerCache # live read-only Made on first use, from any thread, so that it always exists for a script.
Framework.PhotoProducerCache = {}

--- Fractions are dropped. Null when a side is 0 or less; raises for one that is too long or not finite.
---@param width number
---@param height number
---@return Framework.PhotoProducer? # live
function Framework.PhotoProducerCache:Fetch(width, height) end

---@return integer
function Framework.PhotoProducerCache:GetCullingLayer() end

---@return Engine.Material? # live
function Framework.PhotoProducerCache:GetPhotoMaterial() end

--- The rig is kept, with the objects in it, if its size has room left, and is destroyed if not.
---@param producer Framework.PhotoProducer?
function Framework.PhotoProducerCache:Return(producer) end

--- How many idle rigs of that size are kept: none until this is called.
---@param width integer
---@param height integer
---@param capacity integer
function Framework.PhotoProducerCache:SetCapacity(width, height, capacity) end

--- The layer of the shown objects. Until it is set, the cameras of new rigs see nothing.
---@param layer integer
function Framework.PhotoProducerCache:SetCullingLayer(layer) end

---@param material Engine.Material?
function Framework.PhotoProducerCache:SetPhotoMaterial(material) end

---@param bits integer
function Framework.PhotoProducerCache:SetRenderTextureDepth(bits) end

---@param format Engine.PixelFormat
function Framework.PhotoProducerCache:SetRenderTextureFormat(format) end

--- In its first frame, puts the renderers on and below its object into a render queue.
---@class Framework.RenderQueueModifier_ForArtist : Engine.Component
local Framework_RenderQueueModifier_ForArtist = {}

--- A bundle or a single file, as the resource cache shares it among all who ask for its path. Main thread only.
---
--- The reference count is apart from ownership: it only tells the cache's sweep when to call Destroy. The cache holds
--- one, as do each loader that has the resource, each bundle that depends on it and each user who keeps it.
---@class Framework.Resource
---@field AssetObject Engine.Object? # live read-only
---@field DirectObject Engine.Object? # live read-only
---@field ErrorText string?
---@field IsDestroy boolean # read-only
---@field IsDone boolean # new: false
---@field IsSuccess boolean # read-only Loaded, and so is every bundle that it needs, directly or through others: none has been destroyed or unloaded since.
---@field MAX_TRY_COUNT integer # constant 3
---@field NeedPreLoad boolean # new: false Load a bundle's single asset before reporting the bundle.
---@field RefCount integer # read-only
---@field ResPath string
---@field ResType Framework.ResourceType # new: Framework.ResourceType.ASSET_BUNDLE
---@field TryLoadCount integer # new: 0
---@field assetBundle Engine.AssetBundle? # live read-only
---@field bytesUnloaded boolean # read-only new: false
---@overload fun(): Framework.Resource
Framework.Resource = {}

--- Lets go of the content and the dependencies, for good.
function Framework.Resource:Destroy() end

---@return (Engine.Object?)[]? # copy
function Framework.Resource:GetAllAssets() end

--- Once a bundle's single asset has been cached, that is the answer to any query.
---@generic T : Engine.Object
---@param name string?
---@param type T?
---@return T? # live
function Framework.Resource:GetAsset(name, type) end

--- The caller runs these routines. The first gives nothing unless the resource has loaded successfully.
---
--- Calls `callback(asset: Engine.Object?)` once the asset has loaded, nil when there is none such.
---@param name string?
---@param type table?
---@param callback (fun(asset: Engine.Object?))?
function Framework.Resource:GetAssetAsync(name, type, callback) end

---@return string?
function Framework.Resource:GetBytes() end

---@return (Framework.Resource?)[] # copy
---@overload fun(self: Framework.Resource, path: string): Framework.Resource?
function Framework.Resource:GetDependencies() end

---@return Engine.Object? # live
function Framework.Resource:GetMainAsset() end

---@return string?
function Framework.Resource:GetText() end

---@return Framework.Resource # live
function Framework.Resource.New() end

--- Calls `callback(resource: Framework.Resource)` once the bundle's assets are loaded.
---@param callback (fun(resource: Framework.Resource))?
function Framework.Resource:PreloadAssetBundleAsset(callback) end

function Framework.Resource:Release() end

function Framework.Resource:Retain() end

---@param bundle Engine.AssetBundle?
function Framework.Resource:SetAssetBundle(bundle) end

---@param asset Engine.Object?
function Framework.Resource:SetAudioClip(asset) end

---@param bytes string?
function Framework.Resource:SetBytes(bytes) end

--- Retains each. An earlier list is dropped without being released.
---@param dependencies? (Framework.Resource?)[] # default {}
function Framework.Resource:SetDependencies(dependencies) end

---@param asset Engine.Object?
function Framework.Resource:SetDirectAsset(asset) end

---@param text string?
function Framework.Resource:SetText(text) end

---@param asset Engine.Object?
function Framework.Resource:SetTexture(asset) end

--- Takes the content of a finished download, as the kind asks. Raises when it is not of that kind.
---@param download Engine.WebRequest
function Framework.Resource:SetWWWAsset(download) end

--- Unloads the bundle, but not the objects loaded from it.
function Framework.Resource:UnloadBinaryBytes() end

--- The one resource of each path, loaded together with the bundles that it depends on. Main thread only.
---@class Framework.ResourceCache
---@field CoraxCachingExpirationDelayInDays integer
---@field CoraxCachingExpirationDelayInHours integer
---@field CoraxCachingExpirationDelayInMinutes integer
---@field CoraxCachingExpirationDelayInSecs integer
---@field CoraxCachingMaximumStorageSpaceInMb integer
---@field CoraxCachingSpacePath string # read-only
---@field CoraxCachingUnusedSpaceInMb integer # read-only
---@field CoraxCachingUsedSpaceInMb integer # read-only
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.ResourceCache # live read-only Made on first use, from any thread, so that it always exists for a script.
---@field isLuaBundle boolean
---@field resLoadMode Framework.ResourceLoadMode # read-only
---@overload fun(): Framework.ResourceCache
Framework.ResourceCache = {}

---@param name string
---@param bundle Engine.AssetBundle
function Framework.ResourceCache:AddLuaBundle(name, bundle) end

--- Refused, with an error line, while others count on the resource. One that is loading only loses the scripts'
--- listeners, and so does one that native listeners wait for, which goes on loading for them.
---@param res Framework.Resource
---@overload fun(self: Framework.ResourceCache, res: string)
function Framework.ResourceCache:DestroyResource(res) end

--- The sweep: destroys what only the cache counts on, and then what only those counted on.
function Framework.ResourceCache:DestroyUnusedResources() end

--- List the resources in the resource log.
---@param sceneName string?
function Framework.ResourceCache:Dump(sceneName) end

---@param pattern? string # default ""
function Framework.ResourceCache:DumpWithPattern(pattern) end

---@param enable boolean
function Framework.ResourceCache:EnableCoraxCachingCompression(enable) end

--- A resource that has not loaded successfully gives null.
---
--- Calls `callback(asset: Engine.Object?)` once the resource's asset has loaded, nil when there is none such.
---@param res Framework.Resource
---@param callback (fun(asset: Engine.Object?))?
---@param name string?
---@param type table?
function Framework.ResourceCache:GetAssetAsync(res, callback, name, type) end

--- The listener is called once, when loading has ended, well or not. For a resource that is done, that is inside
--- this call and unguarded, unless its asset is to be preloaded. The caller gets no reference: Retain to keep it.
---
--- Calls `fn(resource: Framework.Resource)` once loading has ended, the receiver first where there is one.
---@param path string?
---@param fn (fun(resource: Framework.Resource))?
---@param receiver table?
---@param type? Framework.ResourceType # default Framework.ResourceType.ASSET_BUNDLE
---@param preload? boolean # default false
---@return Framework.Resource? # live
---@overload fun(self: Framework.ResourceCache, path: string?, fn: (fun(resource: Framework.Resource))?, type: Framework.ResourceType, preload?: boolean): Framework.Resource?
function Framework.ResourceCache:GetResource(path, fn, receiver, type, preload) end

--- Also finds a bundle asked for in another case.
---@param resPath string
---@return Framework.Resource? # live
function Framework.ResourceCache:GetResourceNoLoadIfNotExists(resPath) end

--- The loaders run on `hangGO`, which must outlive their work. Until this is called, requests raise.
---@param hangGO Engine.SceneObject
---@param loadMode Framework.ResourceLoadMode
---@param supportCoraxCachingSystem boolean
function Framework.ResourceCache:Init(hangGO, loadMode, supportCoraxCachingSystem) end

--- Both succeed at once in Direct mode. The second falls back on reading the bundle's file.
---
--- Calls `fn(ok: boolean)` once the manifest is read, the receiver first where there is one.
---@param path string
---@param fn (fun(ok: boolean))?
---@param receiver table?
function Framework.ResourceCache:LoadMainManifest(path, fn, receiver) end

---@return Framework.ResourceCache # live
function Framework.ResourceCache.New() end

--- A loader's report: calls the listeners, each guarded, and destroys a resource that failed.
---@param res Framework.Resource
---@param isSuccess boolean
function Framework.ResourceCache:OnResourceDone(res, isSuccess) end

--- Each removes the latest listener that matches.
---
--- Removes the listener `fn(resource: Framework.Resource)` added with that receiver for the path.
---@param path string
---@param fn (fun(resource: Framework.Resource))?
---@param receiver table?
function Framework.ResourceCache:RemoveListener(path, fn, receiver) end

--- Where the game's assets come from.
---@enum Framework.ResourceLoadMode
Framework.ResourceLoadMode = {
    --- One by one from the project's folder; in the editor only.
    Direct = 0,
    --- From the local cache or the package.
    AssetBundle = 1,
    --- From the remote root.
    RemoteAssetBundle = 2,
}

--- What kind of asset a request is for.
---@enum Framework.ResourceType
Framework.ResourceType = {
    ASSET_BUNDLE = 0,
    BYTES = 1,
    TEXT = 2,
    TEXTURE = 3,
    AUDIO_CLIP = 4,
    Video = 5,
    AUDIO_BANK = 6,
}

--- Turns its object at an even speed about each axis, in degrees a second.
---@class Framework.RotateThis_ForArtist : Engine.Component
local Framework_RotateThis_ForArtist = {}

--- Swings its object about one axis, by a curve of time.
---@class Framework.SceneFloatRotate_ForArtist : Engine.Component
local Framework_SceneFloatRotate_ForArtist = {}

--- Builds towers of copies for the level artists: `clip` rings, one above the other, of `side` copies each.
---@class Framework.SceneObjectGenerateor_ForArtist : Engine.Component
local Framework_SceneObjectGenerateor_ForArtist = {}

--- Everyday work on the scene hierarchy. "Recursively" includes inactive descendants.
---@class Framework.SceneObjectUtil
Framework.SceneObjectUtil = {}

--- The child keeps its local pose, not its place in the world.
---@param parent Engine.SceneObject
---@param child Engine.SceneObject
---@param childName string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddChildToParent(parent, child, childName) end

--- Null for an absent object.
---@generic T : Engine.Component
---@param object Engine.SceneObject?
---@param type T
---@return T? # live
function Framework.SceneObjectUtil.AddComponentOnce(object, type) end

---@param parent Engine.SceneObject
---@param childName string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddNewChildToParent(parent, childName) end

---@param parent Engine.SceneObject
---@param original Engine.SceneObject
---@param childName string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddTemplateChildToParent(parent, original, childName) end

--- Kills the tweens of the tree's active renderers and their materials, and then those of the root's transform.
---@param root Engine.SceneObject
---@param complete? boolean # default false
function Framework.SceneObjectUtil.ClearAllTween(root, complete) end

--- Detaches all children and destroys them: as UI elements if the parent is one.
---@param parent Engine.SceneObject
function Framework.SceneObjectUtil.ClearChildren(parent) end

---@param original Engine.SceneObject
---@param name string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.Clone(original, name) end

--- A UI element leaves its parent and the screen at once and is destroyed 0.3 seconds later; anything else is
--- destroyed at the end of the frame. An absent object is ignored.
---@param object Engine.Object?
function Framework.SceneObjectUtil.Destroy(object) end

--- The searches give null when nothing is found; an absent root also logs an error.
---@param root Engine.SceneObject?
---@param name string
---@return Engine.SceneObject? # live
function Framework.SceneObjectUtil.FindChild(root, name) end

---@param root Engine.SceneObject?
---@param path string
---@return Engine.SceneObject? # live
function Framework.SceneObjectUtil.FindOffspring(root, path) end

---@generic T : Engine.Component
---@param root Engine.SceneObject?
---@param type T
---@param path string
---@return T? # live
function Framework.SceneObjectUtil.FindOffspringComponent(root, type, path) end

---@param root Engine.SceneObject
---@return (Engine.SceneObject?)[] # copy
function Framework.SceneObjectUtil.GetChildren(root) end

--- Resets the local pose.
---@param object Engine.SceneObject
function Framework.SceneObjectUtil.Reset(object) end

--- An absent root is ignored.
---@param root Engine.SceneObject?
---@param layer integer
function Framework.SceneObjectUtil.SetLayerRecursively(root, layer) end

--- Tints each renderer's own copy of its material; shared materials stay as they are.
---@param root Engine.SceneObject
---@param color Engine.Color
function Framework.SceneObjectUtil.SetRendererMaterialColor(root, color) end

---@param root Engine.SceneObject
---@param tag string
function Framework.SceneObjectUtil.SetTagRecursively(root, tag) end

--- Switches every renderer of the tree, those of inactive objects too.
---@param root Engine.SceneObject
---@param isVisible boolean
function Framework.SceneObjectUtil.SetVisible(root, isVisible) end

--- One scene object under a list's content, reused for one item after another.
---@class Framework.ScrollCell
---@field cellIndex integer # read-only new: -1
---@field prevIndex integer # read-only new: -1
---@field rectTransform Engine.RectTransform? # live read-only
local Framework_ScrollCell = {}

--- Also the axis along which a list scrolls.
---@enum Framework.ScrollDir
Framework.ScrollDir = {
    Horizontal = 0,
    Vertical = 1,
}

--- Scrolls the texture of its object's material at an even speed.
---@class Framework.ScrollMaterialUV_ForArtist : Engine.Component
local Framework_ScrollMaterialUV_ForArtist = {}

--- Lets a script hear a scroll view's `onValueChanged`, with the view's place from 0 to 1 along each axis.
---@class Framework.ScrollRectAdapter : Engine.Component
---@field scrollRect Engine.ScrollView? # live read-only
Framework.ScrollRectAdapter = {}

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Framework.ScrollRectAdapter:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.ScrollRectAdapter? # live
function Framework.ScrollRectAdapter.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.ScrollRectAdapter? # live
function Framework.ScrollRectAdapter.GetFrom(container, path) end

function Framework.ScrollRectAdapter:RemoveOnValueChanged() end

--- On a vertical scroll view: tells when it has been scrolled away from the top, and holds its place as it grows.
---@class Framework.ScrollRectLock : Engine.Component
local Framework_ScrollRectLock = {}

--- A grid of equal items, of any length, with cells only for what is in view. Cells wait in a queue to be filled, each
--- once however often it is asked for, and a frame works on that queue for 10 ms at most.
---@class Framework.ScrollRectLoop : Engine.Component
---@field BeginDragCallback (fun(event: Engine.PointerEvent))? # `BeginDragCallback(event: Engine.PointerEvent)`, when a drag of the list begins.
---@field CellSizeAndSpace Engine.Vector2 # copy read-only
---@field CurrPage integer # read-only Pages are view lengths, counted from 1.
---@field DefaultScrollPosition Engine.Vector2 # constant Engine.Vector2(0, 1)
---@field Direction Framework.ScrollDir # read-only
---@field EndDragCallback (fun(event: Engine.PointerEvent))? # `EndDragCallback(event: Engine.PointerEvent)`, when it ends.
---@field FirstVisualCellIndex integer # read-only
---@field HasInit boolean # read-only
---@field HorizontalScrollPixel number
---@field NormalizedScrollPos Engine.Vector2 # copy
---@field RankCellNum Engine.Vector2 # copy read-only How many cells the grid has along each axis.
---@field RenderCells Engine.View? # live view read-only
---@field TotalCellNum integer
---@field TotalPage integer # read-only
---@field VerticalScrollPixel number
---@field enableSeparateFrameUpdate boolean # new: true False fills every waiting cell in one frame.
Framework.ScrollRectLoop = {}

--- Back to before Init.
function Framework.ScrollRectLoop:Clear() end

--- The cells are built again at the next update.
function Framework.ScrollRectLoop:ClearCells() end

---@param object Engine.SceneObject
---@return Framework.ScrollRectLoop? # live
function Framework.ScrollRectLoop.Get(object) end

--- Raises, changing nothing, unless size plus spacing is positive. A second call is refused with an error line.
---
--- Calls `fill(cell: Engine.RectTransform, index: integer, previousIndex: integer)` when a cell takes a new
--- place, -1 the previous index of a new cell and `index` again for a refresh, and `select(cell:
--- Engine.RectTransform, isSelected: boolean)` when a cell is selected or no longer is. With receivers,
--- each gets its receiver first.
---@param direction Framework.ScrollDir
---@param size Engine.Vector2
---@param spacing Engine.Vector2
---@param fill (fun(cell: Engine.RectTransform, index: integer, previousIndex: integer))?
---@param select (fun(cell: Engine.RectTransform, isSelected: boolean))?
---@overload fun(self: Framework.ScrollRectLoop, direction: Framework.ScrollDir, width: number, height: number, spacingH: number, spacingV: number, fill: (fun(cell: Engine.RectTransform, index: integer, previousIndex: integer))?, fillTarget: table?, select: (fun(cell: Engine.RectTransform, isSelected: boolean))?, selectTarget: table?)
function Framework.ScrollRectLoop:Init(direction, size, spacing, fill, select) end

--- As `Init`, with `perLine` cells to a line: `fill(cell: Engine.RectTransform, index: integer,
--- previousIndex: integer)` and `select(cell: Engine.RectTransform, isSelected: boolean)`.
---@param direction Framework.ScrollDir
---@param size Engine.Vector2
---@param spacing Engine.Vector2
---@param perLine integer
---@param fill (fun(cell: Engine.RectTransform, index: integer, previousIndex: integer))?
---@param select (fun(cell: Engine.RectTransform, isSelected: boolean))?
---@overload fun(self: Framework.ScrollRectLoop, direction: Framework.ScrollDir, width: number, height: number, spacingH: number, spacingV: number, perLine: integer, fill: (fun(cell: Engine.RectTransform, index: integer, previousIndex: integer))?, fillTarget: table?, select: (fun(cell: Engine.RectTransform, isSelected: boolean))?, selectTarget: table?)
function Framework.ScrollRectLoop:InitFix(direction, size, spacing, perLine, fill, select) end

---@param cellIndex integer
---@return boolean
function Framework.ScrollRectLoop:IsVisual(cellIndex) end

---@param event Engine.PointerEvent
function Framework.ScrollRectLoop:OnBeginDrag(event) end

---@param event Engine.PointerEvent
function Framework.ScrollRectLoop:OnEndDrag(event) end

--- Brings the cells in line with the scroll position, once the list is initialised.
---@param position? Engine.Vector2 # default Engine.Vector2(0, 0)
function Framework.ScrollRectLoop:OnScrollRectValueChange(position) end

function Framework.ScrollRectLoop:RemoveUpdateDelegate() end

--- Dropped while the item's cell waits to be filled.
---@param index integer
---@param isSelected boolean
function Framework.ScrollRectLoop:SelectCell(index, isSelected) end

--- Both queue a refresh of what is in view.
---@param cellIndex integer
function Framework.ScrollRectLoop:UpdateCell(cellIndex) end

---@param forceUpdate boolean
function Framework.ScrollRectLoop:UpdateCells(forceUpdate) end

function Framework.ScrollRectLoop:UpdateVisualCells() end

---@param direction Framework.ScrollDir
---@param cellSize Engine.Vector2
---@param cellSpacing Engine.Vector2
---@param perLine integer
function Framework.ScrollRectLoop:_InitFix(direction, cellSize, cellSpacing, perLine) end

--- For the grid: pages, focus on a cell, and docking at multiples of a distance from normalized position 0.
---@class Framework.ScrollRectTransition : Framework.ListTransition
local Framework_ScrollRectTransition = {}

--- Shaders by name; what it holds is never swept.
---@class Framework.ShaderCache
Framework.ShaderCache = {}

---@param shader Engine.Shader?
function Framework.ShaderCache.AddShader(shader) end

--- Falls back on `Engine.Shader.Find`.
---@param name string
---@return Engine.Shader? # live
function Framework.ShaderCache.Find(name) end

--- The directions in which a camera shakes: any, across, up and down, or in the screen's plane.
---@enum Framework.ShakeMode
Framework.ShakeMode = {
    Sphere = 0,
    Horizonal = 1,
    Vertical = 2,
    Screen = 3,
}

--- Blends hue, saturation and alpha between two values each, as the curve goes from 0 to 1.
---@class Framework.ShiftMaterialColor_ForArtist : Engine.Component
local Framework_ShiftMaterialColor_ForArtist = {}

--- Lets a script hear a slider's `onValueChanged`, with its value.
---@class Framework.SliderAdapter : Engine.Component
---@field slider Engine.Slider? # live read-only
Framework.SliderAdapter = {}

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Framework.SliderAdapter:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.SliderAdapter? # live
function Framework.SliderAdapter.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.SliderAdapter? # live
function Framework.SliderAdapter.GetFrom(container, path) end

---@return number
function Framework.SliderAdapter:GetValue() end

function Framework.SliderAdapter:RemoveOnValueChanged() end

---@param value number
---@return number
function Framework.SliderAdapter:SetValue(value) end

--- Takes pictures at the end of the current frame. Each request's listener gets a new Rgb24 texture to keep.
---@class Framework.SnapshotTaker : Engine.Component
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.SnapshotTaker? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
Framework.SnapshotTaker = {}

--- The camera's whole view at the size of `area`, which should start at (0, 0): its position shifts the picture,
--- and what is shifted in is black. Raises for a size that no texture can have.
---
--- Calls `fn(picture: Engine.Texture2D)` once, with what the camera sees of the area; the receiver first
--- where there is one.
---@param camera Engine.Camera
---@param area Engine.Rect
---@param fn (fun(picture: Engine.Texture2D))?
---@param receiver? table? # default nil
function Framework.SnapshotTaker:CaptureCamera(camera, area, fn, receiver) end

--- The finished frame.
---
--- Calls `fn(picture: Engine.Texture2D)` once, at the end of the frame, with what the screen shows; the
--- receiver first where there is one.
---@param fn (fun(picture: Engine.Texture2D))?
---@param receiver? table? # default nil
function Framework.SnapshotTaker:TakeSnapshot(fn, receiver) end

--- What the scripts see of networking: one connection for each socket type, made on first use, and one handler for
--- all their messages. Main thread only. A socket type is a number: 0 for the login server and 1 for the logic
--- server by custom; those below 10 run over TCP, the others, such as 10 for battle, over KCP.
---
--- For a type without a connection the members do nothing, or answer false, 0, `DisConnect` or an empty text.
--- After `Dispose` those that need the connections raise an error.
---@class Framework.SocketMgr : Engine.Component
---@field Exists boolean # read-only Whether one is registered now.
---@field Instance Framework.SocketMgr? # live read-only The component registers itself when it wakes and leaves when it is destroyed; null while none is registered. The client's start-up object adds the managers of devices and connections (`Framework.SocketMgr`, `Framework.AudioMgr`, `Framework.HttpConnnection` and the like) before the first script runs, so that they exist for every script. Main thread only.
---@field MaxUnsentBytes integer
---@field MaxWaitingBytes integer # The bounds of every connection, in bytes, at least 1: a connection reads no more while the messages that wait for the handler hold more than the first, and is lost when its messages that are not yet sent would hold more than the second.
---@field Throughput integer # How many messages a connection delivers in a frame. 0 or less means one over TCP and all over KCP; a KCP connection keeps the figure with which it was established.
---@field bStop boolean # new: false While true, messages and KCP outcomes wait.
Framework.SocketMgr = {}

---@param ip string
---@param port integer
---@param socketType integer
---@return boolean
function Framework.SocketMgr:BeginConnect(ip, port, socketType) end

---@param socketType integer
function Framework.SocketMgr:DisConnect(socketType) end

--- Disconnects everything and joins every thread, for good. If disconnect callbacks raise, the first of their
--- errors is raised afterwards.
function Framework.SocketMgr:Dispose() end

---@param extId integer
---@param cmd integer
---@return integer
function Framework.SocketMgr.GetOpCode(extId, cmd) end

---@param socketType integer
---@return integer
function Framework.SocketMgr:GetSocketVersion(socketType) end

---@param socketType integer
---@return string
function Framework.SocketMgr:GetStat(socketType) end

---@param socketType integer
---@param statType integer
---@param mathType integer
---@return number
function Framework.SocketMgr:GetStatValue(socketType, statType, mathType) end

---@param socketType integer
---@return Framework.SocketStatus
function Framework.SocketMgr:GetStatus(socketType) end

--- Keeps the frames of one op code out of the log.
---@param extId integer
---@param cmd integer
function Framework.SocketMgr:IgnoreLog(extId, cmd) end

--- Must come before the first connect or send. A later call replaces the handler and keeps the connections.
---
--- Calls `handler(resultCode: integer, extId: integer, cmd: integer, body: string, downTag: integer,
--- socketType: integer)` for each message received, the receiver first where there is one.
---@param throughput integer
---@param handler (fun(resultCode: integer, extId: integer, cmd: integer, body: string, downTag: integer, socketType: integer))?
---@param receiver? table? # default nil
function Framework.SocketMgr:Init(throughput, handler, receiver) end

--- True for every type after `Dispose`, which keeps scripts from reconnecting at quit.
---@param socketType integer
---@return boolean
function Framework.SocketMgr:IsConnected(socketType) end

---@param extId integer
---@param cmd integer
---@return boolean
function Framework.SocketMgr:NeedLog(extId, cmd) end

---@param nodelay integer
---@param interval integer
---@param resend integer
---@param nc integer
---@param socketType integer
function Framework.SocketMgr:NoDelay(nodelay, interval, resend, nc, socketType) end

---@param socketType integer
function Framework.SocketMgr:ResetSeqNo(socketType) end

---@param socketType integer
function Framework.SocketMgr:ResetUpTag(socketType) end

---@param extId integer
---@param cmd integer
---@param socketType integer
function Framework.SocketMgr:SendEmptyMsg(extId, cmd, socketType) end

--- Copies the payload. A frame uses up a sequence number and an up-tag even if it is then dropped.
---@param extId integer
---@param cmd integer
---@param bytes string
---@param socketType integer
function Framework.SocketMgr:SendProtoMsg(extId, cmd, bytes, socketType) end

---@param extId integer
---@param cmd integer
---@param bytes string
---@param socketType integer
function Framework.SocketMgr:SendSysMsg(extId, cmd, bytes, socketType) end

--- Calls `fn(socketType: integer, success: boolean)` when a connect of that type succeeds or fails, the
--- receiver first where there is one.
---@param socketType integer
---@param fn (fun(socketType: integer, success: boolean))?
---@param receiver? table? # default nil
function Framework.SocketMgr:SetConnectCallback(socketType, fn, receiver) end

--- Calls `fn(socketType: integer)` when a connection of that type is lost or closed, the receiver first where
--- there is one.
---@param socketType integer
---@param fn (fun(socketType: integer))?
---@param receiver? table? # default nil
function Framework.SocketMgr:SetDisConnectCallback(socketType, fn, receiver) end

---@param minRto integer
---@param socketType integer
function Framework.SocketMgr:SetMinRto(minRto, socketType) end

---@param mtu integer
---@param socketType integer
function Framework.SocketMgr:SetMtu(mtu, socketType) end

---@param value integer
---@param socketType integer
function Framework.SocketMgr:SetSeqNoCursur(value, socketType) end

---@param timeout integer
---@param socketType integer
function Framework.SocketMgr:SetTimeout(timeout, socketType) end

---@param sndwnd integer
---@param rcvwnd integer
---@param socketType integer
function Framework.SocketMgr:SetWndSize(sndwnd, rcvwnd, socketType) end

--- Where a connection stands.
---@enum Framework.SocketStatus
Framework.SocketStatus = {
    DisConnect = 0,
    Connecting = 1,
    Connected = 2,
}

--- Work on the pixels of readable textures. A bad size or position raises before anything is changed.
---@class Framework.TextureUtil
Framework.TextureUtil = {}

--- The picture keeps its own size. Null, after an error line, when anything is wrong.
---@param base64 string
---@param width integer
---@param height integer
---@return Engine.Texture2D? # live
function Framework.TextureUtil.ConvertBase64ToTexture(base64, width, height) end

--- Blends `source` onto `target` from that lower-left corner; the pixels that it covers become opaque.
---@param source Engine.Texture2D
---@param target Engine.Texture2D
---@param startPosX integer
---@param startPosY integer
function Framework.TextureUtil.DrawTexture(source, target, startPosX, startPosY) end

--- As JPEG, replacing any file there.
---@param texture Engine.Texture2D
---@param savePath string
---@param destroy? boolean # default true
function Framework.TextureUtil.SaveTextureToPath(texture, savePath, destroy) end

---@param source Engine.Texture2D
---@param targetWidth integer
---@param targetHeight integer
---@return Engine.Texture2D # live
function Framework.TextureUtil.ScaleTexture(source, targetWidth, targetHeight) end

--- Lets a script hear a toggle's `onValueChanged`, with the toggle's object and whether it is on.
---@class Framework.ToggleAdapter : Engine.Component
---@field isOn boolean
---@field toggle Engine.Toggle? # live read-only
Framework.ToggleAdapter = {}

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Framework.ToggleAdapter:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.ToggleAdapter? # live
function Framework.ToggleAdapter.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.ToggleAdapter? # live
function Framework.ToggleAdapter.GetFrom(container, path) end

function Framework.ToggleAdapter:RemoveOnValueChanged() end

--- This frame's presses and releases, as far as they are meant for the scene rather than for the UI.
---@class Framework.TouchUtil
Framework.TouchUtil = {}

---@return boolean
function Framework.TouchUtil.IsTouchDownInScene() end

---@return boolean
function Framework.TouchUtil.IsTouchUpInScene() end

--- A transform's position, rotation and scale read and set as plain numbers, which makes no garbage.
---@class Framework.TransformUtil
Framework.TransformUtil = {}

---@param rect Engine.RectTransform
---@return number
---@return number
function Framework.TransformUtil.GetAnchoredPos(rect) end

---@param transform Engine.Transform
---@return number
---@return number
---@return number
function Framework.TransformUtil.GetForward(transform) end

---@param transform Engine.Transform
---@return number
---@return number
---@return number
function Framework.TransformUtil.GetLocalPos(transform) end

---@param transform Engine.Transform
---@return number
---@return number
---@return number
function Framework.TransformUtil.GetLocalRotation(transform) end

---@param transform Engine.Transform
---@return number
---@return number
---@return number
function Framework.TransformUtil.GetLocalScale(transform) end

---@param transform Engine.Transform
---@return number
---@return number
---@return number
function Framework.TransformUtil.GetPos(transform) end

---@param rect Engine.RectTransform
---@param x number
---@param y number
function Framework.TransformUtil.SetAnchorMax(rect, x, y) end

---@param rect Engine.RectTransform
---@param x number
---@param y number
function Framework.TransformUtil.SetAnchorMin(rect, x, y) end

---@param rect Engine.RectTransform
---@param x number
---@param y number
function Framework.TransformUtil.SetAnchoredPos(rect, x, y) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Framework.TransformUtil.SetForward(transform, x, y, z) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Framework.TransformUtil.SetLocalPos(transform, x, y, z) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Framework.TransformUtil.SetLocalRotation(transform, x, y, z) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Framework.TransformUtil.SetLocalScale(transform, x, y, z) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
function Framework.TransformUtil.SetPos(transform, x, y, z) end

---@param transform Engine.Transform
---@param x number
---@param y number
---@param z number
---@overload fun(transform: Engine.Transform, x: number, y: number, z: number, w: number)
function Framework.TransformUtil.SetRotation(transform, x, y, z) end

--- A list of roots that open to show their children. While a root is partly open, its last line is cut and masked.
---@class Framework.TreeLoop : Engine.Component
---@field Direction Framework.ScrollDir # read-only
---@field HasInit boolean # read-only
---@field HorizontalScrollPixel number
---@field InfoList (Framework.TreeRootInfo?)[] # copy read-only
---@field NormalizedScrollPos Engine.Vector2 # copy
---@field VerticalScrollPixel number
Framework.TreeLoop = {}

function Framework.TreeLoop:Clear() end

--- Destroys the cells; they are built again at the next update.
function Framework.TreeLoop:ClearCells() end

--- Opens the root's nodes, and calls `onComplete()` once they are open.
---@param root integer
---@param hasTransition boolean
---@param time? number # default 0.5
---@param onComplete? (fun())? # default nil
function Framework.TreeLoop:Expand(root, hasTransition, time, onComplete) end

---@param bReverse boolean
---@param roots integer[]
---@overload fun(self: Framework.TreeLoop, roots: integer[])
function Framework.TreeLoop:ExpandOnly(bReverse, roots) end

--- Opens the root's nodes towards the start, and calls `onComplete()` once they are open.
---@param root integer
---@param time? number # default 0.5
---@param onComplete? (fun())? # default nil
function Framework.TreeLoop:ExpandReverse(root, time, onComplete) end

---@param object Engine.SceneObject
---@return Framework.TreeLoop? # live
function Framework.TreeLoop.Get(object) end

--- Null when the record is not in view.
---@param index integer
---@return Engine.RectTransform? # live
---@overload fun(self: Framework.TreeLoop, root: integer, node: integer): Engine.RectTransform?
function Framework.TreeLoop:GetRenderCellRect(index) end

--- A second call is refused with an error line. Both raise, changing nothing, for roots that would be longer
--- than 2^24 units with all of them open.
---
--- Calls `fill(cell: Engine.RectTransform, type: integer, root: integer, node: integer)` when a cell takes
--- its place, `node` -1 for a root itself, and `select(cell: Engine.RectTransform, isSelected: boolean)`;
--- each gets its receiver first. The form with roots calls `fillRoot(cell: Engine.RectTransform, type:
--- integer, root: integer)` for a root's cell and `fillNode(cell: Engine.RectTransform, type: integer,
--- root: integer, node: integer)` for a node's.
---@param direction Framework.ScrollDir
---@param fill (fun(cell: Engine.RectTransform, type: integer, root: integer, node: integer))?
---@param fillTarget table?
---@param select (fun(cell: Engine.RectTransform, isSelected: boolean))?
---@param selectTarget table?
---@overload fun(self: Framework.TreeLoop, direction: Framework.ScrollDir, roots: (Framework.TreeRootInfo?)[], fillRoot: (fun(cell: Engine.RectTransform, type: integer, root: integer))?, fillNode: (fun(cell: Engine.RectTransform, type: integer, root: integer, node: integer))?)
function Framework.TreeLoop:Init(direction, fill, fillTarget, select, selectTarget) end

--- Brings the cells in line with the scroll position, once the list is initialised.
---@param position? Engine.Vector2 # default Engine.Vector2(0, 0)
function Framework.TreeLoop:OnScrollRectValueChange(position) end

--- Node -1 is the root itself. Neither does anything for a record that is not in view.
---@param root integer
---@param node integer
---@param isSelected boolean
function Framework.TreeLoop:SelectCell(root, node, isSelected) end

--- Closes the root's nodes, and calls `onComplete()` once they are closed.
---@param root integer
---@param hasTransition boolean
---@param time? number # default 0.5
---@param onComplete? (fun())? # default nil
function Framework.TreeLoop:Shrink(root, hasTransition, time, onComplete) end

---@param forceUpdate boolean
---@param removeOldCell boolean
function Framework.TreeLoop:UpdateCells(forceUpdate, removeOldCell) end

---@param roots (Framework.TreeRootInfo?)[]
---@overload fun(self: Framework.TreeLoop, roots: (table?)[])
function Framework.TreeLoop:UpdateTreeInfoList(roots) end

--- One line of a tree list: of which root, at which place, of which cell type and how long.
---@class Framework.TreeNodeInfo
---@field index integer # read-only
---@field length integer # read-only Along the scroll direction.
---@field rootIndex integer # read-only
---@field rootType integer # read-only
---@field type integer # read-only
---@overload fun(ofRootType: integer, ofRootIndex: integer, cellType: integer, place: integer, cellLength: integer): Framework.TreeNodeInfo
Framework.TreeNodeInfo = {}

---@param ofRootType integer
---@param ofRootIndex integer
---@param cellType integer
---@param place integer
---@param cellLength integer
---@return Framework.TreeNodeInfo # live
function Framework.TreeNodeInfo.New(ofRootType, ofRootIndex, cellType, place, cellLength) end

--- A root and its children, which are all alike and stand in lines.
---@class Framework.TreeRootInfo : Framework.TreeNodeInfo
---@field ChildMaskRatio number # 0 closed, 1 open, -1 open from the far end; between them while it moves.
---@overload fun(rootType: integer, rootIndex: integer, rootLength: integer, childType: integer, childLength: integer, childCountEachLine: integer, childCount: integer, isExpanded: boolean): Framework.TreeRootInfo
Framework.TreeRootInfo = {}

---@param rootType integer
---@param rootIndex integer
---@param rootLength integer
---@param childType integer
---@param childLength integer
---@param childCountEachLine integer
---@param childCount integer
---@param isExpanded boolean
---@return Framework.TreeRootInfo # live
function Framework.TreeRootInfo.New(rootType, rootIndex, rootLength, childType, childLength, childCountEachLine, childCount, isExpanded) end

--- Both do nothing for a root that is not there.
---@class Framework.TreeTransition : Framework.ListTransition
local Framework_TreeTransition = {}

--- What a template tells the scripts about an element.
---@class Framework.TriggerParam : Engine.Component
---@field numberParam number # new: 0
---@field stringParam string
Framework.TriggerParam = {}

---@param object Engine.SceneObject
---@return Framework.TriggerParam? # live
function Framework.TriggerParam.Get(object) end

--- While the interval after a click lasts, downs and ups are held back too.
---@class Framework.UIClickTrigger : Engine.Component
Framework.UIClickTrigger = {}

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIClickTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIClickTrigger:AddClickDownListener(fn, param) end

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIClickTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIClickTrigger:AddClickListener(fn, param) end

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIClickTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIClickTrigger:AddClickUpListener(fn, param) end

---@param object Engine.SceneObject
---@return Framework.UIClickTrigger? # live
function Framework.UIClickTrigger.Get(object) end

---@param event Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerClick(event) end

---@param event Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerDown(event) end

---@param event Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerUp(event) end

function Framework.UIClickTrigger:RemoveClickDownListener() end

function Framework.UIClickTrigger:RemoveClickListener() end

function Framework.UIClickTrigger:RemoveClickUpListener() end

---@param seconds number
function Framework.UIClickTrigger:SetClickInterval(seconds) end

--- Hands the drags that start on its object to the scripts' handlers: at the start, at each move and at the end.
---@class Framework.UIDragTrigger : Engine.Component
Framework.UIDragTrigger = {}

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIDragTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIDragTrigger:AddBeginDragListener(fn, param) end

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIDragTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIDragTrigger:AddDragListener(fn, param) end

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UIDragTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UIDragTrigger:AddEndDragListener(fn, param) end

---@param object Engine.SceneObject
---@return Framework.UIDragTrigger? # live
function Framework.UIDragTrigger.Get(object) end

---@param event Engine.PointerEvent
function Framework.UIDragTrigger:OnBeginDrag(event) end

---@param event Engine.PointerEvent
function Framework.UIDragTrigger:OnDrag(event) end

---@param event Engine.PointerEvent
function Framework.UIDragTrigger:OnEndDrag(event) end

function Framework.UIDragTrigger:RemoveBeginDragListener() end

function Framework.UIDragTrigger:RemoveDragListener() end

function Framework.UIDragTrigger:RemoveEndDragListener() end

--- Reports releases.
---@class Framework.UIGlobalTouchTrigger : Engine.Component
---@field uiCamera Engine.Camera? # live
---@field uiCanvas Engine.Canvas? # live
Framework.UIGlobalTouchTrigger = {}

--- Calls `fn(x: number, y: number, hits: Engine.RaycastResult[]?)` at each touch's end (or start, as `time`
--- says): the screen point, and for a touch outside the object, what the UI's ray hit. The form with a
--- receiver hands it first, also when it is nil; the form without one calls `fn` with nothing.
---@param fn (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?
---@overload fun(self: Framework.UIGlobalTouchTrigger, fn: (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?, receiver: table?)
function Framework.UIGlobalTouchTrigger:AddGlobalListener(fn) end

--- Calls `fn(x: number, y: number, hits: Engine.RaycastResult[]?)` at each touch's end (or start, as `time`
--- says): the screen point, and for a touch outside the object, what the UI's ray hit. The form with a
--- receiver hands it first, also when it is nil; the form without one calls `fn` with nothing.
---@param fn (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?
---@overload fun(self: Framework.UIGlobalTouchTrigger, fn: (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?, receiver: table?)
function Framework.UIGlobalTouchTrigger:AddIgnoreTargetListener(fn) end

---@param object Engine.SceneObject
---@return Framework.UIGlobalTouchTrigger? # live
function Framework.UIGlobalTouchTrigger.Get(object) end

function Framework.UIGlobalTouchTrigger:RemoveGlobalListener() end

function Framework.UIGlobalTouchTrigger:RemoveIgnoreTargetListener() end

--- Colours each glyph of a text from its top to its bottom. New colours show at the next rebuild.
---@class Framework.UIGradient : Engine.Component
---@field BottomColor Engine.Color # copy
---@field TopColor Engine.Color # copy
Framework.UIGradient = {}

---@param graphic Engine.SceneObject
---@return Framework.UIGradient? # live
---@overload fun(graphic: Engine.Graphic): Framework.UIGradient?
function Framework.UIGradient.Get(graphic) end

---@param top Engine.Color
---@param bottom Engine.Color
function Framework.UIGradient:SetColor(top, bottom) end

--- Grays the graphics of its object or of its whole tree: texts by their colours, all else by a material.
---@class Framework.UIGray : Engine.Component
Framework.UIGray = {}

---@param scale number
---@param recursive boolean
---@param skip? string[] # default {}
---@overload fun(self: Framework.UIGray, recursive: boolean, skip?: string[])
function Framework.UIGray:ApplyGray(scale, recursive, skip) end

---@param recursive boolean
---@param skip? string[] # default {}
function Framework.UIGray:ClearGray(recursive, skip) end

---@param graphic Engine.SceneObject
---@return Framework.UIGray? # live
---@overload fun(graphic: Engine.Graphic): Framework.UIGray?
function Framework.UIGray.Get(graphic) end

--- Objects named in `skip` are left as they are; their children are not.
---@param enable boolean
---@param recursive boolean
---@param grayScale? number # default 0.2
---@param skip? string[] # default {}
function Framework.UIGray:SetGray(enable, recursive, grayScale, skip) end

--- Only the object's own graphic, and by material even if it is a text.
---@param enable boolean
---@param grayScale number
function Framework.UIGray:SetGrayWithMaterial(enable, grayScale) end

--- Takes the resource's material, which has a "_grayScale", in place of the built-in "UI/Gray".
---@param resource Framework.Resource
function Framework.UIGray.SetupMaterial(resource) end

--- Hands the scripts a press on its object that lasts: 0, 1, 2, ... on a schedule while it is held, and once more at
--- its release, even of a tap.
---@class Framework.UILongPressTrigger : Engine.Component
Framework.UILongPressTrigger = {}

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Framework.UILongPressTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Framework.UILongPressTrigger:AddLongPressListener(fn, param) end

---@param object Engine.SceneObject
---@return Framework.UILongPressTrigger? # live
function Framework.UILongPressTrigger.Get(object) end

--- Raises when there is a handler but no schedule.
---@param event Engine.PointerEvent
function Framework.UILongPressTrigger:OnPointerDown(event) end

---@param event Engine.PointerEvent
function Framework.UILongPressTrigger:OnPointerUp(event) end

--- Also drops the schedule.
function Framework.UILongPressTrigger:RemoveLongPressListener() end

--- The seconds before each fire; the last one repeats.
---@param triggerTime number[]
function Framework.UILongPressTrigger:SetTriggerTime(triggerTime) end

--- A bar made of a child "BarMask", which is resized over its child "BarImage", and an optional label "BarText".
---@class Framework.UIMaskProgressBar : Engine.Component
Framework.UIMaskProgressBar = {}

---@param object Engine.SceneObject
---@return Framework.UIMaskProgressBar? # live
function Framework.UIMaskProgressBar.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.UIMaskProgressBar? # live
function Framework.UIMaskProgressBar.GetFrom(container, path) end

---@return number
function Framework.UIMaskProgressBar:GetPercent() end

--- Raises for a bar that has never been active or lacks its children.
---@param curValue number
function Framework.UIMaskProgressBar:SetCurProgress(curValue) end

--- These two show at the next SetCurProgress.
---@param prefix string
function Framework.UIMaskProgressBar:SetTextPrefix(prefix) end

---@param totalValue number
function Framework.UIMaskProgressBar:SetTotalProgress(totalValue) end

--- Draws a simple or sliced image from the art for its left half, its lower half or its lower-left quarter.
---@class Framework.UIMirror : Engine.Component
---@field mirrorType Framework.UIMirror.MirrorType # How a UI mirror repeats its graphic: across, upwards, or into four quarters.
---@field rectTransform Engine.RectTransform # live read-only The object is given a RectTransform if it has none yet.
Framework.UIMirror = {}

---@param object Engine.SceneObject
---@return Framework.UIMirror? # live
function Framework.UIMirror.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.UIMirror? # live
function Framework.UIMirror.GetFrom(container, path) end

--- The size at which the sprite and its mirror images show unscaled.
function Framework.UIMirror:SetNativeSize() end

--- How a UI mirror repeats its graphic: across, upwards, or into four quarters.
---@enum Framework.UIMirror.MirrorType
Framework.UIMirror.MirrorType = {
    Horizontal = 0,
    Vertical = 1,
    Quarter = 2,
}

--- Shows sprites one after another on the image of its object, at most one a frame.
---@class Framework.UISpriteAnimation : Engine.Component
---@field autoPlay boolean # new: true
---@field fps integer # new: 5
---@field isLoop boolean # new: true
---@field spriteList (Engine.Sprite?)[] # live view
Framework.UISpriteAnimation = {}

---@param object Engine.SceneObject
---@return Framework.UISpriteAnimation? # live
function Framework.UISpriteAnimation.Get(object) end

--- Both are kept within the list; a negative end is the last sprite.
---@param start integer
---@param end_ integer
function Framework.UISpriteAnimation:Play(start, end_) end

--- Sprites, found by their own names.
---@class Framework.UISpriteAsset : Engine.Object
Framework.UISpriteAsset = {}

function Framework.UISpriteAsset:Clear() end

---@param name string
---@return Engine.Sprite? # live
function Framework.UISpriteAsset:Get(name) end

---@param name string
---@param sprite Engine.Sprite
function Framework.UISpriteAsset:Set(name, sprite) end

--- A slider as an on/off switch: a click on its "Handle Slide Area/Handle" flips the value.
---@class Framework.UISwitch : Engine.Component
Framework.UISwitch = {}

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Framework.UISwitch:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.UISwitch? # live
function Framework.UISwitch.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.UISwitch? # live
function Framework.UISwitch.GetFrom(container, path) end

---@return number
function Framework.UISwitch:GetValue() end

--- Takes every run-time listener off the slider.
function Framework.UISwitch:RemoveOnValueChanged() end

--- The toggles among its direct children as tabs; of several that are on, the last counts.
---@class Framework.UITabGroup : Engine.Component
---@field CurSelectIndex integer # -1 while none is known.
Framework.UITabGroup = {}

--- Calls `fn(index: integer)` when another tab is chosen, from 0, the receiver first where there is one.
---@param fn (fun(index: integer))?
---@param receiver table?
function Framework.UITabGroup:AddOnSelectIndex(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.UITabGroup? # live
function Framework.UITabGroup.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.UITabGroup? # live
function Framework.UITabGroup.GetFrom(container, path) end

function Framework.UITabGroup:RemoveOnSelect() end

--- Grays a text with its outline and gradient, and remembers their colours. A gray text is opaque.
---@class Framework.UITextGray : Engine.Component
Framework.UITextGray = {}

---@param graphic Engine.Graphic
---@return Framework.UITextGray? # live
function Framework.UITextGray.Get(graphic) end

---@param enable boolean
function Framework.UITextGray:SetGray(enable) end

--- A bar that fills in game time. One of no duration never finishes.
---@class Framework.UITimerProgressBar : Framework.UIMaskProgressBar
Framework.UITimerProgressBar = {}

--- Calls `fn()` once the time has run out, the receiver first where there is one.
---@param fn (fun())?
---@param receiver table?
function Framework.UITimerProgressBar:AddFinishListener(fn, receiver) end

---@param object Engine.SceneObject
---@return Framework.UITimerProgressBar? # live
function Framework.UITimerProgressBar.Get(object) end

---@param container Engine.SceneObject
---@param path string
---@return Framework.UITimerProgressBar? # live
function Framework.UITimerProgressBar.GetFrom(container, path) end

function Framework.UITimerProgressBar:PauseTime() end

function Framework.UITimerProgressBar:RemoveFinishListener() end

function Framework.UITimerProgressBar:Reset() end

function Framework.UITimerProgressBar:ResumeTime() end

--- Without `increase` GetPercent counts down; the bar grows either way.
---@param duration number
---@param curTime number
---@param increase boolean
---@param repeat_ boolean
function Framework.UITimerProgressBar:StartTime(duration, curTime, increase, repeat_) end

function Framework.UITimerProgressBar:StopTime() end

--- Between two values of the coordinate.
---@class Framework.VibrateInWorld_ForArtist : Framework.AxisVibrator
local Framework_VibrateInWorld_ForArtist = {}

--- Between two distances from its start.
---@class Framework.VibrateThis_ForArtist : Framework.AxisVibrator
local Framework_VibrateThis_ForArtist = {}

--- Why a download failed.
---@enum Framework.Download.DownloadError
Framework.Download.DownloadError = {
    NetworkDisconnect = 1,
    NotFound = 2,
    ServerMaintenance = 3,
    DiskFull = 4,
    Timeout = 5,
    Unknown = 6,
}

--- One file of a manifest: its path, checksum, size and version.
---@class Framework.Download.DownloadFileInfo
---@field md5 string # read-only Lower case; compared exactly.
---@field path string # read-only Relative to the remote root and to the temporary root.
---@field size integer # read-only new: 0
---@field ver integer # read-only new: 0 Files are installed in rising order of this.
Framework.Download.DownloadFileInfo = {}

--- A version of the form major.minor.revision.
---@class Framework.HotUpdate.BaseVersionData
---@field Major integer # read-only
---@field Minor integer # read-only
---@field Revision integer # read-only
---@field Version string? # None after `Clear`.
Framework.HotUpdate.BaseVersionData = {}

function Framework.HotUpdate.BaseVersionData:Clear() end

---@param other Framework.HotUpdate.BaseVersionData
---@return boolean
function Framework.HotUpdate.BaseVersionData:Equals(other) end

--- The hot-update script's handle on GameUpdateMgr: it registers a handler for each event, starts the update, and
--- answers the events that wait with `DoNext`.
---@class Framework.HotUpdate.GameUpdateHelper
---@field Instance Framework.HotUpdate.GameUpdateHelper? # live Made on first use, so that it always exists for a script; scripts may replace it, and setting nil leaves none until one is set.
---@overload fun(): Framework.HotUpdate.GameUpdateHelper
Framework.HotUpdate.GameUpdateHelper = {}

--- Calls `handler(...: any)` at each raising of the event, the receiver first where there is one, with the
--- arguments that the event carries. An event has one listener.
---@param event integer
---@param handler (fun(...: any))?
---@param receiver? table? # default nil
function Framework.HotUpdate.GameUpdateHelper:AddListener(event, handler, receiver) end

function Framework.HotUpdate.GameUpdateHelper:ClearListeners() end

--- Starts the download or retries the failed step, whichever the flow waits for; otherwise does nothing.
function Framework.HotUpdate.GameUpdateHelper:DoNext() end

---@return Framework.HotUpdate.GameUpdateHelper # live
function Framework.HotUpdate.GameUpdateHelper.New() end

--- Calls the handler of event 1 or 2, without a run.
---@param domain string
---@param appCode string
---@param platform integer
---@param channel string
---@param versionCode integer
---@param packageName string
function Framework.HotUpdate.GameUpdateHelper:RequestRemoteVersion(domain, appCode, platform, channel, versionCode, packageName) end

---@param versionManifestUrl string
---@param projectManifestUrl string
---@overload fun(self: Framework.HotUpdate.GameUpdateHelper, domain: string, appCode: string, platform: integer, channel: string)
---@overload fun(self: Framework.HotUpdate.GameUpdateHelper, domain: string, appCode: string, platform: integer, channel: string, versionCode: integer, packageName: string, cps: string)
function Framework.HotUpdate.GameUpdateHelper:StartUpdate(versionManifestUrl, projectManifestUrl) end

--- The update at the start of the game. It reports each step on the event bus (see
--- `Framework.HotUpdate.HotUpdateEventType`) and never calls a script itself. Main thread only.
---@class Framework.HotUpdate.GameUpdateMgr
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.HotUpdate.GameUpdateMgr # live read-only Made on first use, from any thread, so that it always exists for a script.
Framework.HotUpdate.GameUpdateMgr = {}

--- Starts a run, in place of any that is under way. Nothing happens when the package has no version.
---@param versionManifestUrl string
---@param projectManifestUrl string
---@overload fun(self: Framework.HotUpdate.GameUpdateMgr, domain: string, appCode: string, platform: integer, channel: string)
---@overload fun(self: Framework.HotUpdate.GameUpdateMgr, domain: string, appCode: string, platform: integer, channel: string, versionCode: integer, packageName: string, cps: string)
function Framework.HotUpdate.GameUpdateMgr:CheckUpdate(versionManifestUrl, projectManifestUrl) end

--- These two fetch the version manifest only: no run, and no event.
---
--- Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the server's answer, or
--- `onFailure(error: string)`.
---@param onFailure (fun(error: string))?
---@param onSuccess (fun(version: Framework.HotUpdate.ResponseVersionManifestData))?
---@param domain string
---@param appCode string
---@param platform integer
---@param channel string
---@param versionCode integer
---@param packageName string
function Framework.HotUpdate.GameUpdateMgr:RequestRemoteVersion(onFailure, onSuccess, domain, appCode, platform, channel, versionCode, packageName) end

--- Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the server's answer, or
--- `onFailure(error: string)`.
---@param onFailure (fun(error: string))?
---@param onSuccess (fun(version: Framework.HotUpdate.ResponseVersionManifestData))?
function Framework.HotUpdate.GameUpdateMgr:RequestRemoteVersionCode(onFailure, onSuccess) end

--- From the next start or retry of the download until the next run, files come from the manifest's backup root.
function Framework.HotUpdate.GameUpdateMgr:SetDownloadFromSourceResServer() end

--- The ids of the hot update's events on the event bus; the note on each value gives the event's arguments. Texts
--- are strings, byte counts 64-bit integers, and "retry" and "start" are callbacks that take nothing: the flow waits
--- until that one is called.
---@enum Framework.HotUpdate.HotUpdateEventType
Framework.HotUpdate.HotUpdateEventType = {
    --- error text, retry
    RequestRemoteVersionFail = 1,
    --- ResponseVersionManifestData
    RequestRemoteVersionSuccess = 2,
    --- error text, retry
    RequestRemoteProjectManifestFail = 3,
    RequestRemoteProjectManifestSuccess = 4,
    --- the new package's address
    NeedPackageUpdate = 5,
    --- bytes received, bytes in all, start
    StartHotUpdateNotify = 6,
    --- bytes received, bytes in all, the file in hand, its size
    HotUpdateDownloadProgress = 7,
    --- DownloadTask, error text, retry
    HotUpdateDownloadFail = 8,
    HotUpdateAllDownloadSuccess = 9,
    StartUnzipNotify = 10,
    DiskSpaceInsufficient = 11,
    --- a float from 0 to 1
    UnzipProgress = 12,
    --- UnzipStatus, retry
    UnzipFail = 13,
    UnzipSuccess = 14,
    HotUpdateComplete = 15,
    --- the names placed, as a vector
    UnzipFileNotify = 16,
    Max = 100,
}

--- The project manifest as the update server gives it: the addresses of the package and the manifests, the files, and
--- the search paths.
---@class Framework.HotUpdate.ResponseProjectManifestData
---@field appUrl string # read-only
---@field assets Framework.Download.DownloadFileInfo[] # copy read-only
---@field packageUrl string # read-only
---@field packageUrl_backup string # read-only
---@field remoteManifestUrl string # read-only
---@field remoteVersionUrl string # read-only
---@field searchPaths string[] # copy read-only
---@field version string # read-only
---@field versionName string # read-only
Framework.HotUpdate.ResponseProjectManifestData = {}

--- The server's version manifest; also the local version record and the package's, of which only `version` counts.
---@class Framework.HotUpdate.ResponseVersionManifestData
---@field force integer # read-only new: 0
---@field loginUrl string # read-only
---@field review boolean # read-only new: false
---@field version string # read-only
---@field zoneId integer # read-only new: 0
Framework.HotUpdate.ResponseVersionManifestData = {}

--- What content the device has, and what the server offers. Main thread only, except where a member says otherwise.
--- Using a version or a manifest that has not been loaded yet is an error.
---@class Framework.HotUpdate.VersionMgr
---@field Exists boolean # read-only Whether it has been made yet.
---@field Instance Framework.HotUpdate.VersionMgr # live read-only Made on first use, from any thread, so that it always exists for a script.
---@field localCacheVerCode Framework.HotUpdate.BaseVersionData # live read-only
---@field localVersion string # read-only
---@field localVersionName string # read-only
---@field projectManifestInfo Framework.HotUpdate.ResponseProjectManifestData? # copy read-only Null until one has arrived. A run may keep it after the next has arrived.
---@field remoteVerCode Framework.HotUpdate.BaseVersionData? # live read-only Null until the server has answered.
Framework.HotUpdate.VersionMgr = {}

--- Deletes the records first, then the cache with the downloads in it, but for the files that downloads are
--- writing. Any thread.
function Framework.HotUpdate.VersionMgr:DeleteAllLocal() end

---@return boolean
function Framework.HotUpdate.VersionMgr:IsClientNew() end

--- Whether an update has placed this file in the local cache, whatever the case of its name. Any thread.
---@param file string
---@return boolean
function Framework.HotUpdate.VersionMgr:IsLocalCacheFile(file) end

--- The minor number plays no part.
---@return boolean
function Framework.HotUpdate.VersionMgr:IsNeedHotUpdate() end

---@return boolean
function Framework.HotUpdate.VersionMgr:IsPackageNew() end

--- Settles the local version from the stored record and the package, and deletes a cache that the package has
--- overtaken or whose list is damaged. False when the package has no version.
---@return boolean
function Framework.HotUpdate.VersionMgr:LoadLocalVersionCode() end

--- Fetches the version manifest, takes its version as the remote one, and loads the cache list.
---
--- Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the answer, or
--- `onFailure(error: string)`.
---@param url string
---@param onFailure (fun(error: string))?
---@param onSuccess (fun(version: Framework.HotUpdate.ResponseVersionManifestData))?
function Framework.HotUpdate.VersionMgr:LoadRemoteVersionCode(url, onFailure, onSuccess) end

--- Fetches the version manifest and changes nothing.
---
--- Calls `onSuccess(version: Framework.HotUpdate.ResponseVersionManifestData)` with the answer, or
--- `onFailure(error: string)`.
---@param url string
---@param onFailure (fun(error: string))?
---@param onSuccess (fun(version: Framework.HotUpdate.ResponseVersionManifestData))?
function Framework.HotUpdate.VersionMgr:RequestRemoteVersionCode(url, onFailure, onSuccess) end

--- Fetches the project manifest.
---
--- Calls `onSuccess()` once the information is in, or `onFailure(error: string)`.
---@param url string
---@param onFailure (fun(error: string))?
---@param onSuccess (fun())?
function Framework.HotUpdate.VersionMgr:RequestVersionUpdateInfo(url, onFailure, onSuccess) end

function Framework.HotUpdate.VersionMgr:SaveLocalCacheVersionData() end

---@param file string
function Framework.HotUpdate.VersionMgr:UpdateLocalCacheData(file) end

--- Stores the remote version as the local one.
function Framework.HotUpdate.VersionMgr:UpdateLocalVersionData() end

--- The console's buttons. It needs the children "FilterRegex" (an input field), "Close", "Clear", "Filter" and
--- "ClearRegex".
---@class RuntimeConsole.ControlPanel : Engine.Component
---@field console RuntimeConsole.RuntimeConsole? # live
RuntimeConsole.ControlPanel = {}

--- Opens the console when its button is clicked, and can be dragged out of the way.
---@class RuntimeConsole.FloatButton : Engine.Component
---@field console RuntimeConsole.RuntimeConsole? # live
RuntimeConsole.FloatButton = {}

--- The engine's log in a window on the device, for testers. It hears the log while it is enabled.
---@class RuntimeConsole.RuntimeConsole : Engine.Component
---@field DefaultVisible boolean # new: false
---@field Showing boolean
---@field Visible boolean # Whether the console is offered at all, and whether as its window or as the floating button.
---@field controlPanel Engine.SceneObject? # live
---@field floatButton Engine.SceneObject? # live
---@field maxLogs integer # new: 1000
---@field restrictLogCount boolean # new: false
---@field shakeAcceleration number # new: 3 For the squared length of the acceleration.
---@field shakeToOpen boolean # new: true
---@field toggleKey Engine.KeyCode # new: Engine.KeyCode.BackQuote
RuntimeConsole.RuntimeConsole = {}

function RuntimeConsole.RuntimeConsole:Clear() end

--- Shows only the messages that a regular expression is found in; empty shows all. Raises for a bad expression,
--- keeping the filter before.
---@param text string
function RuntimeConsole.RuntimeConsole:SetFilter(text) end

--- Switches one of a scene's sets of graphs on and off. The set enabled last is the active one.
---@class Velk.AStarAdapter : Engine.Component
---@field astarCode Engine.SceneObject? # live Carries the NavSystem.
---@field walkPlane Engine.SceneObject? # live Optional; switched along with it.
Velk.AStarAdapter = {}

---@param value boolean
function Velk.AStarAdapter:EnableAStar(value) end

--- The nearest point of the active graphs in the mask; an area of -1 is any. Raises without active graphs.
---@param point Engine.Vector3
---@param graphMask integer
---@param area integer
---@return Engine.Vector3? # copy
function Velk.AStarAdapter.GetNearestByGraphMask(point, graphMask, area) end

--- Rescans the active set, whichever that is.
function Velk.AStarAdapter:ReScanAStar() end

--- Calls on the game's Android activity.
---@class Velk.AndroidHandler
Velk.AndroidHandler = {}

--- Tells the game's activity, if there is one, that start-up has finished.
function Velk.AndroidHandler.StartLayoutParams() end

--- Exports the events of a model's clips for the designers, as one CSV file for each clip (docs/designer-tools.md).
---@class Velk.AnimEventManager : Engine.Component
---@field animator Engine.Animator? # live
---@field type string # new: "Role"
Velk.AnimEventManager = {}

--- Rewrites JSON, indented or compact. Bad JSON is logged and gives "null".
---@param json string
---@param prettyPrint boolean
---@return string
function Velk.AnimEventManager.Format(json, prettyPrint) end

--- Clips do not take their events back from the files.
function Velk.AnimEventManager:LoadFromExcel() end

--- Builds that text from the export folder, which checks the files, and keeps none of it.
function Velk.AnimEventManager.SaveCsvToStringList() end

--- A bundle as the scripts get it. It does not keep the bundle loaded; without one, it has no assets, and the
--- functions get nil at once. A nil type stands for any.
---@class Velk.AssetBundleObject
---@field assetBundleName string
---@overload fun(name: string, bundle: Engine.AssetBundle?): Velk.AssetBundleObject
Velk.AssetBundleObject = {}

---@param assetName string
---@return boolean
function Velk.AssetBundleObject:Contains(assetName) end

--- Calls `func(assets: Engine.Object[]?)` once the bundle's assets of the type have loaded.
---@param type table?
---@param func fun(assets: Engine.Object[]?)
function Velk.AssetBundleObject:LoadAllAssetsAsync(type, func) end

---@generic T : Engine.Object
---@param assetName string
---@param type T?
---@return T? # live
function Velk.AssetBundleObject:LoadAsset(assetName, type) end

--- Calls `func(asset: Engine.Object?)` once the asset has loaded, nil when the bundle has none such.
---@param asset string
---@param type table?
---@param func fun(asset: Engine.Object?)
function Velk.AssetBundleObject:LoadAssetAsync(asset, type, func) end

---@param name string
---@param bundle Engine.AssetBundle?
---@return Velk.AssetBundleObject # live
function Velk.AssetBundleObject.New(name, bundle) end

--- The scripts' way to the audio-event system. They know a started instance by a key, which is never reused. All
--- helpers share the playing instances, the end listener and the requests for it, since whichever updates first
--- delivers the ends. Times are in seconds.
---@class Velk.AudioEventHelper : Engine.Component
---@field RESULT_STARTED integer # constant 0
---@field RESULT_STOPPED integer # constant 1
Velk.AudioEventHelper = {}

--- Asks for the end notice of that instance.
---@param key string
function Velk.AudioEventHelper:AddEventCallbackListener(key) end

---@param ear Engine.SceneObject
function Velk.AudioEventHelper:AddListener(ear) end

--- 0 when the bank cannot be loaded; raises for an unknown event.
---@param bank string
---@param path string
---@return number
function Velk.AudioEventHelper:GetEventLength(bank, path) end

--- Comes before anything else. `listener` is called with (key, RESULT_STOPPED). Raises for a bank that fails.
---
--- Calls `listener(key: string, result: integer)` when an event that was asked for ends, with
--- `RESULT_STOPPED`.
---@param banks string[]
---@param listener? (fun(key: string, result: integer))? # default nil
function Velk.AudioEventHelper:InitAudioStudio(banks, listener) end

---@param busPath string
---@param muted boolean
function Velk.AudioEventHelper:MuteBus(busPath, muted) end

---@param busPath string
---@param paused boolean
function Velk.AudioEventHelper:PauseBus(busPath, paused) end

--- `onStarted` is called at once, with (true, key, length), or with (false) when the bank does not load, no bank
--- has the event or its sound does not decode; any other error is raised. A 3D event starts where `parent` is, if
--- one is given, and does not follow it.
---
--- Calls `onStarted(started: boolean, key: string?, seconds: number?)` once: whether the event plays, and
--- if it does, the key that stops it and its length.
---@param bank string
---@param path string
---@param position Engine.Vector3
---@param parent? Engine.Transform? # default nil
---@param onStarted? (fun(started: boolean, key: string?, seconds: number?))? # default nil
function Velk.AudioEventHelper:PlayEvent(bank, path, position, parent, onStarted) end

---@param busPath string
---@param volume number
function Velk.AudioEventHelper:SetBusVolume(busPath, volume) end

---@param key string
---@param volume number
function Velk.AudioEventHelper:SetEventVolume(key, volume) end

---@param active boolean
function Velk.AudioEventHelper:SetOverlayActive(active) end

---@param busPath string
---@param immediately boolean
function Velk.AudioEventHelper:StopBus(busPath, immediately) end

---@param key string
function Velk.AudioEventHelper:StopEvent(key) end

function Velk.AudioEventHelper:UnloadAllBankSamples() end

function Velk.AudioEventHelper:UnloadUnusedBanks() end

--- Has the canvas scaler on its object match the width on a screen narrower than its reference, and else the height.
---@class Velk.AutoCavasScalerAdjustor : Engine.Component
local Velk_AutoCavasScalerAdjustor = {}

--- Animates the line renderer on its object as a beam along the forward direction. No ray is cast: the beam always
--- has its full length.
---@class Velk.BeamFX : Engine.Component
---@field MaxBeamLength number # new: 0
---@field beamScale number # new: 0
---@field rayImpact Engine.Transform? # live
---@field rayMuzzle Engine.Transform? # live
Velk.BeamFX = {}

--- Switches a main and a child camera between two configurations, and plays named presets of the blend effect on the
--- child.
---@class Velk.BlendSettings : Engine.Component
---@field noCameraEffectMode Velk.BlendSettings.AllCameraMode # copy
---@field settings Velk.BlendSettings.Setting[] # live view
---@field withCameraEffectMode Velk.BlendSettings.AllCameraMode # copy
Velk.BlendSettings = {}

--- Plays the first preset of that name from its start, until the next call. Any other name means no effect.
---@param name string?
function Velk.BlendSettings:PlayCameraEffect(name) end

function Velk.BlendSettings:Update() end

--- What a blend sets on the main camera and on its child cameras.
---@class Velk.BlendSettings.AllCameraMode
---@field childCameraMode Velk.BlendSettings.SingleCameraMode # copy
---@field mainCameraMode Velk.BlendSettings.SingleCameraMode # copy
local Velk_BlendSettings_AllCameraMode = {}

--- One named blend: its camera mode, its texture and the curve of its amount over time.
---@class Velk.BlendSettings.Setting
---@field amountCurve Engine.AnimationCurve # copy Over seconds of game time.
---@field mode Engine.ScreenBlendMode # new: Engine.ScreenBlendMode.Normal
---@field name string
---@field texture Engine.Texture? # live
local Velk_BlendSettings_Setting = {}

--- What a blend sets on one camera while it runs: whether it is on, what it clears to, its layers and depth.
---@class Velk.BlendSettings.SingleCameraMode
---@field camera Engine.Camera? # live
---@field cameraEnable boolean # new: false
---@field clearFlags Engine.ClearMode # new: Engine.ClearMode.SolidColor
---@field color Engine.Color # copy
---@field depth integer # new: 0
---@field layers string[] # copy
local Velk_BlendSettings_SingleCameraMode = {}

--- One flight at a time of pooled bullets, in game time. The kinds say where the bullets are; this reports each hit
--- once and then the finish, also when no bullet could be had or the shot was wrong.
---@class Velk.BulletBase : Engine.Component
local Velk_BulletBase = {}

--- A bullet that flies straight to its target.
---@class Velk.BulletCommon : Velk.BulletBase
local Velk_BulletCommon = {}

--- Out at "emitSpeed", and back at "returnSpeed" until it is "returnDist" from the start. One that penetrates hits on
--- both ways.
---@class Velk.BulletLinearReturn : Velk.BulletBase
local Velk_BulletLinearReturn = {}

--- Shoots bullets of a template from a container at targets, in several patterns, and calls back at each hit and at
--- the end.
---@class Velk.BulletMgr
Velk.BulletMgr = {}

--- Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
---@param container Engine.SceneObject
---@param bulletName string
---@param start Engine.Vector3
---@param target Engine.Vector3
---@param jsonParams table?
---@param onHit? (fun())? # default nil
---@param onFinish? (fun())? # default nil
function Velk.BulletMgr.ShootCommon(container, bulletName, start, target, jsonParams, onHit, onFinish) end

--- Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
---@param container Engine.SceneObject
---@param bulletName string
---@param start Engine.Vector3
---@param target Engine.Vector3
---@param jsonParams table?
---@param onHit? (fun())? # default nil
---@param onFinish? (fun())? # default nil
function Velk.BulletMgr.ShootLinearReturn(container, bulletName, start, target, jsonParams, onHit, onFinish) end

--- Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
---@param container Engine.SceneObject
---@param bulletName string
---@param start Engine.Vector3
---@param target Engine.Vector3
---@param jsonParams table?
---@param onHit? (fun())? # default nil
---@param onFinish? (fun())? # default nil
function Velk.BulletMgr.ShootProjectile(container, bulletName, start, target, jsonParams, onHit, onFinish) end

--- Calls `onHit()` as the bullet reaches its target, and `onFinish()` once it is gone.
---@param container Engine.SceneObject
---@param bulletName string
---@param start Engine.Vector3
---@param target Engine.Vector3
---@param jsonParams table?
---@param onHit? (fun())? # default nil
---@param onFinish? (fun())? # default nil
function Velk.BulletMgr.ShootRandomStart(container, bulletName, start, target, jsonParams, onHit, onFinish) end

--- Calls `onHit()` as each bullet reaches its target, and `onFinish()` once all are gone.
---@param container Engine.SceneObject
---@param bulletName string
---@param start Engine.Vector3
---@param targets table?
---@param jsonParams table?
---@param onHit? (fun())? # default nil
---@param onFinish? (fun())? # default nil
function Velk.BulletMgr.ShootScatter(container, bulletName, start, targets, jsonParams, onHit, onFinish) end

--- A parabola that peaks "maxHeight" above the start, with "bulletSpeed" measured over the ground. Where no such arc
--- reaches the target, a straight line.
---@class Velk.BulletProjectile : Velk.BulletBase
local Velk_BulletProjectile = {}

--- Starts at a random point that lies "radius" from the given start.
---@class Velk.BulletRandomStart : Velk.BulletBase
local Velk_BulletRandomStart = {}

--- A fan with one bullet for each target, which all arrive together and count as one hit. "bulletSpeed" is that of the
--- middle one. With "isStaticAngle", the others fly "angle" degrees apart instead of at their targets.
---@class Velk.BulletScatter : Velk.BulletBase
local Velk_BulletScatter = {}

--- The scripts' way to bundles, assets and scenes. Its loader, once started, starts the scripts. The loads, here and in
--- the loaders and the resource cache on its object, run as lasting routines: a script that deactivates the object does
--- not stop them, nor hold up the ones asked for later.
---@class Velk.BundleManager : Engine.Component
---@field instance Velk.BundleManager? # live The manager that woke last. The scripts may assign to it.
Velk.BundleManager = {}

---@return integer
function Velk.BundleManager.DefaultCacheMaximumAvailableStorageSpace() end

---@return integer
function Velk.BundleManager.DefaultCacheSpaceFree() end

--- In whole MiB.
---@return integer
function Velk.BundleManager.DefaultCacheSpaceOccupied() end

--- Calls `func(cached: boolean)` once the download has ended, with whether the bundle is now cached.
---@param bundle string
---@param func fun(cached: boolean)
function Velk.BundleManager.DownloadAssetBundleAsync(bundle, func) end

--- The only garbage-collected heap is the scripts'; collecting it lets go of the assets that they no longer use.
function Velk.BundleManager.GCCollect() end

---@return string[] # copy
function Velk.BundleManager.GetAllAssetBundles() end

---@return string[] # copy
function Velk.BundleManager.GetAssetBundleHashs() end

--- The address of the package's asset folder, without a closing slash.
---@return string
function Velk.BundleManager.GetStreamingAssetsPath() end

---@param assetBundleName string
---@return boolean
function Velk.BundleManager.IsVersionCached(assetBundleName) end

--- Calls `func(asset: Engine.Object?, failed: boolean)` once the asset has loaded or failed to.
---@param bundle string
---@param asset string
---@param type table?
---@param func fun(asset: Engine.Object?, failed: boolean)
function Velk.BundleManager.LoadAssetAsync(bundle, asset, type, func) end

--- Calls `func(bundle: Velk.AssetBundleObject)` once the bundle has loaded; one that failed holds no bundle.
---@param bundle string
---@param func fun(bundle: Velk.AssetBundleObject)
function Velk.BundleManager.LoadAssetBundleAsync(bundle, func) end

--- Calls `func(outcome: string)` once the scene has loaded, with "success" or "fail".
---@param bundle string
---@param scene string
---@param isAdditive boolean
---@param func fun(outcome: string)
function Velk.BundleManager.LoadSceneAsync(bundle, scene, isAdditive, func) end

---@param bundle string
function Velk.BundleManager.UnloadAssetBundle(bundle) end

--- Each calls the function once the unloading is over.
---
--- Calls `func()` once the scene is unloaded.
---@param sceneName string
---@param func (fun())?
function Velk.BundleManager.UnloadSceneAsync(sceneName, func) end

function Velk.BundleManager.UnloadUnusedAssets() end

--- Calls `func()` once the unused assets are unloaded.
---@param func (fun())?
function Velk.BundleManager.UnloadUnusedAssetsAsync(func) end

--- The built-in resource "BundleSettings", which the simulation loader reads.
---@class Velk.BundleSettings : Engine.Object
local Velk_BundleSettings = {}

--- Turns a follow camera with one finger, while it is enabled and the camera lives.
---@class Velk.CameraAdjuster
---@field FovSpeed number
---@field MaxFov number
---@field MaxPitchAngle number
---@field MinFov number
---@field MinPitchAngle number
---@field MinSarAmassOffset number
---@field PitchSpeed number
---@field PitchSpeedWin number
---@field YawSpeed number
---@field YawSpeedWin number
---@overload fun(camera: Velk.CameraFollowBase): Velk.CameraAdjuster
Velk.CameraAdjuster = {}

---@param camera Velk.CameraFollowBase
---@return Velk.CameraAdjuster # live
function Velk.CameraAdjuster.New(camera) end

--- Called after each adjustment.
---
--- Calls `handler()` each time the adjuster has moved the camera.
---@param handler (fun())?
function Velk.CameraAdjuster:SetCameraAdjustHandler(handler) end

---@param enable boolean
function Velk.CameraAdjuster:SetEnable(enable) end

--- What a camera effect does: its type, its colour, and its times of fading in, holding and fading out.
---@class Velk.CameraEffectConfig
---@field cameraEffectType Velk.CameraEffectTypes # new: Velk.CameraEffectTypes.CameraFadeGUI
---@field color Engine.Color # copy
---@field times number[] # live view Seconds of fading in, holding and fading out; 0.5 for each that is left out.
---@overload fun(): Velk.CameraEffectConfig
Velk.CameraEffectConfig = {}

---@return Velk.CameraEffectConfig # live
function Velk.CameraEffectConfig.New() end

--- Runs screen fades, later ones over earlier ones, and radial blurs on its object's camera.
---@class Velk.CameraEffectMgr : Engine.Component
Velk.CameraEffectMgr = {}

--- Calls `callback()` once the fade has run its course.
---@param color Engine.Color
---@param times number[]?
---@param type Velk.CameraEffectTypes
---@param callback? (fun())? # default nil
---@overload fun(self: Velk.CameraEffectMgr, r: number, g: number, b: number, a: number, times: number[]?, type: Velk.CameraEffectTypes, callback?: (fun())?)
function Velk.CameraEffectMgr:CutCamera(color, times, type, callback) end

--- A blur that is running takes the new values, and still ends when its own time is up.
---@param center Engine.Vector3
---@param strength number
---@param enableVignette boolean
---@param sharpness number
---@param darkness number
---@param duration number
function Velk.CameraEffectMgr:SetRadialBlur(center, strength, enableVignette, sharpness, darkness, duration) end

--- The kinds of camera effect.
---@enum Velk.CameraEffectTypes
Velk.CameraEffectTypes = {
    CameraFadeGUI = 0,
}

--- Follows a target along x only, or else orbits it, turned by the right mouse button and zoomed by the wheel. It
--- stays idle while a cutscene plays.
---@class Velk.CameraFollow : Engine.Component
---@field angleX number # new: 0 Pitch and yaw, in degrees.
---@field angleY number # new: 22
---@field desiredDistance number # new: 0 Kept for the scripts.
---@field dist number # new: 20
---@field height number # new: 2 From the target to the centre of the orbit, along the world's axes.
---@field max number # new: 100
---@field min number # new: -100 The range along x.
---@field paramModel boolean # new: false
---@field right number # new: 0
---@field target Engine.Transform? # live
Velk.CameraFollow = {}

--- Makes the present pose the default one.
function Velk.CameraFollow:BackupDefaultPos() end

--- Turns the camera at once, keeping its roll. In the orbit the angles last only while the mouse is locked out;
--- otherwise they ease back to its angles.
---@param pitch number
---@param yaw number
function Velk.CameraFollow:SetAngle(pitch, yaw) end

---@param value number
function Velk.CameraFollow:SetDist(value) end

--- Whether the mouse turns and zooms the orbit. It does to begin with.
---@param ok boolean
function Velk.CameraFollow:SetEditorMode(ok) end

---@param value number
function Velk.CameraFollow:SetHeight(value) end

--- True: orbit. False: along x, from the height, depth and angles of the default pose.
---@param ok boolean
function Velk.CameraFollow:SetParamModel(ok) end

---@param value number
function Velk.CameraFollow:SetRight(value) end

--- How a following camera keeps to its target: the settings of `Cameras.FollowArg`, under the game's name.
---@class Velk.CameraFollowArg : Cameras.FollowArg
---@overload fun(): Velk.CameraFollowArg
Velk.CameraFollowArg = {}

---@return Velk.CameraFollowArg # live
function Velk.CameraFollowArg.New() end

--- Can be turned by touch, and leaves the camera wholly alone while the field of view is 0 or less.
---@class Velk.CameraFollowBase : Cameras.FollowCamera
---@field CameraAdjuster Velk.CameraAdjuster? # live read-only
---@field adjustArg Velk.CameraFollowArg? # live read-only
---@field isAdjust boolean # new: false A touch has turned the camera: the next pass jumps instead of easing.
Velk.CameraFollowBase = {}

--- At yaw 0 the camera is on the +z side of the focus.
---@class Velk.CameraMmoFollow : Velk.CameraFollowBase
Velk.CameraMmoFollow = {}

function Velk.CameraMmoFollow:ForceCancelForceTarget() end

--- Calls `handler()` each time the adjuster has moved the camera.
---@param handler (fun())?
function Velk.CameraMmoFollow:SetAdjustHandler(handler) end

---@param enable boolean
function Velk.CameraMmoFollow:SetAdjusterEnable(enable) end

--- Eases there; the lag stays in force for later moves.
---@param focusPos Engine.Vector3
---@param yawAngle number
---@param pitchAngle number
---@param dist number
---@param fov number
---@param smoothLag number
function Velk.CameraMmoFollow:SetCameraTransition(focusPos, yawAngle, pitchAngle, dist, fov, smoothLag) end

--- Follows the target closely for `duration` seconds, or until the time of an earlier call is up.
---@param focusTarget Engine.Transform
---@param yawAngle number
---@param pitchAngle number
---@param dist number
---@param fov number
---@param duration number
function Velk.CameraMmoFollow:SetCameraTransitionWithTarget(focusTarget, yawAngle, pitchAngle, dist, fov, duration) end

--- Jumps there.
---@param position Engine.Vector3
---@param yawAngle number
---@param pitchAngle number
---@param dist number
---@param fov number
function Velk.CameraMmoFollow:SetDefaultCameraTransition(position, yawAngle, pitchAngle, dist, fov) end

---@param lifeTime number
---@param magnitude number
function Velk.CameraMmoFollow:Shake(lifeTime, magnitude) end

--- Looks at `mount`, and turns with `role`.
---@class Velk.CameraMmoFollowForEditor : Engine.Component
local Velk_CameraMmoFollowForEditor = {}

--- Keeps the focal point of the orbit camera on its object within some region.
---@class Velk.CameraModifyer : Engine.Component
Velk.CameraModifyer = {}

---@param focalPoint Engine.Vector3
---@return Engine.Vector3 # copy
function Velk.CameraModifyer:ClampFocalPoint(focalPoint) end

--- Shakes the game's follow camera; it stops while game time stands still.
---@class Velk.CameraShake : Cameras.Shaker
local Velk_CameraShake = {}

--- Sets a character capsule's centre from three numbers.
---@class Velk.CharacterCapsuleExtensions
Velk.CharacterCapsuleExtensions = {}

---@param capsule Engine.CharacterCapsule
---@param x number
---@param y number
---@param z number
function Velk.CharacterCapsuleExtensions.SetCenter(capsule, x, y, z) end

--- Scripted moves of the capsule on its object; moving without one is an error. A spring move, a jump and a
--- linear move replace one another.
---@class Velk.CharacterMotor : Engine.Component
---@field GravityMult number # new: 1
---@field Slip number # new: 10
---@field UseCurve boolean # new: false Whether a MotionBehaviour follows the curves rather than the root motion.
Velk.CharacterMotor = {}

--- Flies until it lands. Raises, changing nothing, for a velocity that is not finite.
---@param velocity Engine.Vector3
function Velk.CharacterMotor:Jump(velocity) end

--- At once.
---@param motion Engine.Vector3
function Velk.CharacterMotor:Move(motion) end

---@param frame number
function Velk.CharacterMotor:MoveByCurve(frame) end

--- Slides, level, to within 0.1 of the destination; `slip` is the share of the rest covered in a second; below
--- zero, none. Raises, changing nothing, for a destination that is not finite or so far off that the way there is
--- not.
---@param destination Engine.Vector3
---@param slip integer
function Velk.CharacterMotor:MoveTo(destination, slip) end

--- Raises, changing nothing, for a destination that is not finite, or so far off that the speed to it is not.
---
--- Calls `onComplete()` once the destination is reached.
---@param destination Engine.Vector3
---@param expectedTime number
---@param onComplete (fun())?
function Velk.CharacterMotor:MoveToLinearly(destination, expectedTime, onComplete) end

--- Sets up MoveByCurve. Both curves are keyed by frame: the first gives the distance towards the destination, the
--- second the height in the world.
---@param destination Engine.Vector3
---@param curveXZ Engine.AnimationCurve
---@param curveY Engine.AnimationCurve
function Velk.CharacterMotor:SetCurveMotion(destination, curveXZ, curveY) end

--- Tells the scripts when a press, off the UI, lands on its own object.
---@class Velk.ClickSelf : Engine.Component
---@field callBack (fun(object: Engine.SceneObject, hit: Engine.RayHit))? # `callBack(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch hits this object.
---@field layerMask integer
---@field mainCamera Engine.Camera? # live The scene's main camera unless set.
Velk.ClickSelf = {}

--- Tells the scripts what a single finger, off the UI, comes down on, moves over and clicks.
---@class Velk.ClickTrigger : Engine.Component
---@field callBack (fun(object: Engine.SceneObject, hit: Engine.RayHit))? # `callBack(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch begins on an object of the layers.
---@field callBack4End (fun(object: Engine.SceneObject, hit: Engine.RayHit))? # `callBack4End(object: Engine.SceneObject, hit: Engine.RayHit)`, when a touch that stayed put ends on an object.
---@field callBack4Move (fun(object: Engine.SceneObject, hit: Engine.RayHit))? # `callBack4Move(object: Engine.SceneObject, hit: Engine.RayHit)`, as the touch moves over objects.
---@field layerMask integer
---@field layerMask4End integer
---@field layerMask4Move integer
---@field mainCamera Engine.Camera? # live The scene's main camera unless set.
Velk.ClickTrigger = {}

--- Picks at the mouse position with `layerMask` and, on a hit, reports both a press and a click.
---@return boolean
function Velk.ClickTrigger:InvokeRaycast() end

--- Hands each message of the engine's log to one script function.
---@class Velk.ConsoleBridge : Engine.Component
---@field Instance Velk.ConsoleBridge? # live read-only The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been destroyed or `MarkQuitting` called.
---@field logCall (fun(message: string, stack: string, kind: integer))? # Gets the message, its stack and its kind: 0 error, 1 assert, 2 warning, 3 log, 4 exception. `logCall(message: string, stack: string, kind: integer)`, for each line logged; the kind is 0 for an error, 1 an assertion, 2 a warning, 3 a plain line and 4 an exception.
Velk.ConsoleBridge = {}

function Velk.ConsoleBridge:MarkQuitting() end

--- A line chart with markers. Its rectangle spans eight intervals on each axis.
---@class Velk.DCDrawCurve : Engine.Graphic
---@field colors Engine.Color[] # copy Of the markers, in turn; the graphic's own when there are none.
---@field dcDatas Engine.Vector2[] # copy
---@field eventDatas Engine.Vector2[] # copy
---@field lineWidth number # new: 1
Velk.DCDrawCurve = {}

---@param data Engine.Vector2[]
---@param events Engine.Vector2[]
---@param vertStart number
---@param vertInterval number
---@param horiStart number
---@param horiInterval number
function Velk.DCDrawCurve:UpdateData(data, events, vertStart, vertInterval, horiStart, horiInterval) end

--- Hides its object for a while: after each spawn, or with `dontUseSpawned` after its first frame.
---@class Velk.DelayActiveObjects : Engine.Component
local Velk_DelayActiveObjects = {}

--- Deactivates its object `m_delayTime` seconds of game time after each enable.
---@class Velk.DelayDeactiveObjects : Engine.Component
local Velk_DelayDeactiveObjects = {}

--- Returns its object to its instance pool `delayTime` seconds of game time after each enable.
---@class Velk.DelayDespawn : Engine.Component
---@field delayTime number # new: 0
Velk.DelayDespawn = {}

--- Keeps its scene object across scene loads.
---@class Velk.DontDestroyOnLoad : Engine.Component
Velk.DontDestroyOnLoad = {}

--- A dungeon's board: the tiles of the active system's point graph, by their numbers.
---@class Velk.DungeonMap : Engine.Component
---@field maps table<integer, Velk.TilingController?> # live view
Velk.DungeonMap = {}

--- Later calls `cb` with the numbers of the tiles from start to end; with none when there is no route.
--- Raises for a number that is not on the board.
---
--- Calls `cb(tiles: integer[])` once the path is found, with the indices of its tiles in order.
---@param startIndex integer
---@param endIndex integer
---@param cb (fun(tiles: integer[]))?
function Velk.DungeonMap:GetABPath(startIndex, endIndex, cb) end

--- Null for a number that is not on the board.
---@param tileIndex integer
---@return Velk.TilingController? # live
function Velk.DungeonMap:GetTiling(tileIndex) end

--- Rescans the graphs and fills the board; once only. A node without a tile, or whose tile repeats a number, is
--- left out with an error line.
function Velk.DungeonMap:Init() end

--- Whether one can step from the first tile to the second.
---@param startIndex integer
---@param endIndex integer
---@return boolean
function Velk.DungeonMap:IsNeighbour(startIndex, endIndex) end

--- Gives the paths of the seeker on its object the dungeon's rules.
---@class Velk.DungeonModifier : Engine.PathModifier
local Velk_DungeonModifier = {}

--- The client's one watcher of font texture rebuilds: every 17th frame it refreshes the texts of the fonts that have
--- had one, and logs their new size. A second one destroys its own object.
---@class Velk.DynamicFontTextureRebuildTracker : Engine.Component
local Velk_DynamicFontTextureRebuildTracker = {}

--- Draws nothing, and catches pointers.
---@class Velk.Empty4Raycast : Engine.Graphic
Velk.Empty4Raycast = {}

--- Fog of war over a rectangle of the ground, for the camera on the same object. A scene has one.
---
--- It runs in cycles: a cross-fade, a wait, and an upload of the mask. The first explorer to report in a cycle has the
--- visibility recomputed. The settings are read once, on the first frame; if they make no fog, or there is no camera,
--- the effect does nothing and everything counts as visible.
---@class Velk.FOWEffect : Engine.Component
---@field blurShader Engine.Shader? # live
---@field centerPosition Engine.Vector3 # copy read-only
---@field effectShader Engine.Shader? # live
---@field fogColor Engine.Color # copy read-only
---@field fowMaskTexture Engine.Texture2D? # live read-only
---@field heightRange number # read-only new: 0.2
---@field texHeight integer # read-only new: 100
---@field texWidth integer # read-only new: 100 Cells.
---@field xSize number # read-only new: 100 World units.
---@field zSize number # read-only new: 100
Velk.FOWEffect = {}

---@param begin Engine.Vector3
---@param xSize number
---@param zSize number
---@param texWidth integer
---@param texHeight integer
---@param heightRange number
function Velk.FOWEffect:DrawFogOfWarGizmos(begin, xSize, zSize, texWidth, texHeight, heightRange) end

---@param position Engine.Vector3
---@return boolean
function Velk.FOWEffect:IsVisibleInMap(position) end

--- What the circle saw stays visible until the next recomputation.
---@param data Velk.FOWFieldData?
function Velk.FOWEffect:ReleaseFOWFieldData(data) end

--- Registers the circle, or reports that it has moved.
---@param data Velk.FOWFieldData?
function Velk.FOWEffect:UpdateFOWFieldData(data) end

--- The cell may lie outside the grid.
---@param position Engine.Vector3
---@return Velk.FOWMapPos # copy
function Velk.FOWEffect:WorldPositionToFOW(position) end

--- Clears the fog around its object. It reports when it moves into another cell; the world's origin counts as where it
--- has been before its first frame.
---@class Velk.FOWExplorer : Engine.Component
---@field radius number # new: 5
Velk.FOWExplorer = {}

--- The circle that one explorer sees.
---@class Velk.FOWFieldData
local Velk_FOWFieldData = {}

--- A cell of the fog: `x` counts along the world's x, `y` along its z.
---@class Velk.FOWMapPos
---@field x integer # read-only new: 0
---@field y integer # read-only new: 0
local Velk_FOWMapPos = {}

--- Switches the renderers of its object and its active descendants off while its cell is not visible.
---@class Velk.FOWStalker : Engine.Component
local Velk_FOWStalker = {}

--- Turns a one-finger swipe into a level direction in the world, as seen from a camera; once for each touch.
---@class Velk.FingerMove : Engine.Component
---@field areaSplitCount integer # new: 6
---@field beginAngle integer # new: 0
---@field moveDistScreenRatio number # new: 30 The length of a swipe, in diagonals of the camera's picture: far too long until it is set.
---@field resultInclinedToLargerAngle boolean # new: true
Velk.FingerMove = {}

--- Replaces the listener, and works out the length of a swipe from the ratio as it is now.
---
--- Calls `handler(direction: Engine.Vector3)` at each swipe, with its direction on the ground as the camera
--- faces, the receiver first where there is one.
---@param camera Engine.Transform
---@param handler (fun(direction: Engine.Vector3))?
---@param receiver? table? # default nil
function Velk.FingerMove:AddListener(camera, handler, receiver) end

function Velk.FingerMove:RemoveListener() end

--- A handle of fixed size that moves along its parent with a content's position, and can be dragged to move it.
---@class Velk.FixedSizeScrollBar : Engine.Component
local Velk_FixedSizeScrollBar = {}

--- The gyroscope's unbiased rotation rate as three numbers.
---@class Velk.GyroscopeExtensionMethods
Velk.GyroscopeExtensionMethods = {}

---@param gyroscope Engine.Gyroscope
---@return number
---@return number
---@return number
function Velk.GyroscopeExtensionMethods.GetRotationRateUnbiasedXYZ(gyroscope) end

--- A resumable download of one address into one file, on a thread that keeps it alive. The scripts poll it.
---@class Velk.HTTPDownLoad
---@field Error string?
---@field Progress number # read-only
---@field Status integer # read-only
---@field TotalLength integer # read-only
---@overload fun(url: string, savePath: string, timeoutMilliseconds: integer): Velk.HTTPDownLoad
Velk.HTTPDownLoad = {}

--- Ends the download as failed, and keeps the bytes that have arrived.
function Velk.HTTPDownLoad:Close() end

--- Starts the thread. Does nothing while it runs, unless it has been closed; after a failure or a close it
--- resumes. It fails at once while another download of the client writes the same file, and where the save path
--- is no file: a link, a device or a pipe.
function Velk.HTTPDownLoad:DownLoad() end

--- Asks the server, and blocks meanwhile; -1 when it gives no length, or gives it in a reply other than the whole
--- file's.
---@return integer
function Velk.HTTPDownLoad:GetDownLoadFileSize() end

---@param url string
---@param savePath string
---@param timeoutMilliseconds integer
---@return Velk.HTTPDownLoad # live
function Velk.HTTPDownLoad.New(url, savePath, timeoutMilliseconds) end

--- The device in the hand: it vibrates.
---@class Velk.Handheld
Velk.Handheld = {}

function Velk.Handheld.Vibrate() end

--- The game layer's requests, uploads and single-file download.
---@class Velk.HttpConnection : Engine.Component
---@field Instance Velk.HttpConnection? # live read-only The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been destroyed or `MarkQuitting` called.
Velk.HttpConnection = {}

--- The callback gets the progress, status and error of the download. While another is running, it gets a failure
--- at once and the result is null.
---
--- Calls `callback(progress: number, status: integer, error: string?)` as the download goes on and when it
--- ends.
---@param url string
---@param savePath string
---@param callback (fun(progress: number, status: integer, error: string?))?
---@return Velk.HTTPDownLoad? # live
function Velk.HttpConnection:DownLoadFile(url, savePath, callback) end

function Velk.HttpConnection:MarkQuitting() end

--- As `Framework.HttpConnnection.RequestWithForm`: a POST of `form`, or a GET when that is null. After `timeout`
--- seconds of game time it fails with "timeout"; sooner, as every web request does, when the server is silent or
--- trickles.
---
--- Calls `callback(ok: boolean, text: string?, request: Engine.WebRequest)` once, with the reply's text or
--- the error's ("timeout").
---@param url string
---@param form Engine.WebForm?
---@param callback (fun(ok: boolean, text: string?, request: Engine.WebRequest))?
---@param timeout number
function Velk.HttpConnection:RequestWithForm(url, form, callback, timeout) end

--- A POST with the header "upload: 1". The time-out is in seconds of real time; 0 for none.
---
--- Calls `callback(ok: boolean, text: string?, request: Engine.WebRequest)` once, as `RequestWithForm` does.
---@param url string
---@param form Engine.WebForm
---@param timeout integer
---@param callback (fun(ok: boolean, text: string?, request: Engine.WebRequest))?
---@overload fun(self: Velk.HttpConnection, url: string, content: string, key: string, token: string, timeout: integer, callback: (fun(ok: boolean, text: string?, request: Engine.WebRequest))?)
function Velk.HttpConnection:Upload(url, form, timeout, callback) end

--- Ticks no item of its list, and reports every assignment of its value.
---@class Velk.IgnoreValueDropdown : Engine.Dropdown
---@field value integer # new: 0 The index of the selected option.
local Velk_IgnoreValueDropdown = {}

--- Sets the part of its texture that an image shows.
---@class Velk.ImageExtension
Velk.ImageExtension = {}

--- Tells the image's material, as "_UvRect", where the sprite lies in its texture. Needs both.
---@param image Engine.Image
function Velk.ImageExtension.SetUVRect(image) end

--- A list of lines of different lengths, laid end to end along its scroll direction, one cell to a line: the one
--- that scripts make, with `Init(direction, lines, fill)` and a `Velk.IrregularInfo` for each line.
---@class Velk.InfiniteIrregularScrollView : Engine.Component
---@field DefaultPosition Engine.Vector2 # constant Engine.Vector2(0, 1)
---@field Direction Framework.ScrollDir # read-only
---@field HasInit boolean # read-only
---@field HorizontalScrollPixel number
---@field InfoList (Velk.IrregularInfo?)[] # copy read-only
---@field NormalizedScrollPos Engine.Vector2 # copy
---@field RenderCells Engine.View? # live view read-only
---@field VerticalScrollPixel number
Velk.InfiniteIrregularScrollView = {}

function Velk.InfiniteIrregularScrollView:Clear() end

--- Destroys the cells; they are built again at the next update.
function Velk.InfiniteIrregularScrollView:ClearCells() end

---@param object Engine.SceneObject
---@return Velk.InfiniteIrregularScrollView # live
function Velk.InfiniteIrregularScrollView.Get(object) end

---@param index integer
---@return Engine.RectTransform? # live
function Velk.InfiniteIrregularScrollView:GetRenderCell(index) end

--- Null when the record is not in view.
---@param index integer
---@return Engine.RectTransform? # live
function Velk.InfiniteIrregularScrollView:GetRenderCellRect(index) end

--- Makes no layout: a forced update follows. A second call is refused with an error line.
---
--- Calls `fill(cell: Engine.RectTransform, index: integer, type: integer, param: any)` when a line's cell
--- takes its place, with the line's type and parameter; with a receiver, it comes first.
---@param direction Framework.ScrollDir
---@param lines (Velk.IrregularInfo?)[]
---@param fill (fun(cell: Engine.RectTransform, index: integer, type: integer, param: any))?
---@overload fun(self: Velk.InfiniteIrregularScrollView, direction: Framework.ScrollDir, lines: (Velk.IrregularInfo?)[], fill: (fun(cell: Engine.RectTransform, index: integer, type: integer, param: any))?, fillTarget: table?)
function Velk.InfiniteIrregularScrollView:Init(direction, lines, fill) end

--- Brings the cells in line with the scroll position, once the list is initialised.
---@param position? Engine.Vector2 # default Engine.Vector2(0, 0)
function Velk.InfiniteIrregularScrollView:OnScrollRectValueChange(position) end

--- Fills that line at once; raises when there is none.
---@param index integer
function Velk.InfiniteIrregularScrollView:UpdateCell(index) end

---@param forceUpdate boolean
---@param removeOldCell boolean
function Velk.InfiniteIrregularScrollView:UpdateCells(forceUpdate, removeOldCell) end

--- Raises, keeping the old lines, if a record is missing or the lines are longer than 2^24 units.
---@param lines (Velk.IrregularInfo?)[]
---@param forceUpdate boolean
---@param removeOldCell boolean
function Velk.InfiniteIrregularScrollView:UpdateIrregularInfo(lines, forceUpdate, removeOldCell) end

--- The directions that the list scrolls in, as numbers.
---@class Velk.InfiniteIrregularScrollView.ScrollDir
---@field Horizontal integer # constant 0
---@field None integer # constant 2
---@field Vertical integer # constant 1
Velk.InfiniteIrregularScrollView.ScrollDir = {}

--- A grid with a fixed set of cells, one line more than the view shows, that wrap around as it scrolls. The content's
--- children stay in the order of the data.
---
--- Whenever the first line changes, the function gets (cell, index, previous index, moved) for every cell, also for
--- indices past the count, which it is expected to hide.
---@class Velk.InfiniteScrollView : Engine.Component
---@field HasInit boolean
---@field TotalCellNum integer
---@field TotalVisibleCellNum integer # new: 0
Velk.InfiniteScrollView = {}

function Velk.InfiniteScrollView:Dispose() end

---@param object Engine.SceneObject
---@return Velk.InfiniteScrollView # live
function Velk.InfiniteScrollView.Get(object) end

--- Null out of range.
---@param i integer
---@return Engine.SceneObject? # live
function Velk.InfiniteScrollView:GetCell(i) end

--- Ignored once the list is initialised. Raises, changing nothing, for cells without size or lines without cells.
---
--- Calls `cellUpdateHandler(cell: Engine.RectTransform, index: integer, previousIndex: integer, moved:
--- boolean)` for every cell whenever the first line changes, also for indices past `TotalCellNum`, which
--- the handler should hide.
---@param direction Framework.ScrollDir
---@param cellWidth number
---@param cellHeight number
---@param cellSpacingH number
---@param cellSpacingV number
---@param perLineCellNum integer
---@param cellUpdateHandler (fun(cell: Engine.RectTransform, index: integer, previousIndex: integer, moved: boolean))?
function Velk.InfiniteScrollView:Init(direction, cellWidth, cellHeight, cellSpacingH, cellSpacingV, perLineCellNum, cellUpdateHandler) end

--- The directions that the list scrolls in, as numbers.
---@class Velk.InfiniteScrollView.ScrollDir
---@field Horizontal integer # constant 0
---@field None integer # constant 2
---@field Vertical integer # constant 1
Velk.InfiniteScrollView.ScrollDir = {}

--- One line of an irregular list: its cell type, its length along the scroll direction, and a value that the fill
--- is handed.
---@class Velk.IrregularInfo
---@field lineWidth integer # Along the scroll direction.
---@field param any
---@field type integer
---@overload fun(cellType: integer, length: integer, parameter: any): Velk.IrregularInfo
Velk.IrregularInfo = {}

---@param cellType integer
---@param length integer
---@param parameter any
---@return Velk.IrregularInfo # live
function Velk.IrregularInfo.New(cellType, length, parameter) end

--- A stick that appears where a finger comes down outside the UI and drags. It sits, with its base image and a canvas
--- group, on a canvas that is drawn over the screen.
---@class Velk.Joystick : Engine.Component
local Velk_Joystick = {}

--- Lets a stick drive a character, as seen from a camera and kept on the character's graph. For the length of a drag
--- it takes the character from its PlayerSteer and gives it to its SimpleMove.
---@class Velk.JoystickController : Engine.Component
---@field Target Engine.Transform? # live
---@field activated boolean
---@field degree number # new: 45 For the scripts.
---@field distance number # new: 0.5 How far ahead of the character the mover is sent.
---@field joystick Velk.Joystick? # live
---@field onMove Engine.NativeEvent|fun() # event `onMove()`, at each frame of a drag.
---@field onMoveEnd Engine.NativeEvent|fun() # event `onMoveEnd()`, when the drag ends.
---@field onMoveStart Engine.NativeEvent|fun() # event `onMoveStart()`, when a drag of the stick begins.
---@field onMoveSync Engine.NativeEvent|fun(x: number, y: number, z: number) # event The position of the mover's steer target: now and then during a drag, and always at its end. `onMoveSync(x: number, y: number, z: number)`, with the position of the mover's steer target.
Velk.JoystickController = {}

function Velk.JoystickController:EndJoystick() end

--- Starts a press with a touch that began elsewhere.
---@param touch Velk.TouchEventParam
function Velk.JoystickController:SetJoystickTouchBegan(touch) end

--- Follows another body, with the agent and the mover that it has.
---@param character Engine.Transform?
function Velk.JoystickController:SetTargetGo(character) end

--- Lets the zone trigger on its object report only the colliders whose objects are on the layers of `layerMask`.
---@class Velk.LayersTriggerFilter : Velk.TriggerFilterBase
local Velk_LayersTriggerFilter = {}

--- When it wakes, replaces the text on its object by `Velk.LocalizationString.formatView(text, extraFlag)`.
---@class Velk.LocalizationText : Engine.Component
local Velk_LocalizationText = {}

--- A billboard: keeps its object facing a target, for as long as there is a main camera.
---@class Velk.LookAt : Engine.Component
local Velk_LookAt = {}

--- Calls the scripts' functions, in the order added, when the system runs low on memory.
---@class Velk.LowMemoryHandle : Engine.Component
---@field Instance Velk.LowMemoryHandle? # live read-only The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been destroyed or `MarkQuitting` called.
Velk.LowMemoryHandle = {}

--- Calls `handle()` each time the host says that memory is low.
---@param handle (fun())?
function Velk.LowMemoryHandle:AddLowMemoryCallback(handle) end

function Velk.LowMemoryHandle:MarkQuitting() end

--- Lets a script table live on a scene object. Each notice calls the table's function of the same name, looked up
--- anew each time, with the table first. A class has "New"; an instance has "class".
---@class Velk.LuaComponent : Engine.Component
---@field table table?
Velk.LuaComponent = {}

--- Attaches a new instance and gives it; nothing if the class has no "New".
---@param object Engine.SceneObject
---@param tableClass table
---@return table?
function Velk.LuaComponent.Add(object, tableClass) end

---@param funcName string
function Velk.LuaComponent:CallLuaFunction(funcName) end

--- The first instance of exactly this class.
---@param object Engine.SceneObject
---@param tableClass table
---@return table?
function Velk.LuaComponent.Get(object, tableClass) end

---@param object Engine.SceneObject
---@param tableClass table
---@return table?
function Velk.LuaComponent.GetComponentInChildren(object, tableClass) end

---@param object Engine.SceneObject
---@param tableClass table
---@return table?
function Velk.LuaComponent.GetOrAdd(object, tableClass) end

---@param object Engine.SceneObject
---@param tableClass table?
function Velk.LuaComponent.Remove(object, tableClass) end

--- A script component whose "New" also gets a text that content sets.
---@class Velk.LuaComponentExtend : Velk.LuaComponent
Velk.LuaComponentExtend = {}

--- Owns the client's one script state. It runs the hot-update entry when the bundle loader says so, and the game's
--- entry on the message "StartupGame", each after loading its script bundles. It sits at "Root/Managers/LuaManager".
--- One that comes while another runs, in a template say, logs a warning and does nothing.
---@class Velk.LuaManager : Engine.Component
local Velk_LuaManager = {}

--- Colours as four numbers, so that scripts need not make a value.
---@class Velk.MaterialUtil
Velk.MaterialUtil = {}

---@param material Engine.Material
---@return number
---@return number
---@return number
---@return number
function Velk.MaterialUtil.GetColor(material) end

---@param material Engine.Material
---@param id integer
---@param r number
---@param g number
---@param b number
---@param a number
---@overload fun(material: Engine.Material, id: string, r: number, g: number, b: number, a: number)
function Velk.MaterialUtil.SetColor(material, id, r, g, b, a) end

--- The sizes of an object's meshes.
---@class Velk.MeshUtil
Velk.MeshUtil = {}

---@param go Engine.SceneObject
---@return number
---@return number
---@return number
function Velk.MeshUtil.GetMeshBoundCenter(go) end

---@param go Engine.SceneObject
---@return number
---@return number
---@return number
function Velk.MeshUtil.GetMeshBoundSize(go) end

--- The curves that a character motor's `SetCurveMotion` takes for one clip.
---@class Velk.MotionCurve
---@field clipName string
---@field curveXZ Engine.AnimationCurve # copy
---@field curveY Engine.AnimationCurve # copy
---@overload fun(): Velk.MotionCurve
Velk.MotionCurve = {}

---@return Velk.MotionCurve # copy
function Velk.MotionCurve.New() end

--- An asset: the motion curves of a character's clips. Scripts index it by position as they index `Table`.
---@class Velk.MotionCurves : Engine.Object
---@field Count integer # read-only
---@field Table Velk.MotionCurve[] # live view
---@field [integer] any # live view
---@overload fun(): Velk.MotionCurves
Velk.MotionCurves = {}

---@return Velk.MotionCurves # live
function Velk.MotionCurves.New() end

--- The tracked fingers, in the order in which they were first seen. One of them is the main one.
---@class Velk.MultiTouchEventParam
---@field IsOnUI boolean # read-only Of the main finger, as of the latest event.
---@field TouchCount integer # read-only
---@field mainFingerId integer # new: -1 As of the latest event.
Velk.MultiTouchEventParam = {}

--- Counts from 0; raises when there is no such finger.
---@param index integer
---@return Velk.TouchEventParam # live
function Velk.MultiTouchEventParam:GetTouch(index) end

--- Null when that finger is not tracked.
---@param finger integer
---@return Velk.TouchEventParam? # live
function Velk.MultiTouchEventParam:GetTouchByFingerId(finger) end

--- Looks up a host name's address, for `Framework.SocketMgr.BeginConnect`, which takes numeric ones.
---@class Velk.NetworkUtil
Velk.NetworkUtil = {}

--- The host's first address, or else an error's text, which is never an address. Blocks during the look-up.
---@param host string
---@return string
function Velk.NetworkUtil.ConvertHost2IP(host) end

--- Keeps the text on its object from wrapping at spaces, by making them no-break spaces.
---@class Velk.NonBreakingSpaceText : Engine.Component
local Velk_NonBreakingSpaceText = {}

--- Puts a pooled effect back as it was authored each time that its pool hands it out.
---@class Velk.ObjectPoolComponent : Engine.Component
---@field m_tcs (Engine.TrailRenderer?)[] # copy Of these trails, only the ones that were there at Awake can be restored.
Velk.ObjectPoolComponent = {}

--- Lets the zone trigger on its object report only the collider of one object, `target`.
---@class Velk.ObjectTriggerFilter : Velk.TriggerFilterBase
local Velk_ObjectTriggerFilter = {}

--- For a camera's object: keeps whatever hides `targetPos` on another layer, with its active descendants.
---@class Velk.ObstacleChangeLayer : Engine.Component
---@field distance number # new: 10 How far behind this object the ray starts; read in the first frame.
---@field height number # new: 0 Of the point aimed at, above `targetPos`.
---@field obstacleLayer string # For those that no longer are.
---@field rayCastLayer integer
---@field targetLayer string # For objects in the way.
---@field targetPos Engine.Vector3 # copy
Velk.ObstacleChangeLayer = {}

--- Raises before the component's first frame.
function Velk.ObstacleChangeLayer:UpdateRayCastHit() end

--- Keeps its children in order of their horizontal scale, so that the larger ones are drawn in front.
---@class Velk.OrderChild : Engine.Component
local Velk_OrderChild = {}

--- Owns the material that an effect has made for the graphic on its object.
---@class Velk.OwnedMaterial : Engine.Component
local Velk_OwnedMaterial = {}

--- Makes a scroll view snap to the active children of its content, and scales each by its distance in pages.
---@class Velk.PageView : Engine.Component
local Velk_PageView = {}

--- Changes to a particle system's look, for effects.
---@class Velk.ParticleSystemEffect
Velk.ParticleSystemEffect = {}

--- Gives the colour over lifetime one alpha throughout. A system without that gradient is left alone.
---@param system Engine.ParticleSystem
---@param alpha number
function Velk.ParticleSystemEffect.SetColorLifeTimeAlpha(system, alpha) end

--- Settings of a character's seeker and agent. Each raises when the character lacks the component that it sets.
---@class Velk.PathAgentUtils
Velk.PathAgentUtils = {}

--- Adds the smoothing modifier if there is none.
---@param character Engine.SceneObject
---@param uniformLength boolean
---@param maxSegmentLength number
---@param iterations integer
---@param strength number
function Velk.PathAgentUtils.AddSimpleSmooth(character, uniformLength, maxSegmentLength, iterations, strength) end

---@param character Engine.SceneObject
function Velk.PathAgentUtils.DontUseGravity(character) end

--- Paths end at the very point asked for.
---@param character Engine.SceneObject
function Velk.PathAgentUtils.OriginalEndModifier(character) end

---@param character Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerEndClosest(character) end

---@param character Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerEndPointToNode(character) end

--- Paths start at the very point where the character is.
---@param character Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerStartPointOriginal(character) end

--- Click-to-move: walks to a steer target, an object that lives as long as the agent does.
---@class Velk.PlayerSteer : Engine.NavAgent
---@field SceneObject Engine.SceneObject # live read-only
---@field graphMask integer
---@field onGridChange Engine.NativeEvent|fun(previous: integer, current: integer) # event For the scripts; never raised. `onGridChange(previous: integer, current: integer)`; never raised, kept for the scripts.
---@field onTarget Engine.NativeEvent|fun(current: integer, target: integer) # event -1, and the target's grid index. `onTarget(current: integer, target: integer)`, when a target is set: -1, and the target's grid index.
---@field onTargetReached Engine.NativeEvent|fun(eventType: integer, target: integer, neighbour: boolean) # event The event type, the target's grid index, false. `onTargetReached(eventType: integer, target: integer, neighbour: boolean)`, when the target is reached: the event type, the target's grid index, false.
Velk.PlayerSteer = {}

---@return Engine.Vector3 # copy
function Velk.PlayerSteer:GetTargetPosition() end

---@param path Engine.NavPath
function Velk.PlayerSteer:OnPathComplete(path) end

--- Silent for the main role once the stick has taken over from the click.
function Velk.PlayerSteer:OnTargetReached() end

---@param body Engine.SceneObject
function Velk.PlayerSteer:SetControllerTarget(body) end

---@param enabled boolean
function Velk.PlayerSteer:SetEnabled(enabled) end

function Velk.PlayerSteer:SetFlyPath() end

--- `eventType` comes back with `onTargetReached`. Does nothing while searching is off or no graphs are active.
---@param point Engine.Vector3
---@param eventType integer
function Velk.PlayerSteer:SetTargetPosition(point, eventType) end

function Velk.PlayerSteer:SetTargetToFootpoint() end

function Velk.PlayerSteer:SetWalkPath() end

--- Walks a character from tile to tile of the board that is in the scene when it wakes. Without a board, whatever
--- takes or gives a tile's number raises.
---@class Velk.PlayerSteer4Dungeon : Engine.NavAgent
---@field currentIndex integer # new: -1 The tile last found under the character.
---@field isWalking boolean # new: false
---@field mask integer # The layers of the tiles' colliders.
---@field maxAngle number # new: 60 Degrees.
---@field onGridChange Engine.NativeEvent|fun(previous: integer, current: integer) # event The previous tile and the new one. `onGridChange(previous: integer, current: integer)`, when the walker steps onto another tile.
---@field onTarget Engine.NativeEvent|fun(current: integer, target: integer) # event A path is ready: the current tile and the target. `onTarget(current: integer, target: integer)`, when a path is ready: the current tile and the target.
---@field onTargetReached Engine.NativeEvent|fun(current: integer, target: integer, neighbour: boolean) # event As onTarget, and whether the two are neighbours. `onTargetReached(current: integer, target: integer, neighbour: boolean)`, as `onTarget`, and whether the two are neighbours.
---@field targetIndex integer # new: -1
Velk.PlayerSteer4Dungeon = {}

---@return Engine.Vector3 # copy
function Velk.PlayerSteer4Dungeon:GetGravity() end

--- Once for each arrival.
function Velk.PlayerSteer4Dungeon:OnTargetReached() end

--- The current tile's neighbour that lies most nearly in a direction, and within `maxAngle` of it; -1 for none.
---@param direction Engine.Vector3
---@return integer
function Velk.PlayerSteer4Dungeon:OptimalNeighbour(direction) end

---@param gravity Engine.Vector3
function Velk.PlayerSteer4Dungeon:SetGravity(gravity) end

--- Both ignore a number that is not on the board.
---@param tileIndex integer
function Velk.PlayerSteer4Dungeon:SetTargetTile(tileIndex) end

---@param tileIndex integer
function Velk.PlayerSteer4Dungeon:Transport(tileIndex) end

--- Whenever its own object is about to be drawn, renders the main camera's view mirrored in the panel's plane, and
--- gives the picture to the panel's shared material as "_RefTexture". Reflections do not show each other afresh.
---@class Velk.Reflection : Engine.Component
---@field cullingMask string[] # live view The names of the layers that are mirrored.
---@field mainCamera Engine.Camera? # live
---@field panel Engine.Transform? # live A point of the plane, whose up is the normal.
Velk.Reflection = {}

---@return boolean
function Velk.Reflection:CheckBaseSetting() end

--- Takes over the main camera's settings and size as they are now. Also runs on the first frame, and before a draw
--- where a script has destroyed its camera, its picture or its material.
function Velk.Reflection:Init() end

--- Tells the remote inspector which objects that outlive scene loads it should show.
---@class Velk.RemoteDebugServer
Velk.RemoteDebugServer = {}

---@param object Engine.SceneObject
function Velk.RemoteDebugServer.AddDontDestroyOnLoadObject(object) end

---@param object Engine.SceneObject?
function Velk.RemoteDebugServer.RemoveDontDestroyOnLoadObject(object) end

--- Runs CombineMeshes on its object in its first frame.
---@class Velk.RoleMeshCombiner : Engine.Component
local Velk_RoleMeshCombiner = {}

--- Conversions between texts and byte buffers, for the scripts.
---@class Velk.ScriptStringUtil
---@overload fun(): Velk.ScriptStringUtil
Velk.ScriptStringUtil = {}

--- Each byte above 0x7F becomes "?".
---@param bytes string
---@return string
function Velk.ScriptStringUtil.ASCIIToStr(bytes) end

--- Texts are UTF-8 already, so these only replace malformed sequences by U+FFFD.
---@param bytes string
---@return string
function Velk.ScriptStringUtil.ByteToStr(bytes) end

--- The Base64 text of the bytes' gzip stream, and back. A damaged or cut stream is an error, and so is one that
--- unpacks to more than the client's limit, 64 MiB unless the client sets another.
---@param content string
---@return string
function Velk.ScriptStringUtil.CompressString(content) end

---@param text string
---@return string
function Velk.ScriptStringUtil.DecompressString(text) end

---@return Velk.ScriptStringUtil # copy
function Velk.ScriptStringUtil.New() end

--- Each UTF-16 unit above U+007F becomes "?".
---@param text string
---@return string
function Velk.ScriptStringUtil.StrToASCII(text) end

---@param text string
---@return string
function Velk.ScriptStringUtil.StrToByte(text) end

--- Removes its object when its particles have died or its sound has ended, whichever comes first.
---@class Velk.SelfDespawn : Engine.Component
local Velk_SelfDespawn = {}

--- Drives one float of the material of a UI image on its object along a curve, from each enable.
---@class Velk.ShaderCurve4Image : Velk.ShaderCurveDriver
Velk.ShaderCurve4Image = {}

--- Drives one float of a material along a curve, from each enable. Without a material, or when its shader lacks the
--- property, nothing happens.
---@class Velk.ShaderCurveDriver : Engine.Component
---@field floatCurve Engine.AnimationCurve # copy
---@field graphIntensityMultiplier number # new: 1
---@field graphTimeMultiplier number # new: 1 The length of one run, in seconds.
---@field isLoop boolean # new: false
---@field shaderFloatProperty Velk.ShaderProperties
---@field shaderProperty string
local Velk_ShaderCurveDriver = {}

--- Drives one float of its renderer's material along a curve, from each enable; with `useSharedMaterial`, that of every
--- renderer that shares it.
---@class Velk.ShaderFloatCurve : Velk.ShaderCurveDriver
---@field useSharedMaterial boolean # new: false Counts as it stands in the first frame.
Velk.ShaderFloatCurve = {}

--- Each name but the first is that of the shader property it selects.
---@enum Velk.ShaderProperties
Velk.ShaderProperties = {
    _Custom = 0,
    _TintColor = 1,
    _Cutoff = 2,
    _Color = 3,
    _EmissionColor = 4,
    _MaskPow = 5,
    _Cutout = 6,
    _Speed = 7,
    _BumpAmt = 8,
    _Hight = 9,
}

--- Debug widgets drawn in `Engine.GuiEvent`: rows, columns, labels and buttons, placed from the top left.
---@class Velk.SimpleGUI
Velk.SimpleGUI = {}

---@param place Engine.Rect
---@param caption? string # default ""
function Velk.SimpleGUI.BeginArea(place, caption) end

function Velk.SimpleGUI.BeginHorizontal() end

function Velk.SimpleGUI.BeginVertical() end

---@param text string
---@return boolean
function Velk.SimpleGUI.Button(text) end

function Velk.SimpleGUI.EndArea() end

function Velk.SimpleGUI.EndHorizontal() end

function Velk.SimpleGUI.EndVertical() end

---@param text string
function Velk.SimpleGUI.Label(text) end

---@param text string
---@return string
function Velk.SimpleGUI.TextField(text) end

---@param value boolean
---@param text string
---@return boolean
function Velk.SimpleGUI.Toggle(value, text) end

--- Drives a character's capsule straight at a steer target, with no path. It shares the target of a PlayerSteer on
--- its object, or else has one of its own.
---@class Velk.SimpleMove : Engine.Component
---@field graphMask integer # The graphs that the stick keeps the character on.
---@field gravity Engine.Vector3 # copy An x that is not a number stands for the world's gravity.
---@field minSpeed number # new: 0.8 Asked for less, the mover stands still.
---@field rotationSpeed number # new: 3600 Degrees a second.
---@field slowdownDistance number # new: 1
---@field speed number # new: 6
---@field target Engine.Transform? # live
---@field velocity Engine.Vector3 # copy After the latest step.
Velk.SimpleMove = {}

--- Heads for `point` at `scale` times `speed`. Raises before the mover's first frame, when it has no target yet.
---@param scale number
---@param point Engine.Vector3
function Velk.SimpleMove:Move(scale, point) end

--- Moves another object in place of the mover's own.
---@param object Engine.SceneObject
function Velk.SimpleMove:SetControllerTarget(object) end

function Velk.SimpleMove:SetFlyPath() end

---@param controller Velk.JoystickController?
function Velk.SimpleMove:SetJoystickController(controller) end

function Velk.SimpleMove:SetWalkPath() end

--- Stands still from the next frame on, without gravity.
function Velk.SimpleMove:Stop() end

--- Orbits a focal point that follows a target, and fades what comes between the two. Angles are in degrees, with the
--- yaw in x and the pitch in y. The smoothings and the fade speed are rates: the share of the way covered per second.
---@class Velk.SimpleRpgCamera : Engine.Component
---@field FovSpeed number
---@field MaxFov number
---@field MaxPitchAngle number
---@field MinFov number
---@field MinPitchAngle number
---@field MinSarAmassOffset number
---@field PitchSpeed number
---@field PitchSpeedWin number
---@field YawSpeed number
---@field YawSpeedWin number
---@field collisionAlpha number # new: 0.15
---@field collisionAlphaLayers integer
---@field collisionFadeSpeed number # new: 10
---@field distance number # new: 7
---@field needSmoothChangeTarget boolean # new: false The focal point eases to the target, and is not clamped.
---@field originRotation Engine.Vector2 # copy
---@field relativeOffset boolean # new: true The offset turns with the target.
---@field returnDelay number # new: 0
---@field returnSmoothing number # new: 5
---@field returnToOrigin boolean # new: false The angles go back to `originRotation` in every frame.
---@field rotationSmoothing number # new: 5
---@field shaderColorId integer # new: 0
---@field smoothOffset boolean # new: true
---@field target Engine.Transform? # live
---@field targetOffset Engine.Vector3 # copy
---@field targetSmoothing number # new: 5
---@field targetTag string # Of an object to adopt while there is no target.
---@field useTargetAxis boolean # new: false The angles and "up" are in the target's frame.
---@field zoomSmoothing number # new: 5
Velk.SimpleRpgCamera = {}

function Velk.SimpleRpgCamera:DisableRotationChange() end

--- Between these two, a finger turns `originRotation`.
function Velk.SimpleRpgCamera:EnableRotationChange() end

--- Puts the focal point on the target at once.
function Velk.SimpleRpgCamera:MoveToTarget() end

---@param rx number
---@param ry number
function Velk.SimpleRpgCamera:SetCameraAngle(rx, ry) end

---@param rx number
function Velk.SimpleRpgCamera:SetCameraAngleX(rx) end

---@param ry number
function Velk.SimpleRpgCamera:SetCameraAngleY(ry) end

---@param minPitchAngle number
---@param maxPitchAngle number
function Velk.SimpleRpgCamera:SetCameraPitchAngleLimit(minPitchAngle, maxPitchAngle) end

--- The region is a box.
---@class Velk.SimpleRpgCameraModifier : Velk.CameraModifyer
---@field maxX number # new: 15
---@field maxY number # new: 1
---@field maxZ number # new: 10
---@field minX number # new: -15
---@field minY number # new: 0
---@field minZ number # new: -8.8
Velk.SimpleRpgCameraModifier = {}

--- Ignores clicks while several fingers are down.
---@class Velk.SingleFingerToggle : Engine.Toggle
local Velk_SingleFingerToggle = {}

--- On a character's "body": holds one reference to the outfit that it shows. A copy of the character shows the same
--- outfit, so it holds a reference of its own.
---@class Velk.SkinCombinerRef : Engine.Component
local Velk_SkinCombinerRef = {}

--- Cuts the draw calls of characters: see docs/outfits.md.
---@class Velk.SkinnedMeshCombiner
Velk.SkinnedMeshCombiner = {}

--- Destroys all that has been combined, so it is for a time when no character shows any of it.
function Velk.SkinnedMeshCombiner.ClearCache() end

--- Merges the active skinned renderers that share a material name, if their shader is a matched one and their
--- object is not named in `exclusions`. One unreadable mesh leaves everything as it is.
---@param skeleton Engine.SceneObject
---@param exclusions string[]?
function Velk.SkinnedMeshCombiner.CombineMeshes(skeleton, exclusions) end

--- Shows the parts on the skeleton's child "body" as one mesh with one material, shared by all who wear the same
--- configuration. The atlas grows from `combineSize`. Raises, leaving the character as it was, for a size that no
--- texture can have and for an unreadable part. A callback's error is passed on once the character is dressed.
---
--- Calls `removeMaterialCallback(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material:
--- Engine.Material)` for each material that the combined mesh drops, and
--- `addMaterialCallback(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material:
--- Engine.Material)` for each that it takes.
---@param skeleton Engine.SceneObject
---@param combineHolderList (Velk.SkinnedMeshCombinerHolder?)[]?
---@param combineConfiguration any[]
---@param combineSize integer
---@param removeMaterialCallback (fun(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material: Engine.Material))?
---@param addMaterialCallback (fun(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material: Engine.Material))?
function Velk.SkinnedMeshCombiner.CombineObject(skeleton, combineHolderList, combineConfiguration, combineSize, removeMaterialCallback, addMaterialCallback) end

---@param configurationId integer
function Velk.SkinnedMeshCombiner.ReduceConfigurationReference(configurationId) end

---@param allow boolean
function Velk.SkinnedMeshCombiner.SetAllowUsageOfLocalCache(allow) end

--- Adds to the shaders that CombineMeshes takes.
---@param list any[]
function Velk.SkinnedMeshCombiner.SetMatchedShaderName(list) end

--- One outfit part while the scripts load it. Each setter reports one of its three loads, and whether that failed.
---@class Velk.SkinnedMeshCombinerHolder
---@field bonenames string[] # copy In the order in which the mesh's weights number them.
---@field material Engine.Material? # live
---@field mesh Engine.Mesh? # live
---@overload fun(): Velk.SkinnedMeshCombinerHolder
Velk.SkinnedMeshCombinerHolder = {}

--- After exactly three reports, whatever their outcome.
---@return boolean
function Velk.SkinnedMeshCombinerHolder:IsDone() end

---@return boolean
function Velk.SkinnedMeshCombinerHolder:IsError() end

---@return Velk.SkinnedMeshCombinerHolder # live
function Velk.SkinnedMeshCombinerHolder.New() end

---@param holder Velk.CharacterCombine.StringHolder?
---@param err boolean
function Velk.SkinnedMeshCombinerHolder:SetBoneContent(holder, err) end

---@param loaded Engine.Material?
---@param err boolean
function Velk.SkinnedMeshCombinerHolder:SetMaterial(loaded, err) end

---@param loaded Engine.Mesh?
---@param err boolean
function Velk.SkinnedMeshCombinerHolder:SetMesh(loaded, err) end

--- Spins its object, from `initRotate` at each enable.
---@class Velk.SorelRotate : Engine.Component
---@field rotateSpeed Engine.Vector3 # copy
Velk.SorelRotate = {}

--- Eases its object to a point, and then removes itself.
---@class Velk.Spring : Engine.Component
---@field slip number # new: 10 The share of the rest covered in a second.
---@field targetPosition Engine.Vector3 # copy
Velk.Spring = {}

--- The start-up component of a game: it starts the framework's services and builds the managers under the scene's
--- object "Root". From there the bundle loader starts the scripts. If it fails, the client ends with a failure status.
--- It starts the client once: another in a scene that is loaded later does nothing.
---@class Velk.Startup : Engine.Component
local Velk_Startup = {}

--- Renderer figures for a game's own overlay. `GetDrawCalls` always gives 0; `Engine.Graphics.drawCalls` is the
--- real count.
---@class Velk.StatsInfo
Velk.StatsInfo = {}

---@return integer
function Velk.StatsInfo.GetDrawCalls() end

--- Lets the zone trigger on its object report only the colliders whose objects have the tag
--- `TagFilter`.
---@class Velk.TagTriggerFilter : Velk.TriggerFilterBase
---@field TagFilter string
Velk.TagTriggerFilter = {}

--- Lets the zone trigger on its object report only the colliders whose objects have one of the
--- tags `TagFilters`.
---@class Velk.TagsTriggerFilter : Velk.TriggerFilterBase
---@field TagFilters string[] # copy
Velk.TagsTriggerFilter = {}

--- The baked lighting of a template, kept on its root to be put back on its instances.
---@class Velk.TemplateLightmapData : Engine.Component
---@field dataName string # new: "test"
---@field lightmap Engine.Texture? # live
---@field postProcessProfile Engine.PostProcessProfile? # live
---@field skyMaterial Engine.Material? # live
Velk.TemplateLightmapData = {}

--- Does nothing when either is missing, and passes over the paths that lead to no renderer.
---@param data Velk.TemplateLightmapData?
---@param root Engine.SceneObject?
function Velk.TemplateLightmapData.ApplyLightMapInfo(data, root) end

--- A stand-in hero for test scenes: the NavAgent of its object walks to where the mouse clicks, and the main camera
--- trails it.
---@class Velk.TestPlayer : Engine.Component
local Velk_TestPlayer = {}

--- Measures texts, fits content to them in pages, and tells a script when a text changes.
---@class Velk.TextUtil
Velk.TextUtil = {}

--- One function for each text object: a second call replaces the first.
---
--- Calls `fn(text: string)` with the text's content each time its layout is dirtied: by a new content, and also
--- by a new font size or other setting of its layout. Setting the content it already has calls nothing.
---@param text Engine.Text
---@param fn (fun(text: string))?
function Velk.TextUtil.AddTextChangeListener(text, fn) end

---@param target Engine.Text?
---@param origin Engine.Text?
function Velk.TextUtil.CopyTextComponenetValues(target, origin) end

---@param content string
---@param text Engine.Text?
---@return number
function Velk.TextUtil.GetPreferredHeight(content, text) end

--- Of a string in that text's style and box; 0 without a text.
---@param content string
---@param text Engine.Text?
---@return number
function Velk.TextUtil.GetPreferredWidth(content, text) end

---@param text Engine.Text
function Velk.TextUtil.RemoveTextChangeListener(text) end

--- Cuts a rich text into pages that each fit the text's box, breaking lines before Latin words; each page reopens
--- the tags open at its start and closes those still open at its end. It leaves the text wrapping.
---@param text Engine.Text
---@param content? string # default ""
---@return string[] # copy
function Velk.TextUtil.SplitContentToFitTextComponent(text, content) end

--- What a tile of a dungeon is: a platform or a stair.
---@enum Velk.TileType
Velk.TileType = {
    Platform = 0,
    Stair = 1,
}

--- One numbered tile of a dungeon's board, and a node of its point graph.
---@class Velk.TilingController : Engine.Component
---@field PointNode Engine.NavNode? # copy read-only
---@field isReachable boolean # new: true For the scripts.
---@field links (Velk.TilingLink?)[] # live view
---@field tileIndex integer # new: 0
---@field tileType Velk.TileType # new: Velk.TileType.Platform
Velk.TilingController = {}

---@param link Velk.TilingLink?
function Velk.TilingController:AddLink(link) end

function Velk.TilingController:ClearLink() end

--- Calls `func(neighbour: Velk.TilingController?)` for each neighbouring tile.
---@param func (fun(neighbour: Velk.TilingController?))?
function Velk.TilingController:GetNeighbours(func) end

---@return boolean
function Velk.TilingController:GetVisible() end

---@param link Velk.TilingLink?
---@return boolean
function Velk.TilingController:HasLink(link) end

---@return boolean
function Velk.TilingController:IsShow() end

--- Also brings the links' `isShow` up to date.
---@param show boolean
function Velk.TilingController:Show(show) end

function Velk.TilingController:UnWalkable() end

--- Both take effect with the next batch of graph updates.
function Velk.TilingController:Walkable() end

--- A stair or a decoration that belongs to several tiles, and may be shown only while all of them are.
---@class Velk.TilingLink : Engine.Component
local Velk_TilingLink = {}

--- Puts the toggles that are below it when it wakes into its group, and reports the index of each that turns on.
---@class Velk.ToggleGroupAdapter : Engine.Component
---@field index integer # new: 0 What was last set here, whatever the user has picked since.
Velk.ToggleGroupAdapter = {}

--- Calls `fn(value: any)` with the control's new value, the receiver first where there is one: the class says
--- what the value is. The function replaces any before it.
---@param fn (fun(value: any))?
---@param receiver table?
function Velk.ToggleGroupAdapter:AddOnValueChanged(fn, receiver) end

---@param object Engine.SceneObject
---@return Velk.ToggleGroupAdapter? # live
function Velk.ToggleGroupAdapter.Get(object) end

function Velk.ToggleGroupAdapter:RemoveOnValueChanged() end

--- The scene-wide touch hub. It polls in the late update, while it is enabled and somebody listens.
---
--- One finger gives began, then moved (also while it rests), then ended. With more, only the multi-touch listeners
--- hear of them, until all have lifted. A listener is in a list at most once; a change made during a delivery counts
--- from the next one, and an error in a listener ends the poll.
---@class Velk.TouchDispatcher : Engine.Component
---@field Instance Velk.TouchDispatcher? # live read-only The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been destroyed or `MarkQuitting` called.
---@field TouchCount integer # read-only
Velk.TouchDispatcher = {}

--- Calls `listener(touches: Velk.MultiTouchEventParam)` at each such touch of several fingers.
---@param listener (fun(touches: Velk.MultiTouchEventParam))?
function Velk.TouchDispatcher:AddMultiTouchListener(listener) end

--- Calls `listener(touches: Velk.MultiTouchEventParam)` at each such touch of several fingers.
---@param listener (fun(touches: Velk.MultiTouchEventParam))?
function Velk.TouchDispatcher:AddMultiTouchMovedListener(listener) end

--- Calls `listener(touch: Velk.TouchEventParam)` at each turn of the mouse wheel.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:AddScrollWheelListener(listener) end

--- Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:AddTouchBeganListener(listener) end

--- Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:AddTouchEndedListener(listener) end

--- Calls `listener(touch: Velk.TouchEventParam)` at each such touch.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:AddTouchMovedListener(listener) end

---@param name string
---@return number
function Velk.TouchDispatcher:GetAxis(name) end

--- The source is always the touch screen, for which the mouse also acts as a finger.
---@return boolean
function Velk.TouchDispatcher:GetIsMobile() end

---@param key Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKey(key) end

---@param key Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKeyDown(key) end

---@param key Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKeyUp(key) end

function Velk.TouchDispatcher:MarkQuitting() end

--- Delivers by the record's `eventType`, even while the hub is disabled.
---@param touch Velk.TouchEventParam
function Velk.TouchDispatcher:RaiseEvent(touch) end

---@param touches Velk.MultiTouchEventParam
---@param moved boolean
function Velk.TouchDispatcher:RaiseMultiEvent(touches, moved) end

--- Delivers as ended whatever the record's `eventType`.
---@param touch Velk.TouchEventParam
---@param position Engine.Vector2
---@param delta Engine.Vector2
function Velk.TouchDispatcher:RaiseTouchEndEvent(touch, position, delta) end

--- Drops every listener, finger and request to disable.
function Velk.TouchDispatcher:Release() end

--- Removes the listener `listener(touches: Velk.MultiTouchEventParam)`.
---@param listener (fun(touches: Velk.MultiTouchEventParam))?
function Velk.TouchDispatcher:RemoveMultiTouchListener(listener) end

--- Removes the listener `listener(touches: Velk.MultiTouchEventParam)`.
---@param listener (fun(touches: Velk.MultiTouchEventParam))?
function Velk.TouchDispatcher:RemoveMultiTouchMovedListener(listener) end

--- Removes the listener `listener(touch: Velk.TouchEventParam)`.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:RemoveScrollWheelListener(listener) end

--- Removes the listener `listener(touch: Velk.TouchEventParam)`.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:RemoveTouchBeganListener(listener) end

--- Removes the listener `listener(touch: Velk.TouchEventParam)`.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:RemoveTouchEndedListener(listener) end

--- Removes the listener `listener(touch: Velk.TouchEventParam)`.
---@param listener (fun(touch: Velk.TouchEventParam))?
function Velk.TouchDispatcher:RemoveTouchMovedListener(listener) end

--- Requests to disable nest: each false needs its true.
---@param enable boolean
function Velk.TouchDispatcher:SetEnable(enable) end

--- One finger, updated in place for as long as it is tracked. Positions are pixels from the bottom left.
---@class Velk.TouchEventParam
---@field IsOnUI boolean # read-only
---@field SqrAmassOffset number # read-only
---@field SqrTotalOffset number # read-only On a screen wider than 1280 pixels it is scaled down by the ratio of the widths (once, not squared).
---@field deltaPosition Engine.Vector2 # copy
---@field eventType Velk.TouchEventType # new: Velk.TouchEventType.TouchBegan
---@field fingerId integer # new: 0 -1 for the mouse.
---@field position Engine.Vector2 # copy
---@overload fun(): Velk.TouchEventParam
Velk.TouchEventParam = {}

---@return Velk.TouchEventParam # live
function Velk.TouchEventParam.New() end

--- The first four are the touch phases. A cancelled touch shows as MultiTouchMoved, which no listener is told of.
---@enum Velk.TouchEventType
Velk.TouchEventType = {
    TouchBegan = 0,
    TouchMoved = 1,
    TouchStationary = 2,
    TouchEnded = 3,
    MultiTouchMoved = 4,
    MultiTouch = 5,
    ScrollWheel = 6,
}

--- The height of the on-screen keyboard.
---@class Velk.TouchScreenKeyboardUtil
---@overload fun(): Velk.TouchScreenKeyboardUtil
Velk.TouchScreenKeyboardUtil = {}

--- In units of a reference resolution; 0 on Android, which moves the view by itself, and in the editor.
---@param referenceResolutionHegiht integer
---@param defaultHeight integer
---@return number
function Velk.TouchScreenKeyboardUtil.GetKeyboardHeight(referenceResolutionHegiht, defaultHeight) end

---@return Velk.TouchScreenKeyboardUtil # live
function Velk.TouchScreenKeyboardUtil.New() end

--- Says which colliders the ZoneTrigger on the same object reports.
---@class Velk.TriggerFilterBase : Engine.Component
Velk.TriggerFilterBase = {}

---@param collider Engine.Collider
---@return boolean
function Velk.TriggerFilterBase:CanTrigger(collider) end

--- Shows a 3D effect in the raw image of its object while it is enabled, through a camera of its own that is parked
--- far from the world. Beyond 30 at once, an effect is silently not shown.
---@class Velk.UI3DEffect : Engine.Component
---@field addLight boolean # new: false
---@field cameraRot Engine.Vector3 # copy
---@field dontDestorySceneObject boolean # new: false Spares the effect when the camera goes, provided that the scripts have moved it from under the camera.
---@field effectPrefab Engine.SceneObject? # live
---@field isDelay1Frame boolean # new: false
---@field isPrefab boolean # new: true False shows `effectPrefab` itself rather than a copy.
---@field layerMask integer
---@field position Engine.Vector3 # copy
---@field rectTransform Engine.RectTransform # live read-only The object is given a RectTransform if it has none yet.
---@field rotation Engine.Vector3 # copy
Velk.UI3DEffect = {}

---@param prefab Engine.SceneObject?
function Velk.UI3DEffect:SetPrefab(prefab) end

---@param light Engine.SceneObject?
function Velk.UI3DEffect.SetUI3DEffectLightObject(light) end

---@return (Engine.SceneObject?)[] # copy
function Velk.UI3DEffect.get3DEffectArr() end

---@return Engine.SceneObject? # live
function Velk.UI3DEffect:getEffect() end

--- Keeps an object in the world that is active while this element is, and goes with it.
---@class Velk.UI3DFollow : Engine.Component
---@field id integer # new: 0
Velk.UI3DFollow = {}

--- Makes it if there is none.
---@return Engine.SceneObject # live
function Velk.UI3DFollow:GetFollowGO() end

--- Has the UI camera clear to a colour only while no other camera draws.
---@class Velk.UICameraClearFlag : Engine.Component
local Velk_UICameraClearFlag = {}

--- A page view that shows one item at a time.
---@class Velk.UIElasticScroll : Velk.PageView
Velk.UIElasticScroll = {}

--- Calls `fn(page: integer)` during a drag, with the page under the view.
---@param fn (fun(page: integer))?
function Velk.UIElasticScroll:AddDragListener(fn) end

--- Calls `fn(page: integer)` when a drag ends, with the page that the view settles on.
---@param fn (fun(page: integer))?
function Velk.UIElasticScroll:AddEndDragListener(fn) end

---@return boolean
function Velk.UIElasticScroll:CheckIsDraging() end

--- -1 during a drag.
---@return integer
function Velk.UIElasticScroll:GetTargetIndex() end

function Velk.UIElasticScroll:RemoveListener() end

---@param index integer
function Velk.UIElasticScroll:SetTargetIndex(index) end

--- For a view that shows several items at once.
---@class Velk.UIElasticScrollV2 : Velk.PageView
local Velk_UIElasticScrollV2 = {}

--- Fades the graphics on and below its object along a curve from time to alpha; their colours stay as they are.
---@class Velk.UIFadeInOut : Engine.Component
---@field ID integer # read-only
Velk.UIFadeInOut = {}

function Velk.UIFadeInOut:Play() end

--- Reports presses or releases, but none on the tutorial's mask. The outside function also gets what was hit.
---@class Velk.UIGlobalTouchTrigger : Engine.Component
---@field DOWN integer # constant 1
---@field UP integer # constant 0
---@field eventSystem Engine.EventSystem? # live
---@field graphicRaycaster Engine.GraphicRaycaster? # live
---@field uiCamera Engine.Camera? # live
---@field uiCanvas Engine.Canvas? # live
Velk.UIGlobalTouchTrigger = {}

--- Calls `fn(x: number, y: number, hits: Engine.RaycastResult[]?)` at each touch's end (or start, as `time`
--- says): the screen point, and for a touch outside the object, what the UI's ray hit. The form with a
--- receiver hands it first, also when it is nil; the form without one calls `fn` with nothing.
---@param fn (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?
---@overload fun(self: Velk.UIGlobalTouchTrigger, fn: (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?, receiver: table?, time?: integer)
function Velk.UIGlobalTouchTrigger:AddGlobalListener(fn) end

--- Calls `fn(x: number, y: number, hits: Engine.RaycastResult[]?)` at each touch's end (or start, as `time`
--- says): the screen point, and for a touch outside the object, what the UI's ray hit. The form with a
--- receiver hands it first, also when it is nil; the form without one calls `fn` with nothing.
---@param fn (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?
---@overload fun(self: Velk.UIGlobalTouchTrigger, fn: (fun(x: number, y: number, hits: Engine.RaycastResult[]?))?, receiver: table?, time?: integer)
function Velk.UIGlobalTouchTrigger:AddIgnoreTargetListener(fn) end

---@param object Engine.SceneObject
---@return Velk.UIGlobalTouchTrigger? # live
function Velk.UIGlobalTouchTrigger.Get(object) end

function Velk.UIGlobalTouchTrigger:RemoveGlobalListener() end

function Velk.UIGlobalTouchTrigger:RemoveIgnoreTargetListener() end

--- Shows its image through a mask texture.
---@class Velk.UIImageMaskEffect : Engine.Component
local Velk_UIImageMaskEffect = {}

--- Runs through a sheet of masks for `eatTime` seconds after it is enabled.
---@class Velk.UIImageSequenceMask : Velk.UIImageSilhouetteEffect
---@field color Engine.Color # copy
---@field eatSpeed number # new: 5
---@field eatTime number # new: 1
---@field heigh number # new: 1
---@field maskTex Engine.Texture? # live
---@field shaderEffect Engine.Shader? # live
---@field width number # new: 1
Velk.UIImageSequenceMask = {}

--- Shows its image through the mask texture in one colour, `color`.
---@class Velk.UIImageSilhouetteEffect : Velk.UIImageMaskEffect
local Velk_UIImageSilhouetteEffect = {}

--- Shows `<e type=3 params=p color=#00FF00>text</e>` underlined; a click on it calls the function with (3, "p",
--- "text").
---@class Velk.UILinkText : Engine.Text
Velk.UILinkText = {}

--- A type that is not an integer is reported as 0.
---@param event Engine.PointerEvent
function Velk.UILinkText:OnPointerClick(event) end

--- Calls `fn(type: integer, value: string, text: string)` for a click on an event link: its type (0 where it
--- is not a number), its value and its shown text.
---@param fn (fun(type: integer, value: string, text: string))?
function Velk.UILinkText:SetEventClickListener(fn) end

---@param color Engine.Color
function Velk.UILinkText:SetUnderLineColor(color) end

function Velk.UILinkText:SetVerticesDirty() end

--- A flowing light.
---@class Velk.UILiuGuang : Engine.Component
local Velk_UILiuGuang = {}

--- Starts only when its own object is the front-most under the press, and stops with the primary button.
---@class Velk.UILongPressTrigger : Engine.Component
Velk.UILongPressTrigger = {}

--- Calls `fn(event: Engine.PointerEvent|integer, param: any)` at each, with the value given here as `param`;
--- a long press gives in place of the pointer's event the count of its repeats, from 0. The function replaces
--- any before it.
---@param fn (fun(event: Engine.PointerEvent|integer, param: any))?
---@param param any
---@overload fun(self: Velk.UILongPressTrigger, fn: (fun(event: Engine.PointerEvent|integer, param: any))?, receiver: table?, param: any)
function Velk.UILongPressTrigger:AddLongPressListener(fn, param) end

---@param object Engine.SceneObject
---@return Velk.UILongPressTrigger? # live
function Velk.UILongPressTrigger.Get(object) end

--- Raises when there is a handler but no schedule.
---@param event Engine.PointerEvent
function Velk.UILongPressTrigger:OnPointerDown(event) end

---@param event Engine.PointerEvent
function Velk.UILongPressTrigger:OnPointerUp(event) end

--- Also drops the schedule.
function Velk.UILongPressTrigger:RemoveLongPressListener() end

--- The seconds before each fire; the last one repeats.
---@param triggerTime number[]
function Velk.UILongPressTrigger:SetTriggerTime(triggerTime) end

--- A slot machine's reel: two children roll down through its box, and y = 0 is where one comes to rest.
---@class Velk.UILotteryBox : Engine.Component
---@field stopCallback (fun())? # `stopCallback()`, once, when the reel has stopped; `StopRotate` sets it.
Velk.UILotteryBox = {}

--- `updateChildFunc` gets (child, item) whenever a child is to show another item.
---
--- Calls `updateChildFunc(child: Engine.SceneObject, item: integer)` whenever a child is to show another item.
---@param lotteryCount integer
---@param updateChildFunc (fun(child: Engine.SceneObject, item: integer))?
function Velk.UILotteryBox:StartRotate(lotteryCount, updateChildFunc) end

--- Slows down, creeps on to the item, and calls `onStop` once. Raises for an item that is not on the reel.
---
--- Calls `onStop()` once, when the reel stands on the item.
---@param onStop (fun())?
---@param targetSpriteIndex integer
function Velk.UILotteryBox:StopRotate(onStop, targetSpriteIndex) end

--- Calls at the end of a frame, with or without a picture of the screen, and whether a point is on the UI.
---@class Velk.UIManagerUtil : Engine.Component
---@field canvas Engine.Canvas? # live
Velk.UIManagerUtil = {}

--- Calls the function at the end of the frame; with `needCapture`, with a new texture of the screen for it to own.
---
--- Calls `fn(screen: Engine.Texture2D?)` at the end of this frame: with what the screen shows when
--- `needCapture` is true, else with nothing.
---@param fn (fun(screen: Engine.Texture2D?))?
---@param needCapture boolean
function Velk.UIManagerUtil:GetCaptureScreenShot(fn, needCapture) end

--- The front-most object of the canvas under a screen point. Null without a canvas or its raycaster.
---@param screenPosition Engine.Vector2
---@return Engine.SceneObject? # live
function Velk.UIManagerUtil.IsOnUI(screenPosition) end

--- Calls `fn()` at the end of this frame.
---@param fn (fun())?
function Velk.UIManagerUtil:WaitForEndOfFrame(fn) end

--- The same as a body for the scripts' `Engine.Routine.Start`, which then owns it.
---
--- A function to run as a routine, which waits for the end of a frame and then calls `fn()` once.
---@param fn (fun())?
---@return function?
function Velk.UIManagerUtil:WaitForEndOfFrameCO(fn) end

--- Shows a particle effect in a nested canvas while it is enabled.
---@class Velk.UIParticlePlayer : Engine.Component
---@field effect Engine.SceneObject? # live
Velk.UIParticlePlayer = {}

--- A text whose colour tags fade with the alpha of its own colour.
---@class Velk.UIRichAlphaText : Engine.Text
Velk.UIRichAlphaText = {}

--- Colours a text by whether the toggle on its object is on.
---@class Velk.UIToggleColorByState : Engine.Component
local Velk_UIToggleColorByState = {}

--- Shows one object while the toggle on its object is on, and the other while it is off.
---@class Velk.UIToggleNodesByState : Engine.Component
local Velk_UIToggleNodesByState = {}

--- Plays the opening video on the video player and the audio source of its object. When that has ended, is skipped or
--- is not prepared in time, it starts the game, once, and destroys its object. It does nothing before PlayOP.
---@class Velk.VideoPlayerControl : Engine.Component
local Velk_VideoPlayerControl = {}

--- Tells whether a camera drew its object in the last frame.
---@class Velk.VisibleByCamera : Engine.Component
---@field isRendering boolean # new: false Whether a camera drew the object in the last frame, unless game time stands still.
Velk.VisibleByCamera = {}

--- The scripts' way to the voice service: rooms, and recording with speech recognition. Int results are the
--- service's, 0 for success. Volumes are ratios from 0 to 1.
---@class Velk.VoiceChatManager : Engine.Component
---@field ERROR_CODE_RECORD_TOO_SHORT integer # constant 4103
---@field EVENT_ID_ENDPOINT_ENTER integer # constant 1
---@field EVENT_ID_ENDPOINT_EXIT integer # constant 2
---@field EVENT_ID_ENDPOINT_HAS_AUDIO integer # constant 5
---@field EVENT_ID_ENDPOINT_NO_AUDIO integer # constant 6
---@field Instance Velk.VoiceChatManager? # live read-only The one in the scene, or else one made now on an object of its own; null, with a warning, once any has been destroyed or `MarkQuitting` called.
---@field RECORD_PROCESS_CONVERT_TEXT integer # constant 3
---@field RECORD_PROCESS_RECORDING integer # constant 1
---@field RECORD_PROCESS_UPLOAD_FILE integer # constant 2
---@field ROOM_TYPE_FLUENCY integer # constant 1
---@field ROOM_TYPE_HIGHQUALITY integer # constant 3
---@field ROOM_TYPE_STANDARD integer # constant 2
---@field onChangeRoomtypeCall (fun(ok: boolean, error: string))? # (success, error text) `onChangeRoomtypeCall(ok: boolean, error: string)`, once the room's type has changed or not.
---@field onEndPointUpdateInfoCall (fun(eventId: integer, count: integer, userIds: string[]))? # (event id, count, user ids) `onEndPointUpdateInfoCall(eventId: integer, count: integer, userIds: string[])`, when members come, go, speak or fall silent (the `EVENT_ID_` constants).
---@field onEnterRoomCompleteCall (fun(ok: boolean, error: string, status: integer))? # (success, error text, status) `onEnterRoomCompleteCall(ok: boolean, error: string, status: integer)`, once a room is entered or not.
---@field onExitRoomCompleteCall (fun())? # () `onExitRoomCompleteCall()`, once the room is left.
---@field onRecordSpeechToTextCall (fun(ok: boolean, code: integer, text: string, fileId: string, filePath: string))? # (success, code, text, file id, file path) `onRecordSpeechToTextCall(ok: boolean, code: integer, text: string, fileId: string, filePath: string)`, once a recording is turned into text, or has failed.
---@field onRoomDisconnectCall (fun(ok: boolean, error: string))? # (success, error text) `onRoomDisconnectCall(ok: boolean, error: string)`, when the room's connection is lost.
Velk.VoiceChatManager = {}

--- Raises when the application id is not an integer.
---@param appId string
---@param userId string
---@param key string
function Velk.VoiceChatManager:ApplyPTTAuthbuffer(appId, userId, key) end

function Velk.VoiceChatManager:CancelRecord() end

---@param audioMode integer
---@return integer
function Velk.VoiceChatManager:ChangeGameAudioMode(audioMode) end

--- These three give 0 without a room.
---@param roomType integer
---@return integer
function Velk.VoiceChatManager:ChangeRoomtype(roomType) end

---@param enabled boolean
function Velk.VoiceChatManager:EnableMic(enabled) end

---@param enabled boolean
function Velk.VoiceChatManager:EnableSpeaker(enabled) end

--- -1 when the application id is not an integer.
---@param roomId string
---@param teamId integer
---@param audioMode integer
---@param appId string
---@param userId string
---@param roomType integer
---@param key string
---@return integer
function Velk.VoiceChatManager:EnterRoom(roomId, teamId, audioMode, appId, userId, roomType, key) end

function Velk.VoiceChatManager:ExitRoom() end

--- Scripts learn nothing of the service's answer: the result is always 0.
---@param userId string
---@param forbid boolean
---@return integer
function Velk.VoiceChatManager:ForbidMemberVoice(userId, forbid) end

--- The build's NIMCORAX_VOICE_APP_ID.
---@return string
function Velk.VoiceChatManager:GetAppId() end

---@return integer
function Velk.VoiceChatManager:GetMicState() end

---@return number
function Velk.VoiceChatManager:GetMicVolume() end

---@return integer
function Velk.VoiceChatManager:GetRecordingLevel() end

---@return integer
function Velk.VoiceChatManager:GetRoomType() end

---@return integer
function Velk.VoiceChatManager:GetSpeakerState() end

---@return number
function Velk.VoiceChatManager:GetSpeakerVolume() end

---@return boolean
function Velk.VoiceChatManager:IsRoomEntered() end

function Velk.VoiceChatManager:MarkQuitting() end

---@param appId string
---@param userId string
---@return boolean
function Velk.VoiceChatManager:SDKInitVoice(appId, userId) end

---@return boolean
function Velk.VoiceChatManager:SDKUninitVoice() end

---@param milliseconds integer
function Velk.VoiceChatManager:SetMaxMessageLength(milliseconds) end

---@param ratio number
function Velk.VoiceChatManager:SetMicVolume(ratio) end

---@param ratio number
function Velk.VoiceChatManager:SetSpeakerVolume(ratio) end

---@param effect integer
---@return integer
function Velk.VoiceChatManager:SetVoiceType(effect) end

--- A recording that cannot start reports to `onRecordSpeechToTextCall` inside this call.
---@param language? string # default "cmn-Hans-CN"
function Velk.VoiceChatManager:StartRecord(language) end

function Velk.VoiceChatManager:StopRecord() end

--- Reports the colliders that enter and leave its object's first collider, if every filter on the object accepts them
--- at that moment. The filters are those of its first frame. It gives the object a rigid body if there is none.
---@class Velk.ZoneTrigger : Engine.Component
---@field enterEvent Engine.NativeEvent|fun(other: Engine.Collider) # event `enterEvent(other: Engine.Collider)`, when a collider enters the zone.
---@field exitEvent Engine.NativeEvent|fun(other: Engine.Collider) # event `exitEvent(other: Engine.Collider)`, when it leaves.
Velk.ZoneTrigger = {}

--- Adds `listener(other: Engine.Collider)` to `enterEvent`.
---@param listener (fun(other: Engine.Collider))?
function Velk.ZoneTrigger:AddTriggerEnterListener(listener) end

--- Adds `listener(other: Engine.Collider)` to `exitEvent`.
---@param listener (fun(other: Engine.Collider))?
function Velk.ZoneTrigger:AddTriggerExitListener(listener) end

--- Removes `listener(other: Engine.Collider)` from `enterEvent`.
---@param listener (fun(other: Engine.Collider))?
function Velk.ZoneTrigger:RemoveTriggerEnterListener(listener) end

--- Removes `listener(other: Engine.Collider)` from `exitEvent`.
---@param listener (fun(other: Engine.Collider))?
function Velk.ZoneTrigger:RemoveTriggerExitListener(listener) end

--- The asset that lists an outfit part's bone names.
---@class Velk.CharacterCombine.StringHolder : Engine.Object
---@field content string[] # copy
---@overload fun(): Velk.CharacterCombine.StringHolder
Velk.CharacterCombine.StringHolder = {}

---@return Velk.CharacterCombine.StringHolder # live
function Velk.CharacterCombine.StringHolder.New() end

--- A Catmull-Rom curve that runs from its second point, at t = 0, to its last but one, at t = 1. With two points it
--- is a line, and with three a Bézier curve.
---@class Velk.Cutscene.CRSpline
local Velk_Cutscene_CRSpline = {}

--- A camera move: while it plays, and playback is not paused, it places its camera once a frame by its clock.
---@class Velk.Cutscene.CameraAnimationBase : Engine.Component
---@field EndFadeAlpha number # read-only
---@field IsDone boolean # read-only
---@field Percent number # read-only The fraction played. Every call advances the clock by a frame, and ends the move if that takes it to its end.
---@field StartFadeAlpha number # read-only How much of each fade shows; none at 0 or less. They take the first and the last second of the clock.
---@field TYPE Velk.Cutscene.CameraAnimationType # new: Velk.Cutscene.CameraAnimationType.CAT_BASE
---@field bIsEndFade boolean # new: false
---@field bIsStartFade boolean # new: false
---@field clrEnd Engine.Color # copy
---@field clrStart Engine.Color # copy
---@field currEditTime number # new: 0 A fraction of the move.
---@field duration number # new: 1
---@field fEndDelay number # new: 0
---@field fStartDelay number # new: 0
---@field startTime number # new: 0
---@field strDes string
---@field strId string
---@field targetCamera Engine.Camera? # live
Velk.Cutscene.CameraAnimationBase = {}

--- Previews the move at `currEditTime`, unless it is playing.
function Velk.Cutscene.CameraAnimationBase:DrawGizmo() end

--- Starts the clock at `from` seconds.
---@param from? number # default 0
---@param inPreview? boolean # default false
function Velk.Cutscene.CameraAnimationBase:Play(from, inPreview) end

---@param camera Engine.Camera?
function Velk.Cutscene.CameraAnimationBase:SetTargetCamera(camera) end

function Velk.Cutscene.CameraAnimationBase:Stop() end

--- Plays queued moves of its object's camera one after another, draws their fades, and shakes the main camera.
---@class Velk.Cutscene.CameraAnimationManager : Engine.Component
---@field CurrentAnimation string? # read-only The current step's name, which is empty during its end event.
---@field IsAnimaionPause boolean
---@field IsPlayingAnimaion boolean
---@field PlaySpeed number
Velk.Cutscene.CameraAnimationManager = {}

--- Does nothing without a table.
---
--- Calls `eve()` once the close-up has ended.
---@param subject Engine.Transform
---@param closeUp table?
---@param eve? (fun())? # default nil
---@param startTime? number # default 0
function Velk.Cutscene.CameraAnimationManager:CloseUpCamera(subject, closeUp, eve, startTime) end

--- Calls `eve()` once the last cut has been shown.
---@param cutTime number
---@param pos Engine.Vector3[]
---@param euler Engine.Vector3[]
---@param fadeInOut boolean
---@param eve? (fun())? # default nil
---@param startTime? number # default 0
function Velk.Cutscene.CameraAnimationManager:CutCameraEuler(cutTime, pos, euler, fadeInOut, eve, startTime) end

function Velk.Cutscene.CameraAnimationManager:ExitPlayingAnimaion() end

---@param pause boolean
function Velk.Cutscene.CameraAnimationManager:PauseAnimation(pause) end

--- Swings the main camera `rate` times a second, mostly sideways, on top of whatever else moves it. A time
--- below zero swings until StopAll. Raises, changing nothing, for a time that is no number, or a rate or amplitude
--- that is not finite.
---
--- Calls `eve()` once the shake has ended.
---@param remainTime number
---@param rate number
---@param amplitude number
---@param eve? (fun())? # default nil
function Velk.Cutscene.CameraAnimationManager:PlayShake(remainTime, rate, amplitude, eve) end

--- Calls `eve()` once the camera's move has ended.
---@param roam table?
---@param eve? (fun())? # default nil
---@param startTime? number # default 0
function Velk.Cutscene.CameraAnimationManager:RoamCamera(roam, eve, startTime) end

---@param speed number
function Velk.Cutscene.CameraAnimationManager:SetPlaySpeed(speed) end

--- One frame of the shake, if there is one.
function Velk.Cutscene.CameraAnimationManager:Shacking() end

--- Ends the step, the queue, the shake and the pause, without any event. The objects of waiting steps stay.
function Velk.Cutscene.CameraAnimationManager:StopAll() end

--- With `force`, the step's end event is not called.
---@param force? boolean # default false
function Velk.Cutscene.CameraAnimationManager:StopCurrent(force) end

--- The kinds of camera move in a cutscene: a roam, a close-up, and the base of both.
---@enum Velk.Cutscene.CameraAnimationType
Velk.Cutscene.CameraAnimationType = {
    CAT_ROAM = 0,
    CAT_CLOSE = 1,
    CAT_BASE = 2,
}

--- Circles its object, easing the distance, the angles and the point looked at from start (S) to end (E).
---@class Velk.Cutscene.CameraCloseup : Velk.Cutscene.CameraAnimationBase
---@field cameraAngleE Engine.Vector3 # copy
---@field cameraAngleS Engine.Vector3 # copy Added to the object's Euler angles.
---@field cameraDisE number # new: 2
---@field cameraDisS number # new: 2
---@field lookAtE Engine.Vector3 # copy
---@field lookAtS Engine.Vector3 # copy From the object, along the world's axes.
---@field onParamChanged (fun())? # Kept for the scripts. `onParamChanged()`; kept for the scripts, and never called.
Velk.Cutscene.CameraCloseup = {}

---@param table table?
function Velk.Cutscene.CameraCloseup:Init(table) end

--- The subject. This object takes its pose once, when the move is played.
---@param parent Engine.Transform?
function Velk.Cutscene.CameraCloseup:SetParent(parent) end

--- Places `camera` for the fraction `per` of a circle round the point `lookAt`.
---@param camera Engine.Camera
---@param lookAt Engine.Vector3
---@param per number
function Velk.Cutscene.CameraCloseup:UpdateCamera(camera, lookAt, per) end

--- Jumps through fixed poses, holding each for `cutTime` seconds of its clock.
---@class Velk.Cutscene.CameraCut : Velk.Cutscene.CameraAnimationBase
---@field cutTime number # new: 2
---@field lookList Engine.Quaternion[] # live view
---@field posList Engine.Vector3[] # live view
Velk.Cutscene.CameraCut = {}

--- Shows the pose for the fraction `per`; nothing when there are none.
---@param camera Engine.Camera
---@param per number
function Velk.Cutscene.CameraCut:UpdateCamera(camera, per) end

--- Flies the camera along a spline through its points, facing the way it goes or turning through its rotations.
---@class Velk.Cutscene.CameraRoam : Velk.Cutscene.CameraAnimationBase
---@field autoRotation boolean # new: false
---@field isOppositePath boolean # new: false
---@field onParamChanged (fun())? # `onParamChanged()`; kept for the scripts, and never called.
---@field posNode Engine.Vector3[] # live view From this object's position.
---@field rotNode Engine.Quaternion[] # live view
Velk.Cutscene.CameraRoam = {}

---@param other Velk.Cutscene.CameraRoam
function Velk.Cutscene.CameraRoam:Copy(other) end

--- The preview's spline, brought up to date. Raises when there are no points.
---@return Velk.Cutscene.CRSpline # live
function Velk.Cutscene.CameraRoam:GenerateEidtorCRSpline() end

--- In the world.
---@return Engine.Vector3[] # copy
function Velk.Cutscene.CameraRoam:GetAllPosNode() end

--- As Euler angles.
---@return Engine.Vector3[] # copy
function Velk.Cutscene.CameraRoam:GetAllRotNode() end

---@param table table?
function Velk.Cutscene.CameraRoam:Init(table) end

--- The desktop services of the scripts' cutscene editor.
---@class Velk.Cutscene.CutsEditorManager
---@field LastOperateFolder string # Kept in the preferences; empty at first.
---@overload fun(): Velk.Cutscene.CutsEditorManager
Velk.Cutscene.CutsEditorManager = {}

---@param target any
---@param ping any
function Velk.Cutscene.CutsEditorManager.ActiveObjectInHierarchy(target, ping) end

function Velk.Cutscene.CutsEditorManager.ClearCheckAnimationCache() end

---@param dir any
---@param tab any
---@param func any
function Velk.Cutscene.CutsEditorManager.CollectAssets(dir, tab, func) end

---@param func any
function Velk.Cutscene.CutsEditorManager.CollectAudioAssets(func) end

---@param bundleName any
---@param assetName any
function Velk.Cutscene.CutsEditorManager.DeleteAsset(bundleName, assetName) end

---@param title any
---@param info any
---@param ok any
---@param cancel any
function Velk.Cutscene.CutsEditorManager.DisplayDialog(title, info, ok, cancel) end

---@param animationName any
---@return boolean
function Velk.Cutscene.CutsEditorManager.ExistAnimationInAnimatorController(animationName) end

---@param asset any
---@param bundle any
---@return boolean
function Velk.Cutscene.CutsEditorManager.ExistAssetInBundle(asset, bundle) end

---@param data any
---@param languageName any
function Velk.Cutscene.CutsEditorManager.GenerateCutsceneWordConfig(data, languageName) end

---@param data any
---@param languageName any
function Velk.Cutscene.CutsEditorManager.GenerateCutsceneWordExcel(data, languageName) end

---@param func any
function Velk.Cutscene.CutsEditorManager.LoadTxtData(func) end

---@param func any
function Velk.Cutscene.CutsEditorManager.LoadTxtDataInFolder(func) end

--- Replaces the options by the text forms of the given ones. Without a list it does nothing.
---@param options any[]?
---@param dropDown Engine.Dropdown?
function Velk.Cutscene.CutsEditorManager.ModifyDropdownOptions(options, dropDown) end

---@return Velk.Cutscene.CutsEditorManager # live
function Velk.Cutscene.CutsEditorManager.New() end

---@param fileName any
---@param data any
---@param func any
function Velk.Cutscene.CutsEditorManager.SaveTxtData(fileName, data, func) end

---@param path any
---@param data any
function Velk.Cutscene.CutsEditorManager.SaveTxtDataToPath(path, data) end

function Velk.Cutscene.CutsEditorManager.UnlockInspector() end

--- Has no members outside the authoring tool.
---@class Velk.Cutscene.CutsWordManager
---@overload fun(): Velk.Cutscene.CutsWordManager
Velk.Cutscene.CutsWordManager = {}

---@return Velk.Cutscene.CutsWordManager # live
function Velk.Cutscene.CutsWordManager.New() end

--- One conversation.
---@class Velk.Cutscene.CutsceneDocxChat
---@field ChatId integer
---@field DialogueCount integer # read-only
---@field DialogueId integer # read-only What the next dialogue will get.
---@overload fun(): Velk.Cutscene.CutsceneDocxChat
Velk.Cutscene.CutsceneDocxChat = {}

---@param actorName string
---@param emojiName string
---@param content string
function Velk.Cutscene.CutsceneDocxChat:AddDialogue(actorName, emojiName, content) end

--- Counts from 0; null when there is no such dialogue.
---@param index integer
---@return Velk.Cutscene.CutsceneDocxDialogue? # live
function Velk.Cutscene.CutsceneDocxChat:GetDialogue(index) end

---@return Velk.Cutscene.CutsceneDocxChat # live
function Velk.Cutscene.CutsceneDocxChat.New() end

function Velk.Cutscene.CutsceneDocxChat:Print() end

--- The text of a cutscene's script document: its chats, and its plain paragraphs.
---@class Velk.Cutscene.CutsceneDocxData
---@field ChatId integer # new: 201000 From which the scripts number the chats.
---@field FileName string
---@overload fun(): Velk.Cutscene.CutsceneDocxData
Velk.Cutscene.CutsceneDocxData = {}

---@param chat Velk.Cutscene.CutsceneDocxChat
function Velk.Cutscene.CutsceneDocxData:AddChat(chat) end

---@param content string
function Velk.Cutscene.CutsceneDocxData:AddNormalContent(content) end

--- The actor's lines in all chats, in order.
---@param actorName string
---@return (Velk.Cutscene.CutsceneDocxDialogue?)[] # copy
function Velk.Cutscene.CutsceneDocxData:GetActorDialogueList(actorName) end

---@return (Velk.Cutscene.CutsceneDocxChat?)[] # copy
function Velk.Cutscene.CutsceneDocxData:GetChatArray() end

---@return string[] # copy
function Velk.Cutscene.CutsceneDocxData:GetNormalContentArray() end

---@return Velk.Cutscene.CutsceneDocxData # live
function Velk.Cutscene.CutsceneDocxData.New() end

function Velk.Cutscene.CutsceneDocxData:Print() end

--- One line of a cutscene's chat: who says it, with which emoji, and what.
---@class Velk.Cutscene.CutsceneDocxDialogue
---@field actorName string
---@field content string
---@field emojiName string
---@field id integer # new: 0
---@overload fun(): Velk.Cutscene.CutsceneDocxDialogue
Velk.Cutscene.CutsceneDocxDialogue = {}

---@return Velk.Cutscene.CutsceneDocxDialogue # live
function Velk.Cutscene.CutsceneDocxDialogue.New() end

function Velk.Cutscene.CutsceneDocxDialogue:Print() end

--- The forms of a document's lines. The import itself belongs to the authoring tool.
---@class Velk.Cutscene.CutsceneDocxReader
---@overload fun(): Velk.Cutscene.CutsceneDocxReader
Velk.Cutscene.CutsceneDocxReader = {}

--- Never calls back.
---
--- Never calls back on this platform: `callback()` is for the desktop tools.
---@overload fun(self: Velk.Cutscene.CutsceneDocxReader, callback: (fun())?)
function Velk.Cutscene.CutsceneDocxReader:ImportDocxFile() end

---@return Velk.Cutscene.CutsceneDocxReader # live
function Velk.Cutscene.CutsceneDocxReader.New() end

--- What the scripts' outfit editor does with the table of outfit positions.
---@class Velk.Fashion.FashionEditorHelper
Velk.Fashion.FashionEditorHelper = {}

function Velk.Fashion.FashionEditorHelper.ExportTableToClient() end

function Velk.Fashion.FashionEditorHelper.SVNCommitTable() end

function Velk.Fashion.FashionEditorHelper.SVNUpdateTable() end

--- The table is written by the desktop tools, not from here.
---@param fashionId any
---@param ext any
function Velk.Fashion.FashionEditorHelper.SaveData(fashionId, ext) end

--- `tablePath` is appended to the working copy's root.
---@param tablePath string
---@param batPath string
function Velk.Fashion.FashionEditorHelper.SetConfigPath(tablePath, batPath) end

--- Finds what lies under a touch on the UI, for a guide that leads the player through it.
---@class Velk.Guide.GuideHelper
Velk.Guide.GuideHelper = {}

---@param width integer
---@param height integer
---@return Engine.Texture2D # live
function Velk.Guide.GuideHelper.GeneralMarkTexture(width, height) end

---@param transform Engine.Transform
---@return string
function Velk.Guide.GuideHelper.GenerateRootPath(transform) end

--- Calls the function with the control of that type at the front-most hit outside the guide's view, or with nil if
--- that hit is something else. A toggle's or a button's usual children stand for it.
---
--- Calls `fn(control: Engine.Component?)` with the control of the type on the first object hit outside the
--- guide view, nil when that object has none.
---@param canvas Engine.Canvas
---@param event Engine.PointerEvent
---@param type table
---@param guideView Engine.Transform?
---@param fn (fun(control: Engine.Component?))?
function Velk.Guide.GuideHelper.GetUIRaycastComponentOutGuideView(canvas, event, type, guideView, fn) end

--- Calls the function with the hits under the event, front-most first; not at all if the canvas has no raycaster.
---
--- Calls `fn(hits: Engine.RaycastResult[])` with what the canvas's ray hits at the event's point, nearest
--- first; not at all for a canvas without a raycaster.
---@param canvas Engine.Canvas
---@param event Engine.PointerEvent
---@param fn (fun(hits: Engine.RaycastResult[]))?
function Velk.Guide.GuideHelper.GetUIRaycasterComponents(canvas, event, fn) end

--- The element's centre, on the screen and within another rectangle.
---@param rect Engine.RectTransform
---@param camera Engine.Camera?
---@return Engine.Vector2 # copy
function Velk.Guide.GuideHelper.RectTransformToScreenPos(rect, camera) end

---@param origin Engine.RectTransform
---@param camera Engine.Camera?
---@param target Engine.RectTransform
---@return Engine.Vector2 # copy
function Velk.Guide.GuideHelper.RectangleToLocalPointInRectangle(origin, camera, target) end

--- Tells clicks, double clicks, long presses and drags of one finger apart, in game time.
---@class Velk.Guide.UIGuideTrigger : Engine.Component
Velk.Guide.UIGuideTrigger = {}

--- Calls `fn()` when a drag begins.
---@param fn (fun())?
function Velk.Guide.UIGuideTrigger:AddBeginDragListener(fn) end

--- Calls `fn()` at a single click.
---@param fn (fun())?
function Velk.Guide.UIGuideTrigger:AddClickListener(fn) end

--- Calls `fn()` at a second click within the interval of a double click.
---@param fn (fun())?
function Velk.Guide.UIGuideTrigger:AddDoubleClickListener(fn) end

--- Calls `fn()` when a drag ends.
---@param fn (fun())?
function Velk.Guide.UIGuideTrigger:AddEndDragListener(fn) end

--- Calls `fn(index: integer)` once the press has lasted the interval, from 1, and `pointUp(event:
--- Engine.PointerEvent)` when the finger of a long press lifts.
---@param fn (fun(index: integer))?
---@param pointUp (fun(event: Engine.PointerEvent))?
function Velk.Guide.UIGuideTrigger:AddLongPressListener(fn, pointUp) end

--- Calls `fn()` at each move of a drag.
---@param fn (fun())?
function Velk.Guide.UIGuideTrigger:AddOnDragListener(fn) end

---@param object Engine.SceneObject
---@return Velk.Guide.UIGuideTrigger? # live
function Velk.Guide.UIGuideTrigger.Get(object) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnBeginDrag(event) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnDrag(event) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnEndDrag(event) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerClick(event) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerDown(event) end

---@param event Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerUp(event) end

--- The release and drag functions stay.
function Velk.Guide.UIGuideTrigger:RemoveAllListener() end

---@param seconds number
---@param once boolean
function Velk.Guide.UIGuideTrigger:SetLongPressInterval(seconds, once) end

--- The languages that the game's texts come in.
---@enum Velk.Languages.Languages
Velk.Languages.Languages = {
    ZH = 1,
    EN = 2,
}

--- The current language and the folders that follow from it. Chinese is the default content; a bundle whose name
--- begins with a language's code as its first folder is a variant.
---@class Velk.Languages.LanguagesDef
---@field CurrentLanguage integer # A value of Languages; 0 until the scripts set one.
---@field CurrentLanguageFlag string # read-only "ZH", "EN", or else the number.
---@field CurrentLanguageResRootPath string # read-only
---@field ZhResRootPath string # constant "GameAssets"
Velk.Languages.LanguagesDef = {}

---@param bundleName string
---@return string
function Velk.Languages.LanguagesDef.GetBundleLanguageVariant(bundleName) end

---@return string
function Velk.Languages.LanguagesDef.GetConfigDirectoryName() end

---@param flag string
---@return string
function Velk.Languages.LanguagesDef.GetLanguageResRootPath(flag) end

---@param bundleName string
---@param language string
---@return boolean
function Velk.Languages.LanguagesDef.IsBundleWithLanguageVariant(bundleName, language) end

---@param bundleName string
---@return boolean
function Velk.Languages.LanguagesDef.IsZHBundle(bundleName) end

--- Edits of templates for the authoring tool; in the client they do nothing.
---@class Velk.Languages.LanguagesUIPrefabHelper
Velk.Languages.LanguagesUIPrefabHelper = {}

---@param prefab string
---@param path string
---@param name string
function Velk.Languages.LanguagesUIPrefabHelper.AddHorizontalScrollToText(prefab, path, name) end

---@param prefab string
---@param path string
---@param name string
function Velk.Languages.LanguagesUIPrefabHelper.AddVerticalScrollToText(prefab, path, name) end

---@param prefab string
---@param path string
---@param name string
---@param text string
function Velk.Languages.LanguagesUIPrefabHelper.SaveTextComponentChangedToPrefab(prefab, path, name, text) end

---@param object Engine.SceneObject?
function Velk.Languages.LanguagesUIPrefabHelper.SelectGoInHierarchy(object) end

--- Hands a runner's trigger contacts and frames to the scripts. It keeps one function for each.
---@class Velk.Parkour.ParkourPlayerController : Engine.Component
Velk.Parkour.ParkourPlayerController = {}

--- Calls `fn(other: Engine.Collider)` when the runner enters a trigger.
---@param fn (fun(other: Engine.Collider))?
function Velk.Parkour.ParkourPlayerController:AddTriggerEnterListener(fn) end

--- Calls `fn(other: Engine.Collider)` when the runner leaves a trigger.
---@param fn (fun(other: Engine.Collider))?
function Velk.Parkour.ParkourPlayerController:AddTriggerExitListener(fn) end

function Velk.Parkour.ParkourPlayerController:RemoveListener() end

--- Calls `fn()` at each frame's update.
---@param fn (fun())?
function Velk.Parkour.ParkourPlayerController:SetUpdateFunc(fn) end

--- A marker that templates carry.
---@class ClickUpTrigger : Engine.Component
local ClickUpTrigger = {}

--- For the root of static scenery. On its first frame it replaces the active meshes on and below its object by one mesh
--- for each material name, under a new child "Combine". Only first sub-meshes are taken, and one unreadable mesh leaves
--- everything as it is.
---@class CombineMesh : Engine.Component
local CombineMesh = {}

--- Does nothing; test scenes still carry it.
---@class ConsoleNamedKeyBugFix : Engine.Component
local ConsoleNamedKeyBugFix = {}

--- On a test scene's camera: buttons that switch its picture to a view of the mip levels in use, or of overdraw.
---@class DebugGPU : Engine.Component
local DebugGPU = {}

--- Numbers the tiles of a board.
---@class DungeonGridName : Engine.Component
local DungeonGridName = {}

--- Named sprites, all in the texture of the first.
---@class EmojiSpriteAsset : Engine.Object
---@field listSpriteInfor (EmojiSpriteInfo?)[] # live view
---@overload fun(): EmojiSpriteAsset
EmojiSpriteAsset = {}

---@return EmojiSpriteAsset # live
function EmojiSpriteAsset.New() end

--- An emoji of a text: its name and the sprite that shows it.
---@class EmojiSpriteInfo
---@field ID integer # new: 0
---@field name string
---@field pivot Engine.Vector2 # copy
---@field rect Engine.Rect # copy
---@field sprite Engine.Sprite? # live
---@overload fun(): EmojiSpriteInfo
EmojiSpriteInfo = {}

---@return EmojiSpriteInfo # live
function EmojiSpriteInfo.New() end

--- At each enable but the first, replays the animator's current clip, whose state must bear the clip's name.
---@class EnableRestartAnimation_ForArtist : Engine.Component
local EnableRestartAnimation_ForArtist = {}

--- Scrolls the main texture by one width or height, once or again and again. Negative axes never scroll.
---@class GlowUVAnimation : Engine.Component
local GlowUVAnimation = {}

--- Finds cells on an isometric grid of unit nodes.
---@class GridAlgorithm : Engine.Component
local GridAlgorithm = {}

--- The size of the unit grid that an editor draws from the origin. The client draws nothing for it.
---@class GridMap : Engine.Component
local GridMap = {}

--- Shows a picture file in its object's UI image, as a guide for laying out a screen.
---@class ReferencePicture : Engine.Component
local ReferencePicture = {}

--- Works out queue numbers for the modifiers below it from their distance to the main camera. An authoring tool's
--- panel drives it; in the game it does nothing. Objects go by their instance ids.
---@class RenderQueueAutoSort : Engine.Component
local RenderQueueAutoSort = {}

--- Moves its object to and fro along one axis, by a curve of time.
---@class SceneVibrate : Engine.Component
local SceneVibrate = {}

--- Shows the frame rate near the top left of the screen.
---@class ShowFPS : Engine.Component
local ShowFPS = {}

--- The frame rate and the memory in use, in debug builds only.
---@class ShowInfo : Engine.Component
local ShowInfo = {}

--- Gives a renderer its `sortingOrder` when the object starts.
---@class SorelSortingObject : Engine.Component
local SorelSortingObject = {}

--- Reveals a rich text, one character at a time, in the text on its object. What shows is always well-formed markup.
---@class TextTypeWriter : Engine.Component
---@field isActive boolean # read-only new: false
---@field lastLeftTime number # new: 0 Gathered towards the next character.
---@field timePerChar number # new: 0
TextTypeWriter = {}

---@param object Engine.SceneObject
---@return TextTypeWriter? # live
function TextTypeWriter.Get(object) end

--- With no time or no text it is shown at once, and the function is not called.
---@param text string
---@param secondsPerChar number
function TextTypeWriter:Init(text, secondsPerChar) end

--- The function gets `argument` each time that the whole text comes to stand.
---
--- Calls `fn(argument: table?)` once the whole text shows, with the table given here, also when it is nil.
---@param fn (fun(argument: table?))?
---@param argument table?
function TextTypeWriter:SetShowAllCallback(fn, argument) end

function TextTypeWriter:ShowAll() end

--- Keeps a target in sight: whatever stands between this object and it, on the layer "OcclusionTran", is drawn with
--- the dissolve shader for as long as it does. What hides the targets of several controls returns with the last.
---@class TransparentControl : Engine.Component
local TransparentControl = {}

--- A text with links, `<a href=value>text</a>`, and emoji, `<quad name=a#b size=20 width=1 des=0 />`.
---
--- An emoji's frames are the sprites whose names contain a part of its name; they advance only while the text has two
--- emoji or more. A click on a link, or on an emoji whose `des` is not 0, calls the function with (receiver, value),
--- the receiver even when it is nil.
---@class UIGraphicText : Engine.Text
---@field DynamicTagSwitchInterval number # new: 0.2
---@field HyperLinkTextColor string # new: "#FF0000"
---@field IsNeedUnderLine boolean # new: false
UIGraphicText = {}

--- Calls `fn(receiver: table?, value: string)` for a click on a link or an emoji, with the link's target or
--- the emoji's description; the receiver is handed also when it is nil.
---@param fn (fun(receiver: table?, value: string))?
---@param receiver table?
function UIGraphicText:AddClickListener(fn, receiver) end

---@param event Engine.PointerEvent
function UIGraphicText:OnPointerClick(event) end

function UIGraphicText:RemoveClickListener() end

---@param color Engine.Color
function UIGraphicText:SetUnderLineColor(color) end

function UIGraphicText:SetVerticesDirty() end

--- The child of a UIGraphicText that draws its emoji. It must share the text's local coordinates.
---@class UIGraphicTextSprites : Engine.Graphic
---@field m_spriteAsset EmojiSpriteAsset? # live
UIGraphicTextSprites = {}

--- Tells shaders which corner a vertex is: the first quad's second UVs are (0, 0), (0, 1), (1, 1), (1, 0).
---@class VertIndexAsUV1 : Engine.Component
local VertIndexAsUV1 = {}

--- A list of listeners that scripts raise by calling it, `event(...)`. Each listener runs protected: its error is
--- logged with its stack, and the others still run. A listener added during a raise is first called by the next one.
---@class Engine.Event
---@overload fun(self: Engine.Event, ...: any)
Engine.Event = {}

---@param name string # what error messages call the event
---@return Engine.Event
function Engine.Event.New(name) end

--- Adds `handler`, called with the receiver first where one is given, then with what the event is raised with.
---@param handler fun(...: any)
---@param receiver? table
function Engine.Event:Add(handler, receiver) end

--- Removes the first listener with this function and receiver; it is not called again, even by a raise in progress.
---@param handler fun(...: any)
---@param receiver? table
function Engine.Event:Remove(handler, receiver) end

--- Raised with nothing at each fixed step.
---@type Engine.Event
Engine.FixedUpdateEvent = nil
--- Raised with nothing once a frame.
---@type Engine.Event
Engine.UpdateEvent = nil
--- Raised with nothing once a frame, after the animations.
---@type Engine.Event
Engine.LateUpdateEvent = nil
--- Raised with nothing in the GUI pass: the place for `Velk.SimpleGUI`.
---@type Engine.Event
Engine.GuiEvent = nil
--- Raised by the host with `hasFocus: boolean`, from the frame after `Velk.Main.Main`.
---@type Engine.Event
AppFocusEvent = nil
--- Raised by the host with `paused: boolean`, from the frame after `Velk.Main.Main`.
---@type Engine.Event
AppPauseEvent = nil
--- Raised by the host with nothing, when the client quits.
---@type Engine.Event
AppQuitEvent = nil

--- Coroutines that wait for frames and time. An error ends its routine only, and is logged.
---@class Engine.Routine
Engine.Routine = {}

--- Runs `body(...)` up to its first wait, and gives the routine.
---@param body fun(...: any)
---@param ... any
---@return thread
function Engine.Routine.Start(body, ...) end

--- The routine goes no further than its current or next wait.
---@param routine thread
function Engine.Routine.Stop(routine) end

--- True for a routine that runs or waits, false for one that has ended or been stopped.
---@param routine thread
---@return boolean
function Engine.Routine.IsRunning(routine) end

---@param count? integer # default 1
function Engine.Routine.WaitFrames(count) end

--- Until the frame has been drawn.
function Engine.Routine.WaitEndOfFrame() end

--- In game time, which follows the time scale.
---@param seconds number
function Engine.Routine.WaitSeconds(seconds) end

---@param seconds number
function Engine.Routine.WaitRealSeconds(seconds) end

--- Asks once a frame, and does not wait if the condition holds already.
---@param condition fun(): boolean
function Engine.Routine.WaitUntil(condition) end

--- Calls `start(done)`, waits until `done` has been called, and gives what it was called with.
---@param start fun(done: fun(...: any))
---@return any ...
function Engine.Routine.Await(start) end

--- The game's entry table, which `Scripts/Lua/logic/Main.lua` defines.
---@class Velk.Main
---@field Main fun() # called once, when the game's scripts are loaded
---@field OnLevelWasLoaded? fun(sceneName: string) # after each scene that loads, where the game defines it
Velk.Main = {}

--- lua-cjson, as `require "cjson"` and `require "cjson.safe"` give it.
---@class cjson
---@field null lightuserdata # what JSON's null decodes to
local cjson = {}

---@param value any
---@return string
function cjson.encode(value) end

---@param text string
---@return any
function cjson.decode(text) end

--- Protocol buffers, with types from a descriptor set that `protoc --include_imports -o` writes.
pb = {}

---@param descriptorSet string
---@return boolean
function pb.load(descriptorSet) end

---@param messageType string # "game.Hero"
---@param message table
---@return string
function pb.encode(messageType, message) end

---@param messageType string
---@param bytes string
---@return table
function pb.decode(messageType, bytes) end
