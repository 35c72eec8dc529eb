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

---@param p1 Cameras.FollowArg
function Cameras_FollowArg:Copy(p1) end

---@param p1 Cameras.FollowArg
---@return boolean
function Cameras_FollowArg:IsEqual(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
function Cameras_FollowArg:SetFocusPos(p1, p2, p3) end

--- Eases the camera on its object from `curArg` to `toArg` in the late update, and shakes it. At rest it writes
--- nothing, so that other code may move the camera.
---@class Cameras.FollowCamera : Engine.Component
---@field curArg Cameras.FollowArg? # live read-only
---@field shaker Cameras.Shaker? # live read-only
---@field toArg Cameras.FollowArg? # live read-only
local Cameras_FollowCamera = {}

function Cameras_FollowCamera:ApplyDirectly() end

--- Makes the offsets of a camera shake, one for each step.
---@class Cameras.Shaker
---@field offset Engine.Vector3 # copy read-only
local Cameras_Shaker = {}

function Cameras_Shaker:Clear() end

---@param p1 Engine.Transform?
function Cameras_Shaker:SetCameraTransform(p1) end

---@param p1 number
---@param p2 number
---@param p3 Framework.ShakeMode
---@param p4 number
function Cameras_Shaker:Shake(p1, p2, p3, p4) end

function Cameras_Shaker:StepOffset() end

---@return boolean
function Cameras_Shaker:isShaking() end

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
---@field frameRate number # read-only
---@field length number # read-only
---@field loop boolean # read-only
Engine.AnimationClip = {}

--- A cubic curve through keys. Without keys it is 0 everywhere.
---@class Engine.AnimationCurve
---@field keys Engine.Keyframe[] # copy
---@field postWrapMode Engine.CurveWrap
---@field preWrapMode Engine.CurveWrap
---@overload fun(p1: Engine.Keyframe[]): Engine.AnimationCurve
Engine.AnimationCurve = {}

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.EaseInOut(p1, p2, p3, p4) end

---@param p1 number
---@return number
function Engine.AnimationCurve:Evaluate(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.Linear(p1, p2, p3, p4) end

---@param p1 Engine.Keyframe[]
---@return Engine.AnimationCurve # copy
function Engine.AnimationCurve.New(p1) end

--- A marked moment of a clip. When playback passes it, the message `functionName` goes to the components of the
--- animated object with this record as its argument: a class hears it by declaring
--- `.Message("OnAnimationEvent", &T::OnAnimationEvent)` for a method that takes `const AnimationEvent&`.
---@class Engine.AnimationEvent
---@field floatParameter number
---@field functionName string
---@field intParameter integer
---@field objectParameter Engine.Object? # live
---@field stringParameter string
---@field time number
Engine.AnimationEvent = {}

--- A component that plays clips on its object and the descendants. While it is enabled it is stepped once a frame, in
--- game time, between the updates and the late updates.
---@class Engine.AnimationPlayer : Engine.Component
---@field speed number
Engine.AnimationPlayer = {}

---@param p1 number
function Engine.AnimationPlayer:Advance(p1) end

--- Plays the states of a controller. There is one layer, number 0. While the animator is disabled it keeps its place.
--- Without a controller it does nothing; a parameter that the controller lacks reads 0, and is warned of once.
---@class Engine.Animator : Engine.AnimationPlayer
---@field applyRootMotion boolean
---@field controller Engine.AnimatorController? # live
---@field currentClip Engine.AnimationClip? # live read-only
---@field currentState Engine.AnimatorStateInfo # copy read-only
---@field deltaPosition Engine.Vector3 # copy read-only
---@field enteringClip Engine.AnimationClip? # live read-only
---@field isInTransition boolean # read-only
Engine.Animator = {}

---@param p1 string
---@param p2 number
---@param p3? number # default 0
---@return boolean
function Engine.Animator:CrossFade(p1, p2, p3) end

---@param p1 string
---@return boolean
---@overload fun(self: Engine.Animator, p1: integer): boolean
function Engine.Animator:GetBool(p1) end

---@param p1 string
---@return number
---@overload fun(self: Engine.Animator, p1: integer): number
function Engine.Animator:GetFloat(p1) end

---@param p1 string
---@return integer
---@overload fun(self: Engine.Animator, p1: integer): integer
function Engine.Animator:GetInteger(p1) end

---@param p1 string
---@return integer
function Engine.Animator.IdOf(p1) end

---@param p1 string
---@param p2? number # default 0
---@return boolean
function Engine.Animator:Play(p1, p2) end

---@param p1 string
---@overload fun(self: Engine.Animator, p1: integer)
function Engine.Animator:ResetTrigger(p1) end

---@param p1 string
---@param p2 boolean
---@overload fun(self: Engine.Animator, p1: integer, p2: boolean)
function Engine.Animator:SetBool(p1, p2) end

---@param p1 string
---@param p2 number
---@overload fun(self: Engine.Animator, p1: integer, p2: number)
function Engine.Animator:SetFloat(p1, p2) end

---@param p1 string
---@param p2 integer
---@overload fun(self: Engine.Animator, p1: integer, p2: integer)
function Engine.Animator:SetInteger(p1, p2) end

---@param p1 string
---@overload fun(self: Engine.Animator, p1: integer)
function Engine.Animator:SetTrigger(p1) end

--- An asset: the state machine that an Animator follows (docs/animation.md). It does not change once it is in use.
---@class Engine.AnimatorController : Engine.Object
---@field clips (Engine.AnimationClip?)[] # copy read-only
Engine.AnimatorController = {}

--- Where an animator stands in one state.
---@class Engine.AnimatorStateInfo
---@field length number # read-only
---@field loop boolean # read-only
---@field name string # read-only
---@field normalizedTime number # read-only
Engine.AnimatorStateInfo = {}

--- The running application as the host system sees it. Main thread only, but for Quit and Post.
---@class Engine.Application
---@field dataPath string # read-only
---@field isDebugBuild boolean # read-only
---@field isHeadless boolean # read-only
---@field keepAwake boolean
---@field persistentDataPath string # read-only
---@field targetFrameRate integer
Engine.Application = {}

---@param p1? integer # default 0
function Engine.Application.Quit(p1) end

--- A loaded bundle. Its assets may refer to those of any other bundle that is loaded when they are first used. It keeps
--- what was loaded from it until it is unloaded, and then tests as absent. One file may be loaded more than once.
---
--- An asset's name may leave out its folders and its ending. A null class stands for any. An asset that is missing,
--- or that does not decode, gives null; the second is logged.
---@class Engine.AssetBundle : Engine.Object
Engine.AssetBundle = {}

---@param p1 string
---@return boolean
function Engine.AssetBundle:Contains(p1) end

---@return string[] # copy
function Engine.AssetBundle:GetAllAssetNames() end

---@return (Engine.AssetBundle?)[] # copy
function Engine.AssetBundle.GetAllLoaded() end

---@param p1 table?
---@return (Engine.Object?)[] # copy
function Engine.AssetBundle:LoadAllAssets(p1) end

---@param p1 table?
---@return Engine.AssetRequest? # live
function Engine.AssetBundle:LoadAllAssetsAsync(p1) end

---@param p1 string
---@param p2 table?
---@return Engine.Object? # live
function Engine.AssetBundle:LoadAsset(p1, p2) end

---@param p1 string
---@param p2 table?
---@return Engine.AssetRequest? # live
function Engine.AssetBundle:LoadAssetAsync(p1, p2) end

---@param p1 string
---@return Engine.AssetBundle? # live
function Engine.AssetBundle.LoadFromFile(p1) end

---@param p1 string
---@return Engine.AssetRequest? # live
function Engine.AssetBundle.LoadFromFileAsync(p1) end

---@param p1 string
---@return Engine.AssetBundle? # live
function Engine.AssetBundle.LoadFromMemory(p1) end

---@param p1 boolean
function Engine.AssetBundle:Unload(p1) end

--- Every bundle of a content version, by file name. A bundle that is not listed has no dependencies and a zero hash.
---@class Engine.AssetBundleManifest : Engine.Object
Engine.AssetBundleManifest = {}

---@return string[] # copy
function Engine.AssetBundleManifest:GetAllAssetBundles() end

---@return string[] # copy
function Engine.AssetBundleManifest:GetAllAssetBundlesWithVariant() end

---@param p1 string
---@return string[] # copy
function Engine.AssetBundleManifest:GetAllDependencies(p1) end

---@param p1 string
---@return Engine.Hash128 # copy
function Engine.AssetBundleManifest:GetAssetBundleHash(p1) end

---@param p1 string
---@return string[] # copy
function Engine.AssetBundleManifest:GetDirectDependencies(p1) end

--- Work that runs at the start of the next frame, whether or not anyone waits for it.
---@class Engine.AssetRequest : Engine.AsyncOperation
---@field allAssets (Engine.Object?)[] # copy read-only
---@field asset Engine.Object? # live read-only
---@field error string? # read-only
Engine.AssetRequest = {}

--- Work that takes frames. Awaiting it (by shared_ptr) polls it once a frame, and does not wait if it is done.
---@class Engine.AsyncOperation
---@field isDone boolean # read-only
---@field progress number # read-only
Engine.AsyncOperation = {}

--- A sound file as an asset. Its audio data is decoded on demand, whole, on another thread.
---@class Engine.AudioClip : Engine.Object
---@field length number # read-only
---@field loadState Engine.AudioLoadState # read-only
Engine.AudioClip = {}

function Engine.AudioClip:LoadAudioData() end

--- The point from which 3D events are heard.
---@class Engine.AudioEventListener : Engine.Component
Engine.AudioEventListener = {}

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
---@field isPlaying boolean # read-only
---@field loop boolean
---@field mute boolean
---@field playOnAwake boolean
---@field time number # read-only
---@field volume number
Engine.AudioSource = {}

function Engine.AudioSource:Pause() end

function Engine.AudioSource:Play() end

function Engine.AudioSource:Stop() end

---@class Engine.Binding
Engine.Binding = {}

---@param p1 function?
function Engine.Binding.AfterFrame(p1) end

---@param p1 number
---@param p2 function?
function Engine.Binding.AfterRealSeconds(p1, p2) end

---@param p1 number
---@param p2 function?
function Engine.Binding.AfterSeconds(p1, p2) end

---@param p1 function?
function Engine.Binding.AtEndOfFrame(p1) end

---@return boolean
function Engine.Binding.FromBundles() end

---@param p1 string
---@return function?
function Engine.Binding.LoadScript(p1) end

---@param p1 string
---@return string
function Engine.Binding.PlacesTried(p1) end

---@param p1 string
function Engine.Binding.Print(p1) end

---@param p1 string
---@param p2 string
function Engine.Binding.ReportError(p1, p2) end

---@param p1 string
function Engine.Binding.Warn(p1) end

--- An axis-aligned box.
---@class Engine.Bounds
---@field center Engine.Vector3 # copy
---@field extents Engine.Vector3 # copy read-only
---@field max Engine.Vector3 # copy read-only
---@field min Engine.Vector3 # copy read-only
---@field size Engine.Vector3 # copy
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Engine.Bounds
Engine.Bounds = {}

---@param p1 Engine.Vector3
---@return boolean
function Engine.Bounds:Contains(p1) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Bounds # copy
function Engine.Bounds.New(p1, p2) end

---@class Engine.BoxCollider : Engine.Collider
---@field size Engine.Vector3 # copy
Engine.BoxCollider = {}

---@class Engine.Button : Engine.Control
---@field onClick Engine.NativeEvent # event
Engine.Button = {}

--- Draws the scene as seen along its transform's forward direction.
---
--- Screen points are pixels of the target from its bottom left, viewport points run from 0 to 1; the z of both is the
--- distance in front of the camera.
---@class Engine.Camera : Engine.Component
---@field all (Engine.Camera?)[] # copy read-only
---@field aspect number
---@field backgroundColor Engine.Color # copy
---@field cameraToWorldMatrix Engine.Matrix4x4 # copy read-only
---@field clearMode Engine.ClearMode
---@field cullingMask integer
---@field current Engine.Camera? # live read-only
---@field depth number
---@field farClipPlane number
---@field fieldOfView number
---@field invertCulling boolean
---@field main Engine.Camera? # live read-only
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

---@param p1 Engine.Camera
function Engine.Camera:CopyFrom(p1) end

function Engine.Camera:Render() end

---@param p1 Engine.Vector2
---@return Engine.Ray # copy
---@overload fun(self: Engine.Camera, p1: Engine.Vector3): Engine.Ray
function Engine.Camera:ScreenPointToRay(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ScreenToViewportPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ScreenToWorldPoint(p1) end

---@param p1 Engine.Shader?
---@param p2? string # default ""
function Engine.Camera:SetReplacementShader(p1, p2) end

---@param p1 Engine.Vector2
---@return Engine.Ray # copy
function Engine.Camera:ViewportPointToRay(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ViewportToScreenPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:ViewportToWorldPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:WorldToScreenPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Camera:WorldToViewportPoint(p1) end

--- Draws the graphics on and below its object, in the order of the hierarchy. A root canvas in one of the two screen
--- modes sizes and places its own rectangle; a nested canvas takes mode, camera and scale from its root.
---@class Engine.Canvas : Engine.Component
---@field overrideSorting boolean
---@field pixelPerfect boolean
---@field planeDistance number
---@field renderMode Engine.RenderMode
---@field rootCanvas Engine.Canvas # live read-only
---@field scaleFactor number
---@field sortingOrder integer
---@field worldCamera Engine.Camera? # live
Engine.Canvas = {}

function Engine.Canvas.RebuildAll() end

--- Settings for everything on and below its object, while it is enabled. Nested groups all apply.
---@class Engine.CanvasGroup : Engine.Component
---@field alpha number
---@field blocksRaycasts boolean
---@field interactable boolean
Engine.CanvasGroup = {}

--- Scales the root canvas on its object with the screen, so that a layout made for one resolution suits others.
---@class Engine.CanvasScaler : Engine.Component
---@field match number
---@field referenceResolution Engine.Vector2 # copy
Engine.CanvasScaler = {}

--- Along the transform's y axis.
---@class Engine.CapsuleCollider : Engine.Collider
---@field height number
---@field radius number
Engine.CapsuleCollider = {}

--- An upright capsule that walks: it is moved by Move only, and slides along what is in its way. It sets off triggers
--- without a rigid body, and has no gravity of its own.
---@class Engine.CharacterCapsule : Engine.CapsuleCollider
---@field isGrounded boolean # read-only
---@field slopeLimit number
---@field stepOffset number
---@field velocity Engine.Vector3 # copy read-only
Engine.CharacterCapsule = {}

---@param p1 Engine.Vector3
function Engine.CharacterCapsule:Move(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
function Engine.CharacterCapsule:SetCenter(p1, p2, p3) end

--- What a camera clears before it draws: colour and depth, depth alone, or nothing.
---@enum Engine.ClearMode
Engine.ClearMode = {
    SolidColor = 0,
    Depth = 1,
    Nothing = 2,
}

--- A volume that rays hit and bodies run into, while it is enabled. Its measures are in its transform's space.
---@class Engine.Collider : Engine.Component
---@field attachedBody Engine.RigidBody? # live read-only
---@field bounds Engine.Bounds # copy read-only
---@field center Engine.Vector3 # copy
---@field isTrigger boolean
Engine.Collider = {}

--- A contact between two solid colliders, as one of them sees it.
---@class Engine.Collision
---@field collider Engine.Collider? # live read-only
---@field contacts Engine.ContactPoint[] # copy read-only
---@field gameObject Engine.SceneObject? # live read-only
---@field relativeVelocity Engine.Vector3 # copy read-only
---@field transform Engine.Transform? # live read-only
Engine.Collision = {}

--- Channels run from 0 to 1; alpha is not premultiplied.
---@class Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
---@field a number
---@field b number
---@field black Engine.Color # constant RGBA(0, 0, 0, 1)
---@field clear Engine.Color # constant RGBA(0, 0, 0, 0)
---@field g number
---@field r number
---@field white Engine.Color # constant RGBA(1, 1, 1, 1)
---@overload fun(p1: number, p2: number, p3: number, p4?: number): Engine.Color
Engine.Color = {}

---@param p1 Engine.Color
---@param p2 Engine.Color
---@param p3 number
---@return Engine.Color # copy
function Engine.Color.Lerp(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4? number # default 1
---@return Engine.Color # copy
function Engine.Color.New(p1, p2, p3, p4) end

---@param p1 string
---@return Engine.Color? # copy
function Engine.Color.Parse(p1) end

---@class Engine.ColorKey
---@field color Engine.Color # copy
---@field time number
---@overload fun(p1: number, p2: Engine.Color): Engine.ColorKey
Engine.ColorKey = {}

---@param p1 number
---@param p2 Engine.Color
---@return Engine.ColorKey # copy
function Engine.ColorKey.New(p1, p2) end

--- A piece of behaviour on a scene object, added with SceneObject::AddComponent. It is attached only after its
--- constructor has run, so its set-up belongs in Awake. Every notice is guarded: an error is logged and ends that
--- notice only.
---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field gameObject Engine.SceneObject # live read-only
---@field isActiveAndEnabled boolean # read-only
---@field transform Engine.Transform # live read-only
Engine.Component = {}

---@param p1 string
---@param p2 any
function Engine.Component:BroadcastMessage(p1, p2) end

---@param p1 table
---@return Engine.Component? # live
function Engine.Component:GetComponent(p1) end

---@param p1 table
---@param p2? boolean # default false
---@return Engine.Component? # live
function Engine.Component:GetComponentInChildren(p1, p2) end

---@param p1 table
---@return Engine.Component? # live
function Engine.Component:GetComponentInParent(p1) end

---@param p1 table
---@return (Engine.Component?)[] # copy
function Engine.Component:GetComponents(p1) end

---@param p1 table
---@param p2? boolean # default false
---@return (Engine.Component?)[] # copy
function Engine.Component:GetComponentsInChildren(p1, p2) end

---@param p1 string
---@param p2 any
function Engine.Component:SendMessage(p1, p2) end

---@class Engine.ContactPoint
---@field normal Engine.Vector3 # copy read-only
---@field point Engine.Vector3 # copy read-only
Engine.ContactPoint = {}

--- Sizes its object's rectangle to what the object's content asks for (see layout.h).
---@class Engine.ContentSizeFitter : Engine.Component
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

--- What the controls share: they can be switched off, and tint a graphic while they are pressed or switched off.
--- Their events are raised at once, inside the setters too, and only when the value changes.
---@class Engine.Control : Engine.Component
---@field disabledTint Engine.Color # copy
---@field interactable boolean
---@field pressedTint Engine.Color # copy
---@field targetGraphic Engine.Graphic? # live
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

--- The engine's console log. Any thread may write to it; see log_listeners.h for hearing it.
---@class Engine.Debug
Engine.Debug = {}

---@param p1 any
function Engine.Debug.Log(p1) end

---@param p1 any
function Engine.Debug.LogError(p1) end

---@param p1 any
function Engine.Debug.LogWarning(p1) end

--- Picks one of a list of texts. A click opens a copy of `listTemplate`, an inactive child in which one toggle with a
--- text stands for every item. Only a click on an item selects it: its toggle merely shows the tick.
---@class Engine.Dropdown : Engine.Control
---@field captionText Engine.Text? # live
---@field isOpen boolean # read-only
---@field listTemplate Engine.RectTransform? # live
---@field onValueChanged Engine.NativeEvent # event
---@field options string[] # copy
---@field value integer
Engine.Dropdown = {}

---@param p1 string[]
function Engine.Dropdown:AddOptions(p1) end

function Engine.Dropdown:ClearOptions() end

function Engine.Dropdown:Hide() end

function Engine.Dropdown:Show() end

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
---@field curve Engine.AnimationCurve # copy
---@field delay number
---@field duration number
---@field loop boolean
Engine.EffectAnimation = {}

function Engine.EffectAnimation:Restart() end

--- Turns touches, mouse buttons and Return into the events of pointer_event.h. Without an enabled one in the scene,
--- the UI hears no input.
---@class Engine.EventSystem : Engine.Component
---@field current Engine.EventSystem? # live read-only
---@field dragThreshold number
---@field selected Engine.SceneObject? # live
Engine.EventSystem = {}

---@param p1? integer # default -1
---@return boolean
function Engine.EventSystem:IsPointerOverUi(p1) end

---@enum Engine.FillMethod
Engine.FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial = 2,
}

---@enum Engine.FilterMode
Engine.FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---@enum Engine.FitMode
Engine.FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---@enum Engine.FogMode
Engine.FogMode = {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

--- Ties its object to a target without making it the target's child, so that a pooled effect can follow a character
--- and still outlive it. Without a target the object stays where it is.
---@class Engine.FollowConstraint : Engine.Component
---@field followRotation boolean
---@field offset Engine.Vector3 # copy
---@field target Engine.Transform? # live
Engine.FollowConstraint = {}

--- A font asset, whose texture fills with glyphs as texts use them.
---@class Engine.Font : Engine.Object
---@field default Engine.Font? # live read-only
---@field nominalSize integer # read-only
---@field texture Engine.Texture2D # live read-only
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
---@field keys Engine.ColorKey[] # copy
---@overload fun(p1: Engine.ColorKey[]): Engine.Gradient
Engine.Gradient = {}

---@param p1 number
---@return Engine.Color # copy
function Engine.Gradient:Evaluate(p1) end

---@param p1 Engine.ColorKey[]
---@return Engine.Gradient # copy
function Engine.Gradient.New(p1) end

--- Something that a canvas draws and pointers can hit; by itself, a rectangle of one colour. An object shows only its
--- first enabled graphic. Masks above it always apply.
---@class Engine.Graphic : Engine.Component
---@field canvas Engine.Canvas? # live read-only
---@field color Engine.Color # copy
---@field mainTexture Engine.Texture? # live read-only
---@field material Engine.Material? # live
---@field raycastTarget boolean
---@field rectTransform Engine.RectTransform # live read-only
---@field rendererAlpha number
Engine.Graphic = {}

function Engine.Graphic:SetAllDirty() end

function Engine.Graphic:SetLayoutDirty() end

function Engine.Graphic:SetMaterialDirty() end

function Engine.Graphic:SetVerticesDirty() end

--- Lets pointers hit the graphics of the canvas on its object. A nested canvas needs a raycaster of its own.
---@class Engine.GraphicRaycaster : Engine.Component
Engine.GraphicRaycaster = {}

---@param p1 Engine.Vector2
---@return Engine.RaycastResult[] # copy
function Engine.GraphicRaycaster:Raycast(p1) end

--- Drawing by hand, outside a camera's pass over the scene.
---@class Engine.Graphics
---@field activeTarget Engine.RenderTexture? # live
---@field drawCalls integer # read-only
Engine.Graphics = {}

---@param p1 Engine.Texture
---@param p2 Engine.RenderTexture?
---@param p3 Engine.Material?
function Engine.Graphics.Blit(p1, p2, p3) end

--- Drawing from Component::OnGUI: over everything else, in the order of the calls.
---@class Engine.Gui
---@field tint Engine.Color # copy
Engine.Gui = {}

---@param p1 Engine.Rect
---@param p2 Engine.Texture
function Engine.Gui.DrawTexture(p1, p2) end

---@class Engine.Gyroscope
---@field enabled boolean
---@field rotationRate Engine.Vector3 # copy read-only
Engine.Gyroscope = {}

---@return number
---@return number # out
---@return number # out
function Engine.Gyroscope:GetRotationRateUnbiasedXYZ() end

--- The version of a bundle: the MD5 digest of its file. The default is all zeros, which is no version.
---@class Engine.Hash128
---@field isValid boolean # read-only
Engine.Hash128 = {}

---@return string
function Engine.Hash128:ToString() end

---@enum Engine.HorizontalOverflow
Engine.HorizontalOverflow = {
    Wrap = 0,
    Overflow = 1,
}

--- Shows a sprite; without one, a rectangle of its colour.
---@class Engine.Image : Engine.Graphic
---@field fillAmount number
---@field fillCenter boolean
---@field fillClockwise boolean
---@field fillMethod Engine.FillMethod
---@field fillOrigin integer
---@field imageType Engine.ImageType
---@field overrideSprite Engine.Sprite? # live
---@field preserveAspect boolean
---@field sprite Engine.Sprite? # live
Engine.Image = {}

function Engine.Image:SetNativeSize() end

function Engine.Image:SetUVRect() end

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
---@field acceleration Engine.Vector3 # copy read-only
---@field gyro Engine.Gyroscope? # live read-only
---@field mousePosition Engine.Vector2 # copy read-only
---@field touchCount integer # read-only
---@field touches Engine.Touch[] # copy read-only
---@field typedText string # read-only
Engine.Input = {}

---@param p1 string
---@return number
function Engine.Input.GetAxis(p1) end

---@param p1 Engine.KeyCode
---@return boolean
function Engine.Input.GetKey(p1) end

---@param p1 Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyDown(p1) end

---@param p1 Engine.KeyCode
---@return boolean
function Engine.Input.GetKeyUp(p1) end

---@param p1 integer
---@return boolean
function Engine.Input.GetMouseButton(p1) end

---@param p1 integer
---@return boolean
function Engine.Input.GetMouseButtonDown(p1) end

---@param p1 integer
---@return boolean
function Engine.Input.GetMouseButtonUp(p1) end

---@param p1 integer
---@return Engine.Touch # copy
function Engine.Input.GetTouch(p1) end

--- One line of editable text. A click starts editing; Return, Escape or a press elsewhere ends it.
---@class Engine.InputField : Engine.Control
---@field characterLimit integer
---@field isEditing boolean # read-only
---@field onEndEdit Engine.NativeEvent # event
---@field onValueChanged Engine.NativeEvent # event
---@field placeholder Engine.Graphic? # live
---@field text string
---@field textComponent Engine.Text? # live
Engine.InputField = {}

function Engine.InputField:BeginEditing() end

function Engine.InputField:EndEditing() end

--- Hands out copies of its templates, and keeps those given back for the next time. The copies are its children.
---@class Engine.InstancePool : Engine.Component
---@field maxIdle integer
---@field poolName string
---@field templates (Engine.SceneObject?)[] # live view
Engine.InstancePool = {}

---@param p1 Engine.Transform
---@return boolean
function Engine.InstancePool:Despawn(p1) end

---@param p1 string
---@return Engine.InstancePool? # live
function Engine.InstancePool.Find(p1) end

---@param p1 string
---@param p2? Engine.Vector3 # default Engine.Vector3(0, 0, 0)
---@param p3? Engine.Quaternion # default Engine.Quaternion(0, 0, 0, 1)
---@return Engine.Transform? # live
function Engine.InstancePool:Spawn(p1, p2, p3) end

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

---@class Engine.Keyframe
---@field inTangent number
---@field outTangent number
---@field time number
---@field value number
---@overload fun(p1: number, p2: number, p3?: number, p4?: number): Engine.Keyframe
Engine.Keyframe = {}

---@param p1 number
---@param p2 number
---@param p3? number # default 0
---@param p4? number # default 0
---@return Engine.Keyframe # copy
function Engine.Keyframe.New(p1, p2, p3, p4) end

--- One bit for each layer. Scripts see a number; content may also write a list of layer names.
---@class Engine.LayerMask
Engine.LayerMask = {}

---@param p1 string[]
---@return integer
function Engine.LayerMask.GetMask(p1) end

---@param p1 integer
---@return string
function Engine.LayerMask.LayerToName(p1) end

---@param p1 string
---@return integer
function Engine.LayerMask.NameToLayer(p1) end

---@class Engine.Layout
Engine.Layout = {}

---@param p1 Engine.RectTransform
---@param p2 integer
---@return number
function Engine.Layout.MinSize(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 integer
---@return number
function Engine.Layout.PreferredSize(p1, p2) end

---@param p1 Engine.RectTransform
function Engine.Layout.RebuildNow(p1) end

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
---@field intensity number
---@field kind Engine.LightType
---@field range number
Engine.Light = {}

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
---@field fogStart number
---@field lightmaps (Engine.Texture?)[] # copy
Engine.Lighting = {}

---@class Engine.LineRenderer : Engine.Renderer
---@field colorGradient Engine.Gradient # copy
---@field endWidth number
---@field positions Engine.Vector3[] # copy
---@field startWidth number
---@field useWorldSpace boolean
Engine.LineRenderer = {}

---@enum Engine.LoadSceneMode
Engine.LoadSceneMode = {
    Single = 0,
    Additive = 1,
}

---@class Engine.LoopbackVoice
Engine.LoopbackVoice = {}

---@param p1 string
---@param p2 string
---@param p3? integer # default 0
function Engine.LoopbackVoice.AddMember(p1, p2, p3) end

function Engine.LoopbackVoice.Disconnect() end

---@param p1 string
function Engine.LoopbackVoice.RemoveMember(p1) end

---@param p1 string
---@param p2 Engine.AudioClip?
function Engine.LoopbackVoice.Speak(p1, p2) end

--- Shows the graphics below its object only where the object's own graphic is not transparent, and lets pointers hit
--- them only inside its rectangle. It needs that graphic to be enabled.
---@class Engine.Mask : Engine.Component
---@field showMaskGraphic boolean
Engine.Mask = {}

--- A shader with values for its properties. A property that has not been set reads as the shader declares it, or else
--- as zero. Values outlast a change of shader.
---@class Engine.Material : Engine.Object
---@field color Engine.Color # copy
---@field mainTexture Engine.Texture? # live
---@field renderQueue integer
---@field shader Engine.Shader? # live
---@overload fun(p1: Engine.Shader): Engine.Material
---@overload fun(p1: string): Engine.Material
---@overload fun(p1: Engine.Material): Engine.Material
Engine.Material = {}

---@param p1 integer
---@return Engine.Color # copy
---@overload fun(self: Engine.Material, p1: string): Engine.Color
function Engine.Material:GetColor(p1) end

---@param p1 integer
---@return number
---@overload fun(self: Engine.Material, p1: string): number
function Engine.Material:GetFloat(p1) end

---@param p1 integer
---@return Engine.Matrix4x4 # copy
---@overload fun(self: Engine.Material, p1: string): Engine.Matrix4x4
function Engine.Material:GetMatrix(p1) end

---@param p1 integer
---@return Engine.Texture? # live
---@overload fun(self: Engine.Material, p1: string): Engine.Texture?
function Engine.Material:GetTexture(p1) end

---@param p1 integer
---@return Engine.Vector2 # copy
---@overload fun(self: Engine.Material, p1: string): Engine.Vector2
function Engine.Material:GetTextureOffset(p1) end

---@param p1 integer
---@return Engine.Vector2 # copy
---@overload fun(self: Engine.Material, p1: string): Engine.Vector2
function Engine.Material:GetTextureScale(p1) end

---@param p1 integer
---@return Engine.Vector4 # copy
---@overload fun(self: Engine.Material, p1: string): Engine.Vector4
function Engine.Material:GetVector(p1) end

---@param p1 integer
---@return boolean
---@overload fun(self: Engine.Material, p1: string): boolean
function Engine.Material:HasProperty(p1) end

---@param p1 Engine.Shader
---@return Engine.Material # live
---@overload fun(p1: string): Engine.Material
---@overload fun(p1: Engine.Material): Engine.Material
function Engine.Material.New(p1) end

---@param p1 integer
---@param p2 Engine.Color
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Color)
function Engine.Material:SetColor(p1, p2) end

---@param p1 integer
---@param p2 number
---@overload fun(self: Engine.Material, p1: string, p2: number)
function Engine.Material:SetFloat(p1, p2) end

---@param p1 integer
---@param p2 Engine.Matrix4x4
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Matrix4x4)
function Engine.Material:SetMatrix(p1, p2) end

---@param p1 integer
---@param p2 Engine.Texture?
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Texture?)
function Engine.Material:SetTexture(p1, p2) end

---@param p1 integer
---@param p2 Engine.Vector2
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Vector2)
function Engine.Material:SetTextureOffset(p1, p2) end

---@param p1 integer
---@param p2 Engine.Vector2
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Vector2)
function Engine.Material:SetTextureScale(p1, p2) end

---@param p1 integer
---@param p2 Engine.Vector4
---@overload fun(self: Engine.Material, p1: string, p2: Engine.Vector4)
function Engine.Material:SetVector(p1, p2) end

--- Acts on column vectors; the default is the identity. Stored column by column, as OpenGL reads it.
---@class Engine.Matrix4x4
---@operator mul(Engine.Matrix4x4): Engine.Matrix4x4
---@field identity Engine.Matrix4x4 # constant Engine.Matrix4x4
---@field inverse Engine.Matrix4x4 # copy read-only
Engine.Matrix4x4 = {}

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Matrix4x4:MultiplyPoint(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Matrix4x4:MultiplyVector(p1) end

---@param p1 Engine.Vector3
---@param p2 Engine.Quaternion
---@param p3 Engine.Vector3
---@return Engine.Matrix4x4 # copy
function Engine.Matrix4x4.TRS(p1, p2, p3) end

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

---@param p1 boolean
function Engine.MediaPlayer:MuteAudio(p1) end

---@param p1 string
---@param p2? boolean # default true
function Engine.MediaPlayer:Open(p1, p2) end

function Engine.MediaPlayer:Pause() end

function Engine.MediaPlayer:Play() end

---@param p1 number
function Engine.MediaPlayer:Seek(p1) end

---@param p1 integer
function Engine.MediaPlayer:SetAudioTrack(p1) end

---@param p1 number
function Engine.MediaPlayer:SetBalance(p1) end

---@param p1 boolean
function Engine.MediaPlayer:SetLooping(p1) end

---@param p1 number
function Engine.MediaPlayer:SetPlaybackRate(p1) end

---@param p1 number
function Engine.MediaPlayer:SetVolume(p1) end

function Engine.MediaPlayer:Stop() end

--- Triangles in sub-meshes, each drawn with one material. It needs no GPU until it is drawn.
---@class Engine.Mesh : Engine.Object
---@field blendShapeCount integer # read-only
---@field bounds Engine.Bounds # copy
---@field isReadable boolean # read-only
---@field normals Engine.Vector3[] # copy
---@field subMeshCount integer # read-only
---@field subMeshes integer[][] # copy
---@field uv Engine.Vector2[] # copy
---@field uv2 Engine.Vector2[] # copy
---@field vertexCount integer # read-only
---@field vertices Engine.Vector3[] # copy
---@overload fun(): Engine.Mesh
Engine.Mesh = {}

function Engine.Mesh:Clear() end

function Engine.Mesh:ComputeNormals() end

function Engine.Mesh:MakeUnreadable() end

---@return Engine.Mesh # live
function Engine.Mesh.New() end

---@param p1 Engine.Primitive
---@return Engine.Mesh # live
function Engine.Mesh.Primitive(p1) end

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

---@param p1 function?
---@param p2 table?
---@return Engine.NativeEvent # live
function Engine.NativeEvent:Add(p1, p2) end

function Engine.NativeEvent:Clear() end

---@param p1 function?
---@param p2 table?
---@return Engine.NativeEvent # live
function Engine.NativeEvent:Remove(p1, p2) end

--- Walks a body along paths to its target, through the PathSeeker on its object, which it adds if there is none.
--- An override of a notice calls the agent's own.
---@class Engine.NavAgent : Engine.Component
---@field canMove boolean
---@field canSearch boolean
---@field endReachedDistance number
---@field gravity Engine.Vector3 # copy
---@field groundMask integer
---@field hasPath boolean # read-only
---@field lookAheadDistance number
---@field maxSpeed number
---@field repathRate number
---@field rotationSpeed number
---@field slowdownDistance number
---@field target Engine.Transform? # live
---@field velocity Engine.Vector3 # copy read-only
Engine.NavAgent = {}

function Engine.NavAgent:ClearPath() end

function Engine.NavAgent:SearchPath() end

---@param p1 Engine.Vector3
function Engine.NavAgent:SetDestination(p1) end

--- One node of a map.
---@class Engine.NavNode
---@field area integer # read-only
---@field gameObject Engine.SceneObject? # live read-only
---@field index integer # read-only
---@field penalty number
---@field position Engine.Vector3 # copy read-only
---@field tag integer
---@field walkable boolean # read-only
Engine.NavNode = {}

--- A request for a path and, once it has completed, the result.
---@class Engine.NavPath
---@field error string # read-only
---@field failed boolean # read-only
---@field nodes Engine.NavNode[] # copy read-only
---@field points Engine.Vector3[] # copy read-only
Engine.NavPath = {}

--- A set of graphs, and the queue of path requests over them. The one enabled last is the active one. It scans when
--- it is first used, by which time the scene's colliders are in place.
---@class Engine.NavSystem : Engine.Component
---@field active Engine.NavSystem? # live read-only
---@field batchGraphUpdates boolean
---@field fullNearestSearch boolean
---@field graphUpdateBatchingInterval number
---@field logPathResults Engine.PathLogging
---@field maxNearestDistance number
Engine.NavSystem = {}

---@param p1 Engine.Vector3
---@param p2? integer # default -1
---@return Engine.NavNode? # copy
function Engine.NavSystem:GetNearest(p1, p2) end

function Engine.NavSystem:Scan() end

--- The base of everything that the engine owns: scene objects, components and assets. Main thread only.
---
--- A destroyed object's memory is freed at the end of the frame, so pointers and references are safe within a
--- frame, even when a callback destroys its caller. Whatever is kept longer is a Handle.
---@class Engine.Object
---@field name string
Engine.Object = {}

---@param p1 Engine.Object
---@param p2? number # default 0
function Engine.Object.Destroy(p1, p2) end

---@param p1 Engine.Object
function Engine.Object.DestroyImmediate(p1) end

---@param p1 Engine.SceneObject
function Engine.Object.DontDestroyOnLoad(p1) end

---@param p1 table
---@return Engine.Component? # live
function Engine.Object.FindObjectOfType(p1) end

---@param p1 table
---@return (Engine.Component?)[] # copy
function Engine.Object.FindObjectsOfType(p1) end

---@return integer
function Engine.Object:GetInstanceID() end

---@param p1 Engine.Object
---@return Engine.Object # live
---@overload fun(p1: Engine.SceneObject, p2: Engine.Transform?, p3?: boolean): Engine.SceneObject
---@overload fun(p1: Engine.SceneObject, p2: Engine.Vector3, p3: Engine.Quaternion, p4: Engine.Transform?): Engine.SceneObject
function Engine.Object.Instantiate(p1) end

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
---@field time number
Engine.ParticleSystem = {}

---@param p1? boolean # default true
function Engine.ParticleSystem:Clear(p1) end

---@param p1? boolean # default true
function Engine.ParticleSystem:Pause(p1) end

---@param p1? boolean # default true
function Engine.ParticleSystem:Play(p1) end

---@param p1? boolean # default true
function Engine.ParticleSystem:Stop(p1) end

--- Where a path starts or ends, given the point that was asked for.
---@enum Engine.PathEnd
Engine.PathEnd = {
    Exact = 0,
    ClosestOnNode = 1,
    SnapToNode = 2,
}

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
---@field endMode Engine.PathEnd
---@field startMode Engine.PathEnd
---@field tagPenalties number[] # copy
---@field traversableTags integer
Engine.PathSeeker = {}

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 function?
---@param p4? integer # default -1
function Engine.PathSeeker:StartPath(p1, p2, p3, p4) end

--- Queries see the transforms as they are at the moment of the call. One with measures that are not numbers, or with
--- no direction, finds nothing. Main thread only.
---@class Engine.Physics
---@field gravity Engine.Vector3 # copy
Engine.Physics = {}

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 Engine.Quaternion?
---@param p4? integer # default -1
---@param p5? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapBox(p1, p2, p3, p4, p5) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@param p4? integer # default -1
---@param p5? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapCapsule(p1, p2, p3, p4, p5) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3? integer # default -1
---@param p4? boolean # default true
---@return (Engine.Collider?)[] # copy
function Engine.Physics.OverlapSphere(p1, p2, p3, p4) end

---@param p1 Engine.Ray
---@param p2? number # default Infinity
---@param p3? integer # default -1
---@param p4? boolean # default true
---@return Engine.RayHit? # copy
function Engine.Physics.Raycast(p1, p2, p3, p4) end

---@param p1 Engine.Ray
---@param p2? number # default Infinity
---@param p3? integer # default -1
---@param p4? boolean # default true
---@return Engine.RayHit[] # copy
function Engine.Physics.RaycastAll(p1, p2, p3, p4) end

---@param p1 Engine.Ray
---@param p2 number
---@param p3? number # default Infinity
---@param p4? integer # default -1
---@param p5? boolean # default true
---@return Engine.RayHit? # copy
function Engine.Physics.SphereCast(p1, p2, p3, p4, p5) end

--- Eight bits a channel. Alpha8 reads as white with that alpha.
---@enum Engine.PixelFormat
Engine.PixelFormat = {
    Rgba32 = 0,
    Rgb24 = 1,
    Alpha8 = 2,
}

---@enum Engine.PointerButton
Engine.PointerButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

--- One press of a finger or a mouse button. The same object serves, updated, from its down event to its last one.
--- Positions are pixels from the bottom left of the screen.
---@class Engine.PointerEvent
---@field button Engine.PointerButton
---@field delta Engine.Vector2 # copy
---@field dragging boolean # read-only
---@field enterCamera Engine.Camera? # live
---@field enterObject Engine.SceneObject? # live read-only
---@field pointerId integer
---@field position Engine.Vector2 # copy
---@field pressCamera Engine.Camera? # live
---@field pressObject Engine.SceneObject? # live read-only
---@field pressPosition Engine.Vector2 # copy
---@overload fun(): Engine.PointerEvent?
Engine.PointerEvent = {}

---@return Engine.PointerEvent? # live
function Engine.PointerEvent.New() end

--- An outline for hit tests of a graphic's own. It takes no part in physics.
---@class Engine.PolygonCollider2D : Engine.Component
---@field points Engine.Vector2[] # copy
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
---@field eulerAngles Engine.Vector3 # copy read-only
---@field identity Engine.Quaternion # constant Engine.Quaternion(0, 0, 0, 1)
---@field w number
---@field x number
---@field y number
---@field z number
---@overload fun(p1?: number, p2?: number, p3?: number, p4?: number): Engine.Quaternion
Engine.Quaternion = {}

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@return number
function Engine.Quaternion.Angle(p1, p2) end

---@param p1 number
---@param p2 Engine.Vector3
---@return Engine.Quaternion # copy
function Engine.Quaternion.AngleAxis(p1, p2) end

---@param p1 number
---@param p2 number
---@param p3 number
---@return Engine.Quaternion # copy
---@overload fun(p1: Engine.Vector3): Engine.Quaternion
function Engine.Quaternion.Euler(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Quaternion # copy
function Engine.Quaternion.FromToRotation(p1, p2) end

---@param p1 Engine.Quaternion
---@return Engine.Quaternion # copy
function Engine.Quaternion.Inverse(p1) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion # copy
function Engine.Quaternion.Lerp(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2? Engine.Vector3 # default Engine.Vector3(0, 1, 0)
---@return Engine.Quaternion # copy
function Engine.Quaternion.LookRotation(p1, p2) end

---@param p1? number # default 0
---@param p2? number # default 0
---@param p3? number # default 0
---@param p4? number # default 1
---@return Engine.Quaternion # copy
function Engine.Quaternion.New(p1, p2, p3, p4) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion # copy
function Engine.Quaternion.RotateTowards(p1, p2, p3) end

---@param p1 Engine.Quaternion
---@param p2 Engine.Quaternion
---@param p3 number
---@return Engine.Quaternion # copy
function Engine.Quaternion.Slerp(p1, p2, p3) end

--- The client's one source of randomness, seeded from the clock until `Seed` is called. Main thread only.
--- A seed gives the same numbers on every processor.
---@class Engine.Random
---@field insideUnitSphere Engine.Vector3 # copy read-only
---@field value number # read-only
Engine.Random = {}

---@param p1 number
---@param p2 number
---@return number
function Engine.Random.Range(p1, p2) end

---@param p1 integer
function Engine.Random.Seed(p1) end

--- Shows any texture, a render texture included, without a sprite.
---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture? # live
---@field uvRect Engine.Rect # copy
Engine.RawImage = {}

---@class Engine.Ray
---@field direction Engine.Vector3 # copy read-only
---@field origin Engine.Vector3 # copy read-only
---@overload fun(p1: Engine.Vector3, p2: Engine.Vector3): Engine.Ray
Engine.Ray = {}

---@param p1 number
---@return Engine.Vector3 # copy
function Engine.Ray:GetPoint(p1) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Ray # copy
function Engine.Ray.New(p1, p2) end

---@class Engine.RayHit
---@field collider Engine.Collider? # live read-only
---@field distance number # read-only
---@field gameObject Engine.SceneObject? # live read-only
---@field normal Engine.Vector3 # copy read-only
---@field point Engine.Vector3 # copy read-only
---@field transform Engine.Transform? # live read-only
Engine.RayHit = {}

---@class Engine.RaycastResult
---@field camera Engine.Camera? # live read-only
---@field gameObject Engine.SceneObject? # live read-only
---@field graphic Engine.Graphic? # live read-only
Engine.RaycastResult = {}

--- `x` and `y` are the bottom left corner.
---@class Engine.Rect
---@field center Engine.Vector2 # copy read-only
---@field height number
---@field max Engine.Vector2 # copy read-only
---@field min Engine.Vector2 # copy read-only
---@field size Engine.Vector2 # copy read-only
---@field width number
---@field x number
---@field y number
---@overload fun(p1: number, p2: number, p3: number, p4: number): Engine.Rect
Engine.Rect = {}

---@param p1 Engine.Vector2
---@return boolean
function Engine.Rect:Contains(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 number
---@return Engine.Rect # copy
function Engine.Rect.New(p1, p2, p3, p4) end

--- The transform of a UI element: a rectangle that is anchored in its parent's. Every reading is up to date at once.
--- The setters raise an error, and change nothing, for a number that is not finite.
---@class Engine.RectTransform : Engine.Transform
---@field anchorMax Engine.Vector2 # copy
---@field anchorMin Engine.Vector2 # copy
---@field anchoredPosition Engine.Vector2 # copy
---@field offsetMax Engine.Vector2 # copy read-only
---@field offsetMin Engine.Vector2 # copy read-only
---@field pivot Engine.Vector2 # copy
---@field rect Engine.Rect # copy read-only
---@field sizeDelta Engine.Vector2 # copy
Engine.RectTransform = {}

---@return Engine.Vector3[] # copy
function Engine.RectTransform:GetWorldCorners() end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
function Engine.RectTransform:SetOffsets(p1, p2) end

---@param p1 integer
---@param p2 number
function Engine.RectTransform:SetSize(p1, p2) end

function Engine.RectTransform:Stretch() end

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
---@overload fun(p1: integer, p2: integer, p3?: integer, p4?: Engine.PixelFormat, p5?: integer): Engine.RenderTexture
Engine.RenderTexture = {}

---@param p1 Engine.Color
function Engine.RenderTexture:Clear(p1) end

---@param p1 integer
---@param p2 integer
---@param p3? integer # default 0
---@param p4? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@return Engine.RenderTexture # live
function Engine.RenderTexture.GetTemporary(p1, p2, p3, p4) end

---@param p1 integer
---@param p2 integer
---@param p3? integer # default 0
---@param p4? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@param p5? integer # default 1
---@return Engine.RenderTexture # live
function Engine.RenderTexture.New(p1, p2, p3, p4, p5) end

function Engine.RenderTexture:Release() end

---@param p1 Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(p1) end

--- Something in the scene that cameras draw while it is enabled, once for each of its materials.
--- A subclass that overrides OnEnable or OnDisable calls these.
---@class Engine.Renderer : Engine.Component
---@field bounds Engine.Bounds # copy read-only
---@field lightmapIndex integer
---@field lightmapScaleOffset Engine.Vector4 # copy
---@field material Engine.Material? # live
---@field materials (Engine.Material?)[] # copy
---@field sharedMaterial Engine.Material? # live
---@field sharedMaterials (Engine.Material?)[] # copy
---@field sortingOrder integer
Engine.Renderer = {}

--- The package's built-in resources, by their path under "Resources/", in any case and with or without the ending.
--- A missing one gives null; so does one that does not decode, which is logged. A null class stands for any.
---@class Engine.Resources
Engine.Resources = {}

---@param p1 string
---@param p2 table?
---@return Engine.Object? # live
function Engine.Resources.Load(p1, p2) end

---@param p1 string
---@param p2 table?
---@return Engine.AssetRequest? # live
function Engine.Resources.LoadAsync(p1, p2) end

---@return Engine.AssetRequest? # live
function Engine.Resources.UnloadUnusedAssets() end

--- Hands its object's pose to the simulation, which moves it in the fixed steps. Its shape is made of the solid
--- colliders on its object and below. Setting the transform teleports it.
---@class Engine.RigidBody : Engine.Component
---@field angularDrag number
---@field angularVelocity Engine.Vector3 # copy
---@field drag number
---@field freezeRotation boolean
---@field isKinematic boolean
---@field mass number
---@field useGravity boolean
---@field velocity Engine.Vector3 # copy
Engine.RigidBody = {}

---@param p1 Engine.Vector3
function Engine.RigidBody:AddForce(p1) end

---@param p1 Engine.Vector3
function Engine.RigidBody:AddImpulse(p1) end

--- Marks an object as a 2D body for code that looks for one. Nothing simulates it.
---@class Engine.RigidBody2D : Engine.Component
Engine.RigidBody2D = {}

---@class Engine.SceneManager
---@field activeSceneName string # read-only
Engine.SceneManager = {}

---@param p1 string
---@return boolean
function Engine.SceneManager.IsLoaded(p1) end

---@param p1 string
---@param p2? Engine.LoadSceneMode # default Engine.LoadSceneMode.Single
function Engine.SceneManager.LoadScene(p1, p2) end

---@param p1 string
---@param p2? Engine.LoadSceneMode # default Engine.LoadSceneMode.Single
---@return Engine.AssetRequest? # live
function Engine.SceneManager.LoadSceneAsync(p1, p2) end

---@param p1 string
---@return Engine.AssetRequest? # live
function Engine.SceneManager.UnloadSceneAsync(p1) end

--- A named node of the scene, or of a template, that carries components.
---
--- The searches take a component class or any interface that components implement. They go through the object itself
--- and then its descendants, depth first, and through each object's components in the order added.
---@class Engine.SceneObject : Engine.Object
---@field activeInHierarchy boolean # read-only
---@field activeSelf boolean # read-only
---@field gameObject Engine.SceneObject # live read-only
---@field layer integer
---@field tag string
---@field transform Engine.Transform # live read-only
---@overload fun(p1?: string, p2?: Engine.Transform?): Engine.SceneObject
Engine.SceneObject = {}

---@param p1 table
---@return Engine.Component # live
function Engine.SceneObject:AddComponent(p1) end

---@param p1 string
---@param p2 any
function Engine.SceneObject:BroadcastMessage(p1, p2) end

---@param p1 string
function Engine.SceneObject:CallLuaFunction(p1) end

---@param p1 string
---@return boolean
function Engine.SceneObject:CompareTag(p1) end

---@param p1 Engine.Primitive
---@return Engine.SceneObject # live
function Engine.SceneObject.CreatePrimitive(p1) end

---@param p1 string
---@return Engine.SceneObject? # live
function Engine.SceneObject.Find(p1) end

---@param p1 string
---@return (Engine.SceneObject?)[] # copy
function Engine.SceneObject.FindAllWithTag(p1) end

---@param p1 table
---@return Engine.Component? # live
function Engine.SceneObject:GetComponent(p1) end

---@param p1 table
---@param p2? boolean # default false
---@return Engine.Component? # live
function Engine.SceneObject:GetComponentInChildren(p1, p2) end

---@param p1 table
---@return Engine.Component? # live
function Engine.SceneObject:GetComponentInParent(p1) end

---@param p1 table
---@return (Engine.Component?)[] # copy
function Engine.SceneObject:GetComponents(p1) end

---@param p1 table
---@param p2? boolean # default false
---@return (Engine.Component?)[] # copy
function Engine.SceneObject:GetComponentsInChildren(p1, p2) end

---@param p1? string # default "New Object"
---@param p2? Engine.Transform? # default nil
---@return Engine.SceneObject # live
function Engine.SceneObject.New(p1, p2) end

---@param p1 string
---@param p2 any
function Engine.SceneObject:SendMessage(p1, p2) end

---@param p1 boolean
function Engine.SceneObject:SetActive(p1) end

--- The picture that the player sees, with or without a window. Its origin is the bottom left.
---@class Engine.Screen
---@field height integer # read-only
---@field width integer # read-only
Engine.Screen = {}

---@return Engine.Texture2D # live
function Engine.Screen.Capture() end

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
---@field decelerationRate number
---@field elasticity number
---@field horizontal boolean
---@field inertia boolean
---@field isDragging boolean # read-only
---@field movement Engine.ScrollMovement
---@field normalizedPosition Engine.Vector2 # copy
---@field onValueChanged Engine.NativeEvent # event
---@field velocity Engine.Vector2 # copy
---@field vertical boolean
---@field viewport Engine.RectTransform? # live
Engine.ScrollView = {}

function Engine.ScrollView:StopMovement() end

--- A GLSL program with its render state and its properties (docs/rendering.md). It is compiled when first needed.
---@class Engine.Shader : Engine.Object
---@field isSupported boolean # read-only
Engine.Shader = {}

---@param p1 string
---@return Engine.Shader? # live
function Engine.Shader.Find(p1) end

---@param p1 string
---@return integer
function Engine.Shader.PropertyToId(p1) end

---@param p1 string
---@param p2 number
function Engine.Shader.SetGlobalFloat(p1, p2) end

---@param p1 string
---@param p2 Engine.Texture?
function Engine.Shader.SetGlobalTexture(p1, p2) end

---@param p1 string
---@param p2 Engine.Vector4
function Engine.Shader.SetGlobalVector(p1, p2) end

--- Plays one clip at a time, without a controller.
---@class Engine.SimpleAnimation : Engine.AnimationPlayer
---@field clip Engine.AnimationClip? # live
---@field clips (Engine.AnimationClip?)[] # live view
---@field isPlaying boolean # read-only
---@field playAutomatically boolean
Engine.SimpleAnimation = {}

---@param p1 string?
---@return boolean
function Engine.SimpleAnimation:Play(p1) end

function Engine.SimpleAnimation:Stop() end

--- Draws a mesh whose vertices follow bones. A bone that is missing follows the renderer's own transform.
---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field bones (Engine.Transform?)[] # copy
---@field localBounds Engine.Bounds # copy read-only
---@field localBoundsOverride Engine.Bounds? # copy
---@field sharedMesh Engine.Mesh? # live
Engine.SkinnedMeshRenderer = {}

--- A value in a range. It stretches its fill, and moves its handle, across their parents by their anchors; a fill
--- that is a filled image gets the value as its amount instead.
---@class Engine.Slider : Engine.Control
---@field direction Engine.SliderDirection
---@field fillRect Engine.RectTransform? # live
---@field handleRect Engine.RectTransform? # live
---@field maxValue number
---@field minValue number
---@field normalizedValue number
---@field onValueChanged Engine.NativeEvent # event
---@field value number
---@field wholeNumbers boolean
Engine.Slider = {}

---@enum Engine.SliderDirection
Engine.SliderDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

--- Rounds corners: it cuts the path into short pieces and pulls each point towards its neighbours.
---@class Engine.SmoothingModifier : Engine.PathModifier
---@field iterations integer
---@field maxSegmentLength number
---@field strength number
---@field uniformLength boolean
Engine.SmoothingModifier = {}

--- The largest of the transform's scales applies.
---@class Engine.SphereCollider : Engine.Collider
---@field radius number
Engine.SphereCollider = {}

--- A rectangle of a texture.
---@class Engine.Sprite : Engine.Object
---@field border Engine.Vector4 # copy read-only
---@field pivot Engine.Vector2 # copy read-only
---@field pixelsPerUnit number # read-only
---@field rect Engine.Rect # copy read-only
---@field texture Engine.Texture? # live read-only
---@overload fun(p1: Engine.Texture): Engine.Sprite
---@overload fun(p1: Engine.Texture, p2: Engine.Rect, p3?: Engine.Vector2, p4?: number, p5?: Engine.Vector4): Engine.Sprite
Engine.Sprite = {}

---@param p1 Engine.Texture
---@return Engine.Sprite # live
---@overload fun(p1: Engine.Texture, p2: Engine.Rect, p3?: Engine.Vector2, p4?: number, p5?: Engine.Vector4): Engine.Sprite
function Engine.Sprite.New(p1) end

--- Shows UTF-8 text, with the markup of platform/fonts/rich_text.h. Its mesh has four vertices for each character.
--- A text is filled again, without any notice, whenever the texture of its font is rebuilt.
---@class Engine.Text : Engine.Graphic
---@field alignByGeometry boolean
---@field alignment Engine.Alignment
---@field font Engine.Font? # live
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field horizontalOverflow Engine.HorizontalOverflow
---@field lineSpacing number
---@field preferredHeight number # read-only
---@field preferredWidth number # read-only
---@field richText boolean
---@field text string
---@field verticalOverflow Engine.VerticalOverflow
Engine.Text = {}

--- The content of a file whose ending has no decoder.
---@class Engine.TextAsset : Engine.Object
---@field bytes string # read-only
---@field text string # read-only
Engine.TextAsset = {}

--- An image that a material can sample. Texture coordinate (0, 0) is its bottom left corner.
---@class Engine.Texture : Engine.Object
---@field filterMode Engine.FilterMode
---@field height integer # read-only
---@field width integer # read-only
---@field wrapMode Engine.TextureWrapMode
Engine.Texture = {}

--- A texture whose pixels are kept in memory. They need no GPU until the texture is drawn.
---@class Engine.Texture2D : Engine.Texture
---@field format Engine.PixelFormat # read-only
---@field isReadable boolean # read-only
---@field mipCount integer # read-only
---@field white Engine.Texture2D # live read-only
---@overload fun(p1: integer, p2: integer, p3?: Engine.PixelFormat, p4?: boolean): Engine.Texture2D
Engine.Texture2D = {}

---@param p1? boolean # default true
---@param p2? boolean # default false
function Engine.Texture2D:Apply(p1, p2) end

---@param p1? integer # default 75
---@return string
function Engine.Texture2D:EncodeToJpeg(p1) end

---@return string
function Engine.Texture2D:EncodeToPng() end

---@param p1 integer
---@param p2 integer
---@return Engine.Color # copy
function Engine.Texture2D:GetPixel(p1, p2) end

---@param p1 number
---@param p2 number
---@return Engine.Color # copy
function Engine.Texture2D:GetPixelBilinear(p1, p2) end

---@param p1? integer # default 0
---@return Engine.Color[] # copy
function Engine.Texture2D:GetPixels(p1) end

---@param p1 string
function Engine.Texture2D:LoadImage(p1) end

---@param p1 integer
---@param p2 integer
---@param p3? Engine.PixelFormat # default Engine.PixelFormat.Rgba32
---@param p4? boolean # default false
---@return Engine.Texture2D # live
function Engine.Texture2D.New(p1, p2, p3, p4) end

---@param p1 Engine.Rect
---@param p2? integer # default 0
---@param p3? integer # default 0
function Engine.Texture2D:ReadPixels(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 Engine.Color
function Engine.Texture2D:SetPixel(p1, p2, p3) end

---@param p1 Engine.Color[]
---@param p2? integer # default 0
function Engine.Texture2D:SetPixels(p1, p2) end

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

---@class Engine.Toggle : Engine.Control
---@field checkmark Engine.Graphic? # live
---@field group Engine.ToggleGroup? # live
---@field isOn boolean
---@field onValueChanged Engine.NativeEvent # event
Engine.Toggle = {}

--- Keeps at most one of its toggles on, while it is enabled.
---@class Engine.ToggleGroup : Engine.Component
---@field activeToggle Engine.Toggle? # live read-only
---@field allowSwitchOff boolean
Engine.ToggleGroup = {}

--- One finger in one frame. Positions are pixels from the bottom left of the screen.
---@class Engine.Touch
---@field deltaPosition Engine.Vector2 # copy read-only
---@field fingerId integer # read-only
---@field phase Engine.TouchPhase # read-only
---@field position Engine.Vector2 # copy read-only
Engine.Touch = {}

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
---@field lossyScale Engine.Vector3 # copy read-only
---@field parent Engine.Transform? # live
---@field position Engine.Vector3 # copy
---@field right Engine.Vector3 # copy read-only
---@field root Engine.Transform # live read-only
---@field rotation Engine.Quaternion # copy
---@field up Engine.Vector3 # copy read-only
Engine.Transform = {}

---@param p1 string
---@return Engine.Transform? # live
function Engine.Transform:Find(p1) end

---@param p1 integer
---@return Engine.Transform # live
function Engine.Transform:GetChild(p1) end

---@return integer
function Engine.Transform:GetSiblingIndex() end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:InverseTransformDirection(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:InverseTransformPoint(p1) end

---@param p1 Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(p1) end

---@param p1 Engine.Vector3
---@param p2? Engine.Vector3 # default Engine.Vector3(0, 1, 0)
function Engine.Transform:LookAt(p1, p2) end

---@param p1 Engine.Vector3
function Engine.Transform:Rotate(p1) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
function Engine.Transform:RotateAround(p1, p2, p3) end

function Engine.Transform:SetAsFirstSibling() end

function Engine.Transform:SetAsLastSibling() end

---@param p1 Engine.Transform?
---@param p2? boolean # default true
function Engine.Transform:SetParent(p1, p2) end

---@param p1 integer
function Engine.Transform:SetSiblingIndex(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:TransformDirection(p1) end

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Transform:TransformPoint(p1) end

---@param p1 Engine.Vector3
function Engine.Transform:Translate(p1) end

--- Carries a number from one value to another over time. It is stepped once a frame, after the routines, starting
--- with the frame after the one that made it. It runs whether or not anyone holds it. Main thread only.
---@class Engine.Tween
---@field isRunning boolean # read-only
Engine.Tween = {}

---@param p1? boolean # default false
function Engine.Tween:Kill(p1) end

---@param p1 Engine.Object
---@param p2? boolean # default false
---@return integer
function Engine.Tween.KillAllOf(p1, p2) end

---@param p1 function?
---@return Engine.Tween? # live
function Engine.Tween:OnComplete(p1) end

---@param p1 Engine.Ease
---@return Engine.Tween # live
function Engine.Tween:SetEase(p1) end

---@param p1 Engine.Object
---@return Engine.Tween # live
function Engine.Tween:SetTarget(p1) end

---@param p1 boolean
---@return Engine.Tween # live
function Engine.Tween:SetUnscaled(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 function?
---@return Engine.Tween? # live
function Engine.Tween.Start(p1, p2, p3, p4) end

--- On a canvas, in the plane of its rectangle.
---@class Engine.UiParticles : Engine.Graphic
Engine.UiParticles = {}

--- Slides the main texture of its object's renderer, in that renderer's own material.
---@class Engine.UvAnimation : Engine.EffectAnimation
---@field offset Engine.Vector2 # copy
Engine.UvAnimation = {}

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
---@field x number
---@field y number
---@field zero Engine.Vector2 # constant Engine.Vector2(0, 0)
---@overload fun(p1?: number, p2?: number): Engine.Vector2
Engine.Vector2 = {}

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return number
function Engine.Vector2.Angle(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return number
function Engine.Vector2.Distance(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@return number
function Engine.Vector2.Dot(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 number
---@return Engine.Vector2 # copy
function Engine.Vector2.Lerp(p1, p2, p3) end

---@param p1 Engine.Vector2
---@param p2 Engine.Vector2
---@param p3 number
---@return Engine.Vector2 # copy
function Engine.Vector2.MoveTowards(p1, p2, p3) end

---@param p1? number # default 0
---@param p2? number # default 0
---@return Engine.Vector2 # copy
function Engine.Vector2.New(p1, p2) end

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
---@field x number
---@field y number
---@field z number
---@field zero Engine.Vector3 # constant Engine.Vector3(0, 0, 0)
---@overload fun(p1?: number, p2?: number, p3?: number): Engine.Vector3
Engine.Vector3 = {}

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Engine.Vector3.Angle(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return Engine.Vector3 # copy
function Engine.Vector3.Cross(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Engine.Vector3.Distance(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Engine.Vector3.Dot(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@return Engine.Vector3 # copy
function Engine.Vector3.Lerp(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 number
---@return Engine.Vector3 # copy
function Engine.Vector3.MoveTowards(p1, p2, p3) end

---@param p1? number # default 0
---@param p2? number # default 0
---@param p3? number # default 0
---@return Engine.Vector3 # copy
function Engine.Vector3.New(p1, p2, p3) end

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
---@field w number
---@field x number
---@field y number
---@field z number
---@field zero Engine.Vector4 # constant Engine.Vector4(0, 0, 0, 0)
---@overload fun(p1?: number, p2?: number, p3?: number, p4?: number): Engine.Vector4
Engine.Vector4 = {}

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@return number
function Engine.Vector4.Angle(p1, p2) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@return number
function Engine.Vector4.Distance(p1, p2) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@return number
function Engine.Vector4.Dot(p1, p2) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@param p3 number
---@return Engine.Vector4 # copy
function Engine.Vector4.Lerp(p1, p2, p3) end

---@param p1 Engine.Vector4
---@param p2 Engine.Vector4
---@param p3 number
---@return Engine.Vector4 # copy
function Engine.Vector4.MoveTowards(p1, p2, p3) end

---@param p1? number # default 0
---@param p2? number # default 0
---@param p3? number # default 0
---@param p4? number # default 0
---@return Engine.Vector4 # copy
function Engine.Vector4.New(p1, p2, p3, p4) end

--- `Truncate` leaves out the lines that do not fit in the box, but never the first one.
---@enum Engine.VerticalOverflow
Engine.VerticalOverflow = {
    Truncate = 0,
    Overflow = 1,
}

--- A live list or map. Scripts index it like a table (lists from 1), and use `#`, `pairs` and `ipairs` on it.
---@class Engine.View
---@operator len: integer
Engine.View = {}

---@param p1 Engine.View
---@return any
function Engine.View.Contents(p1) end

--- The fields of a POST, in order. It travels as "multipart/form-data" once it has a byte field, else URL-encoded.
---@class Engine.WebForm
---@overload fun(): Engine.WebForm?
Engine.WebForm = {}

---@param p1 string
---@param p2 string
---@param p3 string?
---@param p4 string?
function Engine.WebForm:AddBinaryData(p1, p2, p3, p4) end

---@param p1 string
---@param p2 string
---@overload fun(self: Engine.WebForm, p1: string, p2: number)
function Engine.WebForm:AddField(p1, p2) end

---@return Engine.WebForm? # live
function Engine.WebForm.New() end

--- A request that runs in the background while the main thread polls it, or awaits it in a routine. It speaks http,
--- https, "file://PATH" and "jar:file://ARCHIVE!/ENTRY". Failures, a status of 400 and up among them, are never
--- thrown: they show in `ErrorText`. Dropping the request aborts it. Main thread only.
---@class Engine.WebRequest : Engine.AsyncOperation
---@field bytes string # read-only
---@field error string? # read-only
---@field responseCode integer # read-only
---@field text string # read-only
---@field url string # read-only
Engine.WebRequest = {}

--- Eight-direction search over a map of walkable cells, which never cuts corners. It is greedy (the distance to the
--- goal counts double), so its routes are quickly found but not always the shortest.
---@class Framework.AStarPathFinder
---@field dx integer[] # live view
---@field dy integer[] # live view
---@overload fun(): Framework.AStarPathFinder?
Framework.AStarPathFinder = {}

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@param p5 Framework.AStarPathResult
---@param p6? integer # default 0
---@return boolean
function Framework.AStarPathFinder:Find(p1, p2, p3, p4, p5, p6) end

---@return Framework.AStarPathFinder? # live
function Framework.AStarPathFinder.New() end

---@param p1 any
function Framework.AStarPathFinder:SetMapData(p1) end

---@class Framework.AStarPathPoint
---@field gridX integer
---@field gridY integer
---@overload fun(): Framework.AStarPathPoint?
Framework.AStarPathPoint = {}

---@return Framework.AStarPathPoint? # live
function Framework.AStarPathPoint.New() end

function Framework.AStarPathPoint:Reset() end

--- A route in walking order: the first step first, the goal last, and the start left out.
---@class Framework.AStarPathResult
---@field Length integer # read-only
---@overload fun(): Framework.AStarPathResult?
Framework.AStarPathResult = {}

---@param p1 Framework.AStarPathPoint
function Framework.AStarPathResult:Add(p1) end

function Framework.AStarPathResult:Clear() end

---@param p1 integer
---@return Framework.AStarPathPoint? # live
function Framework.AStarPathResult:GetPathPoint(p1) end

---@return Engine.View? # live view
function Framework.AStarPathResult:GetPoints() end

---@return Framework.AStarPathResult? # live
function Framework.AStarPathResult.New() end

function Framework.AStarPathResult:Reverse() end

--- Relays the events named "OnAnimationEvent" of its own object.
---@class Framework.AnimationEventListener : Engine.Component
Framework.AnimationEventListener = {}

---@param p1 function?
---@param p2 table?
function Framework.AnimationEventListener:AddListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.AnimationEventListener # live
function Framework.AnimationEventListener.Get(p1) end

function Framework.AnimationEventListener:RemoveListener() end

--- Relays those of every animated object that is at or below it on its first frame.
---@class Framework.AnimationEventListenerIncludingChildren : Engine.Component
Framework.AnimationEventListenerIncludingChildren = {}

---@param p1 function?
---@param p2 table?
function Framework.AnimationEventListenerIncludingChildren:AddListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.AnimationEventListenerIncludingChildren # live
function Framework.AnimationEventListenerIncludingChildren.Get(p1) end

function Framework.AnimationEventListenerIncludingChildren:RemoveListener() end

--- Relays the events named "OnAnimatorStateEvent".
---@class Framework.AnimatorStateEventListener : Engine.Component
Framework.AnimatorStateEventListener = {}

---@param p1 function?
---@param p2 table?
function Framework.AnimatorStateEventListener:AddListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.AnimatorStateEventListener # live
function Framework.AnimatorStateEventListener.Get(p1) end

function Framework.AnimatorStateEventListener:RemoveListener() end

---@param p1 function?
function Framework.AnimatorStateEventListener:WaitForEndOfFrame(p1) end

---@param p1 function?
---@return function?
function Framework.AnimatorStateEventListener:WaitForEndOfFrameCO(p1) end

--- Holds the main manifest. The manifest speaks in file names; the lists given here are without the bundle extension,
--- as the resource cache's keys are.
---@class Framework.AssetBundleDependency
---@field Exists boolean # read-only
---@field Instance Framework.AssetBundleDependency # live read-only
---@field MainManifest Engine.AssetBundleManifest? # live read-only
---@field useBundleReference boolean
---@overload fun(): Framework.AssetBundleDependency?
Framework.AssetBundleDependency = {}

---@param p1 string
---@return string[]? # copy
function Framework.AssetBundleDependency:GetAllDependencies(p1) end

---@param p1 string
---@return string
function Framework.AssetBundleDependency:GetAssetBundleHash(p1) end

---@param p1 string
---@return boolean
---@return Engine.Hash128 # out copy
function Framework.AssetBundleDependency:GetAssetBundleHash128(p1) end

---@param p1 string
---@return string
function Framework.AssetBundleDependency:GetAssetBundleNameByAssetPath(p1) end

---@param p1 string
---@return string[]? # copy
function Framework.AssetBundleDependency:GetDirectDependencies(p1) end

---@param p1 string
---@return integer
function Framework.AssetBundleDependency:GetReferencedCount(p1) end

function Framework.AssetBundleDependency:InitBundleReferencedCount() end

---@param p1 Framework.Resource
---@param p2? boolean # default false
function Framework.AssetBundleDependency:InitMainManifest(p1, p2) end

---@return boolean
function Framework.AssetBundleDependency:IsUseBundleReference() end

---@return Framework.AssetBundleDependency? # live
function Framework.AssetBundleDependency.New() end

---@param p1 boolean
function Framework.AssetBundleDependency:SwitchBundleReference(p1) end

--- The manager of music and sound effects on the start-up object. A sound's name is its resource path after "audio/".
---@class Framework.AudioMgr : Engine.Component
---@field AUDIO_PATH string # constant "audio/"
---@field BGM string? # read-only
---@field BgVolume number
---@field DEFAULT_BG_VOLUME number
---@field DEFAULT_EFFECT_VOLUME number
---@field EffectVolume number
---@field Exists boolean # read-only
---@field Instance Framework.AudioMgr? # live read-only
---@field IsBgmMute boolean
---@field IsEffectMute boolean
---@field LOW_BG_VOLUME number
Framework.AudioMgr = {}

---@param p1 string
function Framework.AudioMgr:CacheAudio(p1) end

function Framework.AudioMgr:PauseEffect() end

---@param p1 string?
function Framework.AudioMgr:PlayBgm(p1) end

---@param p1 string
---@param p2? function? # default nil
---@param p3? table? # default nil
---@overload fun(self: Framework.AudioMgr)
function Framework.AudioMgr:PlayEffect(p1, p2, p3) end

function Framework.AudioMgr:StopBgm() end

---@param p1 string
function Framework.AudioMgr:StopEffect(p1) end

---@param p1 string
function Framework.AudioMgr:UncacheAudio(p1) end

--- Destroys its object, as SceneObjectUtil::Destroy does, `duration` seconds of game time after its start.
---@class Framework.AutoDestroyDuration : Engine.Component
---@field Duration number
Framework.AutoDestroyDuration = {}

---@param p1 Engine.SceneObject
---@return Framework.AutoDestroyDuration? # live
function Framework.AutoDestroyDuration.Get(p1) end

---@class Framework.ButtonAdapter : Engine.Component
---@field btn Engine.Button? # live read-only
Framework.ButtonAdapter = {}

---@param p1 function?
---@param p2 table?
function Framework.ButtonAdapter:AddClickListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.ButtonAdapter? # live
function Framework.ButtonAdapter.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.ButtonAdapter? # live
function Framework.ButtonAdapter.GetFrom(p1, p2) end

function Framework.ButtonAdapter:RemoveClickListener() end

---@param p1 number
function Framework.ButtonAdapter:SetClickInterval(p1) end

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

---@param p1 any
---@param p2 string?
function Framework.CLogger.ForceLog(p1, p2) end

function Framework.CLogger.Init() end

---@param p1 any
---@param p2 string?
function Framework.CLogger.Log(p1, p2) end

---@param p1 any
function Framework.CLogger.LogError(p1) end

---@param p1 any
function Framework.CLogger.LogException(p1) end

---@param p1 any
function Framework.CLogger.LogResource(p1) end

---@param p1 string
function Framework.CLogger.LogTimeStamp(p1) end

---@param p1 any
function Framework.CLogger.LogWarn(p1) end

---@return Framework.CLogger # copy
function Framework.CLogger.New() end

function Framework.CLogger.SendGeneralLogToWeb() end

function Framework.CLogger.SendHotUpdateLogToWeb() end

function Framework.CLogger.SendResourceLogToWeb() end

function Framework.CLogger.SendTimeLogToWeb() end

---@param p1 string?
function Framework.CLogger.SetWebLogUrl(p1) end

--- For a world that is rolled round a line parallel to x, the pivot: "above" the focus is away from that line.
---@class Framework.CameraCurveFollow : Framework.CameraFollowBase
Framework.CameraCurveFollow = {}

---@param p1 Engine.SceneObject
---@return Framework.CameraCurveFollow? # live
function Framework.CameraCurveFollow.Get(p1) end

---@param p1 number
---@param p2 number
function Framework.CameraCurveFollow:SetPivot(p1, p2) end

---@class Framework.CameraFollowArg : Cameras.FollowArg
---@overload fun(): Framework.CameraFollowArg?
Framework.CameraFollowArg = {}

---@return Framework.CameraFollowArg? # live
function Framework.CameraFollowArg.New() end

--- Can follow a transform by itself, and gives its field of view, even 0, to the cameras that were below it when it
--- woke.
---@class Framework.CameraFollowBase : Cameras.FollowCamera
---@field SmoothLag number
Framework.CameraFollowBase = {}

function Framework.CameraFollowBase:ClearAutoFocusTransform() end

---@param p1 Engine.Transform
function Framework.CameraFollowBase:SetAutoFocusTransfrom(p1) end

--- At yaw 0 the camera is on the -z side of the focus.
---@class Framework.CameraMmoFollow : Framework.CameraFollowBase
Framework.CameraMmoFollow = {}

---@param p1 Engine.SceneObject
---@return Framework.CameraMmoFollow? # live
function Framework.CameraMmoFollow.Get(p1) end

--- Keeps its done flag until the next shake, so that its camera's pass, once a shake has ended, runs every frame.
---@class Framework.CameraShake : Cameras.Shaker
---@overload fun(): Framework.CameraShake?
Framework.CameraShake = {}

---@return Framework.CameraShake? # live
function Framework.CameraShake.New() end

---@class Framework.ColorUtil
Framework.ColorUtil = {}

---@param p1 string
---@return Engine.Color # copy
function Framework.ColorUtil.ParseColor(p1) end

---@param p1 Engine.Image
---@param p2 string
function Framework.ColorUtil.SetImageColor(p1, p2) end

---@class Framework.ContentSizeImmediate : Engine.Component
Framework.ContentSizeImmediate = {}

---@param p1 Engine.SceneObject
---@return Framework.ContentSizeImmediate? # live
function Framework.ContentSizeImmediate.Get(p1) end

---@return Engine.Vector2 # copy
function Framework.ContentSizeImmediate:GetPreferredSize() end

--- Finds routes between scenes that are joined by one-way teleports.
---@class Framework.CrossScenePathFinder
---@overload fun(): Framework.CrossScenePathFinder?
Framework.CrossScenePathFinder = {}

---@param p1 integer
---@param p2 integer
---@param p3 Framework.CrossScenePathResult
---@return boolean
function Framework.CrossScenePathFinder:Find(p1, p2, p3) end

---@return Framework.CrossScenePathFinder? # live
function Framework.CrossScenePathFinder.New() end

---@param p1 integer
---@param p2 integer
---@param p3 integer
function Framework.CrossScenePathFinder:SetConnection(p1, p2, p3) end

--- The teleports of a route, the last one first.
---@class Framework.CrossScenePathResult
---@field Length integer # read-only
---@overload fun(): Framework.CrossScenePathResult?
Framework.CrossScenePathResult = {}

function Framework.CrossScenePathResult:Clear() end

---@param p1 integer
---@return integer
function Framework.CrossScenePathResult:GetTeleport(p1) end

---@return Engine.View? # live view
function Framework.CrossScenePathResult:GetTeleports() end

---@return Framework.CrossScenePathResult? # live
function Framework.CrossScenePathResult.New() end

--- Checks and masks player-written text. Keywords must be in lower case, half-width and simplified.
---@class Framework.DirtyWordFilter
---@field ReplacementChar string
---@field SplitStr string
---@overload fun(): Framework.DirtyWordFilter?
Framework.DirtyWordFilter = {}

---@param p1 string
function Framework.DirtyWordFilter:AddContent(p1) end

---@param p1 Engine.TextAsset
function Framework.DirtyWordFilter:AddContentTextAsset(p1) end

---@param p1? string # default ""
function Framework.DirtyWordFilter:AddKey(p1) end

---@param p1 string
function Framework.DirtyWordFilter.AddT2SChinese(p1) end

---@param p1 Engine.TextAsset
function Framework.DirtyWordFilter.AddT2SChineseTextAsset(p1) end

---@param p1 string
---@return boolean
---@return string # out
function Framework.DirtyWordFilter:CheckWithoutFilter(p1) end

---@param p1? string # default ""
---@return boolean
---@return string? # out
function Framework.DirtyWordFilter:Filter(p1) end

---@return Framework.DirtyWordFilter? # live
function Framework.DirtyWordFilter.New() end

--- Fills UI images with pictures from the resource cache: one texture and one sprite for each path, shared by all the
--- images that show it. Main thread only.
---@class Framework.DynImageCache
---@field Exists boolean # read-only
---@field Instance Framework.DynImageCache # live read-only
---@overload fun(): Framework.DynImageCache?
Framework.DynImageCache = {}

---@param p1 Engine.Image
function Framework.DynImageCache:ClearImage(p1) end

---@return Framework.DynImageCache? # live
function Framework.DynImageCache.New() end

function Framework.DynImageCache:ReleaseAllUnused() end

---@param p1 Engine.Image
---@param p2? string # default ""
---@param p3? function? # default nil
function Framework.DynImageCache:SetImage(p1, p2, p3) end

---@enum Framework.EGameConfigUrlType
Framework.EGameConfigUrlType = {
    Dev = 0,
    DisTest = 1,
    Dis = 2,
    DevTest = 3,
    PreRelease = 4,
    DevExperience = 5,
}

--- One log file, which any thread may use. Each entry is flushed as it is written. A line for which the disk has no
--- room is dropped; other failures are raised as FileError.
---@class Framework.FileLogRecorder
---@field LogFilePath string # read-only
---@field supportMTR boolean
---@overload fun(p1: string): Framework.FileLogRecorder?
Framework.FileLogRecorder = {}

---@return string
function Framework.FileLogRecorder:GetContent() end

---@param p1 any
function Framework.FileLogRecorder:Log(p1) end

---@param p1 any
function Framework.FileLogRecorder:LogError(p1) end

---@param p1 any
function Framework.FileLogRecorder:LogWarn(p1) end

---@param p1 string
---@return Framework.FileLogRecorder? # live
function Framework.FileLogRecorder.New(p1) end

--- Where content lies, and the file operations that the scripts get. File errors reach the caller. Main thread only.
---@class Framework.FileUtils
---@field ASSET_BUNDLE_EXTENSION string # constant ".data"
---@field AssetRootInBundle string # constant "assets/gameassets/"
---@field BindingScripts string # constant "luascripts/binding"
---@field BootstrapScripts string # constant "luascripts/bootstrap"
---@field DirectRootPath string # constant "Assets/GameAssets/"
---@field DirectStreamingAssetPath string # constant "Assets/StreamingAssets/"
---@field Exists boolean # read-only
---@field Extension_Animator string[] # constant {".controller"}
---@field Extension_Material string[] # constant {".mat"}
---@field Extension_SceneObject string[] # constant {".fbx", ".prefab"}
---@field Extension_SpineSkeletonData string # constant "_skeletondata.asset"
---@field Extension_Text string[] # constant {".txt", ".xml"}
---@field Extension_Texture string[] # constant {".jpg", ".png", ".tga", ".exr"}
---@field FILE_SYMBOL string
---@field Instance Framework.FileUtils # live read-only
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
---@overload fun(): Framework.FileUtils?
Framework.FileUtils = {}

---@param p1 string
function Framework.FileUtils:CheckDirExists(p1) end

---@param p1 string
function Framework.FileUtils:CheckDirExistsForFile(p1) end

---@param p1 string
---@param p2 string
function Framework.FileUtils:CopyDirectory(p1, p2) end

---@param p1 string
function Framework.FileUtils:DeleteDir(p1) end

---@param p1 string
function Framework.FileUtils:DeleteDirectory(p1) end

---@param p1 string
function Framework.FileUtils:DeleteFile(p1) end

---@param p1 string
---@param p2 Framework.ResourceType
---@return string
function Framework.FileUtils:FullPathForFile(p1, p2) end

---@param p1 string
---@return string
function Framework.FileUtils:GetAssetNameInBundle(p1) end

---@param p1 string
---@return table?
function Framework.FileUtils:GetAssetTypeByExtension(p1) end

---@param p1 string
---@return string
function Framework.FileUtils:GetFileExtention(p1) end

---@param p1 string
---@return integer
function Framework.FileUtils:GetFileLength(p1) end

function Framework.FileUtils:Init() end

---@param p1 string
---@return boolean
function Framework.FileUtils:IsLocalNew(p1) end

---@return boolean
function Framework.FileUtils:NeedDiffCPU32_64() end

---@return Framework.FileUtils? # live
function Framework.FileUtils.New() end

---@param p1 string
function Framework.FileUtils:SetLocalNew(p1) end

---@param p1 string
function Framework.FileUtils:SetRemoteResRootPath(p1) end

---@param p1 string
---@return string
function Framework.FileUtils:UnifyPath(p1) end

---@param p1 string
---@param p2 string
---@param p3? boolean # default false
function Framework.FileUtils:WriteFile(p1, p2, p3) end

---@class Framework.FogSetter
Framework.FogSetter = {}

---@param p1 integer
---@param p2 string?
---@param p3 number
---@param p4 number
function Framework.FogSetter.SetFog(p1, p2, p3, p4) end

--- The game's constants, from a text of "key=value;" pairs. Every instance sees the client's one table.
---@class Framework.GameConstParser
---@field gameConfigUrlType Framework.EGameConfigUrlType
---@overload fun(): Framework.GameConstParser
Framework.GameConstParser = {}

---@return Framework.GameConstParser # copy
function Framework.GameConstParser.New() end

---@param p1? string # default ""
function Framework.GameConstParser:Parse(p1) end

---@return string
function Framework.GameConstParser:ToString() end

--- Comparisons, angles, and conversions between the world, the screen and the UI. Coordinates come and go as separate
--- numbers where scripts call often, so that a call makes no vector. A null UI camera stands for an overlay canvas.
---@class Framework.GeometryUtil
Framework.GeometryUtil = {}

---@param p1 number
---@param p2 number
---@return number
function Framework.GeometryUtil.AddAngle(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return number
function Framework.GeometryUtil.CalculateAngleOfXAxis(p1, p2) end

---@param p1 Engine.Vector2
---@param p2 integer
---@param p3 number
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.ChangeVector2(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 integer
---@param p3 number
---@return Engine.Vector3 # copy
function Framework.GeometryUtil.ChangeVector3(p1, p2, p3) end

---@param p1 Engine.RectTransform
---@return number
function Framework.GeometryUtil.GetHeight(p1) end

---@param p1 Engine.RectTransform
---@param p2 integer
---@return number
---@overload fun(p1: Engine.RectTransform): Engine.Vector2
function Framework.GeometryUtil.GetSize(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param p3 Engine.Vector3
---@return Engine.Vector3 # copy
---@overload fun(p1: Engine.Vector3[]): Engine.Vector3
function Framework.GeometryUtil.GetSurfaceNormalVec(p1, p2, p3) end

---@param p1 number
---@param p2 Engine.Camera
---@return number
function Framework.GeometryUtil.GetViewHeight(p1, p2) end

---@param p1 number
---@param p2 Engine.Camera
---@return number
function Framework.GeometryUtil.GetViewWith(p1, p2) end

---@param p1 Engine.RectTransform
---@return number
function Framework.GeometryUtil.GetWidth(p1) end

---@param p1 number
---@param p2 number
---@return boolean
function Framework.GeometryUtil.IsFloatEqual(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@return boolean
function Framework.GeometryUtil.IsPosEqual(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 Engine.Canvas
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.LocalToCanvasPos(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 Engine.Canvas
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.LocalToScreenPos(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 Engine.Canvas
---@param p3 Engine.RectTransform
---@param p4 Engine.Camera?
---@return boolean
function Framework.GeometryUtil.RectContainsScreenPoint(p1, p2, p3, p4) end

---@param p1 Engine.RectTransform
---@param p2 number
---@param p3 number
---@param p4 Engine.Camera?
---@return boolean
---@return number # out
---@return number # out
function Framework.GeometryUtil.ScreenPointToLocalPointInRectangle(p1, p2, p3, p4) end

---@param p1 Engine.RectTransform
---@param p2 number
---@param p3 number
---@param p4 Engine.Camera?
---@return boolean
---@return number # out
---@return number # out
---@return number # out
function Framework.GeometryUtil.ScreenPointToWorldPointInRectangle(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 Engine.Camera
---@param p4 number
---@param p5 number
---@param p6 number
---@return Engine.Vector3 # copy
function Framework.GeometryUtil.ScreenTo3DWorldPoint(p1, p2, p3, p4, p5, p6) end

---@param p1 number
---@param p2 number
---@param p3 Engine.RectTransform
---@param p4 Engine.Camera?
---@return Engine.Vector2 # copy
function Framework.GeometryUtil.ScreenToLocalPos(p1, p2, p3, p4) end

---@param p1 Engine.Camera
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
---@return number # out
---@return number # out
function Framework.GeometryUtil.ScreenToWorldPoint(p1, p2, p3, p4) end

---@param p1 Engine.RectTransform
---@param p2 number
function Framework.GeometryUtil.SetAnchorPosX(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 number
function Framework.GeometryUtil.SetAnchorPosY(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 number
function Framework.GeometryUtil.SetHeight(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 integer
---@param p3 number
function Framework.GeometryUtil.SetSize(p1, p2, p3) end

---@param p1 Engine.RectTransform
---@param p2 number
function Framework.GeometryUtil.SetWidth(p1, p2) end

---@param p1 number
---@param p2 number
---@return number
function Framework.GeometryUtil.SubstractAngle(p1, p2) end

---@param p1 Engine.Camera
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
---@return number # out
---@return number # out
function Framework.GeometryUtil.ViewportToWorldPoint(p1, p2, p3, p4) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4 Engine.Camera
---@param p5 Engine.RectTransform
---@param p6 Engine.Camera?
---@param p7 number
---@param p8 number
---@param p9 number
---@return boolean
---@return number # out
---@return number # out
---@return number # out
function Framework.GeometryUtil.WorldTo2DCameraPoint(p1, p2, p3, p4, p5, p6, p7, p8, p9) end

---@param p1 Engine.Camera
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
---@return number # out
---@return number # out
function Framework.GeometryUtil.WorldToScreenPoint(p1, p2, p3, p4) end

---@param p1 Engine.Camera
---@param p2 number
---@param p3 number
---@param p4 number
---@return number
---@return number # out
---@return number # out
function Framework.GeometryUtil.WorldToViewportPoint(p1, p2, p3, p4) end

--- Small requests for the scripts and the logger. It sits on the start-up object.
---@class Framework.HttpConnnection : Engine.Component
---@field Exists boolean # read-only
---@field Instance Framework.HttpConnnection? # live read-only
Framework.HttpConnnection = {}

---@param p1 string
---@param p2 Engine.WebForm?
---@param p3 function?
---@param p4 number
function Framework.HttpConnnection:RequestWithForm(p1, p2, p3, p4) end

--- For large backgrounds. Its wrap mode goes to the texture, and so to every image that shows the same path.
---@class Framework.ImageBigBG : Engine.Component
---@field bgUrl string?
---@field image Engine.Image? # live read-only
Framework.ImageBigBG = {}

function Framework.ImageBigBG:ClearImage() end

---@param p1 Engine.SceneObject
---@return Framework.ImageBigBG # live
function Framework.ImageBigBG.Get(p1) end

---@param p1 Engine.SceneObject?
---@param p2 string
---@return Framework.ImageBigBG? # live
function Framework.ImageBigBG.GetFrom(p1, p2) end

---@param p1? string # default ""
---@param p2? function? # default nil
---@param p3? table? # default nil
function Framework.ImageBigBG:SetImage(p1, p2, p3) end

---@param p1 Engine.TextureWrapMode
function Framework.ImageBigBG:SetWrapMode(p1) end

---@class Framework.ImageDynIcon : Engine.Component
---@field bgUrl string?
---@field image Engine.Image? # live read-only
Framework.ImageDynIcon = {}

function Framework.ImageDynIcon:ClearImage() end

---@param p1 Engine.SceneObject
---@return Framework.ImageDynIcon # live
function Framework.ImageDynIcon.Get(p1) end

---@param p1 Engine.SceneObject?
---@param p2 string
---@return Framework.ImageDynIcon? # live
function Framework.ImageDynIcon.GetFrom(p1, p2) end

---@param p1? string # default ""
---@param p2? function? # default nil
---@param p3? table? # default nil
function Framework.ImageDynIcon:SetImage(p1, p2, p3) end

--- An image that is hit only inside the PolygonCollider2D on its object.
---@class Framework.ImagePolygon : Engine.Image
Framework.ImagePolygon = {}

---@param p1 Engine.SceneObject
---@return Framework.ImagePolygon? # live
function Framework.ImagePolygon.Get(p1) end

---@param p1 Engine.Vector2
---@param p2 Engine.Camera?
---@return boolean
function Framework.ImagePolygon:IsRaycastLocationValid(p1, p2) end

---@class Framework.InputFieldAdapter : Engine.Component
---@field input Engine.InputField? # live read-only
Framework.InputFieldAdapter = {}

---@param p1 function?
---@param p2 table?
function Framework.InputFieldAdapter:AddOnEndEdit(p1, p2) end

---@param p1 function?
---@param p2 table?
function Framework.InputFieldAdapter:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.InputFieldAdapter? # live
function Framework.InputFieldAdapter.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.InputFieldAdapter? # live
function Framework.InputFieldAdapter.GetFrom(p1, p2) end

---@return string
function Framework.InputFieldAdapter:GetText() end

function Framework.InputFieldAdapter:RemoveOnEndEdit() end

function Framework.InputFieldAdapter:RemoveOnValueChanged() end

---@param p1 integer
function Framework.InputFieldAdapter:SetCharacterLimit(p1) end

---@param p1 string
function Framework.InputFieldAdapter:SetText(p1) end

---@class Framework.LayerUtil
Framework.LayerUtil = {}

---@param p1 string[]
---@return integer
---@overload fun(p1: integer[]): integer
function Framework.LayerUtil.GetLayerMask(p1) end

---@param p1 integer[]
---@return integer
function Framework.LayerUtil.GetLayerMaskUnion(p1) end

---@param p1 string
---@return integer
function Framework.LayerUtil.NameToLayer(p1) end

--- The gateway to the stored preferences. It has no state: every instance sees the same store.
---@class Framework.LocalStorage
---@field Exists boolean # read-only
---@field Instance Framework.LocalStorage # live read-only
---@overload fun(): Framework.LocalStorage?
Framework.LocalStorage = {}

function Framework.LocalStorage:DeleteAllLocalData() end

---@param p1 string
function Framework.LocalStorage:DeleteKey(p1) end

---@param p1 string
---@param p2? number # default 0
---@return number
function Framework.LocalStorage:GetFloat(p1, p2) end

---@param p1 string
---@param p2? integer # default 0
---@return integer
function Framework.LocalStorage:GetInt(p1, p2) end

---@param p1 string
---@param p2? string # default ""
---@return string
function Framework.LocalStorage:GetString(p1, p2) end

---@param p1 string
---@return boolean
function Framework.LocalStorage:HasKey(p1) end

---@return Framework.LocalStorage? # live
function Framework.LocalStorage.New() end

function Framework.LocalStorage:Save() end

---@param p1 string
---@param p2 number
function Framework.LocalStorage:SetFloat(p1, p2) end

---@param p1 string
---@param p2 integer
function Framework.LocalStorage:SetInt(p1, p2) end

---@param p1 string
---@param p2 string
function Framework.LocalStorage:SetString(p1, p2) end

--- Hosts several script tables on one scene object and calls them in the order added. Their functions are taken
--- once, so a frame costs no look-up and no allocation. A class has "__cname", "New" and perhaps "super".
---@class Framework.LuaComponentContainer : Engine.Component
---@field IsAwakeInvoked boolean
---@field compNames string[] # live view
Framework.LuaComponentContainer = {}

---@param p1 Engine.SceneObject
---@param p2 table?
---@return table?
function Framework.LuaComponentContainer.Add(p1, p2) end

---@param p1 string
---@param p2 table?
---@return Framework.LuaComponentEntry? # live
function Framework.LuaComponentContainer:AddEntry(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.LuaComponentContainer # live
---@overload fun(p1: Engine.SceneObject, p2: table?): table?
function Framework.LuaComponentContainer.Get(p1) end

---@param p1 table?
---@return table?
function Framework.LuaComponentContainer:GetLuaComponent(p1) end

---@param p1 table?
---@return string?
function Framework.LuaComponentContainer:GetLuaComponentName(p1) end

---@param p1 Engine.SceneObject
---@param p2 table?
function Framework.LuaComponentContainer.Remove(p1, p2) end

---@param p1 string
function Framework.LuaComponentContainer:RemoveEntry(p1) end

--- One hosted table. It is emptied when the table is removed.
---@class Framework.LuaComponentEntry
Framework.LuaComponentEntry = {}

--- A set of walkable cells, without bounds. Its file is little-endian: float width, float height, int32 count, and
--- that many pairs of int16 x and y.
---@class Framework.MapData
---@field gridHeight number
---@field gridWidth number
---@overload fun(): Framework.MapData?
Framework.MapData = {}

function Framework.MapData:Clear() end

---@param p1 string
function Framework.MapData:Decode(p1) end

---@return string
function Framework.MapData:Encode() end

---@param p1 integer
---@param p2 integer
---@return boolean
function Framework.MapData:IsWalkable(p1, p2) end

---@param p1 string
---@param p2 function?
---@param p3 table?
function Framework.MapData:Load(p1, p2, p3) end

---@return Framework.MapData? # live
function Framework.MapData.New() end

---@param p1 integer
---@param p2 integer
function Framework.MapData:SetWalkable(p1, p2) end

--- Calls static Java methods that take one text, and passes the Java side's messages on to a script function.
--- A missing class or method, or an error on the Java side, is raised.
---@class Framework.NativeMgr : Engine.Component
---@field Exists boolean # read-only
---@field Instance Framework.NativeMgr? # live read-only
Framework.NativeMgr = {}

---@param p1 string
---@param p2 string
---@param p3 string
function Framework.NativeMgr:CallStatic(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@return boolean
function Framework.NativeMgr:CallStaticBool(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4 boolean
---@return boolean
function Framework.NativeMgr:CallStaticBoolDefault(p1, p2, p3, p4) end

---@param p1 string
---@param p2 string
---@param p3 string
---@return number
function Framework.NativeMgr:CallStaticFloat(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4 number
---@return number
function Framework.NativeMgr:CallStaticFloatDefault(p1, p2, p3, p4) end

---@param p1 string
---@param p2 string
---@param p3 string
---@return integer
function Framework.NativeMgr:CallStaticInt(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4 integer
---@return integer
function Framework.NativeMgr:CallStaticIntDefault(p1, p2, p3, p4) end

---@param p1 string
---@param p2 string
---@param p3 string
---@return integer
function Framework.NativeMgr:CallStaticLong(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4 integer
---@return integer
function Framework.NativeMgr:CallStaticLongDefault(p1, p2, p3, p4) end

---@param p1 string
---@param p2 string
---@param p3 string
---@return string
function Framework.NativeMgr:CallStaticString(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4? string # default ""
---@return string
function Framework.NativeMgr:CallStaticStringDefault(p1, p2, p3, p4) end

---@param p1 string
---@return boolean
---@return integer # out
---@return integer # out
---@return integer # out
function Framework.NativeMgr.GetDiskFreeSpaceEx(p1) end

---@param p1 string
function Framework.NativeMgr:HandleNative(p1) end

---@param p1 function?
---@param p2 table?
function Framework.NativeMgr:SetCallback(p1, p2) end

--- The platforms' names, as they appear in folder names. Main thread only.
---@class Framework.OSDef
---@field Android string # constant "Android"
---@field IOS string # constant "iOS"
---@field Mac string # constant "Mac"
---@field RunOS string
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
---@field Exists boolean # read-only
---@field Instance Framework.OuterAudioMgr? # live read-only
---@field IsMute boolean
Framework.OuterAudioMgr = {}

---@param p1 string?
---@param p2? function? # default nil
---@param p3? table? # default nil
function Framework.OuterAudioMgr:Play(p1, p2, p3) end

function Framework.OuterAudioMgr:StartLoad() end

function Framework.OuterAudioMgr:Stop() end

--- A UI element that shows live 3D objects. While it is on it holds a rig, which draws only while the photo is enabled.
---@class Framework.PhotoBase : Engine.Component
---@field IsOn boolean # read-only
---@field producer Framework.PhotoProducer? # live read-only
Framework.PhotoBase = {}

---@param p1 Engine.SceneObject?
---@return Framework.PhotoBase? # live
function Framework.PhotoBase.Add(p1) end

---@param p1 boolean
function Framework.PhotoBase:EnableClick(p1) end

function Framework.PhotoBase:RemoveAllTargets() end

---@param p1 number
---@param p2 number
---@param p3 number
function Framework.PhotoBase:SetCameraPosition(p1, p2, p3) end

---@param p1 number
---@param p2 number
---@param p3 number
function Framework.PhotoBase:SetCameraRotation(p1, p2, p3) end

---@param p1 Engine.SceneObject
---@param p2 boolean
function Framework.PhotoBase:ShowTarget(p1, p2) end

function Framework.PhotoBase:TurnOff() end

---@overload fun(self: Framework.PhotoBase, p1: number, p2: number)
function Framework.PhotoBase:TurnOn() end

--- An off-screen rig: a container for objects, and a camera that draws them into a texture. It is kept across scenes.
---@class Framework.PhotoProducer
---@field producerContainer Engine.SceneObject? # live read-only
---@field renderTexture Engine.RenderTexture? # live read-only
---@field rtCamera Engine.Camera? # live read-only
---@field targetContainer Engine.SceneObject? # live read-only
Framework.PhotoProducer = {}

function Framework.PhotoProducer:Dispose() end

--- Makes rigs, and keeps idle ones by their size in pixels. Its settings count for the rigs made afterwards.
---@class Framework.PhotoProducerCache
---@field Exists boolean # read-only
---@field Instance Framework.PhotoProducerCache # live read-only
Framework.PhotoProducerCache = {}

---@param p1 number
---@param p2 number
---@return Framework.PhotoProducer? # live
function Framework.PhotoProducerCache:Fetch(p1, p2) end

---@return integer
function Framework.PhotoProducerCache:GetCullingLayer() end

---@return Engine.Material? # live
function Framework.PhotoProducerCache:GetPhotoMaterial() end

---@param p1 Framework.PhotoProducer?
function Framework.PhotoProducerCache:Return(p1) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
function Framework.PhotoProducerCache:SetCapacity(p1, p2, p3) end

---@param p1 integer
function Framework.PhotoProducerCache:SetCullingLayer(p1) end

---@param p1 Engine.Material?
function Framework.PhotoProducerCache:SetPhotoMaterial(p1) end

---@param p1 integer
function Framework.PhotoProducerCache:SetRenderTextureDepth(p1) end

---@param p1 Engine.PixelFormat
function Framework.PhotoProducerCache:SetRenderTextureFormat(p1) end

--- A bundle or a single file, as the resource cache shares it among all who ask for its path. Main thread only.
---
--- The reference count is apart from ownership: it only tells the cache's sweep when to call Destroy. The cache holds
--- one, as do each loader that has the resource, each bundle that depends on it and each user who keeps it.
---@class Framework.Resource
---@field AssetObject Engine.Object? # live read-only
---@field DirectObject Engine.Object? # live read-only
---@field ErrorText string?
---@field IsDestroy boolean # read-only
---@field IsDone boolean
---@field IsSuccess boolean # read-only
---@field MAX_TRY_COUNT integer # constant 3
---@field NeedPreLoad boolean
---@field RefCount integer # read-only
---@field ResPath string
---@field ResType Framework.ResourceType
---@field TryLoadCount integer
---@field assetBundle Engine.AssetBundle? # live read-only
---@field bytesUnloaded boolean # read-only
---@overload fun(): Framework.Resource?
Framework.Resource = {}

function Framework.Resource:Destroy() end

---@return (Engine.Object?)[]? # copy
function Framework.Resource:GetAllAssets() end

---@param p1 string?
---@param p2 table?
---@return Engine.Object? # live
function Framework.Resource:GetAsset(p1, p2) end

---@param p1 string?
---@param p2 table?
---@param p3 function?
function Framework.Resource:GetAssetAsync(p1, p2, p3) end

---@return string?
function Framework.Resource:GetBytes() end

---@return (Framework.Resource?)[] # copy
---@overload fun(self: Framework.Resource, p1: string): Framework.Resource?
function Framework.Resource:GetDependencies() end

---@return Engine.Object? # live
function Framework.Resource:GetMainAsset() end

---@return string?
function Framework.Resource:GetText() end

---@return Framework.Resource? # live
function Framework.Resource.New() end

---@param p1 function?
function Framework.Resource:PreloadAssetBundleAsset(p1) end

function Framework.Resource:Release() end

function Framework.Resource:Retain() end

---@param p1 Engine.AssetBundle?
function Framework.Resource:SetAssetBundle(p1) end

---@param p1 Engine.Object?
function Framework.Resource:SetAudioClip(p1) end

---@param p1 string?
function Framework.Resource:SetBytes(p1) end

---@param p1? (Framework.Resource?)[] # default {}
function Framework.Resource:SetDependencies(p1) end

---@param p1 Engine.Object?
function Framework.Resource:SetDirectAsset(p1) end

---@param p1 string?
function Framework.Resource:SetText(p1) end

---@param p1 Engine.Object?
function Framework.Resource:SetTexture(p1) end

---@param p1 Engine.WebRequest
function Framework.Resource:SetWWWAsset(p1) end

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
---@field Exists boolean # read-only
---@field Instance Framework.ResourceCache # live read-only
---@field isLuaBundle boolean
---@field resLoadMode Framework.ResourceLoadMode # read-only
---@overload fun(): Framework.ResourceCache?
Framework.ResourceCache = {}

---@param p1 string
---@param p2 Engine.AssetBundle
function Framework.ResourceCache:AddLuaBundle(p1, p2) end

---@param p1 Framework.Resource
---@overload fun(self: Framework.ResourceCache, p1: string)
function Framework.ResourceCache:DestroyResource(p1) end

function Framework.ResourceCache:DestroyUnusedResources() end

---@param p1 string?
function Framework.ResourceCache:Dump(p1) end

---@param p1? string # default ""
function Framework.ResourceCache:DumpWithPattern(p1) end

---@param p1 boolean
function Framework.ResourceCache:EnableCoraxCachingCompression(p1) end

---@param p1 Framework.Resource
---@param p2 function?
---@param p3 string?
---@param p4 table?
function Framework.ResourceCache:GetAssetAsync(p1, p2, p3, p4) end

---@param p1 string?
---@param p2 function?
---@param p3 table?
---@param p4? Framework.ResourceType # default Framework.ResourceType.ASSET_BUNDLE
---@param p5? boolean # default false
---@return Framework.Resource? # live
---@overload fun(self: Framework.ResourceCache, p1: string?, p2: function?, p3: Framework.ResourceType, p4?: boolean): Framework.Resource?
function Framework.ResourceCache:GetResource(p1, p2, p3, p4, p5) end

---@param p1 string
---@return Framework.Resource? # live
function Framework.ResourceCache:GetResourceNoLoadIfNotExists(p1) end

---@param p1 Engine.SceneObject
---@param p2 Framework.ResourceLoadMode
---@param p3 boolean
function Framework.ResourceCache:Init(p1, p2, p3) end

---@param p1 string
---@param p2 function?
---@param p3 table?
function Framework.ResourceCache:LoadMainManifest(p1, p2, p3) end

---@return Framework.ResourceCache? # live
function Framework.ResourceCache.New() end

---@param p1 Framework.Resource
---@param p2 boolean
function Framework.ResourceCache:OnResourceDone(p1, p2) end

---@param p1 string
---@param p2 function?
---@param p3 table?
function Framework.ResourceCache:RemoveListener(p1, p2, p3) end

---@enum Framework.ResourceLoadMode
Framework.ResourceLoadMode = {
    Direct = 0,
    AssetBundle = 1,
    RemoteAssetBundle = 2,
}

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

--- Everyday work on the scene hierarchy. "Recursively" includes inactive descendants.
---@class Framework.SceneObjectUtil
Framework.SceneObjectUtil = {}

---@param p1 Engine.SceneObject
---@param p2 Engine.SceneObject
---@param p3 string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddChildToParent(p1, p2, p3) end

---@param p1 Engine.SceneObject?
---@param p2 table
---@return Engine.Component? # live
function Framework.SceneObjectUtil.AddComponentOnce(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddNewChildToParent(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 Engine.SceneObject
---@param p3 string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.AddTemplateChildToParent(p1, p2, p3) end

---@param p1 Engine.SceneObject
---@param p2? boolean # default false
function Framework.SceneObjectUtil.ClearAllTween(p1, p2) end

---@param p1 Engine.SceneObject
function Framework.SceneObjectUtil.ClearChildren(p1) end

---@param p1 Engine.SceneObject
---@param p2 string?
---@return Engine.SceneObject # live
function Framework.SceneObjectUtil.Clone(p1, p2) end

---@param p1 Engine.Object?
function Framework.SceneObjectUtil.Destroy(p1) end

---@param p1 Engine.SceneObject?
---@param p2 string
---@return Engine.SceneObject? # live
function Framework.SceneObjectUtil.FindChild(p1, p2) end

---@param p1 Engine.SceneObject?
---@param p2 string
---@return Engine.SceneObject? # live
function Framework.SceneObjectUtil.FindOffspring(p1, p2) end

---@param p1 Engine.SceneObject?
---@param p2 table
---@param p3 string
---@return Engine.Component? # live
function Framework.SceneObjectUtil.FindOffspringComponent(p1, p2, p3) end

---@param p1 Engine.SceneObject
---@return (Engine.SceneObject?)[] # copy
function Framework.SceneObjectUtil.GetChildren(p1) end

---@param p1 Engine.SceneObject
function Framework.SceneObjectUtil.Reset(p1) end

---@param p1 Engine.SceneObject?
---@param p2 integer
function Framework.SceneObjectUtil.SetLayerRecursively(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 Engine.Color
function Framework.SceneObjectUtil.SetRendererMaterialColor(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 string
function Framework.SceneObjectUtil.SetTagRecursively(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 boolean
function Framework.SceneObjectUtil.SetVisible(p1, p2) end

--- One scene object under a list's content, reused for one item after another.
---@class Framework.ScrollCell
---@field cellIndex integer # read-only
---@field prevIndex integer # read-only
---@field rectTransform Engine.RectTransform? # live read-only
local Framework_ScrollCell = {}

--- Also the axis along which a list scrolls.
---@enum Framework.ScrollDir
Framework.ScrollDir = {
    Horizontal = 0,
    Vertical = 1,
}

---@class Framework.ScrollRectAdapter : Engine.Component
---@field scrollRect Engine.ScrollView? # live read-only
Framework.ScrollRectAdapter = {}

---@param p1 function?
---@param p2 table?
function Framework.ScrollRectAdapter:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.ScrollRectAdapter? # live
function Framework.ScrollRectAdapter.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.ScrollRectAdapter? # live
function Framework.ScrollRectAdapter.GetFrom(p1, p2) end

function Framework.ScrollRectAdapter:RemoveOnValueChanged() end

--- A grid of equal items, of any length, with cells only for what is in view. Cells wait in a queue to be filled, and
--- a frame works on that queue for 10 ms at most.
---@class Framework.ScrollRectLoop : Engine.Component
---@field BeginDragCallback function?
---@field CellSizeAndSpace Engine.Vector2 # copy read-only
---@field CurrPage integer # read-only
---@field DefaultScrollPosition Engine.Vector2 # constant Engine.Vector2(0, 1)
---@field Direction Framework.ScrollDir # read-only
---@field EndDragCallback function?
---@field FirstVisualCellIndex integer # read-only
---@field HasInit boolean # read-only
---@field HorizontalScrollPixel number
---@field NormalizedScrollPos Engine.Vector2 # copy
---@field RankCellNum Engine.Vector2 # copy read-only
---@field RenderCells Engine.View? # live view read-only
---@field TotalCellNum integer
---@field TotalPage integer # read-only
---@field VerticalScrollPixel number
---@field enableSeparateFrameUpdate boolean
Framework.ScrollRectLoop = {}

function Framework.ScrollRectLoop:Clear() end

function Framework.ScrollRectLoop:ClearCells() end

---@param p1 Engine.SceneObject
---@return Framework.ScrollRectLoop? # live
function Framework.ScrollRectLoop.Get(p1) end

---@param p1 Framework.ScrollDir
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 function?
---@param p5 function?
---@overload fun(self: Framework.ScrollRectLoop, p1: Framework.ScrollDir, p2: number, p3: number, p4: number, p5: number, p6: function?, p7: table?, p8: function?, p9: table?)
function Framework.ScrollRectLoop:Init(p1, p2, p3, p4, p5) end

---@param p1 Framework.ScrollDir
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 integer
---@param p5 function?
---@param p6 function?
---@overload fun(self: Framework.ScrollRectLoop, p1: Framework.ScrollDir, p2: number, p3: number, p4: number, p5: number, p6: integer, p7: function?, p8: table?, p9: function?, p10: table?)
function Framework.ScrollRectLoop:InitFix(p1, p2, p3, p4, p5, p6) end

---@param p1 integer
---@return boolean
function Framework.ScrollRectLoop:IsVisual(p1) end

---@param p1 Engine.PointerEvent
function Framework.ScrollRectLoop:OnBeginDrag(p1) end

---@param p1 Engine.PointerEvent
function Framework.ScrollRectLoop:OnEndDrag(p1) end

---@param p1? Engine.Vector2 # default Engine.Vector2(0, 0)
function Framework.ScrollRectLoop:OnScrollRectValueChange(p1) end

function Framework.ScrollRectLoop:RemoveUpdateDelegate() end

---@param p1 integer
---@param p2 boolean
function Framework.ScrollRectLoop:SelectCell(p1, p2) end

---@param p1 integer
function Framework.ScrollRectLoop:UpdateCell(p1) end

---@param p1 boolean
function Framework.ScrollRectLoop:UpdateCells(p1) end

function Framework.ScrollRectLoop:UpdateVisualCells() end

---@param p1 Framework.ScrollDir
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
---@param p4 integer
function Framework.ScrollRectLoop:_InitFix(p1, p2, p3, p4) end

--- Shaders by name; what it holds is never swept.
---@class Framework.ShaderCache
Framework.ShaderCache = {}

---@param p1 Engine.Shader?
function Framework.ShaderCache.AddShader(p1) end

---@param p1 string
---@return Engine.Shader? # live
function Framework.ShaderCache.Find(p1) end

---@enum Framework.ShakeMode
Framework.ShakeMode = {
    Sphere = 0,
    Horizonal = 1,
    Vertical = 2,
    Screen = 3,
}

---@class Framework.SliderAdapter : Engine.Component
---@field slider Engine.Slider? # live read-only
Framework.SliderAdapter = {}

---@param p1 function?
---@param p2 table?
function Framework.SliderAdapter:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.SliderAdapter? # live
function Framework.SliderAdapter.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.SliderAdapter? # live
function Framework.SliderAdapter.GetFrom(p1, p2) end

---@return number
function Framework.SliderAdapter:GetValue() end

function Framework.SliderAdapter:RemoveOnValueChanged() end

---@param p1 number
---@return number
function Framework.SliderAdapter:SetValue(p1) end

--- Takes pictures at the end of the current frame. Each request's listener gets a new Rgb24 texture to keep.
---@class Framework.SnapshotTaker : Engine.Component
---@field Exists boolean # read-only
---@field Instance Framework.SnapshotTaker? # live read-only
Framework.SnapshotTaker = {}

---@param p1 Engine.Camera
---@param p2 Engine.Rect
---@param p3 function?
---@param p4? table? # default nil
function Framework.SnapshotTaker:CaptureCamera(p1, p2, p3, p4) end

---@param p1 function?
---@param p2? table? # default nil
function Framework.SnapshotTaker:TakeSnapshot(p1, p2) end

--- What the scripts see of networking: one connection for each socket type (see SocketType), made on first use, and
--- one handler for all their messages. Main thread only.
---
--- For a type without a connection the members do nothing, or answer false, 0, `DisConnect` or an empty text.
--- After `Dispose` those that need the connections raise an error.
---@class Framework.SocketMgr : Engine.Component
---@field Exists boolean # read-only
---@field Instance Framework.SocketMgr? # live read-only
---@field MaxUnsentBytes integer
---@field MaxWaitingBytes integer
---@field Throughput integer
---@field bStop boolean
Framework.SocketMgr = {}

---@param p1 string
---@param p2 integer
---@param p3 integer
---@return boolean
function Framework.SocketMgr:BeginConnect(p1, p2, p3) end

---@param p1 integer
function Framework.SocketMgr:DisConnect(p1) end

function Framework.SocketMgr:Dispose() end

---@param p1 integer
---@param p2 integer
---@return integer
function Framework.SocketMgr.GetOpCode(p1, p2) end

---@param p1 integer
---@return integer
function Framework.SocketMgr:GetSocketVersion(p1) end

---@param p1 integer
---@return string
function Framework.SocketMgr:GetStat(p1) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@return number
function Framework.SocketMgr:GetStatValue(p1, p2, p3) end

---@param p1 integer
---@return Framework.SocketStatus
function Framework.SocketMgr:GetStatus(p1) end

---@param p1 integer
---@param p2 integer
function Framework.SocketMgr:IgnoreLog(p1, p2) end

---@param p1 integer
---@param p2 function?
---@param p3? table? # default nil
function Framework.SocketMgr:Init(p1, p2, p3) end

---@param p1 integer
---@return boolean
function Framework.SocketMgr:IsConnected(p1) end

---@param p1 integer
---@param p2 integer
---@return boolean
function Framework.SocketMgr:NeedLog(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@param p5 integer
function Framework.SocketMgr:NoDelay(p1, p2, p3, p4, p5) end

---@param p1 integer
function Framework.SocketMgr:ResetSeqNo(p1) end

---@param p1 integer
function Framework.SocketMgr:ResetUpTag(p1) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
function Framework.SocketMgr:SendEmptyMsg(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
---@param p3 string
---@param p4 integer
function Framework.SocketMgr:SendProtoMsg(p1, p2, p3, p4) end

---@param p1 integer
---@param p2 integer
---@param p3 string
---@param p4 integer
function Framework.SocketMgr:SendSysMsg(p1, p2, p3, p4) end

---@param p1 integer
---@param p2 function?
---@param p3? table? # default nil
function Framework.SocketMgr:SetConnectCallback(p1, p2, p3) end

---@param p1 integer
---@param p2 function?
---@param p3? table? # default nil
function Framework.SocketMgr:SetDisConnectCallback(p1, p2, p3) end

---@param p1 integer
---@param p2 integer
function Framework.SocketMgr:SetMinRto(p1, p2) end

---@param p1 integer
---@param p2 integer
function Framework.SocketMgr:SetMtu(p1, p2) end

---@param p1 integer
---@param p2 integer
function Framework.SocketMgr:SetSeqNoCursur(p1, p2) end

---@param p1 integer
---@param p2 integer
function Framework.SocketMgr:SetTimeout(p1, p2) end

---@param p1 integer
---@param p2 integer
---@param p3 integer
function Framework.SocketMgr:SetWndSize(p1, p2, p3) end

---@enum Framework.SocketStatus
Framework.SocketStatus = {
    DisConnect = 0,
    Connecting = 1,
    Connected = 2,
}

--- Work on the pixels of readable textures. A bad size or position raises before anything is changed.
---@class Framework.TextureUtil
Framework.TextureUtil = {}

---@param p1 string
---@param p2 integer
---@param p3 integer
---@return Engine.Texture2D? # live
function Framework.TextureUtil.ConvertBase64ToTexture(p1, p2, p3) end

---@param p1 Engine.Texture2D
---@param p2 Engine.Texture2D
---@param p3 integer
---@param p4 integer
function Framework.TextureUtil.DrawTexture(p1, p2, p3, p4) end

---@param p1 Engine.Texture2D
---@param p2 string
---@param p3? boolean # default true
function Framework.TextureUtil.SaveTextureToPath(p1, p2, p3) end

---@param p1 Engine.Texture2D
---@param p2 integer
---@param p3 integer
---@return Engine.Texture2D # live
function Framework.TextureUtil.ScaleTexture(p1, p2, p3) end

---@class Framework.ToggleAdapter : Engine.Component
---@field isOn boolean
---@field toggle Engine.Toggle? # live read-only
Framework.ToggleAdapter = {}

---@param p1 function?
---@param p2 table?
function Framework.ToggleAdapter:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.ToggleAdapter? # live
function Framework.ToggleAdapter.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.ToggleAdapter? # live
function Framework.ToggleAdapter.GetFrom(p1, p2) end

function Framework.ToggleAdapter:RemoveOnValueChanged() end

--- This frame's presses and releases, as far as they are meant for the scene rather than for the UI.
---@class Framework.TouchUtil
Framework.TouchUtil = {}

---@return boolean
function Framework.TouchUtil.IsTouchDownInScene() end

---@return boolean
function Framework.TouchUtil.IsTouchUpInScene() end

---@class Framework.TransformUtil
Framework.TransformUtil = {}

---@param p1 Engine.RectTransform
---@return number
---@return number # out
function Framework.TransformUtil.GetAnchoredPos(p1) end

---@param p1 Engine.Transform
---@return number
---@return number # out
---@return number # out
function Framework.TransformUtil.GetForward(p1) end

---@param p1 Engine.Transform
---@return number
---@return number # out
---@return number # out
function Framework.TransformUtil.GetLocalPos(p1) end

---@param p1 Engine.Transform
---@return number
---@return number # out
---@return number # out
function Framework.TransformUtil.GetLocalRotation(p1) end

---@param p1 Engine.Transform
---@return number
---@return number # out
---@return number # out
function Framework.TransformUtil.GetLocalScale(p1) end

---@param p1 Engine.Transform
---@return number
---@return number # out
---@return number # out
function Framework.TransformUtil.GetPos(p1) end

---@param p1 Engine.RectTransform
---@param p2 number
---@param p3 number
function Framework.TransformUtil.SetAnchorMax(p1, p2, p3) end

---@param p1 Engine.RectTransform
---@param p2 number
---@param p3 number
function Framework.TransformUtil.SetAnchorMin(p1, p2, p3) end

---@param p1 Engine.RectTransform
---@param p2 number
---@param p3 number
function Framework.TransformUtil.SetAnchoredPos(p1, p2, p3) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
function Framework.TransformUtil.SetForward(p1, p2, p3, p4) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
function Framework.TransformUtil.SetLocalPos(p1, p2, p3, p4) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
function Framework.TransformUtil.SetLocalRotation(p1, p2, p3, p4) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
function Framework.TransformUtil.SetLocalScale(p1, p2, p3, p4) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
function Framework.TransformUtil.SetPos(p1, p2, p3, p4) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
---@overload fun(p1: Engine.Transform, p2: number, p3: number, p4: number, p5: number)
function Framework.TransformUtil.SetRotation(p1, p2, p3, p4) end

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

function Framework.TreeLoop:ClearCells() end

---@param p1 integer
---@param p2 boolean
---@param p3? number # default 0.5
---@param p4? function? # default nil
function Framework.TreeLoop:Expand(p1, p2, p3, p4) end

---@param p1 boolean
---@param p2 integer[]
---@overload fun(self: Framework.TreeLoop, p1: integer[])
function Framework.TreeLoop:ExpandOnly(p1, p2) end

---@param p1 integer
---@param p2? number # default 0.5
---@param p3? function? # default nil
function Framework.TreeLoop:ExpandReverse(p1, p2, p3) end

---@param p1 Engine.SceneObject
---@return Framework.TreeLoop? # live
function Framework.TreeLoop.Get(p1) end

---@param p1 integer
---@return Engine.RectTransform? # live
---@overload fun(self: Framework.TreeLoop, p1: integer, p2: integer): Engine.RectTransform?
function Framework.TreeLoop:GetRenderCellRect(p1) end

---@param p1 Framework.ScrollDir
---@param p2 function?
---@param p3 table?
---@param p4 function?
---@param p5 table?
---@overload fun(self: Framework.TreeLoop, p1: Framework.ScrollDir, p2: (Framework.TreeRootInfo?)[], p3: function?, p4: function?)
function Framework.TreeLoop:Init(p1, p2, p3, p4, p5) end

---@param p1? Engine.Vector2 # default Engine.Vector2(0, 0)
function Framework.TreeLoop:OnScrollRectValueChange(p1) end

---@param p1 integer
---@param p2 integer
---@param p3 boolean
function Framework.TreeLoop:SelectCell(p1, p2, p3) end

---@param p1 integer
---@param p2 boolean
---@param p3? number # default 0.5
---@param p4? function? # default nil
function Framework.TreeLoop:Shrink(p1, p2, p3, p4) end

---@param p1 boolean
---@param p2 boolean
function Framework.TreeLoop:UpdateCells(p1, p2) end

---@param p1 (Framework.TreeRootInfo?)[]
---@overload fun(self: Framework.TreeLoop, p1: (table?)[])
function Framework.TreeLoop:UpdateTreeInfoList(p1) end

---@class Framework.TreeNodeInfo
---@field index integer # read-only
---@field length integer # read-only
---@field rootIndex integer # read-only
---@field rootType integer # read-only
---@field type integer # read-only
---@overload fun(p1: integer, p2: integer, p3: integer, p4: integer, p5: integer): Framework.TreeNodeInfo?
Framework.TreeNodeInfo = {}

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@param p5 integer
---@return Framework.TreeNodeInfo? # live
function Framework.TreeNodeInfo.New(p1, p2, p3, p4, p5) end

--- A root and its children, which are all alike and stand in lines.
---@class Framework.TreeRootInfo : Framework.TreeNodeInfo
---@field ChildMaskRatio number
---@overload fun(p1: integer, p2: integer, p3: integer, p4: integer, p5: integer, p6: integer, p7: integer, p8: boolean): Framework.TreeRootInfo?
Framework.TreeRootInfo = {}

---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@param p5 integer
---@param p6 integer
---@param p7 integer
---@param p8 boolean
---@return Framework.TreeRootInfo? # live
function Framework.TreeRootInfo.New(p1, p2, p3, p4, p5, p6, p7, p8) end

--- What a template tells the scripts about an element.
---@class Framework.TriggerParam : Engine.Component
---@field numberParam number
---@field stringParam string
Framework.TriggerParam = {}

---@param p1 Engine.SceneObject
---@return Framework.TriggerParam? # live
function Framework.TriggerParam.Get(p1) end

--- While the interval after a click lasts, downs and ups are held back too.
---@class Framework.UIClickTrigger : Engine.Component
Framework.UIClickTrigger = {}

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIClickTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIClickTrigger:AddClickDownListener(p1, p2) end

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIClickTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIClickTrigger:AddClickListener(p1, p2) end

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIClickTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIClickTrigger:AddClickUpListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UIClickTrigger? # live
function Framework.UIClickTrigger.Get(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerClick(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerDown(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIClickTrigger:OnPointerUp(p1) end

function Framework.UIClickTrigger:RemoveClickDownListener() end

function Framework.UIClickTrigger:RemoveClickListener() end

function Framework.UIClickTrigger:RemoveClickUpListener() end

---@param p1 number
function Framework.UIClickTrigger:SetClickInterval(p1) end

---@class Framework.UIDragTrigger : Engine.Component
Framework.UIDragTrigger = {}

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIDragTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIDragTrigger:AddBeginDragListener(p1, p2) end

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIDragTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIDragTrigger:AddDragListener(p1, p2) end

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UIDragTrigger, p1: function?, p2: table?, p3: any)
function Framework.UIDragTrigger:AddEndDragListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UIDragTrigger? # live
function Framework.UIDragTrigger.Get(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIDragTrigger:OnBeginDrag(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIDragTrigger:OnDrag(p1) end

---@param p1 Engine.PointerEvent
function Framework.UIDragTrigger:OnEndDrag(p1) end

function Framework.UIDragTrigger:RemoveBeginDragListener() end

function Framework.UIDragTrigger:RemoveDragListener() end

function Framework.UIDragTrigger:RemoveEndDragListener() end

--- Reports releases.
---@class Framework.UIGlobalTouchTrigger : Engine.Component
---@field uiCamera Engine.Camera? # live
---@field uiCanvas Engine.Canvas? # live
Framework.UIGlobalTouchTrigger = {}

---@param p1 function?
---@overload fun(self: Framework.UIGlobalTouchTrigger, p1: function?, p2: table?)
function Framework.UIGlobalTouchTrigger:AddGlobalListener(p1) end

---@param p1 function?
---@overload fun(self: Framework.UIGlobalTouchTrigger, p1: function?, p2: table?)
function Framework.UIGlobalTouchTrigger:AddIgnoreTargetListener(p1) end

---@param p1 Engine.SceneObject
---@return Framework.UIGlobalTouchTrigger? # live
function Framework.UIGlobalTouchTrigger.Get(p1) end

function Framework.UIGlobalTouchTrigger:RemoveGlobalListener() end

function Framework.UIGlobalTouchTrigger:RemoveIgnoreTargetListener() end

--- Colours each glyph of a text from its top to its bottom. New colours show at the next rebuild.
---@class Framework.UIGradient : Engine.Component
---@field BottomColor Engine.Color # copy
---@field TopColor Engine.Color # copy
Framework.UIGradient = {}

---@param p1 Engine.SceneObject
---@return Framework.UIGradient? # live
---@overload fun(p1: Engine.Graphic): Framework.UIGradient?
function Framework.UIGradient.Get(p1) end

---@param p1 Engine.Color
---@param p2 Engine.Color
function Framework.UIGradient:SetColor(p1, p2) end

--- Grays the graphics of its object or of its whole tree: texts by their colours, all else by a material.
---@class Framework.UIGray : Engine.Component
Framework.UIGray = {}

---@param p1 number
---@param p2 boolean
---@param p3? string[] # default {}
---@overload fun(self: Framework.UIGray, p1: boolean, p2?: string[])
function Framework.UIGray:ApplyGray(p1, p2, p3) end

---@param p1 boolean
---@param p2? string[] # default {}
function Framework.UIGray:ClearGray(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UIGray? # live
---@overload fun(p1: Engine.Graphic): Framework.UIGray?
function Framework.UIGray.Get(p1) end

---@param p1 boolean
---@param p2 boolean
---@param p3? number # default 0.2
---@param p4? string[] # default {}
function Framework.UIGray:SetGray(p1, p2, p3, p4) end

---@param p1 boolean
---@param p2 number
function Framework.UIGray:SetGrayWithMaterial(p1, p2) end

---@param p1 Framework.Resource
function Framework.UIGray.SetupMaterial(p1) end

---@class Framework.UILongPressTrigger : Engine.Component
Framework.UILongPressTrigger = {}

---@param p1 function?
---@param p2 any
---@overload fun(self: Framework.UILongPressTrigger, p1: function?, p2: table?, p3: any)
function Framework.UILongPressTrigger:AddLongPressListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UILongPressTrigger? # live
function Framework.UILongPressTrigger.Get(p1) end

---@param p1 Engine.PointerEvent
function Framework.UILongPressTrigger:OnPointerDown(p1) end

---@param p1 Engine.PointerEvent
function Framework.UILongPressTrigger:OnPointerUp(p1) end

function Framework.UILongPressTrigger:RemoveLongPressListener() end

---@param p1 number[]
function Framework.UILongPressTrigger:SetTriggerTime(p1) end

--- A bar made of a child "BarMask", which is resized over its child "BarImage", and an optional label "BarText".
---@class Framework.UIMaskProgressBar : Engine.Component
Framework.UIMaskProgressBar = {}

---@param p1 Engine.SceneObject
---@return Framework.UIMaskProgressBar? # live
function Framework.UIMaskProgressBar.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.UIMaskProgressBar? # live
function Framework.UIMaskProgressBar.GetFrom(p1, p2) end

---@return number
function Framework.UIMaskProgressBar:GetPercent() end

---@param p1 number
function Framework.UIMaskProgressBar:SetCurProgress(p1) end

---@param p1 string
function Framework.UIMaskProgressBar:SetTextPrefix(p1) end

---@param p1 number
function Framework.UIMaskProgressBar:SetTotalProgress(p1) end

--- Draws a simple or sliced image from the art for its left half, its lower half or its lower-left quarter.
---@class Framework.UIMirror : Engine.Component
---@field mirrorType Framework.UIMirror.MirrorType
---@field rectTransform Engine.RectTransform # live read-only
Framework.UIMirror = {}

---@param p1 Engine.SceneObject
---@return Framework.UIMirror? # live
function Framework.UIMirror.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.UIMirror? # live
function Framework.UIMirror.GetFrom(p1, p2) end

function Framework.UIMirror:SetNativeSize() end

---@enum Framework.UIMirror.MirrorType
Framework.UIMirror.MirrorType = {
    Horizontal = 0,
    Vertical = 1,
    Quarter = 2,
}

--- Shows sprites one after another on the image of its object, at most one a frame.
---@class Framework.UISpriteAnimation : Engine.Component
---@field autoPlay boolean
---@field fps integer
---@field isLoop boolean
---@field spriteList (Engine.Sprite?)[] # live view
Framework.UISpriteAnimation = {}

---@param p1 Engine.SceneObject
---@return Framework.UISpriteAnimation? # live
function Framework.UISpriteAnimation.Get(p1) end

---@param p1 integer
---@param p2 integer
function Framework.UISpriteAnimation:Play(p1, p2) end

--- Sprites, found by their own names.
---@class Framework.UISpriteAsset : Engine.Object
Framework.UISpriteAsset = {}

function Framework.UISpriteAsset:Clear() end

---@param p1 string
---@return Engine.Sprite? # live
function Framework.UISpriteAsset:Get(p1) end

---@param p1 string
---@param p2 Engine.Sprite
function Framework.UISpriteAsset:Set(p1, p2) end

--- A slider as an on/off switch: a click on its "Handle Slide Area/Handle" flips the value.
---@class Framework.UISwitch : Engine.Component
Framework.UISwitch = {}

---@param p1 function?
---@param p2 table?
function Framework.UISwitch:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UISwitch? # live
function Framework.UISwitch.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.UISwitch? # live
function Framework.UISwitch.GetFrom(p1, p2) end

---@return number
function Framework.UISwitch:GetValue() end

function Framework.UISwitch:RemoveOnValueChanged() end

--- The toggles among its direct children as tabs; of several that are on, the last counts.
---@class Framework.UITabGroup : Engine.Component
---@field CurSelectIndex integer
Framework.UITabGroup = {}

---@param p1 function?
---@param p2 table?
function Framework.UITabGroup:AddOnSelectIndex(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UITabGroup? # live
function Framework.UITabGroup.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.UITabGroup? # live
function Framework.UITabGroup.GetFrom(p1, p2) end

function Framework.UITabGroup:RemoveOnSelect() end

--- Grays a text with its outline and gradient, and remembers their colours. A gray text is opaque.
---@class Framework.UITextGray : Engine.Component
Framework.UITextGray = {}

---@param p1 Engine.Graphic
---@return Framework.UITextGray? # live
function Framework.UITextGray.Get(p1) end

---@param p1 boolean
function Framework.UITextGray:SetGray(p1) end

--- A bar that fills in game time. One of no duration never finishes.
---@class Framework.UITimerProgressBar : Framework.UIMaskProgressBar
Framework.UITimerProgressBar = {}

---@param p1 function?
---@param p2 table?
function Framework.UITimerProgressBar:AddFinishListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Framework.UITimerProgressBar? # live
function Framework.UITimerProgressBar.Get(p1) end

---@param p1 Engine.SceneObject
---@param p2 string
---@return Framework.UITimerProgressBar? # live
function Framework.UITimerProgressBar.GetFrom(p1, p2) end

function Framework.UITimerProgressBar:PauseTime() end

function Framework.UITimerProgressBar:RemoveFinishListener() end

function Framework.UITimerProgressBar:Reset() end

function Framework.UITimerProgressBar:ResumeTime() end

---@param p1 number
---@param p2 number
---@param p3 boolean
---@param p4 boolean
function Framework.UITimerProgressBar:StartTime(p1, p2, p3, p4) end

function Framework.UITimerProgressBar:StopTime() end

---@enum Framework.Download.DownloadError
Framework.Download.DownloadError = {
    NetworkDisconnect = 1,
    NotFound = 2,
    ServerMaintenance = 3,
    DiskFull = 4,
    Timeout = 5,
    Unknown = 6,
}

---@class Framework.Download.DownloadFileInfo
---@field md5 string # read-only
---@field path string # read-only
---@field size integer # read-only
---@field ver integer # read-only
Framework.Download.DownloadFileInfo = {}

--- A version of the form major.minor.revision.
---@class Framework.HotUpdate.BaseVersionData
---@field Major integer # read-only
---@field Minor integer # read-only
---@field Revision integer # read-only
---@field Version string?
Framework.HotUpdate.BaseVersionData = {}

function Framework.HotUpdate.BaseVersionData:Clear() end

---@param p1 Framework.HotUpdate.BaseVersionData
---@return boolean
function Framework.HotUpdate.BaseVersionData:Equals(p1) end

--- The hot-update script's handle on GameUpdateMgr: it registers a handler for each event, starts the update, and
--- answers the events that wait with `DoNext`.
---@class Framework.HotUpdate.GameUpdateHelper
---@field Instance Framework.HotUpdate.GameUpdateHelper? # live
---@overload fun(): Framework.HotUpdate.GameUpdateHelper?
Framework.HotUpdate.GameUpdateHelper = {}

---@param p1 integer
---@param p2 function?
---@param p3? table? # default nil
function Framework.HotUpdate.GameUpdateHelper:AddListener(p1, p2, p3) end

function Framework.HotUpdate.GameUpdateHelper:ClearListeners() end

function Framework.HotUpdate.GameUpdateHelper:DoNext() end

---@return Framework.HotUpdate.GameUpdateHelper? # live
function Framework.HotUpdate.GameUpdateHelper.New() end

---@param p1 string
---@param p2 string
---@param p3 integer
---@param p4 string
---@param p5 integer
---@param p6 string
function Framework.HotUpdate.GameUpdateHelper:RequestRemoteVersion(p1, p2, p3, p4, p5, p6) end

---@param p1 string
---@param p2 string
---@overload fun(self: Framework.HotUpdate.GameUpdateHelper, p1: string, p2: string, p3: integer, p4: string)
---@overload fun(self: Framework.HotUpdate.GameUpdateHelper, p1: string, p2: string, p3: integer, p4: string, p5: integer, p6: string, p7: string)
function Framework.HotUpdate.GameUpdateHelper:StartUpdate(p1, p2) end

--- The update at the start of the game. It reports each step on the event bus (see HotUpdateEventType) and never calls
--- a script itself. Main thread only.
---@class Framework.HotUpdate.GameUpdateMgr
---@field Exists boolean # read-only
---@field Instance Framework.HotUpdate.GameUpdateMgr # live read-only
Framework.HotUpdate.GameUpdateMgr = {}

---@param p1 string
---@param p2 string
---@overload fun(self: Framework.HotUpdate.GameUpdateMgr, p1: string, p2: string, p3: integer, p4: string)
---@overload fun(self: Framework.HotUpdate.GameUpdateMgr, p1: string, p2: string, p3: integer, p4: string, p5: integer, p6: string, p7: string)
function Framework.HotUpdate.GameUpdateMgr:CheckUpdate(p1, p2) end

---@param p1 function?
---@param p2 function?
---@param p3 string
---@param p4 string
---@param p5 integer
---@param p6 string
---@param p7 integer
---@param p8 string
function Framework.HotUpdate.GameUpdateMgr:RequestRemoteVersion(p1, p2, p3, p4, p5, p6, p7, p8) end

---@param p1 function?
---@param p2 function?
function Framework.HotUpdate.GameUpdateMgr:RequestRemoteVersionCode(p1, p2) end

function Framework.HotUpdate.GameUpdateMgr:SetDownloadFromSourceResServer() end

--- The ids on the event bus, with each event's arguments there. Texts are `std::string`, byte counts `int64_t`, and
--- "retry" and "start" are `Engine::Callback<>`: the flow waits until that action is run.
---@enum Framework.HotUpdate.HotUpdateEventType
Framework.HotUpdate.HotUpdateEventType = {
    RequestRemoteVersionFail = 1,
    RequestRemoteVersionSuccess = 2,
    RequestRemoteProjectManifestFail = 3,
    RequestRemoteProjectManifestSuccess = 4,
    NeedPackageUpdate = 5,
    StartHotUpdateNotify = 6,
    HotUpdateDownloadProgress = 7,
    HotUpdateDownloadFail = 8,
    HotUpdateAllDownloadSuccess = 9,
    StartUnzipNotify = 10,
    DiskSpaceInsufficient = 11,
    UnzipProgress = 12,
    UnzipFail = 13,
    UnzipSuccess = 14,
    HotUpdateComplete = 15,
    UnzipFileNotify = 16,
    Max = 100,
}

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
---@field force integer # read-only
---@field loginUrl string # read-only
---@field review boolean # read-only
---@field version string # read-only
---@field zoneId integer # read-only
Framework.HotUpdate.ResponseVersionManifestData = {}

--- What content the device has, and what the server offers. Main thread only, except where a member says otherwise.
--- Using a version or a manifest that has not been loaded yet is an error.
---@class Framework.HotUpdate.VersionMgr
---@field Exists boolean # read-only
---@field Instance Framework.HotUpdate.VersionMgr # live read-only
---@field localCacheVerCode Framework.HotUpdate.BaseVersionData # live read-only
---@field localVersion string # read-only
---@field localVersionName string # read-only
---@field projectManifestInfo Framework.HotUpdate.ResponseProjectManifestData? # copy read-only
---@field remoteVerCode Framework.HotUpdate.BaseVersionData? # live read-only
Framework.HotUpdate.VersionMgr = {}

function Framework.HotUpdate.VersionMgr:DeleteAllLocal() end

---@return boolean
function Framework.HotUpdate.VersionMgr:IsClientNew() end

---@param p1 string
---@return boolean
function Framework.HotUpdate.VersionMgr:IsLocalCacheFile(p1) end

---@return boolean
function Framework.HotUpdate.VersionMgr:IsNeedHotUpdate() end

---@return boolean
function Framework.HotUpdate.VersionMgr:IsPackageNew() end

---@return boolean
function Framework.HotUpdate.VersionMgr:LoadLocalVersionCode() end

---@param p1 string
---@param p2 function?
---@param p3 function?
function Framework.HotUpdate.VersionMgr:LoadRemoteVersionCode(p1, p2, p3) end

---@param p1 string
---@param p2 function?
---@param p3 function?
function Framework.HotUpdate.VersionMgr:RequestRemoteVersionCode(p1, p2, p3) end

---@param p1 string
---@param p2 function?
---@param p3 function?
function Framework.HotUpdate.VersionMgr:RequestVersionUpdateInfo(p1, p2, p3) end

function Framework.HotUpdate.VersionMgr:SaveLocalCacheVersionData() end

---@param p1 string
function Framework.HotUpdate.VersionMgr:UpdateLocalCacheData(p1) end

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
---@field DefaultVisible boolean
---@field Showing boolean
---@field Visible boolean
---@field controlPanel Engine.SceneObject? # live
---@field floatButton Engine.SceneObject? # live
---@field maxLogs integer
---@field restrictLogCount boolean
---@field shakeAcceleration number
---@field shakeToOpen boolean
---@field toggleKey Engine.KeyCode
RuntimeConsole.RuntimeConsole = {}

function RuntimeConsole.RuntimeConsole:Clear() end

---@param p1 string
function RuntimeConsole.RuntimeConsole:SetFilter(p1) end

--- Switches one of a scene's sets of graphs on and off. The set enabled last is the active one.
---@class Velk.AStarAdapter : Engine.Component
---@field astarCode Engine.SceneObject? # live
---@field walkPlane Engine.SceneObject? # live
Velk.AStarAdapter = {}

---@param p1 boolean
function Velk.AStarAdapter:EnableAStar(p1) end

---@param p1 Engine.Vector3
---@param p2 integer
---@param p3 integer
---@return Engine.Vector3? # copy
function Velk.AStarAdapter.GetNearestByGraphMask(p1, p2, p3) end

function Velk.AStarAdapter:ReScanAStar() end

---@class Velk.AndroidHandler
Velk.AndroidHandler = {}

function Velk.AndroidHandler.StartLayoutParams() end

--- Exports the events of a model's clips for the designers, as one CSV file for each clip (docs/designer-tools.md).
---@class Velk.AnimEventManager : Engine.Component
---@field animator Engine.Animator? # live
---@field type string
Velk.AnimEventManager = {}

---@param p1 string
---@param p2 boolean
---@return string
function Velk.AnimEventManager.Format(p1, p2) end

function Velk.AnimEventManager:LoadFromExcel() end

function Velk.AnimEventManager.SaveCsvToStringList() end

--- A bundle as the scripts get it. It does not keep the bundle loaded; without one, it has no assets, and the
--- functions get nil at once. A null type stands for any.
---@class Velk.AssetBundleObject
---@field assetBundleName string
---@overload fun(p1: string, p2: Engine.AssetBundle?): Velk.AssetBundleObject?
Velk.AssetBundleObject = {}

---@param p1 string
---@return boolean
function Velk.AssetBundleObject:Contains(p1) end

---@param p1 table?
---@param p2 function?
function Velk.AssetBundleObject:LoadAllAssetsAsync(p1, p2) end

---@param p1 string
---@param p2 table?
---@return Engine.Object? # live
function Velk.AssetBundleObject:LoadAsset(p1, p2) end

---@param p1 string
---@param p2 table?
---@param p3 function?
function Velk.AssetBundleObject:LoadAssetAsync(p1, p2, p3) end

---@param p1 string
---@param p2 Engine.AssetBundle?
---@return Velk.AssetBundleObject? # live
function Velk.AssetBundleObject.New(p1, p2) end

--- The scripts' way to the audio-event system. They know a started instance by a key, which is never reused. All
--- helpers share the playing instances, the end listener and the requests for it, since whichever updates first
--- delivers the ends. Times are in seconds.
---@class Velk.AudioEventHelper : Engine.Component
---@field RESULT_STARTED integer # constant 0
---@field RESULT_STOPPED integer # constant 1
Velk.AudioEventHelper = {}

---@param p1 string
function Velk.AudioEventHelper:AddEventCallbackListener(p1) end

---@param p1 Engine.SceneObject
function Velk.AudioEventHelper:AddListener(p1) end

---@param p1 string
---@param p2 string
---@return number
function Velk.AudioEventHelper:GetEventLength(p1, p2) end

---@param p1 string[]
---@param p2? function? # default nil
function Velk.AudioEventHelper:InitAudioStudio(p1, p2) end

---@param p1 string
---@param p2 boolean
function Velk.AudioEventHelper:MuteBus(p1, p2) end

---@param p1 string
---@param p2 boolean
function Velk.AudioEventHelper:PauseBus(p1, p2) end

---@param p1 string
---@param p2 string
---@param p3 Engine.Vector3
---@param p4? Engine.Transform? # default nil
---@param p5? function? # default nil
function Velk.AudioEventHelper:PlayEvent(p1, p2, p3, p4, p5) end

---@param p1 string
---@param p2 number
function Velk.AudioEventHelper:SetBusVolume(p1, p2) end

---@param p1 string
---@param p2 number
function Velk.AudioEventHelper:SetEventVolume(p1, p2) end

---@param p1 boolean
function Velk.AudioEventHelper:SetOverlayActive(p1) end

---@param p1 string
---@param p2 boolean
function Velk.AudioEventHelper:StopBus(p1, p2) end

---@param p1 string
function Velk.AudioEventHelper:StopEvent(p1) end

function Velk.AudioEventHelper:UnloadAllBankSamples() end

function Velk.AudioEventHelper:UnloadUnusedBanks() end

--- Animates the line renderer on its object as a beam along the forward direction. No ray is cast: the beam always
--- has its full length.
---@class Velk.BeamFX : Engine.Component
---@field MaxBeamLength number
---@field beamScale number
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

---@param p1 string?
function Velk.BlendSettings:PlayCameraEffect(p1) end

function Velk.BlendSettings:Update() end

---@class Velk.BlendSettings.AllCameraMode
---@field childCameraMode Velk.BlendSettings.SingleCameraMode # copy
---@field mainCameraMode Velk.BlendSettings.SingleCameraMode # copy
local Velk_BlendSettings_AllCameraMode = {}

---@class Velk.BlendSettings.Setting
---@field amountCurve Engine.AnimationCurve # copy
---@field mode Engine.ScreenBlendMode
---@field name string
---@field texture Engine.Texture? # live
local Velk_BlendSettings_Setting = {}

---@class Velk.BlendSettings.SingleCameraMode
---@field camera Engine.Camera? # live
---@field cameraEnable boolean
---@field clearFlags Engine.ClearMode
---@field color Engine.Color # copy
---@field depth integer
---@field layers string[] # copy
local Velk_BlendSettings_SingleCameraMode = {}

---@class Velk.BulletMgr
Velk.BulletMgr = {}

---@param p1 Engine.SceneObject
---@param p2 string
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 table?
---@param p6? function? # default nil
---@param p7? function? # default nil
function Velk.BulletMgr.ShootCommon(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 Engine.SceneObject
---@param p2 string
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 table?
---@param p6? function? # default nil
---@param p7? function? # default nil
function Velk.BulletMgr.ShootLinearReturn(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 Engine.SceneObject
---@param p2 string
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 table?
---@param p6? function? # default nil
---@param p7? function? # default nil
function Velk.BulletMgr.ShootProjectile(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 Engine.SceneObject
---@param p2 string
---@param p3 Engine.Vector3
---@param p4 Engine.Vector3
---@param p5 table?
---@param p6? function? # default nil
---@param p7? function? # default nil
function Velk.BulletMgr.ShootRandomStart(p1, p2, p3, p4, p5, p6, p7) end

---@param p1 Engine.SceneObject
---@param p2 string
---@param p3 Engine.Vector3
---@param p4 table?
---@param p5 table?
---@param p6? function? # default nil
---@param p7? function? # default nil
function Velk.BulletMgr.ShootScatter(p1, p2, p3, p4, p5, p6, p7) end

--- The scripts' way to bundles, assets and scenes. Its loader, once started, starts the scripts. The loads, here and in
--- the loaders and the resource cache on its object, run as lasting routines: a script that deactivates the object does
--- not stop them, nor hold up the ones asked for later.
---@class Velk.BundleManager : Engine.Component
---@field instance Velk.BundleManager? # live
Velk.BundleManager = {}

---@return integer
function Velk.BundleManager.DefaultCacheMaximumAvailableStorageSpace() end

---@return integer
function Velk.BundleManager.DefaultCacheSpaceFree() end

---@return integer
function Velk.BundleManager.DefaultCacheSpaceOccupied() end

---@param p1 string
---@param p2 function?
function Velk.BundleManager.DownloadAssetBundleAsync(p1, p2) end

function Velk.BundleManager.GCCollect() end

---@return string[] # copy
function Velk.BundleManager.GetAllAssetBundles() end

---@return string[] # copy
function Velk.BundleManager.GetAssetBundleHashs() end

---@return string
function Velk.BundleManager.GetStreamingAssetsPath() end

---@param p1 string
---@return boolean
function Velk.BundleManager.IsVersionCached(p1) end

---@param p1 string
---@param p2 string
---@param p3 table?
---@param p4 function?
function Velk.BundleManager.LoadAssetAsync(p1, p2, p3, p4) end

---@param p1 string
---@param p2 function?
function Velk.BundleManager.LoadAssetBundleAsync(p1, p2) end

---@param p1 string
---@param p2 string
---@param p3 boolean
---@param p4 function?
function Velk.BundleManager.LoadSceneAsync(p1, p2, p3, p4) end

---@param p1 string
function Velk.BundleManager.UnloadAssetBundle(p1) end

---@param p1 string
---@param p2 function?
function Velk.BundleManager.UnloadSceneAsync(p1, p2) end

function Velk.BundleManager.UnloadUnusedAssets() end

---@param p1 function?
function Velk.BundleManager.UnloadUnusedAssetsAsync(p1) end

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
---@overload fun(p1: Velk.CameraFollowBase): Velk.CameraAdjuster?
Velk.CameraAdjuster = {}

---@param p1 Velk.CameraFollowBase
---@return Velk.CameraAdjuster? # live
function Velk.CameraAdjuster.New(p1) end

---@param p1 function?
function Velk.CameraAdjuster:SetCameraAdjustHandler(p1) end

---@param p1 boolean
function Velk.CameraAdjuster:SetEnable(p1) end

---@class Velk.CameraEffectConfig
---@field cameraEffectType Velk.CameraEffectTypes
---@field color Engine.Color # copy
---@field times number[] # live view
---@overload fun(): Velk.CameraEffectConfig?
Velk.CameraEffectConfig = {}

---@return Velk.CameraEffectConfig? # live
function Velk.CameraEffectConfig.New() end

--- Runs screen fades, later ones over earlier ones, and radial blurs on its object's camera.
---@class Velk.CameraEffectMgr : Engine.Component
Velk.CameraEffectMgr = {}

---@param p1 Engine.Color
---@param p2 number[]?
---@param p3 Velk.CameraEffectTypes
---@param p4? function? # default nil
---@overload fun(self: Velk.CameraEffectMgr, p1: number, p2: number, p3: number, p4: number, p5: number[]?, p6: Velk.CameraEffectTypes, p7?: function?)
function Velk.CameraEffectMgr:CutCamera(p1, p2, p3, p4) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 boolean
---@param p4 number
---@param p5 number
---@param p6 number
function Velk.CameraEffectMgr:SetRadialBlur(p1, p2, p3, p4, p5, p6) end

---@enum Velk.CameraEffectTypes
Velk.CameraEffectTypes = {
    CameraFadeGUI = 0,
}

--- Follows a target along x only, or else orbits it, turned by the right mouse button and zoomed by the wheel. It
--- stays idle while a cutscene plays.
---@class Velk.CameraFollow : Engine.Component
---@field angleX number
---@field angleY number
---@field desiredDistance number
---@field dist number
---@field height number
---@field max number
---@field min number
---@field paramModel boolean
---@field right number
---@field target Engine.Transform? # live
Velk.CameraFollow = {}

function Velk.CameraFollow:BackupDefaultPos() end

---@param p1 number
---@param p2 number
function Velk.CameraFollow:SetAngle(p1, p2) end

---@param p1 number
function Velk.CameraFollow:SetDist(p1) end

---@param p1 boolean
function Velk.CameraFollow:SetEditorMode(p1) end

---@param p1 number
function Velk.CameraFollow:SetHeight(p1) end

---@param p1 boolean
function Velk.CameraFollow:SetParamModel(p1) end

---@param p1 number
function Velk.CameraFollow:SetRight(p1) end

---@class Velk.CameraFollowArg : Cameras.FollowArg
---@overload fun(): Velk.CameraFollowArg?
Velk.CameraFollowArg = {}

---@return Velk.CameraFollowArg? # live
function Velk.CameraFollowArg.New() end

--- Can be turned by touch, and leaves the camera wholly alone while the field of view is 0 or less.
---@class Velk.CameraFollowBase : Cameras.FollowCamera
---@field CameraAdjuster Velk.CameraAdjuster? # live read-only
---@field adjustArg Velk.CameraFollowArg? # live read-only
---@field isAdjust boolean
Velk.CameraFollowBase = {}

--- At yaw 0 the camera is on the +z side of the focus.
---@class Velk.CameraMmoFollow : Velk.CameraFollowBase
Velk.CameraMmoFollow = {}

function Velk.CameraMmoFollow:ForceCancelForceTarget() end

---@param p1 function?
function Velk.CameraMmoFollow:SetAdjustHandler(p1) end

---@param p1 boolean
function Velk.CameraMmoFollow:SetAdjusterEnable(p1) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
function Velk.CameraMmoFollow:SetCameraTransition(p1, p2, p3, p4, p5, p6) end

---@param p1 Engine.Transform
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
function Velk.CameraMmoFollow:SetCameraTransitionWithTarget(p1, p2, p3, p4, p5, p6) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
function Velk.CameraMmoFollow:SetDefaultCameraTransition(p1, p2, p3, p4, p5) end

---@param p1 number
---@param p2 number
function Velk.CameraMmoFollow:Shake(p1, p2) end

--- Keeps the focal point of the orbit camera on its object within some region.
---@class Velk.CameraModifyer : Engine.Component
Velk.CameraModifyer = {}

---@param p1 Engine.Vector3
---@return Engine.Vector3 # copy
function Velk.CameraModifyer:ClampFocalPoint(p1) end

---@class Velk.CharacterCapsuleExtensions
Velk.CharacterCapsuleExtensions = {}

---@param p1 Engine.CharacterCapsule
---@param p2 number
---@param p3 number
---@param p4 number
function Velk.CharacterCapsuleExtensions.SetCenter(p1, p2, p3, p4) end

--- Scripted moves of the capsule on its object; moving without one is an error. A spring move, a jump and a
--- linear move replace one another.
---@class Velk.CharacterMotor : Engine.Component
---@field GravityMult number
---@field Slip number
---@field UseCurve boolean
Velk.CharacterMotor = {}

---@param p1 Engine.Vector3
function Velk.CharacterMotor:Jump(p1) end

---@param p1 Engine.Vector3
function Velk.CharacterMotor:Move(p1) end

---@param p1 number
function Velk.CharacterMotor:MoveByCurve(p1) end

---@param p1 Engine.Vector3
---@param p2 integer
function Velk.CharacterMotor:MoveTo(p1, p2) end

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 function?
function Velk.CharacterMotor:MoveToLinearly(p1, p2, p3) end

---@param p1 Engine.Vector3
---@param p2 Engine.AnimationCurve
---@param p3 Engine.AnimationCurve
function Velk.CharacterMotor:SetCurveMotion(p1, p2, p3) end

--- Tells the scripts when a press, off the UI, lands on its own object.
---@class Velk.ClickSelf : Engine.Component
---@field callBack function?
---@field layerMask integer
---@field mainCamera Engine.Camera? # live
Velk.ClickSelf = {}

--- Tells the scripts what a single finger, off the UI, comes down on, moves over and clicks.
---@class Velk.ClickTrigger : Engine.Component
---@field callBack function?
---@field callBack4End function?
---@field callBack4Move function?
---@field layerMask integer
---@field layerMask4End integer
---@field layerMask4Move integer
---@field mainCamera Engine.Camera? # live
Velk.ClickTrigger = {}

---@return boolean
function Velk.ClickTrigger:InvokeRaycast() end

--- Hands each message of the engine's log to one script function.
---@class Velk.ConsoleBridge : Engine.Component
---@field Instance Velk.ConsoleBridge? # live read-only
---@field logCall function?
Velk.ConsoleBridge = {}

function Velk.ConsoleBridge:MarkQuitting() end

--- A line chart with markers. Its rectangle spans eight intervals on each axis.
---@class Velk.DCDrawCurve : Engine.Graphic
---@field colors Engine.Color[] # copy
---@field dcDatas Engine.Vector2[] # copy
---@field eventDatas Engine.Vector2[] # copy
---@field lineWidth number
Velk.DCDrawCurve = {}

---@param p1 Engine.Vector2[]
---@param p2 Engine.Vector2[]
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
function Velk.DCDrawCurve:UpdateData(p1, p2, p3, p4, p5, p6) end

---@class Velk.DelayDespawn : Engine.Component
---@field delayTime number
Velk.DelayDespawn = {}

--- Keeps its scene object across scene loads.
---@class Velk.DontDestroyOnLoad : Engine.Component
Velk.DontDestroyOnLoad = {}

--- A dungeon's board: the tiles of the active system's point graph, by their numbers.
---@class Velk.DungeonMap : Engine.Component
---@field maps table<integer, Velk.TilingController?> # live view
Velk.DungeonMap = {}

---@param p1 integer
---@param p2 integer
---@param p3 function?
function Velk.DungeonMap:GetABPath(p1, p2, p3) end

---@param p1 integer
---@return Velk.TilingController? # live
function Velk.DungeonMap:GetTiling(p1) end

function Velk.DungeonMap:Init() end

---@param p1 integer
---@param p2 integer
---@return boolean
function Velk.DungeonMap:IsNeighbour(p1, p2) end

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
---@field heightRange number # read-only
---@field texHeight integer # read-only
---@field texWidth integer # read-only
---@field xSize number # read-only
---@field zSize number # read-only
Velk.FOWEffect = {}

---@param p1 Engine.Vector3
---@param p2 number
---@param p3 number
---@param p4 integer
---@param p5 integer
---@param p6 number
function Velk.FOWEffect:DrawFogOfWarGizmos(p1, p2, p3, p4, p5, p6) end

---@param p1 Engine.Vector3
---@return boolean
function Velk.FOWEffect:IsVisibleInMap(p1) end

---@param p1 any
function Velk.FOWEffect:ReleaseFOWFieldData(p1) end

---@param p1 any
function Velk.FOWEffect:UpdateFOWFieldData(p1) end

---@param p1 Engine.Vector3
---@return Velk.FOWMapPos # copy
function Velk.FOWEffect:WorldPositionToFOW(p1) end

--- Clears the fog around its object. It reports when it moves into another cell; the world's origin counts as where it
--- has been before its first frame.
---@class Velk.FOWExplorer : Engine.Component
---@field radius number
Velk.FOWExplorer = {}

--- A cell of the fog: `x` counts along the world's x, `y` along its z.
---@class Velk.FOWMapPos
---@field x integer # read-only
---@field y integer # read-only
local Velk_FOWMapPos = {}

--- Turns a one-finger swipe into a level direction in the world, as seen from a camera; once for each touch.
---@class Velk.FingerMove : Engine.Component
---@field areaSplitCount integer
---@field beginAngle integer
---@field moveDistScreenRatio number
---@field resultInclinedToLargerAngle boolean
Velk.FingerMove = {}

---@param p1 Engine.Transform
---@param p2 function?
---@param p3? table? # default nil
function Velk.FingerMove:AddListener(p1, p2, p3) end

function Velk.FingerMove:RemoveListener() end

---@class Velk.GyroscopeExtensionMethods
Velk.GyroscopeExtensionMethods = {}

---@param p1 Engine.Gyroscope
---@return number
---@return number # out
---@return number # out
function Velk.GyroscopeExtensionMethods.GetRotationRateUnbiasedXYZ(p1) end

--- A resumable download of one address into one file, on a thread that keeps it alive. The scripts poll it.
---@class Velk.HTTPDownLoad
---@field Error string?
---@field Progress number # read-only
---@field Status integer # read-only
---@field TotalLength integer # read-only
---@overload fun(p1: string, p2: string, p3: integer): Velk.HTTPDownLoad?
Velk.HTTPDownLoad = {}

function Velk.HTTPDownLoad:Close() end

function Velk.HTTPDownLoad:DownLoad() end

---@return integer
function Velk.HTTPDownLoad:GetDownLoadFileSize() end

---@param p1 string
---@param p2 string
---@param p3 integer
---@return Velk.HTTPDownLoad? # live
function Velk.HTTPDownLoad.New(p1, p2, p3) end

---@class Velk.Handheld
Velk.Handheld = {}

function Velk.Handheld.Vibrate() end

--- The game layer's requests, uploads and single-file download.
---@class Velk.HttpConnection : Engine.Component
---@field Instance Velk.HttpConnection? # live read-only
Velk.HttpConnection = {}

---@param p1 string
---@param p2 string
---@param p3 function?
---@return Velk.HTTPDownLoad? # live
function Velk.HttpConnection:DownLoadFile(p1, p2, p3) end

function Velk.HttpConnection:MarkQuitting() end

---@param p1 string
---@param p2 Engine.WebForm?
---@param p3 function?
---@param p4 number
function Velk.HttpConnection:RequestWithForm(p1, p2, p3, p4) end

---@param p1 string
---@param p2 Engine.WebForm
---@param p3 integer
---@param p4 function?
---@overload fun(self: Velk.HttpConnection, p1: string, p2: string, p3: string, p4: string, p5: integer, p6: function?)
function Velk.HttpConnection:Upload(p1, p2, p3, p4) end

--- Ticks no item of its list, and reports every assignment of its value.
---@class Velk.IgnoreValueDropdown : Engine.Dropdown
---@field value integer
local Velk_IgnoreValueDropdown = {}

---@class Velk.ImageExtension
Velk.ImageExtension = {}

---@param p1 Engine.Image
function Velk.ImageExtension.SetUVRect(p1) end

--- The scripts' list of this kind.
---@class Velk.InfiniteIrregularScrollView : Engine.Component
---@field DefaultPosition Engine.Vector2 # constant Engine.Vector2(0, 1)
---@field Direction Framework.ScrollDir # read-only
---@field HasInit boolean # read-only
---@field HorizontalScrollPixel number
---@field InfoList any[] # copy read-only
---@field NormalizedScrollPos Engine.Vector2 # copy
---@field RenderCells Engine.View? # live view read-only
---@field VerticalScrollPixel number
Velk.InfiniteIrregularScrollView = {}

function Velk.InfiniteIrregularScrollView:Clear() end

function Velk.InfiniteIrregularScrollView:ClearCells() end

---@param p1 Engine.SceneObject
---@return Velk.InfiniteIrregularScrollView # live
function Velk.InfiniteIrregularScrollView.Get(p1) end

---@param p1 integer
---@return Engine.RectTransform? # live
function Velk.InfiniteIrregularScrollView:GetRenderCell(p1) end

---@param p1 integer
---@return Engine.RectTransform? # live
function Velk.InfiniteIrregularScrollView:GetRenderCellRect(p1) end

---@param p1 Framework.ScrollDir
---@param p2 any[]
---@param p3 function?
---@overload fun(self: Velk.InfiniteIrregularScrollView, p1: Framework.ScrollDir, p2: any[], p3: function?, p4: table?)
function Velk.InfiniteIrregularScrollView:Init(p1, p2, p3) end

---@param p1? Engine.Vector2 # default Engine.Vector2(0, 0)
function Velk.InfiniteIrregularScrollView:OnScrollRectValueChange(p1) end

---@param p1 integer
function Velk.InfiniteIrregularScrollView:UpdateCell(p1) end

---@param p1 boolean
---@param p2 boolean
function Velk.InfiniteIrregularScrollView:UpdateCells(p1, p2) end

---@param p1 any[]
---@param p2 boolean
---@param p3 boolean
function Velk.InfiniteIrregularScrollView:UpdateIrregularInfo(p1, p2, p3) end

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
---@field TotalVisibleCellNum integer
Velk.InfiniteScrollView = {}

function Velk.InfiniteScrollView:Dispose() end

---@param p1 Engine.SceneObject
---@return Velk.InfiniteScrollView # live
function Velk.InfiniteScrollView.Get(p1) end

---@param p1 integer
---@return Engine.SceneObject? # live
function Velk.InfiniteScrollView:GetCell(p1) end

---@param p1 Framework.ScrollDir
---@param p2 number
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 integer
---@param p7 function?
function Velk.InfiniteScrollView:Init(p1, p2, p3, p4, p5, p6, p7) end

---@class Velk.InfiniteScrollView.ScrollDir
---@field Horizontal integer # constant 0
---@field None integer # constant 2
---@field Vertical integer # constant 1
Velk.InfiniteScrollView.ScrollDir = {}

---@class Velk.IrregularInfo
---@field lineWidth integer
---@field param any
---@field type integer
---@overload fun(p1: integer, p2: integer, p3: any): Velk.IrregularInfo?
Velk.IrregularInfo = {}

---@param p1 integer
---@param p2 integer
---@param p3 any
---@return Velk.IrregularInfo? # live
function Velk.IrregularInfo.New(p1, p2, p3) end

--- Lets a stick drive a character, as seen from a camera and kept on the character's graph. For the length of a drag
--- it takes the character from its PlayerSteer and gives it to its SimpleMove.
---@class Velk.JoystickController : Engine.Component
---@field Target Engine.Transform? # live
---@field activated boolean
---@field degree number
---@field distance number
---@field joystick any # live
---@field onMove Engine.NativeEvent # event
---@field onMoveEnd Engine.NativeEvent # event
---@field onMoveStart Engine.NativeEvent # event
---@field onMoveSync Engine.NativeEvent # event
Velk.JoystickController = {}

function Velk.JoystickController:EndJoystick() end

---@param p1 Velk.TouchEventParam
function Velk.JoystickController:SetJoystickTouchBegan(p1) end

---@param p1 Engine.Transform?
function Velk.JoystickController:SetTargetGo(p1) end

--- Calls the scripts' functions, in the order added, when the system runs low on memory.
---@class Velk.LowMemoryHandle : Engine.Component
---@field Instance Velk.LowMemoryHandle? # live read-only
Velk.LowMemoryHandle = {}

---@param p1 function?
function Velk.LowMemoryHandle:AddLowMemoryCallback(p1) end

function Velk.LowMemoryHandle:MarkQuitting() end

--- Lets a script table live on a scene object. Each notice calls the table's function of the same name, looked up
--- anew each time, with the table first. A class has "New"; an instance has "class".
---@class Velk.LuaComponent : Engine.Component
---@field table table?
Velk.LuaComponent = {}

---@param p1 Engine.SceneObject
---@param p2 table?
---@return table?
function Velk.LuaComponent.Add(p1, p2) end

---@param p1 string
function Velk.LuaComponent:CallLuaFunction(p1) end

---@param p1 Engine.SceneObject
---@param p2 table?
---@return table?
function Velk.LuaComponent.Get(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 table?
---@return table?
function Velk.LuaComponent.GetComponentInChildren(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 table?
---@return table?
function Velk.LuaComponent.GetOrAdd(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 table?
function Velk.LuaComponent.Remove(p1, p2) end

--- A script component whose "New" also gets a text that content sets.
---@class Velk.LuaComponentExtend : Velk.LuaComponent
Velk.LuaComponentExtend = {}

--- Colours as four numbers, so that scripts need not make a value.
---@class Velk.MaterialUtil
Velk.MaterialUtil = {}

---@param p1 Engine.Material
---@return number
---@return number # out
---@return number # out
---@return number # out
function Velk.MaterialUtil.GetColor(p1) end

---@param p1 Engine.Material
---@param p2 integer
---@param p3 number
---@param p4 number
---@param p5 number
---@param p6 number
---@overload fun(p1: Engine.Material, p2: string, p3: number, p4: number, p5: number, p6: number)
function Velk.MaterialUtil.SetColor(p1, p2, p3, p4, p5, p6) end

---@class Velk.MeshUtil
Velk.MeshUtil = {}

---@param p1 Engine.SceneObject
---@return number
---@return number # out
---@return number # out
function Velk.MeshUtil.GetMeshBoundCenter(p1) end

---@param p1 Engine.SceneObject
---@return number
---@return number # out
---@return number # out
function Velk.MeshUtil.GetMeshBoundSize(p1) end

--- The curves that CharacterMotor::SetCurveMotion takes for one clip.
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
---@field IsOnUI boolean # read-only
---@field TouchCount integer # read-only
---@field mainFingerId integer
Velk.MultiTouchEventParam = {}

---@param p1 integer
---@return Velk.TouchEventParam # live
function Velk.MultiTouchEventParam:GetTouch(p1) end

---@param p1 integer
---@return Velk.TouchEventParam? # live
function Velk.MultiTouchEventParam:GetTouchByFingerId(p1) end

---@class Velk.NetworkUtil
Velk.NetworkUtil = {}

---@param p1 string
---@return string
function Velk.NetworkUtil.ConvertHost2IP(p1) end

--- Puts a pooled effect back as it was authored each time that its pool hands it out.
---@class Velk.ObjectPoolComponent : Engine.Component
---@field m_tcs (Engine.TrailRenderer?)[] # copy
Velk.ObjectPoolComponent = {}

--- For a camera's object: keeps whatever hides `targetPos` on another layer, with its active descendants.
---@class Velk.ObstacleChangeLayer : Engine.Component
---@field distance number
---@field height number
---@field obstacleLayer string
---@field rayCastLayer integer
---@field targetLayer string
---@field targetPos Engine.Vector3 # copy
Velk.ObstacleChangeLayer = {}

function Velk.ObstacleChangeLayer:UpdateRayCastHit() end

---@class Velk.ParticleSystemEffect
Velk.ParticleSystemEffect = {}

---@param p1 Engine.ParticleSystem
---@param p2 number
function Velk.ParticleSystemEffect.SetColorLifeTimeAlpha(p1, p2) end

--- Settings of a character's seeker and agent. Each raises when the character lacks the component that it sets.
---@class Velk.PathAgentUtils
Velk.PathAgentUtils = {}

---@param p1 Engine.SceneObject
---@param p2 boolean
---@param p3 number
---@param p4 integer
---@param p5 number
function Velk.PathAgentUtils.AddSimpleSmooth(p1, p2, p3, p4, p5) end

---@param p1 Engine.SceneObject
function Velk.PathAgentUtils.DontUseGravity(p1) end

---@param p1 Engine.SceneObject
function Velk.PathAgentUtils.OriginalEndModifier(p1) end

---@param p1 Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerEndClosest(p1) end

---@param p1 Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerEndPointToNode(p1) end

---@param p1 Engine.SceneObject
function Velk.PathAgentUtils.SetSeekerStartPointOriginal(p1) end

--- Click-to-move: walks to a steer target, an object that lives as long as the agent does.
---@class Velk.PlayerSteer : Engine.NavAgent
---@field SceneObject Engine.SceneObject # live read-only
---@field graphMask integer
---@field onGridChange Engine.NativeEvent # event
---@field onTarget Engine.NativeEvent # event
---@field onTargetReached Engine.NativeEvent # event
Velk.PlayerSteer = {}

---@return Engine.Vector3 # copy
function Velk.PlayerSteer:GetTargetPosition() end

---@param p1 Engine.NavPath
function Velk.PlayerSteer:OnPathComplete(p1) end

function Velk.PlayerSteer:OnTargetReached() end

---@param p1 Engine.SceneObject
function Velk.PlayerSteer:SetControllerTarget(p1) end

---@param p1 boolean
function Velk.PlayerSteer:SetEnabled(p1) end

function Velk.PlayerSteer:SetFlyPath() end

---@param p1 Engine.Vector3
---@param p2 integer
function Velk.PlayerSteer:SetTargetPosition(p1, p2) end

function Velk.PlayerSteer:SetTargetToFootpoint() end

function Velk.PlayerSteer:SetWalkPath() end

--- Walks a character from tile to tile of the board that is in the scene when it wakes. Without a board, whatever
--- takes or gives a tile's number raises.
---@class Velk.PlayerSteer4Dungeon : Engine.NavAgent
---@field currentIndex integer
---@field isWalking boolean
---@field mask integer
---@field maxAngle number
---@field onGridChange Engine.NativeEvent # event
---@field onTarget Engine.NativeEvent # event
---@field onTargetReached Engine.NativeEvent # event
---@field targetIndex integer
Velk.PlayerSteer4Dungeon = {}

---@return Engine.Vector3 # copy
function Velk.PlayerSteer4Dungeon:GetGravity() end

function Velk.PlayerSteer4Dungeon:OnTargetReached() end

---@param p1 Engine.Vector3
---@return integer
function Velk.PlayerSteer4Dungeon:OptimalNeighbour(p1) end

---@param p1 Engine.Vector3
function Velk.PlayerSteer4Dungeon:SetGravity(p1) end

---@param p1 integer
function Velk.PlayerSteer4Dungeon:SetTargetTile(p1) end

---@param p1 integer
function Velk.PlayerSteer4Dungeon:Transport(p1) end

--- Whenever its own object is about to be drawn, renders the main camera's view mirrored in the panel's plane, and
--- gives the picture to the panel's shared material as "_RefTexture". Reflections do not show each other afresh.
---@class Velk.Reflection : Engine.Component
---@field cullingMask string[] # live view
---@field mainCamera Engine.Camera? # live
---@field panel Engine.Transform? # live
Velk.Reflection = {}

---@return boolean
function Velk.Reflection:CheckBaseSetting() end

function Velk.Reflection:Init() end

---@class Velk.RemoteDebugServer
Velk.RemoteDebugServer = {}

---@param p1 Engine.SceneObject
function Velk.RemoteDebugServer.AddDontDestroyOnLoadObject(p1) end

---@param p1 Engine.SceneObject?
function Velk.RemoteDebugServer.RemoveDontDestroyOnLoadObject(p1) end

--- Conversions between texts and byte buffers, for the scripts.
---@class Velk.ScriptStringUtil
---@overload fun(): Velk.ScriptStringUtil
Velk.ScriptStringUtil = {}

---@param p1 string
---@return string
function Velk.ScriptStringUtil.ASCIIToStr(p1) end

---@param p1 string
---@return string
function Velk.ScriptStringUtil.ByteToStr(p1) end

---@param p1 string
---@return string
function Velk.ScriptStringUtil.CompressString(p1) end

---@param p1 string
---@return string
function Velk.ScriptStringUtil.DecompressString(p1) end

---@return Velk.ScriptStringUtil # copy
function Velk.ScriptStringUtil.New() end

---@param p1 string
---@return string
function Velk.ScriptStringUtil.StrToASCII(p1) end

---@param p1 string
---@return string
function Velk.ScriptStringUtil.StrToByte(p1) end

---@class Velk.ShaderCurve4Image : Velk.ShaderCurveDriver
Velk.ShaderCurve4Image = {}

--- Drives one float of a material along a curve, from each enable. Without a material, or when its shader lacks the
--- property, nothing happens.
---@class Velk.ShaderCurveDriver : Engine.Component
---@field floatCurve Engine.AnimationCurve # copy
---@field graphIntensityMultiplier number
---@field graphTimeMultiplier number
---@field isLoop boolean
---@field shaderFloatProperty Velk.ShaderProperties
---@field shaderProperty string
local Velk_ShaderCurveDriver = {}

---@class Velk.ShaderFloatCurve : Velk.ShaderCurveDriver
---@field useSharedMaterial boolean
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

---@class Velk.SimpleGUI
Velk.SimpleGUI = {}

---@param p1 Engine.Rect
---@param p2? string # default ""
function Velk.SimpleGUI.BeginArea(p1, p2) end

function Velk.SimpleGUI.BeginHorizontal() end

function Velk.SimpleGUI.BeginVertical() end

---@param p1 string
---@return boolean
function Velk.SimpleGUI.Button(p1) end

function Velk.SimpleGUI.EndArea() end

function Velk.SimpleGUI.EndHorizontal() end

function Velk.SimpleGUI.EndVertical() end

---@param p1 string
function Velk.SimpleGUI.Label(p1) end

---@param p1 string
---@return string
function Velk.SimpleGUI.TextField(p1) end

---@param p1 boolean
---@param p2 string
---@return boolean
function Velk.SimpleGUI.Toggle(p1, p2) end

--- Drives a character's capsule straight at a steer target, with no path. It shares the target of a PlayerSteer on
--- its object, or else has one of its own.
---@class Velk.SimpleMove : Engine.Component
---@field graphMask integer
---@field gravity Engine.Vector3 # copy
---@field minSpeed number
---@field rotationSpeed number
---@field slowdownDistance number
---@field speed number
---@field target Engine.Transform? # live
---@field velocity Engine.Vector3 # copy
Velk.SimpleMove = {}

---@param p1 number
---@param p2 Engine.Vector3
function Velk.SimpleMove:Move(p1, p2) end

---@param p1 Engine.SceneObject
function Velk.SimpleMove:SetControllerTarget(p1) end

function Velk.SimpleMove:SetFlyPath() end

---@param p1 Velk.JoystickController?
function Velk.SimpleMove:SetJoystickController(p1) end

function Velk.SimpleMove:SetWalkPath() end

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
---@field collisionAlpha number
---@field collisionAlphaLayers integer
---@field collisionFadeSpeed number
---@field distance number
---@field needSmoothChangeTarget boolean
---@field originRotation Engine.Vector2 # copy
---@field relativeOffset boolean
---@field returnDelay number
---@field returnSmoothing number
---@field returnToOrigin boolean
---@field rotationSmoothing number
---@field shaderColorId integer
---@field smoothOffset boolean
---@field target Engine.Transform? # live
---@field targetOffset Engine.Vector3 # copy
---@field targetSmoothing number
---@field targetTag string
---@field useTargetAxis boolean
---@field zoomSmoothing number
Velk.SimpleRpgCamera = {}

function Velk.SimpleRpgCamera:DisableRotationChange() end

function Velk.SimpleRpgCamera:EnableRotationChange() end

function Velk.SimpleRpgCamera:MoveToTarget() end

---@param p1 number
---@param p2 number
function Velk.SimpleRpgCamera:SetCameraAngle(p1, p2) end

---@param p1 number
function Velk.SimpleRpgCamera:SetCameraAngleX(p1) end

---@param p1 number
function Velk.SimpleRpgCamera:SetCameraAngleY(p1) end

---@param p1 number
---@param p2 number
function Velk.SimpleRpgCamera:SetCameraPitchAngleLimit(p1, p2) end

--- The region is a box.
---@class Velk.SimpleRpgCameraModifier : Velk.CameraModifyer
---@field maxX number
---@field maxY number
---@field maxZ number
---@field minX number
---@field minY number
---@field minZ number
Velk.SimpleRpgCameraModifier = {}

--- Cuts the draw calls of characters: see docs/outfits.md.
---@class Velk.SkinnedMeshCombiner
Velk.SkinnedMeshCombiner = {}

function Velk.SkinnedMeshCombiner.ClearCache() end

---@param p1 Engine.SceneObject
---@param p2 string[]?
function Velk.SkinnedMeshCombiner.CombineMeshes(p1, p2) end

---@param p1 Engine.SceneObject
---@param p2 (Velk.SkinnedMeshCombinerHolder?)[]?
---@param p3 any[]
---@param p4 integer
---@param p5 function?
---@param p6 function?
function Velk.SkinnedMeshCombiner.CombineObject(p1, p2, p3, p4, p5, p6) end

---@param p1 integer
function Velk.SkinnedMeshCombiner.ReduceConfigurationReference(p1) end

---@param p1 boolean
function Velk.SkinnedMeshCombiner.SetAllowUsageOfLocalCache(p1) end

---@param p1 any[]
function Velk.SkinnedMeshCombiner.SetMatchedShaderName(p1) end

--- One outfit part while the scripts load it. Each setter reports one of its three loads, and whether that failed.
---@class Velk.SkinnedMeshCombinerHolder
---@field bonenames string[] # copy
---@field material Engine.Material? # live
---@field mesh Engine.Mesh? # live
---@overload fun(): Velk.SkinnedMeshCombinerHolder?
Velk.SkinnedMeshCombinerHolder = {}

---@return boolean
function Velk.SkinnedMeshCombinerHolder:IsDone() end

---@return boolean
function Velk.SkinnedMeshCombinerHolder:IsError() end

---@return Velk.SkinnedMeshCombinerHolder? # live
function Velk.SkinnedMeshCombinerHolder.New() end

---@param p1 Velk.CharacterCombine.StringHolder?
---@param p2 boolean
function Velk.SkinnedMeshCombinerHolder:SetBoneContent(p1, p2) end

---@param p1 Engine.Material?
---@param p2 boolean
function Velk.SkinnedMeshCombinerHolder:SetMaterial(p1, p2) end

---@param p1 Engine.Mesh?
---@param p2 boolean
function Velk.SkinnedMeshCombinerHolder:SetMesh(p1, p2) end

--- Spins its object, from `initRotate` at each enable.
---@class Velk.SorelRotate : Engine.Component
---@field rotateSpeed Engine.Vector3 # copy
Velk.SorelRotate = {}

--- Eases its object to a point, and then removes itself.
---@class Velk.Spring : Engine.Component
---@field slip number
---@field targetPosition Engine.Vector3 # copy
Velk.Spring = {}

---@class Velk.StatsInfo
Velk.StatsInfo = {}

---@return integer
function Velk.StatsInfo.GetDrawCalls() end

---@class Velk.TagTriggerFilter : Velk.TriggerFilterBase
---@field TagFilter string
Velk.TagTriggerFilter = {}

---@class Velk.TagsTriggerFilter : Velk.TriggerFilterBase
---@field TagFilters string[] # copy
Velk.TagsTriggerFilter = {}

--- The baked lighting of a template, kept on its root to be put back on its instances.
---@class Velk.TemplateLightmapData : Engine.Component
---@field dataName string
---@field lightmap Engine.Texture? # live
---@field postProcessProfile Engine.PostProcessProfile? # live
---@field skyMaterial Engine.Material? # live
Velk.TemplateLightmapData = {}

---@param p1 Velk.TemplateLightmapData?
---@param p2 Engine.SceneObject?
function Velk.TemplateLightmapData.ApplyLightMapInfo(p1, p2) end

---@class Velk.TextUtil
Velk.TextUtil = {}

---@param p1 Engine.Text
---@param p2 function?
function Velk.TextUtil.AddTextChangeListener(p1, p2) end

---@param p1 Engine.Text?
---@param p2 Engine.Text?
function Velk.TextUtil.CopyTextComponenetValues(p1, p2) end

---@param p1 string
---@param p2 Engine.Text?
---@return number
function Velk.TextUtil.GetPreferredHeight(p1, p2) end

---@param p1 string
---@param p2 Engine.Text?
---@return number
function Velk.TextUtil.GetPreferredWidth(p1, p2) end

---@param p1 Engine.Text
function Velk.TextUtil.RemoveTextChangeListener(p1) end

---@param p1 Engine.Text
---@param p2? string # default ""
---@return string[] # copy
function Velk.TextUtil.SplitContentToFitTextComponent(p1, p2) end

---@enum Velk.TileType
Velk.TileType = {
    Platform = 0,
    Stair = 1,
}

--- One numbered tile of a dungeon's board, and a node of its point graph.
---@class Velk.TilingController : Engine.Component
---@field PointNode Engine.NavNode? # copy read-only
---@field isReachable boolean
---@field links any[] # live view
---@field tileIndex integer
---@field tileType Velk.TileType
Velk.TilingController = {}

---@param p1 any
function Velk.TilingController:AddLink(p1) end

function Velk.TilingController:ClearLink() end

---@param p1 function?
function Velk.TilingController:GetNeighbours(p1) end

---@return boolean
function Velk.TilingController:GetVisible() end

---@param p1 any
---@return boolean
function Velk.TilingController:HasLink(p1) end

---@return boolean
function Velk.TilingController:IsShow() end

---@param p1 boolean
function Velk.TilingController:Show(p1) end

function Velk.TilingController:UnWalkable() end

function Velk.TilingController:Walkable() end

--- Puts the toggles that are below it when it wakes into its group, and reports the index of each that turns on.
---@class Velk.ToggleGroupAdapter : Engine.Component
---@field index integer
Velk.ToggleGroupAdapter = {}

---@param p1 function?
---@param p2 table?
function Velk.ToggleGroupAdapter:AddOnValueChanged(p1, p2) end

---@param p1 Engine.SceneObject
---@return Velk.ToggleGroupAdapter? # live
function Velk.ToggleGroupAdapter.Get(p1) end

function Velk.ToggleGroupAdapter:RemoveOnValueChanged() end

--- The scene-wide touch hub. It polls in the late update, while it is enabled and somebody listens.
---
--- One finger gives began, then moved (also while it rests), then ended. With more, only the multi-touch listeners
--- hear of them, until all have lifted. A listener is in a list at most once; a change made during a delivery counts
--- from the next one, and an error in a listener ends the poll.
---@class Velk.TouchDispatcher : Engine.Component
---@field Instance Velk.TouchDispatcher? # live read-only
---@field TouchCount integer # read-only
Velk.TouchDispatcher = {}

---@param p1 function?
function Velk.TouchDispatcher:AddMultiTouchListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:AddMultiTouchMovedListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:AddScrollWheelListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:AddTouchBeganListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:AddTouchEndedListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:AddTouchMovedListener(p1) end

---@param p1 string
---@return number
function Velk.TouchDispatcher:GetAxis(p1) end

---@return boolean
function Velk.TouchDispatcher:GetIsMobile() end

---@param p1 Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKey(p1) end

---@param p1 Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKeyDown(p1) end

---@param p1 Engine.KeyCode
---@return boolean
function Velk.TouchDispatcher:GetKeyUp(p1) end

function Velk.TouchDispatcher:MarkQuitting() end

---@param p1 Velk.TouchEventParam
function Velk.TouchDispatcher:RaiseEvent(p1) end

---@param p1 Velk.MultiTouchEventParam
---@param p2 boolean
function Velk.TouchDispatcher:RaiseMultiEvent(p1, p2) end

---@param p1 Velk.TouchEventParam
---@param p2 Engine.Vector2
---@param p3 Engine.Vector2
function Velk.TouchDispatcher:RaiseTouchEndEvent(p1, p2, p3) end

function Velk.TouchDispatcher:Release() end

---@param p1 function?
function Velk.TouchDispatcher:RemoveMultiTouchListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:RemoveMultiTouchMovedListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:RemoveScrollWheelListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:RemoveTouchBeganListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:RemoveTouchEndedListener(p1) end

---@param p1 function?
function Velk.TouchDispatcher:RemoveTouchMovedListener(p1) end

---@param p1 boolean
function Velk.TouchDispatcher:SetEnable(p1) end

--- One finger, updated in place for as long as it is tracked. Positions are pixels from the bottom left.
---@class Velk.TouchEventParam
---@field IsOnUI boolean # read-only
---@field SqrAmassOffset number # read-only
---@field SqrTotalOffset number # read-only
---@field deltaPosition Engine.Vector2 # copy
---@field eventType Velk.TouchEventType
---@field fingerId integer
---@field position Engine.Vector2 # copy
---@overload fun(): Velk.TouchEventParam?
Velk.TouchEventParam = {}

---@return Velk.TouchEventParam? # live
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

---@class Velk.TouchScreenKeyboardUtil
---@overload fun(): Velk.TouchScreenKeyboardUtil?
Velk.TouchScreenKeyboardUtil = {}

---@param p1 integer
---@param p2 integer
---@return number
function Velk.TouchScreenKeyboardUtil.GetKeyboardHeight(p1, p2) end

---@return Velk.TouchScreenKeyboardUtil? # live
function Velk.TouchScreenKeyboardUtil.New() end

--- Says which colliders the ZoneTrigger on the same object reports.
---@class Velk.TriggerFilterBase : Engine.Component
Velk.TriggerFilterBase = {}

---@param p1 Engine.Collider
---@return boolean
function Velk.TriggerFilterBase:CanTrigger(p1) end

--- Shows a 3D effect in the raw image of its object while it is enabled, through a camera of its own that is parked
--- far from the world. Beyond 30 at once, an effect is silently not shown.
---@class Velk.UI3DEffect : Engine.Component
---@field addLight boolean
---@field cameraRot Engine.Vector3 # copy
---@field dontDestorySceneObject boolean
---@field effectPrefab Engine.SceneObject? # live
---@field isDelay1Frame boolean
---@field isPrefab boolean
---@field layerMask integer
---@field position Engine.Vector3 # copy
---@field rectTransform Engine.RectTransform # live read-only
---@field rotation Engine.Vector3 # copy
Velk.UI3DEffect = {}

---@param p1 Engine.SceneObject?
function Velk.UI3DEffect:SetPrefab(p1) end

---@param p1 Engine.SceneObject?
function Velk.UI3DEffect.SetUI3DEffectLightObject(p1) end

---@return (Engine.SceneObject?)[] # copy
function Velk.UI3DEffect.get3DEffectArr() end

---@return Engine.SceneObject? # live
function Velk.UI3DEffect:getEffect() end

--- Keeps an object in the world that is active while this element is, and goes with it.
---@class Velk.UI3DFollow : Engine.Component
---@field id integer
Velk.UI3DFollow = {}

---@return Engine.SceneObject # live
function Velk.UI3DFollow:GetFollowGO() end

---@class Velk.UIElasticScroll : Velk.PageView
Velk.UIElasticScroll = {}

---@param p1 function?
function Velk.UIElasticScroll:AddDragListener(p1) end

---@param p1 function?
function Velk.UIElasticScroll:AddEndDragListener(p1) end

---@return boolean
function Velk.UIElasticScroll:CheckIsDraging() end

---@return integer
function Velk.UIElasticScroll:GetTargetIndex() end

function Velk.UIElasticScroll:RemoveListener() end

---@param p1 integer
function Velk.UIElasticScroll:SetTargetIndex(p1) end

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

---@param p1 function?
---@overload fun(self: Velk.UIGlobalTouchTrigger, p1: function?, p2: table?, p3?: integer)
function Velk.UIGlobalTouchTrigger:AddGlobalListener(p1) end

---@param p1 function?
---@overload fun(self: Velk.UIGlobalTouchTrigger, p1: function?, p2: table?, p3?: integer)
function Velk.UIGlobalTouchTrigger:AddIgnoreTargetListener(p1) end

---@param p1 Engine.SceneObject
---@return Velk.UIGlobalTouchTrigger? # live
function Velk.UIGlobalTouchTrigger.Get(p1) end

function Velk.UIGlobalTouchTrigger:RemoveGlobalListener() end

function Velk.UIGlobalTouchTrigger:RemoveIgnoreTargetListener() end

--- Runs through a sheet of masks for `eatTime` seconds after it is enabled.
---@class Velk.UIImageSequenceMask : Velk.UIImageSilhouetteEffect
---@field color Engine.Color # copy
---@field eatSpeed number
---@field eatTime number
---@field heigh number
---@field maskTex Engine.Texture? # live
---@field shaderEffect Engine.Shader? # live
---@field width number
Velk.UIImageSequenceMask = {}

--- Shows `<e type=3 params=p color=#00FF00>text</e>` underlined; a click on it calls the function with (3, "p",
--- "text").
---@class Velk.UILinkText : Engine.Text
Velk.UILinkText = {}

---@param p1 Engine.PointerEvent
function Velk.UILinkText:OnPointerClick(p1) end

---@param p1 function?
function Velk.UILinkText:SetEventClickListener(p1) end

---@param p1 Engine.Color
function Velk.UILinkText:SetUnderLineColor(p1) end

function Velk.UILinkText:SetVerticesDirty() end

--- Starts only when its own object is the front-most under the press, and stops with the primary button.
---@class Velk.UILongPressTrigger : Engine.Component
Velk.UILongPressTrigger = {}

---@param p1 function?
---@param p2 any
---@overload fun(self: Velk.UILongPressTrigger, p1: function?, p2: table?, p3: any)
function Velk.UILongPressTrigger:AddLongPressListener(p1, p2) end

---@param p1 Engine.SceneObject
---@return Velk.UILongPressTrigger? # live
function Velk.UILongPressTrigger.Get(p1) end

---@param p1 Engine.PointerEvent
function Velk.UILongPressTrigger:OnPointerDown(p1) end

---@param p1 Engine.PointerEvent
function Velk.UILongPressTrigger:OnPointerUp(p1) end

function Velk.UILongPressTrigger:RemoveLongPressListener() end

---@param p1 number[]
function Velk.UILongPressTrigger:SetTriggerTime(p1) end

--- A slot machine's reel: two children roll down through its box, and y = 0 is where one comes to rest.
---@class Velk.UILotteryBox : Engine.Component
---@field stopCallback function?
Velk.UILotteryBox = {}

---@param p1 integer
---@param p2 function?
function Velk.UILotteryBox:StartRotate(p1, p2) end

---@param p1 function?
---@param p2 integer
function Velk.UILotteryBox:StopRotate(p1, p2) end

---@class Velk.UIManagerUtil : Engine.Component
---@field canvas Engine.Canvas? # live
Velk.UIManagerUtil = {}

---@param p1 function?
---@param p2 boolean
function Velk.UIManagerUtil:GetCaptureScreenShot(p1, p2) end

---@param p1 Engine.Vector2
---@return Engine.SceneObject? # live
function Velk.UIManagerUtil.IsOnUI(p1) end

---@param p1 function?
function Velk.UIManagerUtil:WaitForEndOfFrame(p1) end

---@param p1 function?
---@return function?
function Velk.UIManagerUtil:WaitForEndOfFrameCO(p1) end

--- Shows a particle effect in a nested canvas while it is enabled.
---@class Velk.UIParticlePlayer : Engine.Component
---@field effect Engine.SceneObject? # live
Velk.UIParticlePlayer = {}

--- A text whose colour tags fade with the alpha of its own colour.
---@class Velk.UIRichAlphaText : Engine.Text
Velk.UIRichAlphaText = {}

---@class Velk.VisibleByCamera : Engine.Component
---@field isRendering boolean
Velk.VisibleByCamera = {}

--- The scripts' way to the voice service: rooms, and recording with speech recognition. Int results are the
--- service's, 0 for success. Volumes are ratios from 0 to 1.
---@class Velk.VoiceChatManager : Engine.Component
---@field ERROR_CODE_RECORD_TOO_SHORT integer # constant 4103
---@field EVENT_ID_ENDPOINT_ENTER integer # constant 1
---@field EVENT_ID_ENDPOINT_EXIT integer # constant 2
---@field EVENT_ID_ENDPOINT_HAS_AUDIO integer # constant 5
---@field EVENT_ID_ENDPOINT_NO_AUDIO integer # constant 6
---@field Instance Velk.VoiceChatManager? # live read-only
---@field RECORD_PROCESS_CONVERT_TEXT integer # constant 3
---@field RECORD_PROCESS_RECORDING integer # constant 1
---@field RECORD_PROCESS_UPLOAD_FILE integer # constant 2
---@field ROOM_TYPE_FLUENCY integer # constant 1
---@field ROOM_TYPE_HIGHQUALITY integer # constant 3
---@field ROOM_TYPE_STANDARD integer # constant 2
---@field onChangeRoomtypeCall function?
---@field onEndPointUpdateInfoCall function?
---@field onEnterRoomCompleteCall function?
---@field onExitRoomCompleteCall function?
---@field onRecordSpeechToTextCall function?
---@field onRoomDisconnectCall function?
Velk.VoiceChatManager = {}

---@param p1 string
---@param p2 string
---@param p3 string
function Velk.VoiceChatManager:ApplyPTTAuthbuffer(p1, p2, p3) end

function Velk.VoiceChatManager:CancelRecord() end

---@param p1 integer
---@return integer
function Velk.VoiceChatManager:ChangeGameAudioMode(p1) end

---@param p1 integer
---@return integer
function Velk.VoiceChatManager:ChangeRoomtype(p1) end

---@param p1 boolean
function Velk.VoiceChatManager:EnableMic(p1) end

---@param p1 boolean
function Velk.VoiceChatManager:EnableSpeaker(p1) end

---@param p1 string
---@param p2 integer
---@param p3 integer
---@param p4 string
---@param p5 string
---@param p6 integer
---@param p7 string
---@return integer
function Velk.VoiceChatManager:EnterRoom(p1, p2, p3, p4, p5, p6, p7) end

function Velk.VoiceChatManager:ExitRoom() end

---@param p1 string
---@param p2 boolean
---@return integer
function Velk.VoiceChatManager:ForbidMemberVoice(p1, p2) end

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

---@param p1 string
---@param p2 string
---@return boolean
function Velk.VoiceChatManager:SDKInitVoice(p1, p2) end

---@return boolean
function Velk.VoiceChatManager:SDKUninitVoice() end

---@param p1 integer
function Velk.VoiceChatManager:SetMaxMessageLength(p1) end

---@param p1 number
function Velk.VoiceChatManager:SetMicVolume(p1) end

---@param p1 number
function Velk.VoiceChatManager:SetSpeakerVolume(p1) end

---@param p1 integer
---@return integer
function Velk.VoiceChatManager:SetVoiceType(p1) end

---@param p1? string # default "cmn-Hans-CN"
function Velk.VoiceChatManager:StartRecord(p1) end

function Velk.VoiceChatManager:StopRecord() end

--- Reports the colliders that enter and leave its object's first collider, if every filter on the object accepts them
--- at that moment. The filters are those of its first frame. It gives the object a rigid body if there is none.
---@class Velk.ZoneTrigger : Engine.Component
---@field enterEvent Engine.NativeEvent # event
---@field exitEvent Engine.NativeEvent # event
Velk.ZoneTrigger = {}

---@param p1 function?
function Velk.ZoneTrigger:AddTriggerEnterListener(p1) end

---@param p1 function?
function Velk.ZoneTrigger:AddTriggerExitListener(p1) end

---@param p1 function?
function Velk.ZoneTrigger:RemoveTriggerEnterListener(p1) end

---@param p1 function?
function Velk.ZoneTrigger:RemoveTriggerExitListener(p1) end

--- The asset that lists an outfit part's bone names.
---@class Velk.CharacterCombine.StringHolder : Engine.Object
---@field content string[] # copy
---@overload fun(): Velk.CharacterCombine.StringHolder
Velk.CharacterCombine.StringHolder = {}

---@return Velk.CharacterCombine.StringHolder # live
function Velk.CharacterCombine.StringHolder.New() end

--- A camera move: while it plays, and playback is not paused, it places its camera once a frame by its clock.
---@class Velk.Cutscene.CameraAnimationBase : Engine.Component
---@field EndFadeAlpha number # read-only
---@field IsDone boolean # read-only
---@field Percent number # read-only
---@field StartFadeAlpha number # read-only
---@field TYPE Velk.Cutscene.CameraAnimationType
---@field bIsEndFade boolean
---@field bIsStartFade boolean
---@field clrEnd Engine.Color # copy
---@field clrStart Engine.Color # copy
---@field currEditTime number
---@field duration number
---@field fEndDelay number
---@field fStartDelay number
---@field startTime number
---@field strDes string
---@field strId string
---@field targetCamera Engine.Camera? # live
Velk.Cutscene.CameraAnimationBase = {}

function Velk.Cutscene.CameraAnimationBase:DrawGizmo() end

---@param p1? number # default 0
---@param p2? boolean # default false
function Velk.Cutscene.CameraAnimationBase:Play(p1, p2) end

---@param p1 Engine.Camera?
function Velk.Cutscene.CameraAnimationBase:SetTargetCamera(p1) end

function Velk.Cutscene.CameraAnimationBase:Stop() end

--- Plays queued moves of its object's camera one after another, draws their fades, and shakes the main camera.
---@class Velk.Cutscene.CameraAnimationManager : Engine.Component
---@field CurrentAnimation string? # read-only
---@field IsAnimaionPause boolean
---@field IsPlayingAnimaion boolean
---@field PlaySpeed number
Velk.Cutscene.CameraAnimationManager = {}

---@param p1 Engine.Transform
---@param p2 table?
---@param p3? function? # default nil
---@param p4? number # default 0
function Velk.Cutscene.CameraAnimationManager:CloseUpCamera(p1, p2, p3, p4) end

---@param p1 number
---@param p2 Engine.Vector3[]
---@param p3 Engine.Vector3[]
---@param p4 boolean
---@param p5? function? # default nil
---@param p6? number # default 0
function Velk.Cutscene.CameraAnimationManager:CutCameraEuler(p1, p2, p3, p4, p5, p6) end

function Velk.Cutscene.CameraAnimationManager:ExitPlayingAnimaion() end

---@param p1 boolean
function Velk.Cutscene.CameraAnimationManager:PauseAnimation(p1) end

---@param p1 number
---@param p2 number
---@param p3 number
---@param p4? function? # default nil
function Velk.Cutscene.CameraAnimationManager:PlayShake(p1, p2, p3, p4) end

---@param p1 table?
---@param p2? function? # default nil
---@param p3? number # default 0
function Velk.Cutscene.CameraAnimationManager:RoamCamera(p1, p2, p3) end

---@param p1 number
function Velk.Cutscene.CameraAnimationManager:SetPlaySpeed(p1) end

function Velk.Cutscene.CameraAnimationManager:Shacking() end

function Velk.Cutscene.CameraAnimationManager:StopAll() end

---@param p1? boolean # default false
function Velk.Cutscene.CameraAnimationManager:StopCurrent(p1) end

---@enum Velk.Cutscene.CameraAnimationType
Velk.Cutscene.CameraAnimationType = {
    CAT_ROAM = 0,
    CAT_CLOSE = 1,
    CAT_BASE = 2,
}

--- Circles its object, easing the distance, the angles and the point looked at from start (S) to end (E).
---@class Velk.Cutscene.CameraCloseup : Velk.Cutscene.CameraAnimationBase
---@field cameraAngleE Engine.Vector3 # copy
---@field cameraAngleS Engine.Vector3 # copy
---@field cameraDisE number
---@field cameraDisS number
---@field lookAtE Engine.Vector3 # copy
---@field lookAtS Engine.Vector3 # copy
---@field onParamChanged function?
Velk.Cutscene.CameraCloseup = {}

---@param p1 table?
function Velk.Cutscene.CameraCloseup:Init(p1) end

---@param p1 Engine.Transform?
function Velk.Cutscene.CameraCloseup:SetParent(p1) end

---@param p1 Engine.Camera
---@param p2 Engine.Vector3
---@param p3 number
function Velk.Cutscene.CameraCloseup:UpdateCamera(p1, p2, p3) end

--- Jumps through fixed poses, holding each for `cutTime` seconds of its clock.
---@class Velk.Cutscene.CameraCut : Velk.Cutscene.CameraAnimationBase
---@field cutTime number
---@field lookList Engine.Quaternion[] # live view
---@field posList Engine.Vector3[] # live view
Velk.Cutscene.CameraCut = {}

---@param p1 Engine.Camera
---@param p2 number
function Velk.Cutscene.CameraCut:UpdateCamera(p1, p2) end

--- Flies the camera along a spline through its points, facing the way it goes or turning through its rotations.
---@class Velk.Cutscene.CameraRoam : Velk.Cutscene.CameraAnimationBase
---@field autoRotation boolean
---@field isOppositePath boolean
---@field onParamChanged function?
---@field posNode Engine.Vector3[] # live view
---@field rotNode Engine.Quaternion[] # live view
Velk.Cutscene.CameraRoam = {}

---@param p1 Velk.Cutscene.CameraRoam
function Velk.Cutscene.CameraRoam:Copy(p1) end

---@return any # live
function Velk.Cutscene.CameraRoam:GenerateEidtorCRSpline() end

---@return Engine.Vector3[] # copy
function Velk.Cutscene.CameraRoam:GetAllPosNode() end

---@return Engine.Vector3[] # copy
function Velk.Cutscene.CameraRoam:GetAllRotNode() end

---@param p1 table?
function Velk.Cutscene.CameraRoam:Init(p1) end

--- The desktop services of the scripts' cutscene editor.
---@class Velk.Cutscene.CutsEditorManager
---@field LastOperateFolder string
---@overload fun(): Velk.Cutscene.CutsEditorManager?
Velk.Cutscene.CutsEditorManager = {}

---@param p1 any
---@param p2 any
function Velk.Cutscene.CutsEditorManager.ActiveObjectInHierarchy(p1, p2) end

function Velk.Cutscene.CutsEditorManager.ClearCheckAnimationCache() end

---@param p1 any
---@param p2 any
---@param p3 any
function Velk.Cutscene.CutsEditorManager.CollectAssets(p1, p2, p3) end

---@param p1 any
function Velk.Cutscene.CutsEditorManager.CollectAudioAssets(p1) end

---@param p1 any
---@param p2 any
function Velk.Cutscene.CutsEditorManager.DeleteAsset(p1, p2) end

---@param p1 any
---@param p2 any
---@param p3 any
---@param p4 any
function Velk.Cutscene.CutsEditorManager.DisplayDialog(p1, p2, p3, p4) end

---@param p1 any
---@return boolean
function Velk.Cutscene.CutsEditorManager.ExistAnimationInAnimatorController(p1) end

---@param p1 any
---@param p2 any
---@return boolean
function Velk.Cutscene.CutsEditorManager.ExistAssetInBundle(p1, p2) end

---@param p1 any
---@param p2 any
function Velk.Cutscene.CutsEditorManager.GenerateCutsceneWordConfig(p1, p2) end

---@param p1 any
---@param p2 any
function Velk.Cutscene.CutsEditorManager.GenerateCutsceneWordExcel(p1, p2) end

---@param p1 any
function Velk.Cutscene.CutsEditorManager.LoadTxtData(p1) end

---@param p1 any
function Velk.Cutscene.CutsEditorManager.LoadTxtDataInFolder(p1) end

---@param p1 any[]?
---@param p2 Engine.Dropdown?
function Velk.Cutscene.CutsEditorManager.ModifyDropdownOptions(p1, p2) end

---@return Velk.Cutscene.CutsEditorManager? # live
function Velk.Cutscene.CutsEditorManager.New() end

---@param p1 any
---@param p2 any
---@param p3 any
function Velk.Cutscene.CutsEditorManager.SaveTxtData(p1, p2, p3) end

---@param p1 any
---@param p2 any
function Velk.Cutscene.CutsEditorManager.SaveTxtDataToPath(p1, p2) end

function Velk.Cutscene.CutsEditorManager.UnlockInspector() end

--- Has no members outside the authoring tool.
---@class Velk.Cutscene.CutsWordManager
---@overload fun(): Velk.Cutscene.CutsWordManager?
Velk.Cutscene.CutsWordManager = {}

---@return Velk.Cutscene.CutsWordManager? # live
function Velk.Cutscene.CutsWordManager.New() end

--- One conversation.
---@class Velk.Cutscene.CutsceneDocxChat
---@field ChatId integer
---@field DialogueCount integer # read-only
---@field DialogueId integer # read-only
---@overload fun(): Velk.Cutscene.CutsceneDocxChat?
Velk.Cutscene.CutsceneDocxChat = {}

---@param p1 string
---@param p2 string
---@param p3 string
function Velk.Cutscene.CutsceneDocxChat:AddDialogue(p1, p2, p3) end

---@param p1 integer
---@return Velk.Cutscene.CutsceneDocxDialogue? # live
function Velk.Cutscene.CutsceneDocxChat:GetDialogue(p1) end

---@return Velk.Cutscene.CutsceneDocxChat? # live
function Velk.Cutscene.CutsceneDocxChat.New() end

function Velk.Cutscene.CutsceneDocxChat:Print() end

---@class Velk.Cutscene.CutsceneDocxData
---@field ChatId integer
---@field FileName string
---@overload fun(): Velk.Cutscene.CutsceneDocxData?
Velk.Cutscene.CutsceneDocxData = {}

---@param p1 Velk.Cutscene.CutsceneDocxChat
function Velk.Cutscene.CutsceneDocxData:AddChat(p1) end

---@param p1 string
function Velk.Cutscene.CutsceneDocxData:AddNormalContent(p1) end

---@param p1 string
---@return (Velk.Cutscene.CutsceneDocxDialogue?)[] # copy
function Velk.Cutscene.CutsceneDocxData:GetActorDialogueList(p1) end

---@return (Velk.Cutscene.CutsceneDocxChat?)[] # copy
function Velk.Cutscene.CutsceneDocxData:GetChatArray() end

---@return string[] # copy
function Velk.Cutscene.CutsceneDocxData:GetNormalContentArray() end

---@return Velk.Cutscene.CutsceneDocxData? # live
function Velk.Cutscene.CutsceneDocxData.New() end

function Velk.Cutscene.CutsceneDocxData:Print() end

---@class Velk.Cutscene.CutsceneDocxDialogue
---@field actorName string
---@field content string
---@field emojiName string
---@field id integer
---@overload fun(): Velk.Cutscene.CutsceneDocxDialogue?
Velk.Cutscene.CutsceneDocxDialogue = {}

---@return Velk.Cutscene.CutsceneDocxDialogue? # live
function Velk.Cutscene.CutsceneDocxDialogue.New() end

function Velk.Cutscene.CutsceneDocxDialogue:Print() end

--- The forms of a document's lines. The import itself belongs to the authoring tool.
---@class Velk.Cutscene.CutsceneDocxReader
---@overload fun(): Velk.Cutscene.CutsceneDocxReader?
Velk.Cutscene.CutsceneDocxReader = {}

---@overload fun(self: Velk.Cutscene.CutsceneDocxReader, p1: function?)
function Velk.Cutscene.CutsceneDocxReader:ImportDocxFile() end

---@return Velk.Cutscene.CutsceneDocxReader? # live
function Velk.Cutscene.CutsceneDocxReader.New() end

--- What the scripts' outfit editor does with the table of outfit positions.
---@class Velk.Fashion.FashionEditorHelper
Velk.Fashion.FashionEditorHelper = {}

function Velk.Fashion.FashionEditorHelper.ExportTableToClient() end

function Velk.Fashion.FashionEditorHelper.SVNCommitTable() end

function Velk.Fashion.FashionEditorHelper.SVNUpdateTable() end

---@param p1 any
---@param p2 any
function Velk.Fashion.FashionEditorHelper.SaveData(p1, p2) end

---@param p1 string
---@param p2 string
function Velk.Fashion.FashionEditorHelper.SetConfigPath(p1, p2) end

---@class Velk.Guide.GuideHelper
Velk.Guide.GuideHelper = {}

---@param p1 integer
---@param p2 integer
---@return Engine.Texture2D # live
function Velk.Guide.GuideHelper.GeneralMarkTexture(p1, p2) end

---@param p1 Engine.Transform
---@return string
function Velk.Guide.GuideHelper.GenerateRootPath(p1) end

---@param p1 Engine.Canvas
---@param p2 Engine.PointerEvent
---@param p3 table
---@param p4 Engine.Transform?
---@param p5 function?
function Velk.Guide.GuideHelper.GetUIRaycastComponentOutGuideView(p1, p2, p3, p4, p5) end

---@param p1 Engine.Canvas
---@param p2 Engine.PointerEvent
---@param p3 function?
function Velk.Guide.GuideHelper.GetUIRaycasterComponents(p1, p2, p3) end

---@param p1 Engine.RectTransform
---@param p2 Engine.Camera?
---@return Engine.Vector2 # copy
function Velk.Guide.GuideHelper.RectTransformToScreenPos(p1, p2) end

---@param p1 Engine.RectTransform
---@param p2 Engine.Camera?
---@param p3 Engine.RectTransform
---@return Engine.Vector2 # copy
function Velk.Guide.GuideHelper.RectangleToLocalPointInRectangle(p1, p2, p3) end

--- Tells clicks, double clicks, long presses and drags of one finger apart, in game time.
---@class Velk.Guide.UIGuideTrigger : Engine.Component
Velk.Guide.UIGuideTrigger = {}

---@param p1 function?
function Velk.Guide.UIGuideTrigger:AddBeginDragListener(p1) end

---@param p1 function?
function Velk.Guide.UIGuideTrigger:AddClickListener(p1) end

---@param p1 function?
function Velk.Guide.UIGuideTrigger:AddDoubleClickListener(p1) end

---@param p1 function?
function Velk.Guide.UIGuideTrigger:AddEndDragListener(p1) end

---@param p1 function?
---@param p2 function?
function Velk.Guide.UIGuideTrigger:AddLongPressListener(p1, p2) end

---@param p1 function?
function Velk.Guide.UIGuideTrigger:AddOnDragListener(p1) end

---@param p1 Engine.SceneObject
---@return Velk.Guide.UIGuideTrigger? # live
function Velk.Guide.UIGuideTrigger.Get(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnBeginDrag(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnDrag(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnEndDrag(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerClick(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerDown(p1) end

---@param p1 Engine.PointerEvent
function Velk.Guide.UIGuideTrigger:OnPointerUp(p1) end

function Velk.Guide.UIGuideTrigger:RemoveAllListener() end

---@param p1 number
---@param p2 boolean
function Velk.Guide.UIGuideTrigger:SetLongPressInterval(p1, p2) end

---@enum Velk.Languages.Languages
Velk.Languages.Languages = {
    ZH = 1,
    EN = 2,
}

--- The current language and the folders that follow from it. Chinese is the default content; a bundle whose name
--- begins with a language's code as its first folder is a variant.
---@class Velk.Languages.LanguagesDef
---@field CurrentLanguage integer
---@field CurrentLanguageFlag string # read-only
---@field CurrentLanguageResRootPath string # read-only
---@field ZhResRootPath string # constant "GameAssets"
Velk.Languages.LanguagesDef = {}

---@param p1 string
---@return string
function Velk.Languages.LanguagesDef.GetBundleLanguageVariant(p1) end

---@return string
function Velk.Languages.LanguagesDef.GetConfigDirectoryName() end

---@param p1 string
---@return string
function Velk.Languages.LanguagesDef.GetLanguageResRootPath(p1) end

---@param p1 string
---@param p2 string
---@return boolean
function Velk.Languages.LanguagesDef.IsBundleWithLanguageVariant(p1, p2) end

---@param p1 string
---@return boolean
function Velk.Languages.LanguagesDef.IsZHBundle(p1) end

---@class Velk.Languages.LanguagesUIPrefabHelper
Velk.Languages.LanguagesUIPrefabHelper = {}

---@param p1 string
---@param p2 string
---@param p3 string
function Velk.Languages.LanguagesUIPrefabHelper.AddHorizontalScrollToText(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
function Velk.Languages.LanguagesUIPrefabHelper.AddVerticalScrollToText(p1, p2, p3) end

---@param p1 string
---@param p2 string
---@param p3 string
---@param p4 string
function Velk.Languages.LanguagesUIPrefabHelper.SaveTextComponentChangedToPrefab(p1, p2, p3, p4) end

---@param p1 Engine.SceneObject?
function Velk.Languages.LanguagesUIPrefabHelper.SelectGoInHierarchy(p1) end

--- Hands a runner's trigger contacts and frames to the scripts. It keeps one function for each.
---@class Velk.Parkour.ParkourPlayerController : Engine.Component
Velk.Parkour.ParkourPlayerController = {}

---@param p1 function?
function Velk.Parkour.ParkourPlayerController:AddTriggerEnterListener(p1) end

---@param p1 function?
function Velk.Parkour.ParkourPlayerController:AddTriggerExitListener(p1) end

function Velk.Parkour.ParkourPlayerController:RemoveListener() end

---@param p1 function?
function Velk.Parkour.ParkourPlayerController:SetUpdateFunc(p1) end

--- Named sprites, all in the texture of the first.
---@class EmojiSpriteAsset : Engine.Object
---@field listSpriteInfor (EmojiSpriteInfo?)[] # live view
---@overload fun(): EmojiSpriteAsset
EmojiSpriteAsset = {}

---@return EmojiSpriteAsset # live
function EmojiSpriteAsset.New() end

---@class EmojiSpriteInfo
---@field ID integer
---@field name string
---@field pivot Engine.Vector2 # copy
---@field rect Engine.Rect # copy
---@field sprite Engine.Sprite? # live
---@overload fun(): EmojiSpriteInfo?
EmojiSpriteInfo = {}

---@return EmojiSpriteInfo? # live
function EmojiSpriteInfo.New() end

--- Reveals a rich text, one character at a time, in the text on its object. What shows is always well-formed markup.
---@class TextTypeWriter : Engine.Component
---@field isActive boolean # read-only
---@field lastLeftTime number
---@field timePerChar number
TextTypeWriter = {}

---@param p1 Engine.SceneObject
---@return TextTypeWriter? # live
function TextTypeWriter.Get(p1) end

---@param p1 string
---@param p2 number
function TextTypeWriter:Init(p1, p2) end

---@param p1 function?
---@param p2 table?
function TextTypeWriter:SetShowAllCallback(p1, p2) end

function TextTypeWriter:ShowAll() end

--- A text with links, `<a href=value>text</a>`, and emoji, `<quad name=a#b size=20 width=1 des=0 />`.
---
--- An emoji's frames are the sprites whose names contain a part of its name; they advance only while the text has two
--- emoji or more. A click on a link, or on an emoji whose `des` is not 0, calls the function with (receiver, value),
--- the receiver even when it is nil.
---@class UIGraphicText : Engine.Text
---@field DynamicTagSwitchInterval number
---@field HyperLinkTextColor string
---@field IsNeedUnderLine boolean
UIGraphicText = {}

---@param p1 function?
---@param p2 table?
function UIGraphicText:AddClickListener(p1, p2) end

---@param p1 Engine.PointerEvent
function UIGraphicText:OnPointerClick(p1) end

function UIGraphicText:RemoveClickListener() end

---@param p1 Engine.Color
function UIGraphicText:SetUnderLineColor(p1) end

function UIGraphicText:SetVerticesDirty() end

--- The child of a UIGraphicText that draws its emoji. It must share the text's local coordinates.
---@class UIGraphicTextSprites : Engine.Graphic
---@field m_spriteAsset EmojiSpriteAsset? # live
UIGraphicTextSprites = {}
