// Everything game code uses from the engine layer.
//
// Naming: the engine speaks its own vocabulary (Entity, Script, StartRoutine, CallLater,
// KeepAcrossScenes, Tweens::To, TweenScale ...) and borrows no names from other engines or
// libraries. The game's own names, as the design gives them, stay exactly as given.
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
// - The engine (platform/EngineCore.h) is a face over parts of one concern each: the routine
//   scheduler, the lifecycle, the object store and the scene switcher.
#pragma once

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Automation.h"
#include "platform/DateTime.h"
#include "platform/Trace.h"
#include "platform/PointerRouter.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/CueReceiver.h"
#include "platform/MotionGraph.h"
#include "platform/MotionPlayer.h"
#include "platform/Script.h"
#include "platform/Particles.h"
#include "platform/Random.h"
#include "platform/Assets.h"
#include "platform/Routine.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/UI.h"
#include "platform/World.h"
