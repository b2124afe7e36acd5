#pragma once

// The foundation's public types, declared ahead. A header that only names them (a pointer, a
// reference, an engine::Ref) includes this instead of their headers; the code that uses them includes
// the real header, named after the class in the folder given beside it.

#include <cstdint>

namespace Analytics {
// foundation/analytics/
struct ASetting;
class AdjustIntializer;
class AnalyticManager;
class AppsFlyerAnalytic;
class AppsFlyerObject;
class ByteBrewAnalytic;
class ByteBrewAnalyticsInit;
class CustomAnalytic;
class CustomEvent;
class Events;
class GAAnalytic;
class GameAnalyticsInit;
class InGameTimer;
class MaxSDKIntializer;
struct Property;
enum class Publishers : std::int32_t;
enum class QuestType : std::int32_t;
class ServiceSettings;
class Statistics;
enum class StatusQuest : std::int32_t;
enum class StatusWinrate : std::int32_t;
class StoredValue;
class Test;
}  // namespace Analytics

namespace Animations {
// foundation/kit/
class AnimationController;
enum class AnimationNames : std::int32_t;
struct AnimationsList;
class BaseAnimationController;
struct CompleteAnimationsList;
}  // namespace Animations

namespace Audio {
// foundation/audio/
class AudioController;
class AudioCoreInit;
class AudioSettings;
class AudioSourceManagement;
class BackgroundMusic;
class ButtonClickSfx;
class LanguageAudio;
class SetVolumeStreams;
class SingleSfx;
class SoundsSfx;
class StreamGroupManagement;
class SwitchEnableStrems;
class TestAudio;
class TweensManagement;
}  // namespace Audio

namespace DebugUtility {
// foundation/kit/
class DebugGameObject;
class DebugUtilityPrefs;
struct DebugUtilitySettings;
}  // namespace DebugUtility

namespace GUIManager {
// foundation/ui/
class CloseButton;
class GameUIManager;
class GameplayWindow;
class IUiWindow;
class SettingsWindow;
class TopBarsWindow;
class TutorialGate;
class UiManagerAdapter;
class UiWindowBase;
enum class WindowType : int;
}  // namespace GUIManager

namespace GameHelpers {
// foundation/kit/
class SpineHelpers;
}  // namespace GameHelpers

namespace Kestrin {
// foundation/kit/
class PersistableSO;
class ScriptableObjectBase;
}  // namespace Kestrin

namespace Notifications {
// foundation/notifications/
class AnimalsWakeUpLocalNotificationProvider;
class BackInGameLocalNotificationProvider;
class BaseLocalNotificationProvider;
class BuildingTimerLocalNotificationProvider;
struct DayNotifications;
class FixedTimeAnimalsWakeUpLocalNotificationProvider;
class FixedTimeParcelDeliveredLocalNotificationProvider;
class FixedTimeRemoveWeedsLocalNotificationProvider;
class FixedTimeReturnInGameLocalNotificationProvider;
class ILocalNotificationsDelegate;
class INotificationGameState;
struct LocalNotificationData;
class LocalNotificationSystem;
class LocalNotificationsDelegateAndroid;
class LocalNotificationsDelegateEditor;
class MandatoryLocalNotificationProvider;
struct Notification;
class NotificationGameState;
class NotificationsManager;
class ParcelDeliveredLocalNotificationProvider;
class ScheduleLocalNotificationProvider;
class ZoneUnlockLocalNotificationProvider;
}  // namespace Notifications

namespace PopUpManager {
// foundation/ui/
class CanvasPopUpView;
class GameObjectPopUpView;
class PopUpBackground;
class PopUpUtils;
class PopUpView;
}  // namespace PopUpManager

namespace Prototype {
// foundation/kit/
class ButtonClickHandler;
}  // namespace Prototype

namespace Prototype::SceneLoaderCore::Helpers {
// foundation/scenes/
class SceneLoader;
enum class TLoadingScreen : std::int32_t;
class UIFader;
}  // namespace Prototype::SceneLoaderCore::Helpers

namespace Tovrel {
// foundation/scenes/
class DontDestroyOnLoad;
}  // namespace Tovrel

namespace Zeth {
// foundation/camera/
class CameraStatisticsView;
class IClickable;
class MetaCamera;
class PlayerActivity;
// foundation/kit/
class AnimationTrigger;
class AspectRatioScaler;
class AutoAspectRatio;
class CanvasScaleWithScreen;
class DeviceScreenUtils;
enum class Direction : std::int32_t;
class FastRandom;
class GameHandler;
class GameplayZone;
class IRandom;
class ISpecificArea;
class ITrigger;
class ParticlesPool;
class PrefabsGroup;
class QVirtual;
class RandomSeed;
class RectTransformUtils;
class SpecificAreaSquare;
class SpecificCollider2DArea;
class TransformPulsationEffect;
class TriggerCountdown;
class WeightedRandom;
class YColorFade;
class YExtensions;
class YUtils;
// foundation/scenes/
class SceneFadeSwitcher;
// foundation/ui/
class GroupElement;
class IGroupElement;
struct PaginationFocus;
class ScrollViewContentGroup;
struct TimerData;
struct TimersSave;
class ZethTimerProgressBar;
class ZethTimerProgressBarFillImage;
class ZethTimerProgressBarSlider;
class ZethTimerUtils;
class ZethTimerView;
}  // namespace Zeth

namespace Zeth::Panels {
// foundation/kit/
class PanelVisibleJump;
}  // namespace Zeth::Panels

namespace Zeth::Probability {
// foundation/kit/
struct ProbabilityItem;
class ProbabilityTable;
}  // namespace Zeth::Probability

namespace Zeth::QualitySettings {
// foundation/kit/
class CoreDestructor;
class CoreInitialize;
class FpsLimiterView;
class MasterTextureLimitView;
class QualityPrefs;
class QualityPrefsView;
class QualityTogglesView;
class ToggleValue;
class VSyncView;
}  // namespace Zeth::QualitySettings
