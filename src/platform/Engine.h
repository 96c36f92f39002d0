// Everything game code uses from the engine layer.
//
// Naming: the engine speaks its own vocabulary, one word for one idea, and borrows no names from
// other engines or libraries. The game's own names, as its design gives them, stay exactly as given
// (the event bus's AddListener, the panel stack's LoadScene, the pointer callbacks OnPointerDown ... OnDrop).
//   an object in a scene ... Entity (Create, CreateUI); a stored reference Handle, TargetGone once it is gone;
//                            objectId
//   its parts .............. Component: Add<T>, Get<T>, GetAll<T>, GetInTree<T> (itself, then below),
//                            GetAllInTree<T>, GetUpward<T> (itself, then its parents); ComponentTypes::Add by kind
//   on and off ............. an object: SetShown, shownSelf, shownInTree; a component: SetEnabled, enabled;
//                            both: enabledAndShown
//   behaviour .............. Script: OnCreate, OnEnable, Start, Update, AfterUpdate, OnDisable, OnDestroy,
//                            OnAppFocus/OnAppPause/OnAppQuit; FixedStepScript::OnFixedStep
//   timed code ............. StartRoutine/StopRoutine (WaitSeconds, WaitRealSeconds, NextFrame, WaitFrameEnd,
//                            WaitUntil); CallLater, CallRepeating, CancelCall
//   templates, finding ..... Template, Assets::RegisterTemplate/LoadTemplate, CloneTemplate, Destroy; Entity::Find,
//                            FindTagged, FindAllTagged; FindFirst<T>, FindAll<T>, FindEnabled<T>; Scene::roots
//   scenes ................. SceneLoader::LoadScene, LoadSceneInBackground (SceneLoad: progress, allowSwitch,
//                            done), CurrentScene; KeepAcrossScenes
//   placement .............. SetParent(p, keepWorld), indexInParent, MoveToFirst/MoveToLast, IsBelow,
//                            ToWorldPoint, ToLocalPoint, worldScale, Axes::World/Local; on the interface: size,
//                            anchorOffset, SetSizeAlong, WorldCorners, ScreenRects
//   drawing, pointer ....... Canvas::drawOrder/ownDrawOrder, Graphic::takesPointer, AlphaGroup::blocksPointer,
//                            Align; PointerRouter: IsOverInterface, HitsAt, Deliver/DeliverUp; PointerInfo
//   tweens ................. Tweens::To, TweenScale/Move/Rotate/Anchor/Size/Fade/Color/Fill, then .Easing(Ease),
//                            .StartAfter(s), .Repeat(n, RepeatMode::FromStart/BackAndForth/Onward), .SetRealTime,
//                            .WhenStarted/.EachFrame/.WhenDone, .Stop(complete); StopTweens
//   sound .................. SoundPlayer (Play, PlayOnce, Pause, Resume, playOnCreate), SoundClip,
//                            Assets::LoadSoundClip
//   3D ..................... Collisions::CastRay/InSphere, Layers, Camera::RayThroughScreen, Body, NavAgent::WalkTo
//                            (routePending, distanceLeft, stopShort), MotionPlayer::PlayState, CueReceiver
//   input, device .......... Input::KeyHeld/KeyPressed/KeyReleased, PointerHeld/Pressed/Released,
//                            pointerPosition, TouchAt; App::dataFolder, deviceLanguage, isDeveloperBuild,
//                            netReach, OpenAddress; DeviceInfo::deviceId
//
// Design decisions:
// - The frame is a fixed list of named phases (Frame.h). The core and the subsystems
//   (interface, tweens, physics, animation, world view, audio, HTTP) add their steps to
//   the phases once, at start; the frame test pins the whole list of steps.
// - Components reach their subsystem through typed hooks, Component::OnAdded and OnRemoved,
//   which run when a component joins its object (before OnCreate) and leaves it (after
//   OnDestroy). Update and AfterUpdate run only for behaviours that override them.
// - The core produces each frame's data, a draw list and the audio levels (DrawList.h); the
//   backends only consume it and never walk the objects.
// - World placement and component lookups are cached and marked stale on change; the layout
//   pass arranges only the groups marked stale.
// - Objects are reached through Handle, which reads null once its target is destroyed;
//   destruction happens at the end of the frame.
// - Only the static facades of this header (Time, Input, App, SceneLoader, Assets, the
//   finding and destroying functions, Entity::Create and Find, the tweens) reach the
//   running engine; everything else is told its engine: each object knows the engine that
//   made it, and a subsystem gets it when the engine makes the subsystem.
// - The engine (platform/core/EngineCore.h) is a face over parts of one concern each: the routine
//   scheduler, the lifecycle, the object store and the scene switcher.
#pragma once

#include "platform/device/App.h"
#include "platform/core/Sound.h"
#include "platform/automation/Automation.h"
#include "platform/io/DateTime.h"
#include "platform/io/Trace.h"
#include "platform/ui/PointerRouter.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/world/CueReceiver.h"
#include "platform/world/MotionGraph.h"
#include "platform/world/MotionPlayer.h"
#include "platform/core/Script.h"
#include "platform/world/Particles.h"
#include "platform/core/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/io/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"
