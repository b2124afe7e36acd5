/*
 * Draws a frame with as little rework as it can, reusing results at three levels. Render compares
 * a stamp of change counters with the last frame's; if they match, visibility and the renderers'
 * draws all stand. Otherwise UpdateVisibility places the renderers and lists the visible ones, and
 * AppendRendererDraws then patches each camera's list from that, so it has to run second. Below
 * that, AddDraws copies a renderer's kept draws while its view, placement and version are
 * unchanged. Draw sources are asked again in every pass of every frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/detail/renderer_registry.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

// Held by the first system built while none is registered, and cleared only by that same one; a
// system built in the meantime does not replace it.
RenderSystem* g_current = nullptr;

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    if (g_current == nullptr) {
        g_current = this;
    }
}

RenderSystem::~RenderSystem() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

// Null and repeated sources are ignored, so a source appends once to each pass. Sources are asked
// in the order they were added.
void RenderSystem::AddDrawSource(DrawSource* source) {
    if (source != nullptr && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void RenderSystem::RemoveDrawSource(DrawSource* source) {
    std::erase(sources_, source);
}

// The camera rigs move first, since everything after them reads the cameras' positions: the stamp,
// the view rectangles and the draws.
void RenderSystem::Render() {
    CameraBrain::UpdateAll();
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Views and passes are kept only for the cameras of this frame.
    std::erase_if(views_, [&cameras](const CameraView& view) {
        return std::find(cameras.begin(), cameras.end(), view.camera) == cameras.end();
    });
    // The screen pass has no camera and is never dropped here.
    std::erase_if(passes_, [&cameras](const Pass& pass) {
        return pass.camera != nullptr &&
               std::find(cameras.begin(), cameras.end(), pass.camera) == cameras.end();
    });
    // Taken before visibility is worked out, so that what a listener changes later in this frame
    // shows up as a difference at the end.
    const Stamp before = TakeStamp(cameras);
    // Nothing moved, changed, was switched or made since the last frame: its visibility and its
    // renderers' draws hold as they are.
    const bool still = drawn_ == before && allKeepDraws_ && !raisedVisibility_;
    if (!still) {
        UpdateVisibility(cameras);
    }

    FrameInfo frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.clearColor = cameras.empty() ? Color::black() : cameras.front()->backgroundColor();
    backend_->BeginFrame(frame);
    // The still flag is settled once for the frame, so all passes agree on whether the renderers'
    // draws are reused.
    for (size_t i = 0; i < cameras.size(); ++i) {
        DrawPass(cameras[i], still);
    }
    DrawPass(nullptr, still);
    backend_->EndFrame();
    // What the visibility listeners or the drawing changed is drawn again next frame.
    if (TakeStamp(cameras) == before) {
        // If, say, a listener sets a sorting order, the draws counter goes from 7 to 8 and the two
        // stamps differ. The empty stamp then equals nothing, so the next frame is worked out in
        // full.
        drawn_ = before;
    } else {
        drawn_.reset();
    }
}

// Without a world the activation and placement numbers stay 0. The views follow camera order, so
// adding, removing or reordering cameras changes the stamp as much as moving one does.
RenderSystem::Stamp RenderSystem::TakeStamp(const std::vector<Camera*>& cameras) {
    Stamp stamp;
    if (const World* world = World::CurrentOrNull()) {
        stamp.activation = world->activationSerial();
        stamp.placement = world->placementSerial();
    }
    stamp.draws = drawChanges_;
    stamp.renderers = detail::RendererRegistry::Serial();
    stamp.views.reserve(cameras.size());
    for (const Camera* camera : cameras) {
        stamp.views.push_back(ViewSerial(*camera));
    }
    return stamp;
}

// Walks either the whole registry or only the candidates of the last full walk. The short walk is
// enough while the activation and registry serials stand, because all other renderers were already
// noted as not visible.
void RenderSystem::UpdateVisibility(const std::vector<Camera*>& cameras) {
    std::vector<Rect> views;
    views.reserve(cameras.size());
    for (const Camera* camera : cameras) {
        views.push_back(camera->WorldViewBounds());
    }
    // Held by Ref because a listener called for one entry may destroy the renderer of a later one.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    visible_.clear();
    allKeepDraws_ = true;
    const World* world = World::CurrentOrNull();
    const std::uint64_t activation = world != nullptr ? world->activationSerial() : 0;
    const bool walkAll = world == nullptr || activation != candidatesActivation_ ||
                         detail::RendererRegistry::Serial() != candidatesRenderers_;
    if (walkAll) {
        candidates_.clear();
    }
    // While nothing was switched since the candidates were listed, each is still on, on its layer.
    const auto see = [&](const Candidate& candidate) {
        Renderer& renderer = *candidate.renderer;
        // One that works its bounds out anew each frame (particles) may come into view unmoved.
        allKeepDraws_ = allKeepDraws_ && candidate.keeps;
        // Must come before the overlap test, which reads the bounds written here.
        Place(renderer, *candidate.transform, candidate.keeps);
        bool visible = false;
        for (size_t i = 0; i < cameras.size() && !visible; ++i) {
            visible = cameras[i]->DrawsLayer(candidate.layer) && views[i].Overlaps(renderer.frameBounds_);
        }
        if (visible) {
            visible_.push_back(candidate);
        }
        return visible;
    };
    // Only a change of state is recorded, and the flag is set before any listener runs, so
    // isVisible() already gives the new answer inside one.
    const auto note = [&changes](Renderer& renderer, bool visible) {
        if (visible != renderer.visible_) {
            renderer.visible_ = visible;
            changes.emplace_back(&renderer, visible);
        }
    };
    if (walkAll) {
        // Renderers that are switched off are noted too; otherwise one disabled while in view
        // would never raise OnBecameInvisible.
        for (Renderer* renderer : detail::RendererRegistry::All()) {
            bool visible = false;
            if (renderer->enabled() && renderer->gameObject().activeInHierarchy() &&
                !renderer->IsDestroying()) {
                candidates_.push_back({renderer, &renderer->transform(), renderer->gameObject().layer(),
                                       renderer->KeepsDraws()});
                visible = see(candidates_.back());
            }
            note(*renderer, visible);
        }
    } else {
        for (const Candidate& candidate : candidates_) {
            note(*candidate.renderer, see(candidate));
        }
    }
    // This is the serial read before the listeners run. If one of them switches something,
    // AppendRendererDraws sees a newer serial and tests each renderer afresh.
    visibleActivation_ = activation;
    if (walkAll) {
        candidatesActivation_ = activation;
        candidatesRenderers_ = detail::RendererRegistry::Serial();
    }
    raisedVisibility_ = !changes.empty();
    // Listeners may make or destroy renderers: they run once the list is no longer walked.
    for (auto& [renderer, visible] : changes) {
        if (Renderer* live = renderer.Get()) {
            if (visible) {
                live->becameVisible_.Raise();
            } else {
                live->becameInvisible_.Raise();
            }
        }
    }
}

// Renderers that do not keep draws are placed anew each time. For the others, a kept placement of
// 5 and a transform still at 5 leave matrix and bounds alone, provided the version matches too; a
// move to 6 redoes both. The recorded placement then also tells AddDraws that the draws are out of
// date.
void RenderSystem::Place(Renderer& renderer, const Transform& transform, bool keeps) {
    if (!keeps) {
        renderer.frameMatrix_ = transform.localToWorldMatrix();
        renderer.frameBounds_ = renderer.BoundsFor(renderer.frameMatrix_);
        return;
    }
    if (renderer.boundsKept_ && renderer.boundsPlacement_ == transform.placementSerial() &&
        renderer.boundsVersion_ == renderer.drawVersion_) {
        return;
    }
    renderer.frameMatrix_ = transform.localToWorldMatrix();
    renderer.frameBounds_ = renderer.BoundsFor(renderer.frameMatrix_);
    renderer.boundsKept_ = true;
    renderer.boundsPlacement_ = transform.placementSerial();
    renderer.boundsVersion_ = renderer.drawVersion_;
}

// Only the latest view of each camera is remembered. If the last number given was 4, a camera that
// moves gets 5, and moving back gives it 6, not its old number. Numbers start at 1, so a
// renderer's initial drawsView_ of 0 matches no view.
std::uint64_t RenderSystem::ViewSerial(const Camera& camera) {
    CameraView now;
    now.camera = &camera;
    now.eye = camera.transform().position();
    now.turn = camera.transform().rotation();
    now.orthographic = camera.orthographic();
    now.size = camera.orthographicSize();
    now.fieldOfView = camera.fieldOfView();
    now.rect = camera.rect();
    now.width = Screen::width();
    now.height = Screen::height();
    now.cullingMask = camera.cullingMask();
    // Draws are made with the index of their sorting layer, so a change to the layers has to count
    // as a new view.
    now.layers = SortingLayers::generation();
    for (CameraView& seen : views_) {
        if (seen.camera == &camera) {
            if (!seen.SameView(now)) {
                now.serial = ++lastViewSerial_;
                seen = now;
            }
            return seen.serial;
        }
    }
    now.serial = ++lastViewSerial_;
    views_.push_back(now);
    return now.serial;
}

// The reference points into passes_, so it holds only until another pass is added or dropped.
RenderSystem::Pass& RenderSystem::PassFor(const Camera* camera) {
    for (Pass& pass : passes_) {
        if (pass.camera == camera) {
            return pass;
        }
    }
    Pass& made = passes_.emplace_back();
    made.camera = camera;
    return made;
}

void RenderSystem::DrawPass(const Camera* camera, bool still) {
    Pass& pass = PassFor(camera);
    DrawList& list = pass.list;
    if (still && pass.filled) {
        // Cuts off last frame's source draws: with 40 renderer items and 6 from sources, the first
        // 40 stay and the sources append again behind them.
        list.items_.erase(list.items_.begin() + static_cast<std::ptrdiff_t>(pass.rendererDraws),
                          list.items_.end());
    } else {
        if (camera != nullptr) {
            // The view number is asked for again here, so a camera moved by a visibility listener
            // does not reuse draws made for its earlier view.
            AppendRendererDraws(pass, *camera, ViewSerial(*camera));
        } else {
            list.Begin(camera);
        }
        // Marks the border between renderer and source items, so it must be set before the sources
        // append.
        pass.rendererDraws = list.items_.size();
        pass.filled = true;
    }
    for (DrawSource* source : sources_) {
        source->AppendDraws(list);
    }
    // The order is a list of indices; the items keep their places, which the reuse of the list's
    // front depends on.
    list.Sort(pass.order);
    for (const std::uint32_t index : pass.order) {
        backend_->Draw(list.items_[index].command);
    }
}

// A renderer keeps a single set of draws, for one view. When two cameras see it, the second
// overwrites the first's set, and the view test stops either from copying the other's.
std::uint64_t RenderSystem::AddDraws(DrawList& list, Renderer& renderer, std::uint64_t viewSerial) {
    const bool keeps = renderer.KeepsDraws();
    if (keeps && renderer.drawsKept_ && renderer.drawsView_ == viewSerial &&
        renderer.drawsPlacement_ == renderer.boundsPlacement_ &&
        renderer.drawsVersion_ == renderer.drawVersion_) {
        for (const auto& [command, depth] : renderer.kept_) {
            list.AddSorted(command, depth);
        }
        return renderer.keptSerial_;
    }
    const size_t first = list.items_.size();
    list.SetRenderer(renderer.gameObject().objectId(), SortingLayers::IndexOf(renderer.sortingLayerName()),
                     renderer.sortingOrder());
    renderer.AppendDraws(list, renderer.frameMatrix_);
    if (!keeps) {
        // Zero tells the pass that this entry can never be taken as unchanged.
        return 0;
    }
    renderer.kept_.clear();
    for (size_t i = first; i < list.items_.size(); ++i) {
        renderer.kept_.emplace_back(list.items_[i].command, list.items_[i].depth);
    }
    renderer.drawsKept_ = true;
    renderer.drawsView_ = viewSerial;
    renderer.drawsPlacement_ = renderer.boundsPlacement_;
    renderer.drawsVersion_ = renderer.drawVersion_;
    // Raised before it is returned, so a kept set's serial is never 0.
    return ++renderer.keptSerial_;
}

// Walks the visible renderers beside last frame's entries. Take A with 2 items, B with 3 and C
// with 1. If B changes but still makes 3, they are built at 6 to 8 and moved into 2 to 4. If B
// makes 4, old items 2 to 5 are erased, B's new ones slide down to 2, and C is appended after
// them.
void RenderSystem::AppendRendererDraws(Pass& pass, const Camera& camera, std::uint64_t viewSerial) {
    DrawList& list = pass.list;
    auto& items = list.items_;
    // Last frame's renderer draws are kept as far as the same renderers draw the same number of
    // items: the list comes out as a list made from scratch would, item for item.
    const bool reuse =
        pass.filled && list.camera_ == &camera && pass.renderers == detail::RendererRegistry::Serial();
    if (reuse) {
        // Drops last frame's source items, so that new items start right behind the renderers'
        // own.
        items.resize(pass.rendererDraws);
    } else {
        list.Begin(&camera);
        pass.drawn.clear();
    }
    pass.renderers = detail::RendererRegistry::Serial();
    bool matching = reuse;
    size_t slot = 0;  // pass.drawn's entry for the next renderer while matching
    size_t at = 0;    // where that entry's items start
    // Drops what follows the matching front: from here on the list is made anew.
    const auto stopMatching = [&](size_t keepUntil) {
        matching = false;
        pass.drawn.resize(slot);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at),
                    items.begin() + static_cast<std::ptrdiff_t>(keepUntil));
        // Items that slid forward take their new index as sequence, as they would in a fresh list.
        for (size_t i = at; i < items.size(); ++i) {
            items[i].sequence = static_cast<std::uint32_t>(i);
        }
    };
    const Rect view = camera.WorldViewBounds();
    const World* world = World::CurrentOrNull();
    // After a switch the layer stored in the candidate may be stale, so the tests below read the
    // object itself.
    const bool switched = world == nullptr || world->activationSerial() != visibleActivation_;
    for (const Candidate& candidate : visible_) {
        Renderer* renderer = candidate.renderer;
        // Visibility listeners may have switched it off since.
        if (switched) {
            if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy() ||
                !camera.DrawsLayer(renderer->gameObject().layer()) ||
                !view.Overlaps(renderer->frameBounds_)) {
                continue;
            }
        } else if (!camera.DrawsLayer(candidate.layer) || !view.Overlaps(renderer->frameBounds_)) {
            continue;
        }
        // A renderer appeared, vanished or changed place here, so all old items from this point on
        // go.
        if (matching && (slot >= pass.drawn.size() || pass.drawn[slot].renderer != renderer)) {
            stopMatching(pass.rendererDraws);
        }
        if (!matching) {
            const size_t first = items.size();
            const std::uint64_t kept = AddDraws(list, *renderer, viewSerial);
            pass.drawn.push_back({renderer, static_cast<std::uint32_t>(items.size() - first), kept});
            continue;
        }
        Drawn& drawn = pass.drawn[slot];
        const bool keptHold = candidate.keeps && renderer->drawsKept_ && renderer->drawsView_ == viewSerial &&
                              renderer->drawsPlacement_ == renderer->boundsPlacement_ &&
                              renderer->drawsVersion_ == renderer->drawVersion_;
        // The first part says the kept draws are current, the serial that this list already holds
        // that very set; the items then stay untouched.
        if (keptHold && drawn.keptSerial != 0 && drawn.keptSerial == renderer->keptSerial_) {
            at += drawn.count;
            ++slot;
            continue;
        }
        // Made at the end, then moved into its place when it has as many items as before.
        const size_t tail = items.size();
        const std::uint64_t kept = AddDraws(list, *renderer, viewSerial);
        const size_t count = items.size() - tail;
        if (count == drawn.count) {
            // The sequence is not moved, because the place in the list is the same as before.
            for (size_t i = 0; i < count; ++i) {
                items[at + i].command = std::move(items[tail + i].command);
                items[at + i].depth = items[tail + i].depth;
            }
            items.resize(tail);
            drawn.keptSerial = kept;
            at += count;
            ++slot;
            continue;
        }
        // A different number of items: this one's new items follow the matching front.
        stopMatching(tail);
        pass.drawn.push_back({renderer, static_cast<std::uint32_t>(count), kept});
    }
    // Fewer renderers are visible than last frame, so the entries and items left over at the end
    // are removed.
    if (matching && slot < pass.drawn.size()) {
        stopMatching(pass.rendererDraws);
    }
}

}  // namespace engine
