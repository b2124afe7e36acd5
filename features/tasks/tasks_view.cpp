/*
 * Keeps the task widgets in step with the slots. Both slot events, run and update, lead to
 * UpdateView, which finds or claims the slot's widget and then redraws or hides it. Disabling
 * drops the subscriptions but not the claims, so each slot gets its old widget back.
 */
#include "features/tasks/tasks_view.h"

#include "engine/platform/log.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_strategy.h"

namespace MetaWorld::TasksSystem {

void TasksView::OnEnable() {
    runListening_ =
        TaskContext::RunContextAction().Subscribe([this](TaskContext& slot) { UpdateView(slot); });
    updateListening_ =
        TaskContext::UpdateContextAction().Subscribe([this](TaskContext& slot) { UpdateView(slot); });
}

void TasksView::OnDisable() {
    runListening_.Reset();
    updateListening_.Reset();
}

void TasksView::UpdateView(TaskContext& slot) {
    TaskView* view = nullptr;
    if (const auto found = views_.find(slot.ContextIndex()); found != views_.end()) {
        view = found->second.Get();
    } else {
        for (const engine::Ref<TaskView>& candidate : taskViews) {
            if (TaskView* free = candidate.Get(); free != nullptr && free->Index == -1) {
                // Index marks the widget as taken and the map finds it again; both must be set
                // together, or another slot could claim the same widget.
                free->Index = slot.ContextIndex();
                views_[slot.ContextIndex()] = candidate;
                view = free;
                break;
            }
        }
    }
    if (view == nullptr) {
        engine::Log::Error("Can't find free view for task context!");
        return;
    }
    const TaskStrategy* task = slot.Strategy();
    // Hiding leaves the claim in place, so the widget waits for this slot's next task.
    if (!slot.IsActive() || task == nullptr) {
        view->Hide();
        return;
    }
    view->SetText(task->GetTaskFormattedText(), task->GetTaskFormattedProgressText(), true);
    view->SetIcon(task->strategyData.iconSprite, true);
}

}  // namespace MetaWorld::TasksSystem
