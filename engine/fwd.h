#pragma once

// The engine's public types, declared ahead. A header that only names them (a pointer, a reference,
// an engine::Ref) includes this instead of their headers; the code that uses them includes the real
// header, named after the class in the folder engine/README.md gives.

namespace engine {

// --- core/
class Application;
class Component;
class EngineSystem;
class GameObject;
class Object;
class Transform;
class World;
struct ObjectId;
struct WorldOptions;
template <class T>
class Ref;
template <class T>
class PerWorld;

// --- math/
class AnimationCurve;
struct Affine2D;
struct Color;
struct Quaternion;
struct Ray;
struct Ray2D;
struct Rect;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector3Int;

// --- events/
template <class... Args>
class Event;
template <class... Args>
class EventView;
class Subscription;

// --- time/ and routines/
class Clock;
class FixedClock;
class Time;
class Routine;

// --- scenes/, storage/, resources/
class AsyncOperation;
class SceneManager;
class Preferences;
class Resources;

// --- tween/
class Sequence;
class Tween;
class Tweener;
class Tweens;

// --- animation/
class Animator;
class SkeletonAnimation;
class TrackEntry;

// --- input/ and physics/
class Input;
class InputSystem;
struct Touch;
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class PolygonCollider2D;
struct RaycastHit2D;

// --- render/
class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Tilemap;
class VirtualCamera;
struct Sprite;

// --- ui/
class Button;
class Canvas;
class CanvasGroup;
class EventSystem;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// --- audio/
class AudioClip;
class AudioSource;

// --- platform/ and services/
class Guid;
class Log;
class Random;
class PlatformServices;

}  // namespace engine
